// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui_report/vista_prueba.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "tests/support/gui.h"
#include "ui/report/vista_informe.h"

namespace {

// Puts an HTML view in a shown frame and reads the result back in three ways: the tree of laid-out
// cells, a count of paint events, and bitmaps drawn from the cells without the screen. The
// constructor returns only after it has waited for a first paint. The cell searches share this
// walk, which loops over siblings and recurses into children, so a cell is visited before the
// cells inside it.
template <class F> void recorrer(const wxHtmlCell* celda, F&& visitar) {
    for (; celda; celda = celda->GetNext()) {
        visitar(celda);
        recorrer(celda->GetFirstChild(), visitar);
    }
}

} // namespace

ventana_vista::ventana_vista(bool preparada, wxSize tamano) {
    marco_ = new wxFrame(nullptr, wxID_ANY, "vista", wxDefaultPosition, tamano);
    vista_ =
        new wxHtmlWindow(marco_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO);
    auto* caja = new wxBoxSizer(wxVERTICAL);
    caja->Add(vista_, 1, wxEXPAND);
    marco_->SetSizer(caja);
    if (preparada)
        preparar_vista_informe(vista_);
    // The handler only counts; Skip passes the event on to the view's own painting, without which
    // nothing would be drawn.
    vista_->Bind(wxEVT_PAINT, [this](wxPaintEvent& ev) {
        ++pintadas_;
        ev.Skip();
    });
    marco_->Show();
    marco_->Layout();
    pintar();
}

ventana_vista::~ventana_vista() {
    marco_->Destroy();
    // Destroy on a frame is deferred, so events run here, while the counter that the paint handler
    // reaches through this still exists.
    dejar_correr_eventos();
}

celda_tabla_informe* ventana_vista::celda() const {
    // The walk does not stop at a match: with several such cells, the last one visited is
    // returned.
    celda_tabla_informe* hallada = nullptr;
    recorrer(vista_->GetInternalRepresentation(), [&](const wxHtmlCell* c) {
        if (auto* t = dynamic_cast<const celda_tabla_informe*>(c))
            hallada = const_cast<celda_tabla_informe*>(t);
    });
    return hallada;
}

int ventana_vista::palabras() const {
    int cuantas = 0;
    recorrer(vista_->GetInternalRepresentation(), [&](const wxHtmlCell* c) {
        if (dynamic_cast<const wxHtmlWordCell*>(c))
            ++cuantas;
    });
    return cuantas;
}

void ventana_vista::pintar() {
    // GTK paints when its frame clock ticks, from the event loop
    const int antes = pintadas_;
    vista_->Refresh();
    // Gives up after 200 rounds of 5 ms, about a second, so a view that cannot paint fails the
    // test instead of hanging it.
    for (int vuelta = 0; vuelta < 200 && pintadas_ == antes; ++vuelta) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    EXPECT_GT(pintadas_, antes) << "the view was never painted";
}

wxBitmap dibujar_zona(wxHtmlWindow* vista, const wxRect& zona) {
    wxBitmap imagen(zona.width, zona.height, 24);
    wxMemoryDC dc(imagen);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // Moves the page so the corner of the zone falls on the bitmap's origin: with a zone at (0,
    // 300), page point (10, 320) lands on (10, 20).
    dc.SetDeviceOrigin(-zona.x, -zona.y);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxHtmlRenderingInfo info;
    wxDefaultHtmlRenderingStyle estilo(vista);
    info.SetStyle(&estilo);
    vista->GetInternalRepresentation()->Draw(dc, 0, 0, zona.y, zona.GetBottom(), info);
    dc.SelectObject(wxNullBitmap);
    return imagen;
}

wxBitmap dibujar_pagina(wxHtmlWindow* vista) {
    const wxHtmlContainerCell* raiz = vista->GetInternalRepresentation();
    return dibujar_zona(vista, wxRect(0, 0, raiz->GetWidth(), raiz->GetHeight()));
}
