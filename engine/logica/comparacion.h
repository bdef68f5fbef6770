// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test of two typed sentences against each other: both are checked and analysed, and when
// both are correct, have a table and use the same variables, their biconditional decides,
// however many operations the three hold. Two sentences are equivalent when the biconditional is
// a tautology, and each other's negation when it is a contradiction. Returns the lines a
// comparison window shows, in the user's symbols; an error message quotes the characters the
// student typed as they were typed.
#include <string>
#include <vector>

#include "engine/logica/sentencia.h"

enum class prueba_de_comparacion { equivalencia, negacion };

struct resultado_comparacion {
    // True when the test reached its verdict (either way); false when a sentence was refused,
    // has more than 16 variables, or the variables differ: the lines then say why.
    bool con_veredicto = false;
    std::vector<std::string> lineas;
};

// `t1` and `t2` as typed, blanks already removed; `simbolos` the user's eight symbols.
resultado_comparacion comparar_textos(const std::string& t1, const std::string& t2,
                                      const simbolos_usuario& simbolos,
                                      prueba_de_comparacion prueba);
