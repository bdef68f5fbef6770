// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's truth table as one cell of the HTML view. It knows its column widths and row
// heights from a handful of measured texts, so laying it out costs nothing, and it draws only
// the rows inside the area being painted. It looks as the stock HTML table with the report's
// markup: cells padded by 3 pixels and 2 pixels apart, every text centred in its cell, the
// header row on "#6E6E6E", the shaded columns on "#BDBDBD", no border.
#include <cstddef>
#include <vector>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/html/htmlcell.h>
#include <wx/string.h>

#include "ui/report/tabla_informe.h"

class celda_tabla_informe : public wxHtmlCell {
public:
    // Measures the texts on `dc` in `letra`; `escala` is the view's pixel scale.
    celda_tabla_informe(tabla_informe tabla, wxDC& dc, const wxFont& letra,
                        const wxColour& color_texto, double escala);

    void Draw(wxDC& dc, int x, int y, int view_y1, int view_y2, wxHtmlRenderingInfo& info) override;

    const tabla_informe& tabla() const { return tabla_; }

    // Where a cell lies, from the table's top-left corner; row 0 is the header row.
    wxRect rectangulo(std::size_t fila, std::size_t columna) const;

    // The data rows (0 = first after the header) that the last Draw painted: [desde, hasta).
    std::size_t primera_fila_dibujada() const { return dibujadas_desde_; }
    std::size_t fin_filas_dibujadas() const { return dibujadas_hasta_; }

private:
    int arriba_fila_datos(std::size_t fila) const;

    tabla_informe tabla_;
    wxFont letra_;
    wxColour color_texto_;
    int espacio_; // between cells and around them
    int relleno_; // inside each cell
    std::vector<wxString> cabeceras_;
    std::vector<wxString> valores_;
    std::vector<int> izquierda_;  // per column, its left edge
    std::vector<int> ancho_;      // per column, its width with the padding
    std::vector<int> x_cabecera_; // per column, the left edge of its header text
    std::vector<int> x_valor_;    // per column and distinct value, its text's left edge
    int alto_cabecera_ = 0;
    int alto_fila_ = 0;
    std::size_t dibujadas_desde_ = 0;
    std::size_t dibujadas_hasta_ = 0;
};
