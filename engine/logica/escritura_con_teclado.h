// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing any user's symbols from a keyboard that has none of them: the keyboard-only set's
// sequences ("&", "!|", "|", "!&", "^", "->", "=", "~", and "<->" for the biconditional too)
// become the user's symbol of their slot as they are typed. A sequence does so only when one of
// its characters at least appears in none of the user's symbols, so that typed as it is it
// could not be read: a user whose own symbols are typed with those characters ("^" for the
// conjunction, the keyboard set's "->", ">" for the implication) goes on typing them as they
// are and never sees a symbol turn into another, while "<->", whose "<" no set but the
// textbook-free ones uses, still gives any user's biconditional.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/logica/simbolos_usuario.h"

struct secuencia_de_teclado {
    const char* teclas;
    std::size_t ranura; // slot of simbolos_usuario
};

// Every sequence, in slot order, the biconditional's alias "<->" after "=".
const std::vector<secuencia_de_teclado>& secuencias_de_teclado();

// Whether `teclas` turns into the user's symbol of `ranura`: one of its characters at least is in
// no user symbol, and that symbol can be written (not empty; the negator of one character).
bool se_convierte(const secuencia_de_teclado& s, const simbolos_usuario& simbolos);

struct texto_tecleado {
    std::string texto;
    std::size_t cursor = 0; // in characters (engine/logica/texto_utf8.h)
};

// `texto` with its caret at `cursor` (in characters) just after a character was typed. When a
// converting sequence ends at the caret, the longest of them ("<->" before "->", "!|" before
// "|") is replaced by the user's symbol and the caret stands after it; otherwise nothing.
std::optional<texto_tecleado> convertir_lo_tecleado(const std::string& texto, std::size_t cursor,
                                                    const simbolos_usuario& simbolos);

// What a student types for the operator of `ranura`: the converting sequences, then the
// symbol itself when it is all keyboard characters (printable ASCII); none when the symbol can
// only be pasted.
std::vector<std::string> teclas_de(std::size_t ranura, const simbolos_usuario& simbolos);
