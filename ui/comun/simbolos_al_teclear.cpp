// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/simbolos_al_teclear.h"

#include "engine/logica/escritura_con_teclado.h"
#include "engine/logica/texto_utf8.h"
#include "ui/comun/texto_gui.h"

namespace {

// Whether the key wrote a character: Ctrl or Alt alone are shortcuts and mnemonics; both are
// AltGr on Windows, which writes "|", "~" and "¬" on a Spanish keyboard.
bool escribe_un_caracter(const wxKeyEvent& tecla) {
    const wxChar c = tecla.GetUnicodeKey();
    return c != WXK_NONE && c >= ' ' && c != 0x7F && tecla.ControlDown() == tecla.AltDown();
}

// The field's position of the caret that stands after `caracteres` characters of `texto`.
long posicion_en(const std::string& texto, std::size_t caracteres) {
    std::size_t p = 0;
    for (std::size_t k = 0; k < caracteres && p < texto.size(); ++k)
        p += utf8::largo_en(texto, p);
    return static_cast<long>(desde_texto_motor(texto.substr(0, p)).length());
}

} // namespace

void convertir_tecla(wxTextCtrl* campo, wxKeyEvent& tecla, const simbolos_usuario& simbolos) {
    tecla.Skip();
    if (!escribe_un_caracter(tecla) || !campo->IsEditable())
        return;
    long desde = 0, hasta = 0;
    campo->GetSelection(&desde, &hasta);
    const wxString antes = campo->GetValue();
    // The text as the key would leave it, the character in the place of the selection.
    const wxString hasta_el_cursor = antes.Left(static_cast<std::size_t>(desde)) +
                                     wxString(static_cast<wxChar>(tecla.GetUnicodeKey()));
    const std::string tecleado =
        a_texto_motor(hasta_el_cursor + antes.Mid(static_cast<std::size_t>(hasta)));
    const auto r = convertir_lo_tecleado(
        tecleado, utf8::contar_caracteres(a_texto_motor(hasta_el_cursor)), simbolos);
    if (!r)
        return;
    tecla.Skip(false);
    // Only what differs is written over, in one edit: the field keeps the rest as it was, and
    // its listeners hear of one change.
    const wxString despues = desde_texto_motor(r->texto);
    std::size_t comun = 0;
    while (comun < antes.length() && comun < despues.length() && antes[comun] == despues[comun])
        ++comun;
    std::size_t final_comun = 0;
    while (final_comun < antes.length() - comun && final_comun < despues.length() - comun &&
           antes[antes.length() - 1 - final_comun] == despues[despues.length() - 1 - final_comun])
        ++final_comun;
    campo->SetSelection(static_cast<long>(comun), static_cast<long>(antes.length() - final_comun));
    campo->WriteText(despues.Mid(comun, despues.length() - final_comun - comun));
    campo->SetInsertionPoint(posicion_en(r->texto, r->cursor));
}

void convertir_al_teclear(wxTextCtrl* campo, const simbolos_usuario& simbolos) {
    campo->Bind(wxEVT_CHAR,
                [campo, &simbolos](wxKeyEvent& tecla) { convertir_tecla(campo, tecla, simbolos); });
}
