// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operator symbols a user writes sentences in, and the sets of them the program knows
// without a settings file: its own, in which every operator is written as its internal
// character, and the two others the symbol selector offers ready made. A window starts with the
// program's own until "simbologia" says otherwise.
#include <array>
#include <string>

// The eight operator symbols as the user wrote them, in slot order: Conjuncion, Conjuncion
// Negativa, Disjuncion, Disjuncion Negativa, Disjuncion Exclusiva, Implicacion, Bicondicional,
// Negacion.
//
// An empty symbol is never found in a text: traducir leaves its slot alone and the checks treat
// it as absent. The negator counts only when it is exactly one character (¬ is one, in two
// bytes); a longer one is treated like an empty one. Binary symbols may have any length.
using simbolos_usuario = std::array<std::string, 8>;

// ".", "#", "|", "?", "@", ">", "%", "-": the internal alphabet, one character a slot.
const simbolos_usuario& simbolos_del_programa();
// The signs of logic textbooks: ∧ ↓ ∨ ↑ ⊕ → ↔ ¬ (↓ is joint denial, ↑ alternative denial).
const simbolos_usuario& simbolos_de_libro();
// What any keyboard can type: "&", "!|", "|", "!&", "^", "->", "=", "~".
const simbolos_usuario& simbolos_de_teclado();
