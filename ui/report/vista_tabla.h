// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The truth table of an analysed record, drawn straight from its packed columns with the
// report's look: the header row on "#6E6E6E" with the variables and the sub-expressions written
// out in the user's symbols, every other column on "#BDBDBD", cells 3 pixels padded and 2 apart.
// It shows every row, 65,536 at 16 variables, and paints only the ones in sight, so showing or
// scrolling a table costs the same at any size.
//
// The header row stays at the top while the rows scroll under it and moves sideways with the
// columns; the row numbers stay at the left, grey on a grey strip, under the label "fila".
//
// Cells are numbered as in the record: row 0 is the header row, rows 1 to filas() the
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
#include <memory>
#include <unordered_map>
#include <vector>

#include <wx/menu.h>
#include <wx/window.h>

#include "engine/informes/copia_tabla.h"

class sentencia;

class vista_tabla : public wxWindow {
public:
    explicit vista_tabla(wxWindow* padre, wxWindowID id = wxID_ANY);

    // Shows the table of `s` (a copy is kept), scrolled to the top, the cursor on row 1.
    void mostrar(const sentencia& s);
    // Shows nothing and lets the record go.
    void vaciar();

    int filas() const { return filas_; } // combinations, below the header row
    int columnas() const { return static_cast<int>(cabeceras_.size()); }
    // The text of a cell as it is drawn; "" outside the table.
    wxString texto(int fila, int columna) const;

    // The first combination drawn below the header row, and the last one drawn whole.
    int primera_fila_visible() const { return fila_arriba(); }
    int ultima_fila_visible() const;
    // Where a cell is drawn, in client coordinates; an empty rectangle when it is out of sight.
    // The header row is always in sight. A cell partly scrolled out may reach under the strip
    // of row numbers, which is ancho_numeros() wide at the left.
    wxRect rectangulo(int fila, int columna) const;
    int ancho_numeros() const { return ancho_numeros_; }

    // Draws onto `dc` what the window shows in `area` (client coordinates): the paint handler
    // draws there what GTK asks for, and a memory DC of the client size gets a picture of it.
    void dibujar(wxDC& dc, const wxRect& area) const;

    struct celda {
        int fila = 1;
        int columna = 0;
    };
    celda cursor() const { return cursor_; }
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
    enum class modo { celdas, filas, columnas, todo };
    enum class zona { nada, esquina, cabecera, numero, celda };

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

    std::shared_ptr<const sentencia> registro_; // shared with what is on the clipboard
    int filas_ = 0;
    std::vector<wxString> cabeceras_;
    wxString verdadero_, falso_;

    // Measures, in pixels; x of the cells from the left edge of the first column's gap.
    int espacio_ = 2; // between cells
    int relleno_ = 3; // inside each cell
    int alto_cabecera_ = 0;
    int alto_fila_ = 0;
    int ancho_numeros_ = 0; // the strip of row numbers, its border included
    int ancho_total_ = 0;   // all the columns with their gaps
    std::vector<int> izquierda_, ancho_, x_cabecera_;
    int ancho_verdadero_ = 0, ancho_falso_ = 0, ancho_digito_ = 0;
    int rueda_ = 0;                                // wheel rotation not yet turned into rows
    std::unordered_map<wxString, wxSize> medidas_; // texts measured in letra_medidas_
    wxString letra_medidas_;

    int arriba_ = 1; // first combination in sight, as asked for
    int x_ = 0;      // columns scrolled out on the left, in pixels, as asked for
    celda cursor_, ancla_;
    modo modo_ = modo::celdas;
    zona arrastre_ = zona::nada;
};
