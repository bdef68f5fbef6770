// SPDX-License-Identifier: GPL-3.0-or-later
// Typing or pasting past what the sentence field holds: the field keeps only the start of the
// text, so the student is told, with the words the import uses for the same cut.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "ui/main/eventos.h"

void eventos::texto_en_el_limite(wxCommandEvent&) {
    barra_estado->SetStatusText(campo_insuficiente(static_cast<size_t>(max_caracteres_campo) + 1));
}

// The paste itself is left to the field; this only measures what it is about to receive.
void eventos::pegar(wxClipboardTextEvent& event) {
    event.Skip();
    wxTextDataObject datos;
    if (!wxTheClipboard->Open())
        return;
    const bool hay_texto =
        wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(datos);
    wxTheClipboard->Close();
    if (!hay_texto)
        return;
    long desde = 0, hasta = 0;
    campo_sentencia->GetSelection(&desde, &hasta);
    const size_t total = static_cast<size_t>(campo_sentencia->GetLastPosition() - (hasta - desde)) +
                         datos.GetText().length();
    if (total > static_cast<size_t>(max_caracteres_campo))
        barra_estado->SetStatusText(campo_insuficiente(total));
}
