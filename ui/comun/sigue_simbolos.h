// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that follows the operator symbols: when the user chooses others (or "simbologia"
// changes under the program), every open window that holds sentences writes them again in the
// new symbols and shows its results in them, so that what the student typed keeps meaning what
// it meant and every window reads what another one hands it.
//
// The main window owns the symbols; after each change it tells every top-level window through
// avisar_cambio_de_simbolos. A window opened later takes the symbols it is opened with.
#include <wx/textctrl.h>

#include "engine/logica/simbolos_usuario.h"

class sigue_simbolos {
public:
    // The symbols in use from now on, and whether truth values are written "1"/"0". The window's
    // sentences, until now in its old symbols, are written again in these.
    virtual void seguir_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos) = 0;

protected:
    ~sigue_simbolos() = default;
};

// Tells every open top-level window that follows the symbols.
void avisar_cambio_de_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos);

// The sentence of a field written again from `antes` into `ahora` (cambiar_simbolos), the caret
// kept where it was, or at the end when it was there. No wxEVT_TEXT: the student edited nothing.
// False when the new text is longer than `maximo` characters: the field keeps its beginning.
bool reescribir_campo(wxTextCtrl* campo, const simbolos_usuario& antes,
                      const simbolos_usuario& ahora, long maximo);

// Said in the status bar after "Razonamiento abierto: <ruta>" (or a proof's) when the file was
// written in other symbols and its sentences are shown in the ones in use.
extern const char* const aviso_otros_simbolos;
