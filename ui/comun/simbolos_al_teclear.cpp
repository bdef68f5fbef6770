// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/simbolos_al_teclear.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "engine/logica/escritura_con_teclado.h"
#include "engine/logica/extremos_comunes.h"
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

// `tecleado` is the text a character just typed leaves (the field may not hold it yet, when the
// key has not reached it), its caret at the end of `hasta_el_cursor`; `antes` is what the field
// holds now. When the character completes a sequence the field is written over where it
// differs, in one edit (one wxEVT_TEXT), and true is returned.
bool convertir(wxTextCtrl* campo, const wxString& antes, const wxString& tecleado,
               const wxString& hasta_el_cursor, const simbolos_usuario& simbolos) {
    const auto r = convertir_lo_tecleado(
        a_texto_motor(tecleado), utf8::contar_caracteres(a_texto_motor(hasta_el_cursor)), simbolos);
    if (!r)
        return false;
    const wxString despues = desde_texto_motor(r->texto);
    const extremos_comunes e = extremos_comunes_de(antes, despues);
    const std::size_t comun = e.principio;
    const std::size_t final_comun = e.final;
    campo->SetSelection(static_cast<long>(comun), static_cast<long>(antes.length() - final_comun));
    campo->WriteText(despues.Mid(comun, despues.length() - final_comun - comun));
    campo->SetInsertionPoint(posicion_en(r->texto, r->cursor));
    return true;
}

// A key: the text as it would leave it, the character in the place of the selection. When it
// completes a sequence the key is used up; otherwise it goes on to the field.
void al_teclear(wxTextCtrl* campo, wxKeyEvent& tecla, const simbolos_usuario& simbolos) {
    tecla.Skip();
    if (!escribe_un_caracter(tecla) || !campo->IsEditable())
        return;
    long desde = 0, hasta = 0;
    campo->GetSelection(&desde, &hasta);
    const wxString antes = campo->GetValue();
    const wxString hasta_el_cursor = antes.Left(static_cast<std::size_t>(desde)) +
                                     wxString(static_cast<wxChar>(tecla.GetUnicodeKey()));
    if (convertir(campo, antes, hasta_el_cursor + antes.Mid(static_cast<std::size_t>(hasta)),
                  hasta_el_cursor, simbolos))
        tecla.Skip(false);
}

#ifdef __WXGTK__
struct campo_con_simbolos {
    wxTextCtrl* campo;
    const simbolos_usuario& simbolos;
};

// GTK has written `texto` into the field, the caret after it at `cursor`: one character is
// looked at once the field is done with it, as long as nothing has changed meanwhile.
void al_insertar(GtkEditable*, const gchar* texto, gint bytes, gint* cursor, gpointer datos) {
    if (g_utf8_strlen(texto, bytes) != 1)
        return;
    const auto* d = static_cast<const campo_con_simbolos*>(datos);
    wxTextCtrl* campo = d->campo;
    const long despues = *cursor;
    campo->CallAfter([campo, &simbolos = d->simbolos, ahora = campo->GetValue(), despues] {
        long desde = 0, hasta = 0;
        campo->GetSelection(&desde, &hasta);
        if (campo->GetValue() == ahora && desde == hasta && desde == despues)
            convertir(campo, ahora, ahora, ahora.Left(static_cast<std::size_t>(despues)), simbolos);
    });
}
#endif

} // namespace

void convertir_al_teclear(wxTextCtrl* campo, const simbolos_usuario& simbolos) {
    campo->Bind(wxEVT_CHAR,
                [campo, &simbolos](wxKeyEvent& tecla) { al_teclear(campo, tecla, simbolos); });
#ifdef __WXGTK__
    // What an input method writes with no key of its own (IBus answers the keys later, and
    // commits its text outside them) is looked at as GTK writes it. A character the key above
    // already looked at, or wrote, completes no sequence.
    g_signal_connect_data(
        campo->GetHandle(), "insert-text", G_CALLBACK(al_insertar),
        new campo_con_simbolos{campo, simbolos},
        [](gpointer datos, GClosure*) { delete static_cast<campo_con_simbolos*>(datos); },
        G_CONNECT_AFTER);
#endif
}
