// SPDX-License-Identifier: GPL-3.0-or-later
// The menu items that open the two-sentence comparison dialogs. Each gets a copy of the current
// symbols; nothing flows back to the main window.
#include "ui/comparacion/eventos_equiva.h"
#include "ui/comparacion/eventos_negacion.h"
#include "ui/principal/eventos.h"

void eventos::probar_equivalentes(wxCommandEvent&) {
    eventos_equiva dialogo(&tabla_simbolos.simbolos, this);
    dialogo.ShowModal();
}

void eventos::probar_negacion(wxCommandEvent&) {
    eventos_negacion dialogo(&tabla_simbolos.simbolos, this);
    dialogo.ShowModal();
}
