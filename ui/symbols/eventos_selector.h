#pragma once
// The symbol selector: shows the symbols saved in "simbologia" and saves the user's choice once
// it passes the checks. "Listo!" is its way out; closing it (the window manager's close box,
// Escape) is one too once there are symbols to keep, and writes nothing.
#include "ui/symbols/selector_simboloes.h"

class eventos_selector : public selector_simboloes {
public:
    explicit eventos_selector(wxWindow* parent);

    // Whether valid symbols are in force, so that closing the dialog leaves the student with
    // symbols: true when "simbologia" held eight valid symbols at construction or once "Listo!"
    // saved some; the main window sets it too when its own symbols are valid. While it is
    // false, closing does not end the dialog.
    bool hay_simbolos_validos = false;

    // Shown when the checks pass but "simbologia" cannot be written: the user must know why the
    // dialog does not close.
    static const char* const mensaje_no_guardado;

protected:
    void listo(wxCommandEvent& event) override;
    void cerrar_ventana(wxCloseEvent& event) override;
    void pulsar_tecla(wxKeyEvent& event) override;
};
