// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sudoku/eventos_sudoku.h"

#include "ui/comun/icono.h"

#include <cstdlib>
#include <ctime>

#include <wx/msgdlg.h>

#include "engine/sudoku/comprobar_rejilla.h"

// The base constructor has already built the grid. The board must be filled before mostrar_fijas
// reads it, while the shading sets only backgrounds and does not depend on the puzzle.
eventos_sudoku::eventos_sudoku(wxWindow* parent) : sudoku_main(parent) {
    poner_icono_del_programa(this);
    hacer_puzzle();
    sombrear_bloques();
    mostrar_fijas();
    // Escape leaves as "Salir" does, the window having no close box; while a cell is being
    // typed in, Escape belongs to the cell and undoes the typing.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& ev) {
        if (ev.GetKeyCode() == WXK_ESCAPE && !ev.HasAnyModifiers() &&
            !rejilla_sudoku->IsCellEditControlShown()) {
            Close();
            return;
        }
        // Without Skip the hook would swallow the key, and neither the grid nor a cell being
        // edited would receive any typing.
        ev.Skip();
    });
}

// The sudoku:: qualifier is needed here and in elegir_fijas because each member hides the engine
// function of the same name.
bool eventos_sudoku::generar_solucion(int fila, int columna) {
    return sudoku::generar_solucion(tablero_sudoku, fila, columna);
}

void eventos_sudoku::elegir_fijas() {
    sudoku::elegir_fijas(tablero_sudoku);
}

// Cells that are not givens are skipped without being emptied, so a grid that held an earlier
// puzzle must be cleared first, as nuevo_sudoku does.
void eventos_sudoku::mostrar_fijas() {
    for (int fila = 0; fila < 9; ++fila)
        for (int columna = 0; columna < 9; ++columna) {
            const celda_sudoku& celda = tablero_sudoku[sudoku::indice(fila, columna)];
            if (!celda.fija)
                continue;
            rejilla_sudoku->SetCellValue(fila, columna, wxString::Format("%d", celda.valor));
            rejilla_sudoku->SetCellTextColour(fila, columna, *wxRED);
            rejilla_sudoku->SetReadOnly(fila, columna, true);
        }
}

// The solution starts at cell (0, 0) so that it covers the whole board, and it comes before the
// givens because they are marked on that same board.
void eventos_sudoku::hacer_puzzle() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    generar_solucion(0, 0);
    elegir_fijas();
}

// Paints a cross and then its centre: (0, 4) turns green in the first pass, (4, 0) in the second,
// and (4, 4) in both before the last pass makes it white. The white pass must stay last; (0, 0) is
// in none of them.
void eventos_sudoku::sombrear_bloques() {
    for (int fila = 0; fila < 9; ++fila)
        for (int columna = 3; columna < 6; ++columna)
            rejilla_sudoku->SetCellBackgroundColour(fila, columna, *wxGREEN);
    for (int fila = 3; fila < 6; ++fila)
        for (int columna = 0; columna < 9; ++columna)
            rejilla_sudoku->SetCellBackgroundColour(fila, columna, *wxGREEN);
    for (int fila = 3; fila < 6; ++fila)
        for (int columna = 3; columna < 6; ++columna)
            rejilla_sudoku->SetCellBackgroundColour(fila, columna, *wxWHITE);
}

// Givens are recognised by the board's own mark, and the board is not changed, so the same puzzle
// can be started again.
void eventos_sudoku::limpiar_sudoku(wxCommandEvent&) {
    for (int fila = 0; fila < 9; ++fila)
        for (int columna = 0; columna < 9; ++columna)
            if (!tablero_sudoku[sudoku::indice(fila, columna)].fija)
                rejilla_sudoku->SetCellValue(fila, columna, wxEmptyString);
}

// The verdict rests on the 81 texts read from the grid, givens included; the stored solution is
// not passed to the check.
void eventos_sudoku::comprobar_sudoku(wxCommandEvent&) {
    textos_sudoku textos;
    for (int fila = 0; fila < 9; ++fila)
        for (int columna = 0; columna < 9; ++columna)
            textos[sudoku::indice(fila, columna)] =
                rejilla_sudoku->GetCellValue(fila, columna).utf8_string();
    const bool correcto = sudoku::rejilla_correcta(textos);
    wxMessageBox(correcto ? "!Sudoku correcto!" : "!Sudoku incorrecto!", "Resultado",
                 wxICON_INFORMATION);
}

// ClearGrid empties the values but keeps cell attributes, so the old givens would stay red and
// locked if they were not reset here. The block shading survives for the same reason and is not
// painted again.
void eventos_sudoku::nuevo_sudoku(wxCommandEvent&) {
    for (int fila = 0; fila < 9; ++fila)
        for (int columna = 0; columna < 9; ++columna) {
            rejilla_sudoku->SetReadOnly(fila, columna, false);
            rejilla_sudoku->SetCellTextColour(fila, columna,
                                              rejilla_sudoku->GetDefaultCellTextColour());
        }
    rejilla_sudoku->ClearGrid();
    hacer_puzzle();
    mostrar_fijas();
}

void eventos_sudoku::salir_sudoku(wxCommandEvent&) {
    Close();
}

void eventos_sudoku::mostrar_felicitacion(wxCommandEvent&) {
    // Written as code points: the interface is UTF-8, and a narrow literal holding the inverted
    // exclamation mark would reach the toolkit as an empty string.
    wxMessageBox(L"\u00a1Felices 7 meses lunarita, te amo mucho (: !", L"\u00a1Feliz aniversario!",
                 wxICON_INFORMATION);
}
