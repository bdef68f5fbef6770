// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sentence fields' side of writing the user's symbols from the keyboard
// (engine/logica/escritura_con_teclado.h): each character typed into a field may complete a
// keyboard sequence, which the field then shows as the user's symbol, the caret after it.
// Only keys do this: a paste, or a button that writes a symbol, goes in as it is.
#include <wx/event.h>
#include <wx/textctrl.h>

#include "engine/logica/simbolos_usuario.h"

// Typing in `campo` writes the keyboard's sequences as `simbolos`, read at each key (a window's
// own symbols, which may change while it is open). `simbolos` must outlive the field.
void convertir_al_teclear(wxTextCtrl* campo, const simbolos_usuario& simbolos);

// The same for one key, from a wxEVT_CHAR handler of `campo`: when the key completes a
// sequence, the field is changed (one wxEVT_TEXT) and the key is used up; otherwise the event
// is skipped, and the field writes the character as usual.
void convertir_tecla(wxTextCtrl* campo, wxKeyEvent& tecla, const simbolos_usuario& simbolos);
