// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sudoku/comprobar_rejilla.h"

#include <algorithm>
#include <vector>

namespace sudoku {
namespace {

// Kept in ascending order, because linea_correcta compares its sorted texts with this array
// position by position.
const std::string referencia[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// `texto(i)` gives the i-th cell of one row or column.
template <class Texto> bool linea_correcta(Texto texto) {
    std::vector<std::string> vistos;
    for (int i = 0; i < 9; ++i) {
        const std::string& t = texto(i);
        if (std::find(std::begin(referencia), std::end(referencia), t) == std::end(referencia))
            return false;
        vistos.push_back(t);
    }
    // Every text is already known to be one of the nine, so only a repeat can make the sorted list
    // differ: 1, 1, 3 to 9 fails at the second position.
    std::sort(vistos.begin(), vistos.end());
    return std::equal(vistos.begin(), vistos.end(), std::begin(referencia));
}

} // namespace

// Stops at the first wrong line; the lambdas return references, so no cell text is copied to be
// looked up.
bool rejilla_correcta(const textos_sudoku& textos) {
    for (int fila = 0; fila < 9; ++fila)
        if (!linea_correcta([&](int c) -> const std::string& { return textos[fila * 9 + c]; }))
            return false;
    for (int columna = 0; columna < 9; ++columna)
        if (!linea_correcta([&](int f) -> const std::string& { return textos[f * 9 + columna]; }))
            return false;
    return true;
}

} // namespace sudoku
