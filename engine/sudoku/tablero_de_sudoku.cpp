// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sudoku/tablero_de_sudoku.h"

#include <cstdlib>

namespace sudoku {

// Each call fills one cell and recurses to the next; false sends the caller on to its own next
// candidate, and true unwinds the whole chain at once.
bool generar_solucion(tablero_de_sudoku& tablero, int fila, int columna) {
    bool libre[lado + 1];
    for (bool& l : libre)
        l = true;
    for (int c = 0; c < columna; ++c)
        libre[tablero[indice(fila, c)].valor] = false;
    for (int f = 0; f < fila; ++f)
        libre[tablero[indice(f, columna)].valor] = false;
    // With the column above, the block's columns to the left cover every block cell filled so far.
    const int fila_bloque = 3 * (fila / 3);
    // For cell (4, 5) this reads rows 3 to 5 of columns 3 and 4, which column-major order has
    // already filled.
    for (int f = fila_bloque; f < fila_bloque + 3; ++f)
        for (int c = 3 * (columna / 3); c < columna; ++c)
            libre[tablero[indice(f, c)].valor] = false;

    int candidatos[lado];
    int n = 0;
    for (int digito = 1; digito <= lado; ++digito)
        if (libre[digito])
            candidatos[n++] = digito;

    const bool ultima = fila == lado - 1 && columna == lado - 1;
    // Below row 8 the path goes on at row 0 of the next column: (8, 2) leads to (0, 3).
    const int fila_siguiente = fila == lado - 1 ? 0 : fila + 1;
    const int columna_siguiente = fila == lado - 1 ? columna + 1 : columna;
    while (n >= 1) {
        const int i = std::rand() % n;
        tablero[indice(fila, columna)].valor = candidatos[i];
        // The last candidate takes the place of the one drawn, so no digit is tried twice: from 2,
        // 5, 7, drawing 2 leaves 7, 5.
        candidatos[i] = candidatos[--n];
        if (ultima || generar_solucion(tablero, fila_siguiente, columna_siguiente))
            return true;
    }
    return false;
}

void elegir_fijas(tablero_de_sudoku& tablero) {
    for (celda_sudoku& celda : tablero)
        celda.fija = false;
    for (int vez = 0; vez < 28; ++vez) {
        // Two separate statements: the row must be drawn before the column.
        const int fila = std::rand() % lado;
        const int columna = std::rand() % lado;
        tablero[indice(fila, columna)].fija = true;
    }
}

} // namespace sudoku
