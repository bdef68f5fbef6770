#pragma once
// Weighted unate covering: choose columns of least total cost so that every row holds a chosen
// one. A minimal disjunctive form is such a cover: the rows are the minterms of the function, the
// columns its prime implicants.
//
// Exact search: branch and bound. Every node first reduces its matrix (a row with one column
// takes it; a row whose columns include all of another row's goes, since covering the other
// covers it; a column whose rows another column of no greater cost also covers goes), splits it
// into independent blocks solved one by one, and bounds it from below by a set of rows no two of
// which share a column (each needs a column of its own). It then branches on the columns of the
// row with the fewest. Each block starts from a greedy cover, so there is always an answer; when
// the limit runs out the best cover found so far stands, marked as not proven.
#include "engine/limite_busqueda.h"

#include <cstdint>
#include <functional>
#include <vector>

struct problema_cobertura {
    std::vector<std::vector<int>> filas; // for each row, the columns that cover it
    std::vector<std::int64_t> costes;    // for each column, a positive cost
};

struct solucion_cobertura {
    bool factible = true;      // false when some row has no column at all
    bool optima = false;       // proven: no cover costs less
    std::vector<int> columnas; // the chosen columns, ascending
    std::int64_t coste = 0;
};

// al_mejorar, when given, hears the cost of each better whole cover as the search finds it.
solucion_cobertura resolver_cobertura(const problema_cobertura& problema, limite_busqueda& limite,
                                      const std::function<void(std::int64_t)>& al_mejorar = {});
