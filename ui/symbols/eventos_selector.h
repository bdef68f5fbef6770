#pragma once
// The symbol selector: shows the symbols saved in "simbologia" and saves the user's choice once
// it passes the checks. "Listo!" is its only way out.
#include "ui/symbols/selector_simboloes.h"

class eventos_selector : public selector_simboloes {
public:
    explicit eventos_selector(wxWindow* parent);

    // Shown when the checks pass but "simbologia" cannot be written: the user must know why the
    // dialog does not close.
    static const char* const mensaje_no_guardado;

protected:
    void listo(wxCommandEvent& event) override;
};
