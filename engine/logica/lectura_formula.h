// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a formula tree from text, with exactly the grouping the analysis gives the same
// sentence, so that a sentence means the same thing in every window:
//   sentencia := operando { binario operando }   the binary operators bind in the order
//                                                 ".#|?@>%" ('.' tightest, '%' loosest); a run
//                                                 of operators of the same rank groups from the
//                                                 left: "a>b>c" is "(a>b)>c"
//   operando  := "-" operando | "(" sentencia ")" | a variable a..z
// so the negator binds tighter than any binary operator: "-a.b" is "(-a).b". Parentheses may
// stand around anything, as often as the user likes.
#include <optional>
#include <string>
#include <vector>

#include "engine/logica/formula.h"
#include "engine/logica/resultado_analisis.h"

// The formula of a text in the internal alphabet; nothing when the text is not a sentence of the
// grammar above (any other character, a missing operand, unmatched parentheses).
std::optional<formula> formula_de_interna(const std::string& interna);

struct lectura_formula {
    // correcta with a tree; otherwise errores_de_simbolos, errores_de_sintaxis or irreducible,
    // with the messages the analysis would report for the same text.
    desenlace final = desenlace::errores_de_simbolos;
    std::vector<std::string> mensajes;
    std::optional<formula> arbol;

    bool correcta() const { return arbol.has_value(); }
};

// A sentence as the user typed it, in the user's symbols, through the same symbol check,
// translation and syntax check as an analysis; then read as a tree. A text the analysis could
// not decompose ("b)>(a": its parentheses close before they open) ends in irreducible with
// mensaje_irreducible. Its blanks are removed first (quitar_blancos_de), as for an analysis.
lectura_formula leer_formula(const std::string& texto, const simbolos_usuario& simbolos);
