// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The symbol selector: shows the symbols saved in "simbologia" and, once the user's choice
// passes the checks, saves it and closes. When the folder does not admit the file, the choice is
// kept for this run instead (eleccion_sin_guardar), so the student is never held in the dialog.
// Closing it (the window manager's close box, Escape) is a way out too once there are symbols
// to keep, and writes nothing.
#include <optional>
#include <string>

#include "engine/archivos/archivo_simbologia.h"
#include "ui/simbolos/selector_simboloes.h"

class eventos_selector : public selector_simboloes {
public:
    explicit eventos_selector(wxWindow* parent);

    // Whether valid symbols are in force, so that closing the dialog leaves the student with
    // symbols: true when "simbologia" held eight valid symbols at construction or once "Listo!"
    // accepted some; the main window sets it too when its own symbols are valid. While it is
    // false, closing does not end the dialog.
    bool hay_simbolos_validos = false;

    // Set when "Listo!" passed the checks but "simbologia" could not be written.
    std::optional<simbologia_elegida> eleccion_sin_guardar;
    bool guardada = false; // "Listo!" wrote the file

protected:
    void listo(wxCommandEvent& event) override;
    void elegir_juego(wxCommandEvent& event) override; // fills the fields; saves nothing
    void cerrar_ventana(wxCloseEvent& event) override;
    void pulsar_tecla(wxKeyEvent& event) override;
};
