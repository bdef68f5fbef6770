// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of the equivalence test dialog: the shared comparison layout, both sentence rows with a
// border all round; eventos_equiva overrides its handlers.
#include "ui/comparacion/disposicion_comparacion.h"

class Veritabula_equiva : public disposicion_comparacion {
public:
    Veritabula_equiva(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxString& title = "VeritabulA::Equivalencia",
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                      long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
};
