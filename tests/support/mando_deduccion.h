// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The natural deduction window driven as a student drives it: opened from the main window's
// menu, a proof written row by row through the fields and Enter, each line's mark read back.
#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "tests/support/mando.h"
#include "ui/deduccion/ventana_deduccion.h"

class eventos;

// One line of a proof as the student writes it in its row.
struct linea_escrita {
    const char* sentencia;
    const char* regla;
    const char* citas;
};

struct mando_deduccion : mando<ventana_deduccion> {
    using mando::mando;

    // The window "Herramientas > Deduccion natural" opens beside `principal` (null when none
    // does).
    static mando_deduccion abrir(eventos* principal);

    // Writes line `k`'s fields as typed, the sentence first with the keyboard in it, the rule,
    // the citations last.
    void escribir(std::size_t k, const linea_escrita& linea) const;
    // The goal, then a whole proof on the main level, each line under the one before it by
    // Enter.
    void escribir_todo(const char* conclusion, const std::vector<linea_escrita>& lineas) const;
    // The row of line `k`, the rows scrolled to it when it is out of sight.
    const ventana_deduccion::fila_linea& fila(std::size_t k) const;
    // What the rows show, scrolled through: each line's mark ("Correcta", "Incorrecta"), and the
    // bars of the subproofs it stands in.
    std::vector<wxString> marcas() const;
    std::vector<wxString> barras() const;
};
