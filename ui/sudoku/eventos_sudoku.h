// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sudoku window: one puzzle of its own, made on construction and replaced by "Nuevo". Modeless;
// several can be open at once, each with its own record.
#include "engine/sudoku/tablero_de_sudoku.h"
#include "ui/sudoku/sudoku_main.h"

class eventos_sudoku : public sudoku_main {
public:
    // Makes the first puzzle; the caller shows the window.
    explicit eventos_sudoku(wxWindow* parent);

    // The solution and its givens; what the user types lives in the grid alone.
    tablero_de_sudoku tablero_sudoku;

    // Fills tablero_sudoku's solution from (fila, columna) onwards, drawing from rand().
    bool generar_solucion(int fila, int columna);
    void elegir_fijas();
    // Writes each given's digit into the grid, red and read-only; other cells are left alone.
    void mostrar_fijas();

protected:
    void limpiar_sudoku(wxCommandEvent& event) override;
    void comprobar_sudoku(wxCommandEvent& event) override;
    void nuevo_sudoku(wxCommandEvent& event) override;
    void salir_sudoku(wxCommandEvent& event) override;
    void mostrar_felicitacion(wxCommandEvent& event) override;

private:
    // Greens the four blocks beside the centre one; the centre stays white, the corners default.
    void sombrear_bloques();
    // Seeds rand() with the clock in whole seconds, then makes a solution and its givens: two
    // puzzles made within the same second are the same puzzle.
    void hacer_puzzle();
};
