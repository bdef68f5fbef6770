// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A normal form written as a sentence in the user's symbols, with only the parentheses the
// analyser needs, so that typing the text into the program analyses to the same table.
//
// The form is built as a formula tree and written by the tree's own writer
// (engine/logica/escritura_formula.h). How the analyser groups a sentence (the grammar is spelt
// out in engine/logica/lectura_formula.h): the negator takes the letter right after it before any
// binary operator acts; conjunction binds tighter than disjunction; a run of one operator reduces
// from the left. So:
//  - a disjunctive form needs no parentheses: "a.-b|c.d|-a" is ((a.(-b))|(c.d))|(-a);
//  - a conjunctive form needs them around every clause of two or more literals, and nowhere
//    else: "(a|-b).c.(b|d)". A single clause stands bare: "a|-b".
// Both operators are associative, so how a run of either reduces leaves the value alone.
#include "engine/formas/formas_normales.h"
#include "engine/logica/sentencia.h"

#include <string>

enum class estado_escritura {
    escrita,
    sin_forma,            // the form does not exist (solo_constante_*): there is nothing to write
    simbolos_incompletos, // no symbol for conjunction or disjunction, or a negator that is not
                          // exactly one character
};

struct forma_escrita {
    static constexpr int max_operaciones_analizables = 26; // the letters A to Z

    estado_escritura estado = estado_escritura::sin_forma;
    std::string texto; // in the user's symbols; empty unless escrita
    // The sub-expressions the analysis of the text needs: one per binary operator and one per
    // negated letter.
    int operaciones = 0;

    // More operations than the analyser has letters: typed into the program, the analysis would
    // stop after 26 sub-expressions (desbordada) without reaching the whole form.
    bool demasiado_larga() const { return operaciones > max_operaciones_analizables; }
};

forma_escrita escribir_forma(const forma_normal& forma, const simbolos_usuario& simbolos);

// The operations of the form's text, whatever the symbols: literals - 1 + negated literals.
int operaciones_de(const forma_normal& forma);
