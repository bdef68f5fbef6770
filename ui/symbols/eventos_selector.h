#pragma once
// The symbol selector: shows the symbols saved in "simbologia" and, once the user's choice
// passes the checks, saves it and closes. When the folder does not admit the file, the choice is
// kept for this run instead (eleccion_sin_guardar), so the student is never held in the dialog.
#include <optional>
#include <string>

#include "ui/symbols/archivo_simbologia.h"
#include "ui/symbols/selector_simboloes.h"

class eventos_selector : public selector_simboloes {
public:
    explicit eventos_selector(wxWindow* parent);

    // Set when "Listo!" passed the checks but "simbologia" could not be written.
    std::optional<simbologia_elegida> eleccion_sin_guardar;
    bool guardada = false; // "Listo!" wrote the file

protected:
    void listo(wxCommandEvent& event) override;
};
