// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A formula written as a sentence, with only the parentheses its grouping needs under the
// grammar the analysis reads (engine/logica/lectura_formula.h): none around a variable or a
// negation; around a binary operation that is the operand of a negator; around the left side of
// an operator when it binds looser, and around the right side when it binds looser or as loose
// (equal operators group from the left, so "a>(b>c)" keeps its parentheses and "(a>b)>c" is
// written "a>b>c"). Read back, the text gives the same tree.
#include <string>

#include "engine/logica/formula.h"
#include "engine/logica/sentencia.h"

// In the internal alphabet.
std::string escribir_interna(const formula& f);
// In the user's symbols. The text reads back as the same tree when the symbols are complete: a
// one-character negator and non-empty binary symbols (for the operators the formula uses).
std::string escribir_formula(const formula& f, const simbolos_usuario& simbolos);
