// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Weighted unate covering: choose columns of least total cost so that every row holds a chosen
// one. A minimal disjunctive form is such a cover: the rows are the minterms of the function, the
// columns its prime implicants.
//
// Exact search: branch and bound. Every node first reduces its matrix (a row with one column
// takes it; a row whose columns include all of another row's goes, since covering the other
// covers it; a column whose rows another column of no greater cost also covers goes) and splits
// it into independent blocks, solved one by one. Each block is bounded from below by a
// Lagrangian relaxation (prices on the rows, improved by subgradient steps; nodes start from the
// prices their parent left, so a few steps suffice), which also drops every column that no cover
// cheaper than the best known can hold. A greedy cover steered by the same prices gives each node
// a good cover to beat; then the search branches on the columns of the row with the fewest,
// cheapest reduced cost first.
//
// Every block starts from a greedy cover, so there is always an answer. A block too large to
// keep a copy per level of the search (tens of thousands of cells: random functions of 13 or
// more variables) gets the price-steered greedy cover only, not proven. When the limit runs out
// the best cover found so far stands, also not proven.
#include "engine/formas/limite_busqueda.h"

#include <cstdint>
#include <functional>
#include <vector>

struct problema_cobertura {
    std::vector<std::vector<int>> filas; // for each row, the columns that cover it
    std::vector<std::int64_t> costes;    // for each column, a positive cost
};

struct solucion_cobertura {
    bool factible = true;          // false when some row has no column at all
    bool optima = false;           // proven: no cover costs less
    bool demasiado_grande = false; // some block was too large to search: its cover is greedy
    std::vector<int> columnas;     // the chosen columns, ascending
    std::int64_t coste = 0;
};

// al_mejorar, when given, hears the cost of each better whole cover as the search finds it.
solucion_cobertura resolver_cobertura(const problema_cobertura& problema, limite_busqueda& limite,
                                      const std::function<void(std::int64_t)>& al_mejorar = {});
