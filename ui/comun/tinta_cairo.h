// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many one-character texts of one font, drawn as runs of glyphs. Drawing a text through the DC
// lays it out with Pango each time, which for the hundreds of values and row numbers of a table
// costs more than all the rest of its paint; cairo draws a whole run of glyphs in one call, from
// the same font, at the same places.
//
// It works where the DC draws through cairo (every DC of wxGTK 3); elsewhere lista() is false
// and the caller draws its texts with the DC.
#include <vector>

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/string.h>

typedef struct _cairo cairo_t;
typedef struct _cairo_scaled_font cairo_scaled_font_t;

class tinta_cairo {
public:
    // Ready to draw the characters of `caracteres`, each by its index in it, in `letra` on `dc`.
    tinta_cairo(wxDC& dc, const wxFont& letra, const wxString& caracteres);
    ~tinta_cairo();
    tinta_cairo(const tinta_cairo&) = delete;
    tinta_cairo& operator=(const tinta_cairo&) = delete;

    bool lista() const { return fuente_ != nullptr; }
    // Width the character advances the pen by.
    double avance(int caracter) const { return avances_[static_cast<std::size_t>(caracter)]; }
    // Puts character number `caracter` where wxDC::DrawText would put its top-left corner.
    void poner(int caracter, double x, double y);
    // Draws every character put since the last call in `color`.
    void dibujar(const wxColour& color);

private:
    cairo_t* cr_ = nullptr;
    cairo_scaled_font_t* fuente_ = nullptr;
    double linea_base_ = 0;              // from the top of the text
    std::vector<unsigned long> indices_; // glyph of each character
    std::vector<double> avances_;
    std::vector<double> desvios_x_, desvios_y_;
    struct glifo {
        unsigned long indice;
        double x, y;
    };
    std::vector<glifo> puestos_;
};
