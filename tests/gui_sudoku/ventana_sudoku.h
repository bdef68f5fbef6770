// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixture: a real sudoku window opened, as the main window opens it, with a parent frame standing
// for the main window; destroying that parent after each test takes the sudoku windows with it.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "tests/support/dialogos.h"
#include "tests/support/gui.h"
#include "ui/sudoku/eventos_sudoku.h"

class ventana_sudoku : public ::testing::Test {
protected:
    void SetUp() override {
        padre = new wxFrame(nullptr, wxID_ANY, "VeritabulA");
        ventana = abrir();
    }
    void TearDown() override {
        padre->Destroy();
        dejar_correr_eventos();
    }

    eventos_sudoku* abrir() {
        auto* v = new eventos_sudoku(padre);
        v->Show(true);
        return v;
    }

    // Presses "Comprobar" and returns the box it showed.
    static mensaje_visto comprobar(eventos_sudoku* v) {
        mensaje_visto visto;
        wxTEST_DIALOG(pulsar(v->boton_comprobar), esperar_mensaje(&visto));
        return visto;
    }

    // Types the generated solution into every free cell, as a user who solved it would.
    static void teclear_solucion(eventos_sudoku* v) {
        for (int f = 0; f < 9; ++f)
            for (int c = 0; c < 9; ++c) {
                const celda_sudoku& celda = v->tablero_sudoku[sudoku::indice(f, c)];
                if (!celda.fija)
                    v->rejilla_sudoku->SetCellValue(f, c, digito(celda.valor));
            }
    }

    static bool editable_por_el_usuario(eventos_sudoku* v, int f, int c) {
        v->rejilla_sudoku->SetGridCursor(f, c);
        return v->rejilla_sudoku->CanEnableCellControl();
    }

    // Expects the grid to show the board as a new puzzle shows it: each given its digit in red,
    // where the student cannot type; each free cell empty, in the grid's own colour, open to
    // typing. Returns how many givens there are.
    static int comprobar_rejilla(eventos_sudoku* v) {
        wxGrid* rejilla = v->rejilla_sudoku;
        int fijas = 0;
        for (int f = 0; f < 9; ++f)
            for (int c = 0; c < 9; ++c) {
                SCOPED_TRACE(testing::Message() << "cell " << f << "," << c);
                const celda_sudoku& celda = v->tablero_sudoku[sudoku::indice(f, c)];
                if (celda.fija) {
                    ++fijas;
                    EXPECT_EQ(rejilla->GetCellValue(f, c), digito(celda.valor));
                    EXPECT_EQ(rejilla->GetCellTextColour(f, c), *wxRED);
                    EXPECT_TRUE(rejilla->IsReadOnly(f, c));
                    EXPECT_FALSE(editable_por_el_usuario(v, f, c));
                } else {
                    EXPECT_EQ(rejilla->GetCellValue(f, c), "");
                    EXPECT_EQ(rejilla->GetCellTextColour(f, c),
                              rejilla->GetDefaultCellTextColour());
                    EXPECT_FALSE(rejilla->IsReadOnly(f, c));
                    EXPECT_TRUE(editable_por_el_usuario(v, f, c));
                }
            }
        return fijas;
    }

    static wxString digito(int valor) { return wxString::Format("%d", valor); }

    // Some cell that is not a given.
    static std::pair<int, int> celda_libre(eventos_sudoku* v) {
        for (int i = 0; i < 81; ++i)
            if (!v->tablero_sudoku[i].fija)
                return {i / 9, i % 9};
        ADD_FAILURE() << "every cell is a given";
        return {0, 0};
    }

    wxFrame* padre = nullptr;
    eventos_sudoku* ventana = nullptr;
};
