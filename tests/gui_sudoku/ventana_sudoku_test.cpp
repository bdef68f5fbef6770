// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>
#include <utility>

#include <wx/sizer.h>
#include <wx/weakref.h>

#include "ventana_sudoku.h"

// Drives the sudoku window as a user would, by pressing its buttons and filling its grid, then
// reads back the grid, the board or the message box. Two states run side by side: tablero_sudoku
// holds the solution and which cells are givens, while the grid holds the text on show, and
// "Comprobar" judges that text. Tests that need a solved or a spoiled grid therefore write to the
// grid, and those that need other givens change the board and call mostrar_fijas to carry it over.
// Windows are destroyed through the event loop, so tests about closing let events run before
// looking at their weak references.
TEST_F(ventana_sudoku, tiene_su_marco_su_rejilla_y_sus_botones) {
    EXPECT_TRUE(ventana->IsShown());
    EXPECT_EQ(ventana->GetParent(), padre);
    EXPECT_EQ(ventana->GetTitle(), "Sudoku");
    EXPECT_EQ(ventana->GetName(), "frame");
    // At least its nominal size, and large enough that no cell of the grid is cut off.
    EXPECT_GE(ventana->GetSize().GetWidth(), 292);
    EXPECT_GE(ventana->GetSize().GetHeight(), 222);
    const wxRect rejilla_visible = ventana->rejilla_sudoku->GetRect();
    const wxSize contenido = ventana->rejilla_sudoku->GetBestSize();
    // The best size is what the whole grid needs, so a smaller rectangle would mean hidden cells
    // or scroll bars.
    EXPECT_GE(rejilla_visible.GetWidth(), contenido.GetWidth());
    EXPECT_GE(rejilla_visible.GetHeight(), contenido.GetHeight());
    EXPECT_TRUE(ventana->HasFlag(wxCAPTION));
    EXPECT_TRUE(ventana->HasFlag(wxFRAME_FLOAT_ON_PARENT)) << "in front of the main window";
    for (long sin : {wxCLOSE_BOX, wxSYSTEM_MENU, wxMINIMIZE_BOX, wxMAXIMIZE_BOX, wxRESIZE_BORDER})
        EXPECT_FALSE(ventana->HasFlag(sin)) << sin;

    wxGrid* rejilla = ventana->rejilla_sudoku;
    EXPECT_EQ(rejilla->GetName(), "grid");
    EXPECT_EQ(rejilla->GetNumberRows(), 9);
    EXPECT_EQ(rejilla->GetNumberCols(), 9);
    EXPECT_EQ(rejilla->GetColLabelSize(), 0);
    EXPECT_EQ(rejilla->GetRowLabelSize(), 0);
    EXPECT_TRUE(rejilla->IsEditable());
    EXPECT_FALSE(rejilla->CanDragGridSize());
    EXPECT_FALSE(rejilla->CanDragColMove());
    int horizontal = 0, vertical = 0;
    rejilla->GetDefaultCellAlignment(&horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_LEFT);
    EXPECT_EQ(vertical, wxALIGN_TOP);

    // Grid on the left, then the button column, top to bottom in this order.
    const wxSizerItemList& exterior = ventana->GetSizer()->GetChildren();
    // Fatal because the items are indexed below; a missing one would be read past the end of the
    // list.
    ASSERT_EQ(exterior.size(), 2u);
    EXPECT_EQ(exterior[0]->GetWindow(), rejilla);
    // GetSizer() is null for an item that is not a sizer, and the next line dereferences it.
    ASSERT_TRUE(exterior[1]->IsSizer());
    const wxSizerItemList& columna = exterior[1]->GetSizer()->GetChildren();
    const std::pair<wxButton*, const char*> botones[] = {
        {ventana->boton_limpiar, "Limpiar"},  {ventana->boton_comprobar, "Comprobar"},
        {ventana->boton_nuevo, "Nuevo"},      {ventana->boton_salir, "Salir"},
        {ventana->boton_felicitacion, "..."},
    };
    ASSERT_EQ(columna.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(columna[i]->GetWindow(), botones[i].first) << i;
        EXPECT_EQ(botones[i].first->GetLabelText(), botones[i].second);
        EXPECT_EQ(botones[i].first->GetName(), "button");
    }
}

TEST_F(ventana_sudoku, muestra_en_rojo_y_de_solo_lectura_las_fijas_de_una_solucion_valida) {
    // The board holds the digit of free cells too, so the whole solution can be checked although
    // the grid shows only the givens.
    const tablero_de_sudoku& t = ventana->tablero_sudoku;
    for (int n = 0; n < 9; ++n) {
        std::set<int> fila, columna, bloque;
        for (int i = 0; i < 9; ++i) {
            fila.insert(t[sudoku::indice(n, i)].valor);
            columna.insert(t[sudoku::indice(i, n)].valor);
            // n picks the block and i the cell in it, both counted left to right and then down.
            // For n = 5, i = 7 the row is 3 * 1 + 2 = 5 and the column 3 * 2 + 1 = 7, inside the
            // block of rows 3 to 5 and columns 6 to 8.
            bloque.insert(t[sudoku::indice(3 * (n / 3) + i / 3, 3 * (n % 3) + i % 3)].valor);
        }
        const std::set<int> uno_a_nueve = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Nine insertions give a set of nine only if no digit repeats, so one comparison covers
        // both range and duplicates.
        EXPECT_EQ(fila, uno_a_nueve) << "row " << n;
        EXPECT_EQ(columna, uno_a_nueve) << "column " << n;
        EXPECT_EQ(bloque, uno_a_nueve) << "block " << n;
    }

    const int fijas = comprobar_rejilla(ventana);
    EXPECT_GE(fijas, 1);
    EXPECT_LE(fijas, 28);
}

TEST_F(ventana_sudoku, sombrea_de_verde_los_bloques_junto_al_central) {
    wxGrid* rejilla = ventana->rejilla_sudoku;
    for (int f = 0; f < 9; ++f)
        for (int c = 0; c < 9; ++c) {
            const bool fila_central = f >= 3 && f < 6, columna_central = c >= 3 && c < 6;
            // The test for both bands must come first, because the centre block satisfies the
            // "either" test too. So (4,4) is white, (0,4) green, and (0,0), in neither band, keeps
            // the default colour.
            const wxColour esperado = fila_central && columna_central ? *wxWHITE
                                      : fila_central || columna_central
                                          ? *wxGREEN
                                          : rejilla->GetDefaultCellBackgroundColour();
            EXPECT_EQ(rejilla->GetCellBackgroundColour(f, c), esperado) << f << "," << c;
        }
}

TEST_F(ventana_sudoku, recien_abierto_es_incorrecto_y_con_la_solucion_tecleada_es_correcto) {
    // The free cells are still empty, so an unfinished grid gets the same verdict as a mistaken
    // one.
    mensaje_visto visto = comprobar(ventana);
    EXPECT_EQ(visto.mensaje, "!Sudoku incorrecto!");
    EXPECT_EQ(visto.titulo, "Resultado");
    EXPECT_TRUE(visto.estilo & wxICON_INFORMATION);

    teclear_solucion(ventana);
    visto = comprobar(ventana);
    EXPECT_EQ(visto.mensaje, "!Sudoku correcto!");
    EXPECT_EQ(visto.titulo, "Resultado");
    EXPECT_TRUE(visto.estilo & wxICON_INFORMATION);
}

TEST_F(ventana_sudoku, solo_mira_filas_y_columnas_no_bloques) {
    // Row f holds 1..9 shifted by f places: rows and columns are whole, blocks repeat digits. The
    // check reads whatever the grid holds, givens included.
    for (int f = 0; f < 9; ++f)
        for (int c = 0; c < 9; ++c)
            ventana->rejilla_sudoku->SetCellValue(f, c, digito((f + c) % 9 + 1));
    // Row 0 starts 1 2 3, row 1 starts 2 3 4 and row 2 starts 3 4 5, so the first block has three
    // 3s and the verdict is still "correcto". SetCellValue can overwrite the givens because
    // read-only cells are closed to the user, not to code.
    EXPECT_EQ(comprobar(ventana).mensaje, "!Sudoku correcto!");
}

TEST_F(ventana_sudoku, un_blanco_o_un_cero_delante_del_digito_es_incorrecto) {
    teclear_solucion(ventana);
    // A free cell is chosen because that is where a user could type such text.
    const auto [f, c] = celda_libre(ventana);
    const wxString d = digito(ventana->tablero_sudoku[sudoku::indice(f, c)].valor);
    // With the digit 5 these are " 5", "5 " and "05". A conversion to a number could take them all
    // as 5, so the check has to compare the text itself.
    for (const wxString& texto : {" " + d, d + " ", "0" + d}) {
        SCOPED_TRACE(("'" + texto + "'").utf8_string());
        ventana->rejilla_sudoku->SetCellValue(f, c, texto);
        EXPECT_EQ(comprobar(ventana).mensaje, "!Sudoku incorrecto!");
    }
    // Putting the plain digit back shows that the verdicts above came from the altered text and
    // nothing else in the grid.
    ventana->rejilla_sudoku->SetCellValue(f, c, d);
    EXPECT_EQ(comprobar(ventana).mensaje, "!Sudoku correcto!");
}

TEST_F(ventana_sudoku, limpiar_vacia_las_celdas_libres_y_deja_las_fijas) {
    teclear_solucion(ventana);
    const auto [lf, lc] = celda_libre(ventana);
    // Text that is not a digit must be cleared like the rest.
    ventana->rejilla_sudoku->SetCellValue(lf, lc, "x");
    pulsar(ventana->boton_limpiar);
    // Called for its expectations; the number of givens it returns is not needed here.
    comprobar_rejilla(ventana);
}

TEST_F(ventana_sudoku, tras_nuevo_las_antiguas_fijas_quedan_vacias_editables_y_sin_rojo) {
    // Make every cell a given first, so that whatever the new puzzle is, each of its free cells
    // was a given of the old one.
    for (celda_sudoku& celda : ventana->tablero_sudoku)
        celda.fija = true;
    // Carries the changed flags to the grid, leaving all 81 cells red and read-only before "Nuevo"
    // is pressed.
    ventana->mostrar_fijas();
    pulsar(ventana->boton_nuevo);
    // comprobar_rejilla also expects free cells to be empty, editable and in the default colour,
    // so a leftover from the old puzzle fails there.
    const int libres = 81 - comprobar_rejilla(ventana);
    // With at most 28 givens, at least 53 cells are free, so the check on former givens cannot
    // pass for lack of cells.
    EXPECT_GE(libres, 81 - 28);

    wxGrid* rejilla = ventana->rejilla_sudoku;
    // The shading is left as it was.
    EXPECT_EQ(rejilla->GetCellBackgroundColour(0, 4), *wxGREEN);
    EXPECT_EQ(rejilla->GetCellBackgroundColour(4, 4), *wxWHITE);
    EXPECT_EQ(comprobar(ventana).mensaje, "!Sudoku incorrecto!");
}

TEST_F(ventana_sudoku, dos_ventanas_guardan_puzzles_separados) {
    eventos_sudoku* otra = abrir();
    teclear_solucion(otra);
    // Taken by value: a reference would follow any change to the other board and the comparison
    // below could not fail.
    const tablero_de_sudoku de_la_otra = otra->tablero_sudoku;
    wxString textos_de_la_otra[81];
    for (int i = 0; i < 81; ++i)
        textos_de_la_otra[i] = otra->rejilla_sudoku->GetCellValue(i / 9, i % 9);

    pulsar(ventana->boton_limpiar);
    // Give this window a puzzle the other never had, then replace it with "Nuevo".
    for (celda_sudoku& celda : ventana->tablero_sudoku)
        celda.fija = true;
    ventana->mostrar_fijas();
    pulsar(ventana->boton_nuevo);

    // i runs through the grid row by row: i = 40 is row 4, column 4.
    for (int i = 0; i < 81; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(otra->tablero_sudoku[i].valor, de_la_otra[i].valor);
        EXPECT_EQ(otra->tablero_sudoku[i].fija, de_la_otra[i].fija);
        EXPECT_EQ(otra->rejilla_sudoku->GetCellValue(i / 9, i % 9), textos_de_la_otra[i]);
        EXPECT_EQ(otra->rejilla_sudoku->IsReadOnly(i / 9, i % 9), de_la_otra[i].fija);
    }
    // The other grid was filled with its solution, so it must still be judged correct after all
    // that was done to the first window.
    EXPECT_EQ(comprobar(otra).mensaje, "!Sudoku correcto!");
}

TEST_F(ventana_sudoku, salir_cierra_y_destruye_solo_esa_ventana) {
    eventos_sudoku* otra = abrir();
    // A weak reference turns null when its window is destroyed, which a plain pointer cannot show.
    wxWeakRef<eventos_sudoku> cerrada(ventana), abierta(otra);
    pulsar(ventana->boton_salir);
    // wxWidgets deletes a top-level window later, from the event loop, so without this the
    // reference could still be set.
    dejar_correr_eventos();
    EXPECT_FALSE(cerrada);
    ASSERT_TRUE(abierta);
    EXPECT_TRUE(otra->IsShown());
}

// Escape leaves as "Salir" does, unless a cell is being typed in: there it undoes the typing.
TEST_F(ventana_sudoku, escape_sale_salvo_mientras_se_escribe_en_una_celda) {
    wxWeakRef<eventos_sudoku> w(ventana);
    int fila = 0, columna = 0;
    // Finds the first free cell, row by row. The loop has no bound of its own and relies on the
    // puzzle having a free cell.
    while (ventana->rejilla_sudoku->IsReadOnly(fila, columna))
        if (++columna == 9) {
            columna = 0;
            ++fila;
        }
    // The key reaches the window that has it: the cell's field while one is being typed in.
    auto escape = [&] {
        wxKeyEvent ev(wxEVT_CHAR_HOOK);
        ev.m_keyCode = WXK_ESCAPE;
        wxGridCellEditor* editor = ventana->rejilla_sudoku->GetCellEditor(fila, columna);
        wxWindow* foco = ventana->rejilla_sudoku->IsCellEditControlShown()
                             ? editor->GetWindow()
                             : static_cast<wxWindow*>(ventana->rejilla_sudoku);
        // GetCellEditor hands out a counted reference that the caller must give back. The grid
        // keeps its own, so the editor and foco remain usable.
        editor->DecRef();
        ev.SetEventObject(foco);
        // A wxEVT_CHAR_HOOK climbs from the focused window through its parents, so the field and
        // the grid come before the frame.
        foco->ProcessWindowEvent(ev);
        dejar_correr_eventos();
    };
    // EnableCellEditControl opens the editor on the current cell, so the cursor has to be moved
    // first.
    ventana->rejilla_sudoku->SetGridCursor(fila, columna);
    ventana->rejilla_sudoku->EnableCellEditControl();
    ASSERT_TRUE(ventana->rejilla_sudoku->IsCellEditControlShown());
    escape();
    ASSERT_TRUE(w) << "Escape in a cell being typed in closed the window";
    // Makes sure that no editor is shown, so the second Escape is sent to the grid itself.
    ventana->rejilla_sudoku->DisableCellEditControl();
    escape();
    EXPECT_FALSE(w);
}

TEST_F(ventana_sudoku, cerrar_la_ventana_principal_se_lleva_los_sudokus) {
    wxWeakRef<eventos_sudoku> una(ventana), otra(abrir());
    // The sudoku windows are children of padre, so destroying it must destroy both, including the
    // one opened here.
    padre->Destroy();
    dejar_correr_eventos();
    EXPECT_FALSE(una);
    EXPECT_FALSE(otra);
    padre = new wxFrame(nullptr, wxID_ANY, "VeritabulA"); // for TearDown
}

TEST_F(ventana_sudoku, la_felicitacion_lleva_sus_signos_de_apertura) {
    mensaje_visto visto;
    wxTEST_DIALOG(pulsar(ventana->boton_felicitacion), esperar_mensaje(&visto));
    // The literal is split because a hexadecimal escape takes in all the hex digits that follow:
    // joined up, the "F" and "e" of "Feliz" would become part of "\xa1".
    EXPECT_EQ(visto.titulo, wxString::FromUTF8("\xc2\xa1"
                                               "Feliz aniversario!"));
    EXPECT_EQ(visto.mensaje, wxString::FromUTF8("\xc2\xa1"
                                                "Felices 7 meses lunarita, te amo mucho (: !"));
    ASSERT_FALSE(visto.titulo.empty());
    ASSERT_FALSE(visto.mensaje.empty());
    // The two bytes C2 A1 must have become the single character U+00A1; read as Latin-1 they would
    // give two, with U+00C2 first.
    EXPECT_EQ(visto.titulo[0], wxUniChar(0xA1));
    EXPECT_EQ(visto.mensaje[0], wxUniChar(0xA1));
    EXPECT_TRUE(visto.estilo & wxICON_INFORMATION);
}
