// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window shows belongs to what its fields hold. Where working the result out again is
// instant the window does it at every edit; where it is not (sentences that do not read yet, an
// argument for the worker, a move the student has not made), the result stays and this line
// says, in words and in the theme's own text colour (never a verdict's green or red), that it is
// of what the fields held before, until it is worked out again. A screen reader hears the same
// line as the description of each view that shows the result.
#include <vector>

#include <wx/string.h>
#include <wx/window.h>

#include "ui/comun/etiqueta_ajustable.h"

class aviso_resultado_anterior : public etiqueta_ajustable {
public:
    // Hidden until marcar(true).
    aviso_resultado_anterior(wxWindow* padre, const wxString& texto);

    // The views that show the result the line speaks of.
    std::vector<wxWindow*> vistas;

    // Shows the line (the result is of the earlier fields) or hides it, and lays the window out.
    void marcar(bool anterior);
    bool marcado() const { return marcado_; }

    // Of a verdict worked out by " Hacer ".
    static const char* const texto_sentencias;
    // Of the answer to the student's last move in a tree.
    static const char* const texto_movimiento;

private:
    void maquetar();

    wxString aviso_;
    bool marcado_ = false;
};
