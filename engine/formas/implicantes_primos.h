// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prime implicants of a truth function: the terms that imply it and stop implying it when
// any literal is dropped. Every minimal disjunctive form is made of them.
#include "engine/formas/funcion_booleana.h"
#include "engine/formas/limite_busqueda.h"

#include <vector>

// Appends every prime implicant of f to primos, each once, in no particular order. Returns false
// when the limit ran out first; primos is then incomplete.
//
// Method: for every set S of free variables, the minterms m whose cube (m with the variables of
// S free) implies f form one bit set, I(S) = I(S - j) AND I(S - j) shifted across variable j.
// The sets are visited depth first, adding variables in increasing order, and a set whose I is
// empty ends its branch; so the cost follows the number of non-empty I(S), at 2^n / 64 words
// each. A cube of I(S) is prime when freeing one more variable leaves I.
bool implicantes_primos(const funcion_booleana& f, std::vector<termino>& primos,
                        limite_busqueda& limite);
