// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparacion/veritabula_negacion.h"

// The sentence rows carry no border side, so their border of 5 draws nothing. The first row
// would also centre itself, but expanding fills the width anyway and wxWidgets 3.2 asserts on
// the pair, so only the expansion is asked for.
Veritabula_negacion::Veritabula_negacion(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style)
    : disposicion_comparacion(parent, id, title, pos, size, style, wxEXPAND, wxEXPAND) {}
