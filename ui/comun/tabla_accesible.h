// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads of a view that draws a table (a truth table, a Karnaugh map): its
// cells through ATK's table interface, as it reads a table of GTK's own — rows, columns, column
// headers, the cell the keyboard is on and the selected ones — and, as the keyboard moves, the
// new cell, which the reader announces with its column's header. Elsewhere than on GTK these do
// nothing.
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/window.h>

// What the view tells of its table. Rows count from 0 below the header row, which is row -1.
class tabla_accesible {
public:
    virtual int filas_accesibles() const = 0;
    virtual int columnas_accesibles() const = 0;
    virtual wxString cabecera_accesible(int columna) const = 0;
    // What a row is called when the reader names it: its number as the view shows it.
    virtual wxString nombre_de_fila(int fila) const = 0;
    virtual wxString celda_accesible(int fila, int columna) const = 0;
    virtual bool celda_seleccionada(int fila, int columna) const = 0;
    // Where a cell is drawn, in the view's client coordinates; empty when out of sight.
    virtual wxRect rectangulo_accesible(int fila, int columna) const = 0;
    // The cell the keyboard is on; false when the view shows no table.
    virtual bool celda_actual(int& fila, int& columna) const = 0;

protected:
    ~tabla_accesible() = default;
};

// `vista` is read as the table `tabla` tells, until olvidar_tabla.
void dar_tabla(wxWindow* vista, const tabla_accesible* tabla);
// The view shows another table, or the same one otherwise: a reader reads it again.
void tabla_cambiada(wxWindow* vista);
// The keyboard's cell may have moved: when it has, the reader hears the new one.
void celda_cambiada(wxWindow* vista);
// The view is going: from now on its table reads as empty. Its destructor calls it, before the
// parts that answer for the table go.
void olvidar_tabla(wxWindow* vista);
