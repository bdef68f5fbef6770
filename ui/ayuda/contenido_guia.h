// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the syntax guide says, written with the student's own symbols and worked out by the
// analyser itself: the groupings and verdicts it shows are the ones the analysis gives, so the
// guide cannot tell a sentence's reading differently from the program. No window here; the
// guide window (ventana_guia.h) shows the page.
#include <array>
#include <string>
#include <vector>

#include "engine/logica/sentencia.h"

namespace guia {

// The binary operators' slots from the one that binds tightest to the loosest; the negator
// binds tighter than all of them, to the letter or parenthesis right after it.
constexpr std::array<int, 7> orden_de_union = {0, 1, 2, 3, 4, 5, 6};

// The most distinct variables and operations (binary operators and negations) one analysis
// takes whole.
constexpr int max_variables = 16;
constexpr int max_operaciones = 26;

// `sentencia` (in the user's symbols) as the analyser reads it, each operation but the
// outermost in parentheses: with "|" and "&", "a|b&c" gives "a|(b&c)". Empty when the
// sentence is refused or cannot be analysed whole.
std::string agrupacion(const std::string& sentencia, const simbolos_usuario& simbolos);

struct ejemplo {
    std::string sentencia; // in the user's symbols: what a click puts into the sentence field
    std::string lectura;   // for the grouping examples, agrupacion(); else the verdict
    std::string nota;      // one line on what it shows
};

struct contenido {
    std::string pagina; // HTML; the link "ejemplo:k" stands for ejemplos[k]
    std::vector<ejemplo> ejemplos;
};

// The whole guide for the given symbols.
contenido guia_de_sintaxis(const simbolos_usuario& simbolos);

} // namespace guia
