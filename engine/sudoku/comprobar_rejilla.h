// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check behind "Comprobar": judges the texts the grid holds now, not the generated solution.
#include <array>

#include <string>

// The 81 cell texts in row-major order, as UTF-8.
using textos_sudoku = std::array<std::string, 81>;

namespace sudoku {

// True exactly when every row and every column holds the texts "1" to "9" once each. A text
// counts only when it is one of those nine exactly: " 5", "5 ", "05" or an empty cell make the
// grid wrong. The nine 3 by 3 blocks are not examined.
bool rejilla_correcta(const textos_sudoku& textos);

} // namespace sudoku
