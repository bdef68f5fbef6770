// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel that paints a Karnaugh map from its layout (dibujo_karnaugh). The cells shrink, down
// to a readable size, when the maps side by side are wider than the panel; past that it scrolls.
// A screen reader reads the map as lines of text, row by row (engine/formas/lectura_karnaugh.h).
#include <optional>
#include <string>
#include <vector>

#include <wx/dc.h>
#include <wx/scrolwin.h>

#include "engine/formas/dibujo_karnaugh.h"

class panel_karnaugh : public wxScrolledWindow {
public:
    explicit panel_karnaugh(wxWindow* parent);

    // Lays out and paints `mapa`, its values written as `verdadero` and `falso`, and a legend
    // with one term text per group.
    void mostrar(const mapa_karnaugh& mapa, const std::string& verdadero, const std::string& falso,
                 const std::vector<std::string>& terminos);
    void vaciar();

    bool tiene_mapa() const { return mapa_.has_value(); }
    const mapa_karnaugh* mapa() const { return mapa_ ? &*mapa_ : nullptr; }
    // What the panel paints.
    const dibujo_karnaugh& dibujo() const { return dibujo_; }
    // The width the maps need with their smallest cells (0 with no map).
    int ancho_minimo();

private:
    void pintar(wxPaintEvent& event);
    void pintar_mapa(wxDC& dc);
    void disponer();
    medidas_karnaugh medidas(); // of the panel's font

    std::optional<mapa_karnaugh> mapa_;
    std::string verdadero_, falso_;
    std::vector<std::string> terminos_;
    dibujo_karnaugh dibujo_;
};
