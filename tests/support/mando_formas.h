// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The normal forms window driven as a student drives it: opened from the main window's menu on
// the sentence of its field, and left to compute.
#include <wx/string.h>

#include "tests/support/mando.h"
#include "ui/formas/ventana_formas.h"

class eventos;

struct mando_formas : mando<ventana_formas> {
    using mando::mando;

    // The window "Herramientas > Formas normales" opens on `sentencia`, typed into the main
    // window's field (null when none opens).
    static mando_formas abrir(eventos* principal, const wxString& sentencia);

    // Lets the worker finish: every form computed, or the search stopped.
    void esperar() const;
};
