// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparacion/veritabula_equiva.h"

// wxALL draws the border of 5 around each sentence row; wxEXPAND stretches it to the dialog's
// width.
Veritabula_equiva::Veritabula_equiva(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : disposicion_comparacion(parent, id, title, pos, size, style, wxEXPAND | wxALL,
                              wxEXPAND | wxALL) {}
