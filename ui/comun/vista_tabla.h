// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of truth values (engine/informes/modelo_tabla.h), drawn straight from its model with
// the report's look: the header row on "#6E6E6E" with the header texts in the user's symbols,
// every other column on "#BDBDBD", cells 3 pixels padded and 2 apart. The main window shows the
// truth table of an analysed record in it. It shows every row, 65,536 at 16 variables, and
// paints only the ones in sight, so showing or scrolling a table costs the same at any size.
//
// The header row stays at the top while the rows scroll under it and moves sideways with the
// columns; the row numbers stay at the left, grey on a grey strip, under the label "fila".
//
// Cells are numbered as in the model: row 0 is the header row, rows 1 to filas() the
// combinations. One cell is the cursor; the selection is a rectangle of cells, whole rows or
// whole columns, or the whole table:
//   mouse     click a cell, drag or shift-click to extend; click a header cell for its column,
//             a row number for its row, "fila" for everything; the right button opens the menu
//   keyboard  arrows, Page Up, Page Down, Home and End (first and last row; with Ctrl also the
//             first and last column) move the cursor, with Shift they extend the selection;
//             Ctrl+A selects everything, Ctrl+C copies, the menu key opens the menu
//   menu      "Copiar", "Copiar toda la tabla", "Copiar como LaTeX", "Seleccionar todo"
// Copies go to the clipboard as tab-separated text and as an HTML table at once; LaTeX as text.
// The header row is copied when it is selected, as it is with whole columns and the whole table.
//
// Marked rows (a model whose marcas() is not ninguna) carry a sign in the row-number strip,
// "\u2717" for a counterexample and "\u2713" for a model, and a tint over their cells: a colour
// of the Okabe-Ito set, which readers with any common colour blindness tell apart, far from the
// system's selection colour, and light enough for the black values. The strip widens for the
// sign; without marks the table looks as it always did. The view can hide the unmarked rows:
// the others keep their own numbers, the keys and the mouse move over the rows shown, and the
// selection and its copies hold only those. Copies of a marked table carry the marks as a
// column of their own (copia_tabla.h). Every row number given to or returned by the view is the
// model's, whatever is hidden.
//
// A screen reader reads it as a table (ui/comun/tabla_accesible.h): the rows shown, the header
// row as column headers, and, as the keyboard moves, the cell it lands on.
#include <memory>
#include <unordered_map>
#include <vector>

#include <wx/menu.h>
#include <wx/window.h>

#include "engine/informes/copia_tabla.h"
#include "engine/informes/modelo_tabla.h"
#include "ui/comun/tabla_accesible.h"

class sentencia;

class vista_tabla : public wxWindow, private tabla_accesible {
public:
    explicit vista_tabla(wxWindow* padre, wxWindowID id = wxID_ANY);
    ~vista_tabla() override;

    // Shows a table, every row, scrolled to the top, the cursor on its first row. The model is
    // kept, and shared with what is copied from it.
    void mostrar(std::shared_ptr<const modelo_tabla> modelo);
    // Shows the truth table of `s` as the report does (a copy of the record is kept).
    void mostrar(const sentencia& s);
    // Shows nothing and lets the model go.
    void vaciar();

    int filas() const { return total_; } // the model's, below the header row, hidden or not
    int columnas() const { return static_cast<int>(cabeceras_.size()); }
    // The text of a cell as it is drawn; "" outside the table. Hidden rows have theirs too.
    wxString texto(int fila, int columna) const;

    // The marks of the rows: their kind, whether a row is marked, how many are.
    tipo_marca marcas() const;
    bool marcada(int fila) const;
    int filas_marcadas() const { return static_cast<int>(marcadas_.size()); }
    // Hides the unmarked rows, or shows them again; it stays so for the tables shown next. The
    // cursor stays on its row when it is still shown, and goes to the next marked one (or the
    // one before) when it is not; the selection keeps its columns and shrinks to the cursor's
    // row. A table without marks shows no row while they are hidden.
    void mostrar_solo_marcadas(bool solo);
    bool solo_marcadas() const { return solo_marcadas_; }
    int filas_mostradas() const { return mostradas_; }
    // Moves the cursor, in its column, to the next marked row after its own (from the last,
    // round to the first), or to the one before it, and scrolls it into sight. Returns the row
    // reached; 0, with nothing moved, when no row is marked.
    int ir_a_la_siguiente_marcada();
    int ir_a_la_anterior_marcada();
    // The tint of a marked cell in a plain column and in a shaded one.
    wxColour tinte(bool sombreada) const;

    // The first row drawn below the header row, and the last one drawn whole; 0 when none is.
    int primera_fila_visible() const;
    int ultima_fila_visible() const;
    // Where a cell is drawn, in client coordinates; an empty rectangle when it is out of sight
    // or hidden. The header row is always in sight. A cell partly scrolled out may reach under
    // the strip of row numbers, which is ancho_numeros() wide at the left.
    wxRect rectangulo(int fila, int columna) const;
    int ancho_numeros() const { return ancho_numeros_; }

    // Draws onto `dc` what the window shows in `area` (client coordinates): the paint handler
    // draws there what GTK asks for, and a memory DC of the client size gets a picture of it.
    void dibujar(wxDC& dc, const wxRect& area) const;

    struct celda {
        int fila = 1;
        int columna = 0;
    };
    celda cursor() const;
    // In the model's rows; solo_marcadas while the unmarked ones are hidden, as it is copied.
    rango_tabla seleccion() const;
    void seleccionar_todo();

    // The copies, as the menu and the keys make them.
    void copiar();
    void copiar_toda_la_tabla();
    void copiar_como_latex();

    // The context menu, as it pops up.
    std::unique_ptr<wxMenu> crear_menu() const;
    static constexpr int id_copiar = wxID_COPY;
    static constexpr int id_seleccionar_todo = wxID_SELECTALL;
    static constexpr int id_copiar_toda_la_tabla = wxID_HIGHEST + 1;
    static constexpr int id_copiar_como_latex = wxID_HIGHEST + 2;

private:
    // The table as a screen reader reads it: the rows shown, by position.
    int filas_accesibles() const override { return mostradas_; }
    int columnas_accesibles() const override { return modelo_ ? columnas() : 0; }
    wxString cabecera_accesible(int columna) const override;
    wxString nombre_de_fila(int fila) const override;
    wxString celda_accesible(int fila, int columna) const override;
    bool celda_seleccionada(int fila, int columna) const override;
    wxRect rectangulo_accesible(int fila, int columna) const override;
    bool celda_actual(int& fila, int& columna) const override;

    enum class modo { celdas, filas, columnas, todo };
    enum class zona { nada, esquina, cabecera, numero, celda };

    // Inside, rows are counted as shown: position p (1 to mostradas_) is the p-th row in sight
    // when scrolled to the top, the model's row p unless the unmarked ones are hidden; position
    // 0 is the header row. Cursor, selection and scrolling are positions.
    int fila_de(int posicion) const;
    int posicion_de(int fila) const; // -1 when the row is hidden or out of the table
    rango_tabla seleccion_mostrada() const;
    wxRect rectangulo_en(int posicion, int columna) const;
    int ir_a_marcada(bool siguiente);

    wxSize medida(const wxString& texto); // the size of a text, measured once
    void medir();
    void ajustar_barras();
    int filas_enteras() const; // combinations that fit whole below the header row
    int ancho_celdas() const;  // width of the cells' area, right of the row numbers
    // Where the table stands, as last asked for and brought within the table at the present size.
    int fila_arriba() const;
    int desplazamiento() const;
    void desplazar_a(int arriba, int x);
    void hacer_visible(celda c);

    // The cell under a point in client coordinates; outside the table the nearest one.
    zona que_hay_en(wxPoint punto, celda& c) const;
    void mover_cursor(celda destino, bool extender);
    void empezar_seleccion(modo m, celda c, bool extender);
    void extender_hasta(celda c);
    bool seleccionada(int fila, int columna) const;

    void al_pintar(wxPaintEvent& ev);
    void al_cambiar_tamano(wxSizeEvent& ev);
    void al_desplazar(wxScrollWinEvent& ev);
    void al_pulsar_tecla(wxKeyEvent& ev);
    void al_bajar_boton(wxMouseEvent& ev);
    void al_mover_raton(wxMouseEvent& ev);
    void al_subir_boton(wxMouseEvent& ev);
    void al_perder_captura(wxMouseCaptureLostEvent& ev);
    void al_bajar_boton_derecho(wxMouseEvent& ev);
    void al_girar_rueda(wxMouseEvent& ev);
    void al_pedir_menu(wxContextMenuEvent& ev);

    std::shared_ptr<const modelo_tabla> modelo_; // shared with what is on the clipboard
    int total_ = 0;
    int mostradas_ = 0;
    std::vector<wxString> cabeceras_;
    std::vector<char> sombreadas_; // the columns' shading, read once
    wxString verdadero_, falso_;
    std::vector<int> marcadas_; // the marked rows, in order: the filter and the jumps
    bool solo_marcadas_ = false;
    wxString signo_;      // the sign of a marked row, "" without marks
    int ancho_signo_ = 0; // its place in the strip, padding included

    // Measures, in pixels; x of the cells from the left edge of the first column's gap.
    int espacio_ = 2; // between cells
    int relleno_ = 3; // inside each cell
    int alto_cabecera_ = 0;
    int alto_fila_ = 0;
    int ancho_numeros_ = 0; // the strip of row numbers, its border included
    int ancho_total_ = 0;   // all the columns with their gaps
    std::vector<int> izquierda_, ancho_, x_cabecera_;
    int ancho_verdadero_ = 0, ancho_falso_ = 0, ancho_digito_ = 0;
    // The cells hold sentences and are drawn in the window's font, the sentences' one; the strip
    // of row numbers holds numbers and a word, in the interface's font it had before.
    wxFont letra_franja_;
    int ancho_fila_ = 0;                           // of "fila" in it
    int rueda_ = 0;                                // wheel rotation not yet turned into rows
    std::unordered_map<wxString, wxSize> medidas_; // texts measured in letra_medidas_
    wxString letra_medidas_;

    int arriba_ = 1; // first combination in sight, as asked for
    int x_ = 0;      // columns scrolled out on the left, in pixels, as asked for
    celda cursor_, ancla_;
    modo modo_ = modo::celdas;
    zona arrastre_ = zona::nada;
};
