// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison dialogs (equivalence and negation, laid out alike) driven as a student drives
// them: two sentences typed, "Hacer", the lines of the verdict read back.
#include <string>
#include <vector>

#include <wx/string.h>

#include "tests/support/mando.h"
#include "ui/comparacion/disposicion_comparacion.h"

struct mando_comparacion : mando<disposicion_comparacion> {
    using mando::mando;

    // Types the two sentences into their fields.
    void escribir(const wxString& sentencia1, const wxString& sentencia2) const;
    // Types them, presses "Hacer" and returns what the result area shows.
    std::vector<std::string> probar(const wxString& sentencia1, const wxString& sentencia2) const;
    // The lines of the result area, one per paragraph (the empty paragraph after the last
    // Newline() is not a line).
    std::vector<std::string> lineas() const;
    // The controls Tab visits while no file is picked, in the order it takes them: from one
    // sentence to the other, then the pickers, the buttons and the result.
    std::vector<wxWindow*> orden_de_tab() const;
};
