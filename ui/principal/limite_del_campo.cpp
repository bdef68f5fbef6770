// SPDX-License-Identifier: GPL-3.0-or-later
// Typing or pasting past what the sentence field holds: the field keeps only the start of the
// text, so the student is told, with the words the import uses for the same cut.
#include "ui/comun/limite_de_campo.h"
#include "ui/principal/eventos.h"

static_assert(wxprincipal::max_caracteres_campo == max_caracteres_sentencia,
              "the main window's field holds what every sentence field holds");

void eventos::texto_en_el_limite(wxCommandEvent&) {
    barra_estado->SetStatusText(campo_insuficiente(static_cast<size_t>(max_caracteres_campo) + 1));
}

// The field would refuse a text too long for it whole, and lose the selection it replaced: the
// start that fits is pasted instead.
void eventos::pegar(wxClipboardTextEvent& event) {
    const size_t total = pegar_lo_que_cabe(campo_sentencia, max_caracteres_campo);
    if (total == 0) {
        event.Skip();
        return;
    }
    barra_estado->SetStatusText(campo_insuficiente(total));
}
