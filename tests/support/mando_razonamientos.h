// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arguments window driven as a student drives it: opened from the main window's menu, an
// argument typed row by row, "Hacer", the verdict read back, and the tree and the proof its
// buttons open.
#include <vector>

#include <wx/string.h>

#include "tests/support/mando.h"
#include "ui/razonamientos/ventana_razonamientos.h"

class eventos;
class ventana_arbol;
class ventana_deduccion;

struct mando_razonamientos : mando<ventana_razonamientos> {
    using mando::mando;

    // The window "Herramientas > Razonamientos" opens beside `principal` (null when none does).
    static mando_razonamientos abrir(eventos* principal);

    // Types the argument: "Borrar", a row added for each premise past the second, each field
    // filled, the conclusion last.
    void escribir(const std::vector<const char*>& premisas, const char* conclusion) const;
    // Decides it with "Hacer".
    void hacer() const;
    // The result area, a line each.
    std::vector<wxString> lineas_del_resultado() const;
    // The rows the table marks (its counterexamples or models), from 1.
    std::vector<int> filas_marcadas() const;
    // The truth tree "Arbol semantico" opens on the argument, and the proof "Demostrar" opens
    // (null when none opens).
    ventana_arbol* abrir_arbol() const;
    ventana_deduccion* abrir_demostracion() const;
};
