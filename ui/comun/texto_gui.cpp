// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/texto_gui.h"

std::string a_texto_motor(const wxString& texto) {
    std::string salida;
    salida.reserve(texto.length());
    for (wxUniChar c : texto) {
        const auto codigo = c.GetValue();
        salida.push_back(static_cast<char>(codigo < 256 ? codigo : caracter_no_representable));
    }
    return salida;
}

wxString desde_texto_motor(const std::string& texto) {
    return wxString(texto.data(), wxConvISO8859_1, texto.size());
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
