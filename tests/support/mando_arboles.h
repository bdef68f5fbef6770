// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The truth tree window driven as a student drives it: opened from the main window's menu on
// the sentence of its field, the marks under the branches read back, and the student's own
// moves on the tree.
#include <string>
#include <vector>

#include <wx/string.h>

#include "tests/support/mando.h"
#include "ui/arboles/ventana_arbol.h"

class eventos;

struct mando_arboles : mando<ventana_arbol> {
    using mando::mando;

    // The window "Herramientas > Arbol semantico" opens on `sentencia`, typed into the main
    // window's field (null when none opens: a sentence that does not read).
    static mando_arboles abrir(eventos* principal, const wxString& sentencia);

    // The marks drawn under the branches: "X 2, 3" for a closed one, "O p=V" for an open one.
    std::vector<std::string> marcas() const;
    // The student develops line `linea` (from 1) into these sides, or closes the branch of leaf
    // `hoja` on lines `a` and `b`; each returns what the window answers.
    wxString desarrollar(int linea, const char* izquierda, const char* derecha) const;
    wxString cerrar(int hoja, int a, int b) const;
};
