// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arguments window driven as a student drives it: opened from the main window's menu, an
// argument typed row by row, "Hacer", the verdict read back, and the tree and the proof its
// buttons open.
#include <vector>

#include <wx/string.h>

#include "ui/razonamientos/ventana_razonamientos.h"

class eventos;
class ventana_arbol;
class ventana_deduccion;

struct mando_razonamientos {
    ventana_razonamientos* ventana = nullptr;

    // The window "Herramientas > Razonamientos" opens beside `principal` (null when none does).
    static mando_razonamientos abrir(eventos* principal);

    // Stands for the window itself wherever one is asked for.
    operator ventana_razonamientos*() const { return ventana; }
    ventana_razonamientos* operator->() const { return ventana; }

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
