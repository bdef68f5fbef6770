// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/texto_gui.h"

#include "engine/logica/texto_utf8.h"

std::string a_texto_motor(const wxString& texto) {
    return texto.utf8_string();
}

wxString desde_texto_motor(const std::string& texto) {
    // Reports of whole tables run to megabytes: valid UTF-8, by far the usual case, converts in
    // one go, and only text with stray bytes goes character by character.
    wxString salida = wxString::FromUTF8(texto.data(), texto.size());
    if (!salida.empty() || texto.empty())
        return salida;
    salida.reserve(texto.size());
    utf8::recorrer(texto, [&](char32_t codigo, std::size_t, std::size_t) {
        salida += wxUniChar(static_cast<wxUint32>(utf8::como_latin1(codigo)));
    });
    return salida;
}

wxString quitar_blancos(const wxString& texto) {
    wxString sin_blancos;
    sin_blancos.reserve(texto.length());
    for (wxUniChar c : texto)
        if (c != ' ')
            sin_blancos += c;
    return sin_blancos;
}

long posicion_sin_blancos(const wxString& texto, long posicion) {
    long resultado = 0;
    long k = 0;
    for (wxString::const_iterator c = texto.begin(); c != texto.end() && k < posicion; ++c, ++k)
        if (*c != ' ')
            ++resultado;
    return resultado;
}

std::string a_ruta(const wxString& ruta) {
    return ruta.utf8_string();
}

wxString desde_ruta(const std::string& ruta) {
    return wxString::FromUTF8(ruta);
}
