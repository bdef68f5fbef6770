// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/limite_de_campo.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

// GTK keeps a one-line field's text in a buffer of 65535 bytes of UTF-8, its closing NUL
// included, and silently cuts whatever goes past it: a field holds fewer characters than its
// maximum when some of them take several bytes.
constexpr std::size_t max_bytes_gtk = 65534;

std::size_t bytes_utf8(wxUniChar c) {
    const wxUint32 v = c.GetValue();
    return v < 0x80 ? 1 : v < 0x800 ? 2 : v < 0x10000 ? 3 : 4;
}

std::size_t bytes_utf8(const wxString& texto) {
    std::size_t n = 0;
    for (wxUniChar c : texto)
        n += bytes_utf8(c);
    return n;
}

// How many characters from the start of `nuevo` the field holds beside the text `resto` it
// keeps.
std::size_t cuantos_caben(const wxString& resto, const wxString& nuevo, long maximo) {
    const std::size_t max_caracteres = static_cast<std::size_t>(maximo);
    if (resto.length() >= max_caracteres)
        return 0;
    const std::size_t por_caracteres = max_caracteres - resto.length();
    std::size_t bytes = bytes_utf8(resto);
    std::size_t caben = 0;
    for (wxUniChar c : nuevo) {
        if (caben == por_caracteres || (bytes += bytes_utf8(c)) > max_bytes_gtk)
            break;
        ++caben;
    }
    return caben;
}

} // namespace

wxString aviso_campo_insuficiente(std::size_t caracteres, std::size_t mostrados) {
    return wxString::Format(
        "Sentencia incompleta: el campo no puede mostrar los %zu caracteres de la sentencia; "
        "muestra los primeros %zu",
        caracteres, mostrados);
}

std::size_t pegar_lo_que_cabe(wxTextCtrl* campo, long maximo) {
    wxTextDataObject datos;
    if (!wxTheClipboard->Open())
        return 0;
    const bool hay_texto =
        wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(datos);
    wxTheClipboard->Close();
    if (!hay_texto)
        return 0;
    const wxString pegado = datos.GetText();
    long desde = 0, hasta = 0;
    campo->GetSelection(&desde, &hasta);
    wxString resto = campo->GetValue();
    resto.erase(static_cast<std::size_t>(desde), static_cast<std::size_t>(hasta - desde));
    const std::size_t caben = cuantos_caben(resto, pegado, maximo);
    if (caben == pegado.length())
        return 0;
    // WriteText replaces the selection and leaves the caret after what it wrote, as a paste.
    if (caben > 0)
        campo->WriteText(pegado.Left(caben));
    return resto.length() + pegado.length();
}

wxString lo_que_cabe(const wxString& texto, long maximo) {
    return texto.Left(cuantos_caben(wxString(), texto, maximo));
}

bool poner_lo_que_cabe(wxTextCtrl* campo, const wxString& texto, long maximo) {
    const wxString cabe = lo_que_cabe(texto, maximo);
    campo->SetValue(cabe);
    return cabe.length() == texto.length();
}
