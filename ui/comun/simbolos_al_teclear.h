// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sentence fields' side of writing the user's symbols from the keyboard
// (engine/logica/escritura_con_teclado.h): each character typed into a field may complete a
// keyboard sequence, which the field then shows as the user's symbol, the caret after it. A
// key that completes one is used up and the field changed in one edit (one wxEVT_TEXT); a
// character an input method writes with no key of its own (IBus's) is changed just after it
// appears. A paste, or a button that writes a symbol, goes in as it is.
#include <wx/textctrl.h>

#include "engine/logica/simbolos_usuario.h"

// Typing in `campo` writes the keyboard's sequences as `simbolos`, read at each character (a
// window's own symbols, which may change while it is open). `simbolos` must outlive the field.
void convertir_al_teclear(wxTextCtrl* campo, const simbolos_usuario& simbolos);
