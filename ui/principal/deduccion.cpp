// SPDX-License-Identifier: GPL-3.0-or-later
// The menu item that opens the natural deduction window.
#include "ui/deduccion/ventana_deduccion.h"
#include "ui/principal/eventos.h"

// The window takes the symbols as "simbologia" holds them now; it is modeless and goes with the
// main window, and several may stay open side by side. It opens empty: the goal first.
void eventos::deduccion_natural(wxCommandEvent&) {
    abrir_deduccion()->campo_conclusion->SetFocus();
}

ventana_deduccion* eventos::abrir_deduccion() {
    cargar_simbologia();
    auto* ventana = new ventana_deduccion(this);
    ventana->poner_simbolos(tabla_simbolos.simbolos);
    ventana->Show(true);
    return ventana;
}
