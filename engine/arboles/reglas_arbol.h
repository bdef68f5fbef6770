// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a truth tree ("arbol semantico"), one for every operator and one for its
// negation, and double negation. A rule takes a sentence that is not a letter or the negation of
// one, and gives one list of sentences (a stacking rule: they are written one under the other
// on the same branch) or two (a branching rule: the branch splits in two, one list on each
// side). Each list is what must be true on that side for the sentence to be true.
//
// The program's own operators are named as the program names them: "conjuncion negativa" is
// joint denial (true only when both are false), "disjuncion negativa" alternative denial (false
// only when both are true), "disjuncion exclusiva" true when they differ.
#include <optional>
#include <vector>

#include "engine/logica/formula.h"

enum class regla_arbol : unsigned char {
    doble_negacion,
    conjuncion,
    conjuncion_negada,
    disjuncion,
    disjuncion_negada,
    condicional,
    condicional_negado,
    bicondicional,
    bicondicional_negado,
    disjuncion_exclusiva,
    disjuncion_exclusiva_negada,
    conjuncion_negativa,
    conjuncion_negativa_negada,
    disjuncion_negativa,
    disjuncion_negativa_negada,
};
inline constexpr int num_reglas_arbol = 15;

// Its name as the tree's justifications write it: "condicional", "conjuncion negada".
const char* nombre_de_regla(regla_arbol r);
// Whether it splits the branch.
bool regla_ramifica(regla_arbol r);

struct aplicacion_regla {
    regla_arbol regla = regla_arbol::doble_negacion;
    // One list (stacking) or two (branching, left side first), in the order they are written.
    std::vector<std::vector<formula>> ramas;
};

// A letter or the negation of one: what no rule develops.
bool es_literal(const formula& f);
// The rule for a sentence and what it gives; nothing for a literal.
std::optional<aplicacion_regla> aplicar_regla(const formula& f);
// Whether one is the negation of the other: "p" and "-p", "p>q" and "-(p>q)".
bool contradictorias(const formula& a, const formula& b);
