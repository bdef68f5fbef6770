// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/fondo.h"

// Nests two sizers: contenido, owned by fondo, places the controls; marco, owned by ventana,
// stretches fondo.
void llenar_con(wxTopLevelWindow* ventana, wxPanel* fondo, wxSizer* contenido) {
    fondo->SetSizer(contenido);
    auto* marco = new wxBoxSizer(wxVERTICAL);
    marco->Add(fondo, 1, wxEXPAND);
    ventana->SetSizer(marco);
}
