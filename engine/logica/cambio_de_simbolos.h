// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text written in one set of operator symbols, written in another: what a window does with the
// sentences it holds when the user chooses other symbols, and what a file written under other
// symbols is shown in.
//
// The text keeps its shape: each operator symbol is replaced where it stands, blanks and
// parentheses stay. A text that reads as a sentence in the old symbols comes out reading as the
// same tree in the new ones; when replacing symbol by symbol would change its reading (sets in
// which one symbol is made of others), it is written out again from its tree instead. A text
// that does not read (half typed, or with a stray character) is replaced symbol by symbol, the
// longest old symbol first, so that no character the student typed vanishes.
#include <string>

#include "engine/logica/simbolos_usuario.h"

std::string cambiar_simbolos(const std::string& texto, const simbolos_usuario& antes,
                             const simbolos_usuario& ahora);
