// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sudoku puzzle without any window: the generated solution, its givens, and how both are made.
// The window keeps one of these per puzzle; tests and benchmarks use it directly.
#include <array>

struct celda_sudoku {
    int valor = 0;     // digit 1 to 9 of the generated solution
    bool fija = false; // a given: shown from the start, red, not editable
};

// 81 cells in row-major order: row 0 to 8, within a row column 0 to 8.
using tablero_de_sudoku = std::array<celda_sudoku, 81>;

namespace sudoku {

constexpr int lado = 9;

inline int indice(int fila, int columna) {
    return fila * lado + columna;
}

// Fills `valor` from (fila, columna) to (8, 8) in column-major order (down each column, then the
// next column), by backtracking over the digits that the row to the left, the column above and
// the block cells filled so far leave free. Draws one rand() per candidate tried, so a puzzle is
// fixed by the seed. Cells after the current one are never read, so the record need not be
// cleared first. True when the grid could be completed; the call on (0, 0) always succeeds.
bool generar_solucion(tablero_de_sudoku& tablero, int fila, int columna);

// Clears every `fija`, then marks 28 drawn cells (row, then column, each rand() % 9) as givens.
// Repeated draws are kept, so a puzzle has between 1 and 28 givens.
void elegir_fijas(tablero_de_sudoku& tablero);

} // namespace sudoku
