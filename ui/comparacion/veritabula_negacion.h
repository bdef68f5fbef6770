// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of the negation test dialog: the shared comparison layout, sentence rows without a
// border side; eventos_negacion overrides its handlers.
#include "ui/comparacion/disposicion_comparacion.h"

class Veritabula_negacion : public disposicion_comparacion {
public:
    Veritabula_negacion(wxWindow* parent, wxWindowID id = wxID_ANY,
                        const wxString& title = "VeritabulA::Negacion",
                        const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxSize(400, 300),
                        long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
};
