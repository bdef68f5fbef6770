// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/tabla_informe_celda.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <wx/dc.h>

#include "ui/comun/texto_gui.h"

// Lays a table out once, in the constructor, and paints it later from the stored coordinates. Each
// header and distinct value is measured a single time; a bit mask per column tells which values it
// holds, and widths and text positions follow from that. Draw and rectangulo both take the top of
// the data rows from arriba_fila_datos, so their geometry agrees. Draw limits its loops to the
// visible columns and the painted rows, and records that row range for the accessors.
celda_tabla_informe::celda_tabla_informe(tabla_informe tabla, wxDC& dc, const wxFont& letra,
                                         const wxColour& color_texto, double escala)
    : tabla_(std::move(tabla)), letra_(letra), color_texto_(color_texto),
      espacio_(static_cast<int>(2 * escala)), relleno_(static_cast<int>(3 * escala)) {
    // Extents depend on the selected font, so it is set before any measuring and put back on
    // return.
    wxDCFontChanger con_letra(dc, letra_);
    const std::size_t columnas = tabla_.columnas();
    const std::size_t distintos = tabla_.valores.size();

    std::vector<int> ancho_cabecera(columnas), ancho_valor(distintos);
    int alto_texto_cabecera = 0, alto_texto_fila = 0;
    for (std::size_t c = 0; c < columnas; ++c) {
        cabeceras_.push_back(desde_texto_motor(tabla_.cabeceras[c]));
        wxCoord ancho = 0, alto = 0;
        dc.GetTextExtent(cabeceras_[c], &ancho, &alto);
        ancho_cabecera[c] = ancho;
        alto_texto_cabecera = std::max(alto_texto_cabecera, static_cast<int>(alto));
    }
    for (std::size_t v = 0; v < distintos; ++v) {
        valores_.push_back(desde_texto_motor(tabla_.valores[v]));
        wxCoord ancho = 0, alto = 0;
        dc.GetTextExtent(valores_[v], &ancho, &alto);
        ancho_valor[v] = ancho;
        alto_texto_fila = std::max(alto_texto_fila, static_cast<int>(alto));
    }

    // a column is as wide as the widest text it really holds
    std::vector<std::uint64_t> usados(columnas, 0);
    // One bit per distinct value: a column holding values 0 and 2 gets binary 101. Indices must
    // stay below 64, which max_valores_distintos ensures for tables that were read.
    for (std::size_t i = 0; i < tabla_.celdas.size(); ++i)
        usados[i % columnas] |= std::uint64_t{1} << tabla_.celdas[i];

    int x = espacio_;
    for (std::size_t c = 0; c < columnas; ++c) {
        // At scale 1, a first column with a header 20 wide and a value 8 wide starts at 2 and is
        // 26 wide; the header text goes at 5, the value text at 11, and the next column starts at
        // 30.
        int interior = ancho_cabecera[c];
        for (std::size_t v = 0; v < distintos; ++v)
            if ((usados[c] >> v) & 1)
                interior = std::max(interior, ancho_valor[v]);
        izquierda_.push_back(x);
        ancho_.push_back(interior + 2 * relleno_);
        x_cabecera_.push_back(x + relleno_ + (interior - ancho_cabecera[c]) / 2);
        // Values absent from the column get an entry too, so that c * distintos + v finds the
        // position directly.
        for (std::size_t v = 0; v < distintos; ++v)
            x_valor_.push_back(x + relleno_ + (interior - ancho_valor[v]) / 2);
        x += ancho_.back() + espacio_;
    }
    alto_cabecera_ = alto_texto_cabecera + 2 * relleno_;
    alto_fila_ = alto_texto_fila + 2 * relleno_;

    // x already includes the gap after the last column, as the height includes the gap below the
    // last row.
    m_Width = x;
    m_Height = arriba_fila_datos(tabla_.filas());
    m_Descent = 0;
}

// `fila` may equal filas(), which gives the height of the whole table.
int celda_tabla_informe::arriba_fila_datos(std::size_t fila) const {
    return espacio_ + alto_cabecera_ + espacio_ + static_cast<int>(fila) * (alto_fila_ + espacio_);
}

wxRect celda_tabla_informe::rectangulo(std::size_t fila, std::size_t columna) const {
    if (fila == 0)
        return wxRect(izquierda_[columna], espacio_, ancho_[columna], alto_cabecera_);
    return wxRect(izquierda_[columna], arriba_fila_datos(fila - 1), ancho_[columna], alto_fila_);
}

void celda_tabla_informe::Draw(wxDC& dc, int x, int y, int view_y1, int view_y2,
                               wxHtmlRenderingInfo&) {
    // m_PosX and m_PosY are relative to the parent cell, whose offset comes in x and y.
    const int x0 = x + m_PosX;
    const int y0 = y + m_PosY;
    const std::size_t columnas = tabla_.columnas();
    const std::size_t distintos = tabla_.valores.size();

    // leave the DC as the cells after this one expect it
    wxDCFontChanger con_letra(dc, letra_);
    wxDCTextColourChanger con_color(dc, color_texto_);
    wxDCPenChanger sin_borde(dc, *wxTRANSPARENT_PEN);
    // Its destructor restores the caller's brush, which the SetBrush calls below replace.
    wxDCBrushChanger con_fondo(dc, *wxTRANSPARENT_BRUSH);

    // only the columns inside the DC's visible width; a page drawn whole into a bitmap has
    // them all
    const wxCoord izquierda_visible = dc.DeviceToLogicalX(0);
    const wxCoord derecha_visible = dc.DeviceToLogicalX(dc.GetSize().x);
    // A half-open range. The second loop stops at c_desde, so a table wholly out of sight gives an
    // empty range.
    std::size_t c_desde = 0, c_hasta = columnas;
    while (c_desde < columnas && x0 + izquierda_[c_desde] + ancho_[c_desde] <= izquierda_visible)
        ++c_desde;
    while (c_hasta > c_desde && x0 + izquierda_[c_hasta - 1] >= derecha_visible)
        --c_hasta;

    const int y_cabecera = y0 + espacio_;
    if (y_cabecera <= view_y2 && y_cabecera + alto_cabecera_ > view_y1) {
        // Backgrounds go before texts, which they would otherwise cover.
        dc.SetBrush(wxBrush(wxColour(0x6E, 0x6E, 0x6E)));
        for (std::size_t c = c_desde; c < c_hasta; ++c)
            dc.DrawRectangle(x0 + izquierda_[c], y_cabecera, ancho_[c], alto_cabecera_);
        for (std::size_t c = c_desde; c < c_hasta; ++c)
            dc.DrawText(cabeceras_[c], x0 + x_cabecera_[c], y_cabecera + relleno_);
    }

    // only the rows that meet the painted band
    const long filas = static_cast<long>(tabla_.filas());
    const int y_datos = y0 + arriba_fila_datos(0);
    const int paso = alto_fila_ + espacio_;
    // With y_datos 30, a step of 22 and a band from 100 to 150, desde is 70 / 22 = 3 and hasta is
    // 120 / 22 + 1 = 6: rows 3 to 5 are drawn.
    const long desde = std::max(0L, static_cast<long>(view_y1 - y_datos) / paso);
    // A band ending above the data needs its own test because division truncates towards zero: -5
    // / 22 is 0, which would let row 0 in.
    const long hasta = view_y2 < y_datos ? 0 : std::min(filas, (view_y2 - y_datos) / paso + 1L);
    // desde exceeds hasta when the band starts below the last row; the minimum records an empty
    // range instead of a reversed one.
    dibujadas_desde_ = static_cast<std::size_t>(std::min(desde, hasta));
    dibujadas_hasta_ = static_cast<std::size_t>(hasta);

    dc.SetBrush(wxBrush(wxColour(0xBD, 0xBD, 0xBD)));
    for (long r = desde; r < hasta; ++r) {
        const int y_fila = y_datos + static_cast<int>(r) * paso;
        for (std::size_t c = c_desde; c < c_hasta; ++c)
            if (tabla_.sombreadas[c])
                dc.DrawRectangle(x0 + izquierda_[c], y_fila, ancho_[c], alto_fila_);
        // celda[c] is the value's index, used both for its text and for its position within column
        // c.
        const unsigned char* celda = &tabla_.celdas[static_cast<std::size_t>(r) * columnas];
        for (std::size_t c = c_desde; c < c_hasta; ++c)
            dc.DrawText(valores_[celda[c]], x0 + x_valor_[c * distintos + celda[c]],
                        y_fila + relleno_);
    }
}
