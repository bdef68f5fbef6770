// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/teclas_reales.h"

#include <wx/uiaction.h>

#include "tests/support/ventanas.h"

// Sends pointer and key input through wxUIActionSimulator, then lets events run before returning.
// A click lands wherever the pointer is, so hacer_clic first moves it to the middle of the window,
// in screen coordinates.
void llevar_el_raton(wxWindow* w) {
    wxUIActionSimulator simulador;
    const wxRect r = w->GetScreenRect();
    simulador.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
    dejar_correr(100);
}

void hacer_clic(wxWindow* w) {
    llevar_el_raton(w);
    wxUIActionSimulator().MouseClick();
    dejar_correr(150);
}

void teclear(const char* texto) {
    wxUIActionSimulator().Text(texto);
    dejar_correr(150);
}

void pulsar_tecla(int tecla, int modificadores) {
    wxUIActionSimulator().Char(tecla, modificadores);
    dejar_correr(150);
}
