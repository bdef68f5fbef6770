// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formas/panel_karnaugh.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "engine/formas/lectura_karnaugh.h"
#include "ui/comun/accesible.h"
#include "ui/comun/texto_gui.h"

namespace {

// Paints a Karnaugh map in a scrolled panel from a layout worked out beforehand. mostrar stores
// the map with its texts, disponer turns them into the rectangles and strokes of dibujo_, and
// pintar draws what dibujo_ holds. The layout depends on the client width, so a change of size
// runs disponer again before the repaint. The stored map governs the rest: while mapa_ is empty,
// nothing is laid out and only the white background and the focus frame are drawn.
wxPenStyle estilo_de_pluma(trazo_linea t) {
    switch (t) {
    case trazo_linea::continua:
        return wxPENSTYLE_SOLID;
    case trazo_linea::raya_larga:
        return wxPENSTYLE_LONG_DASH;
    case trazo_linea::raya_corta:
        return wxPENSTYLE_SHORT_DASH;
    case trazo_linea::raya_y_punto:
        return wxPENSTYLE_DOT_DASH;
    }
    return wxPENSTYLE_SOLID;
}

wxRect rect(const caja_karnaugh& c) {
    return {c.x, c.y, c.ancho, c.alto};
}

void texto_centrado(wxDC& dc, const texto_karnaugh& t) {
    dc.DrawLabel(desde_texto_motor(t.texto), rect(t.caja), wxALIGN_CENTRE);
}

// Draws a group's number badge, the same beside its outline and in the legend so that the two can
// be matched. Groups count from 0 but read from 1: group 0 shows "1". It leaves the pen, brush and
// text colour changed and writes in the current font, so callers set their own again afterwards.
void etiqueta(wxDC& dc, const caja_karnaugh& caja, int grupo) {
    const estilo_grupo e = estilo_de_grupo(grupo);
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(wxBrush(wxColour(e.rojo, e.verde, e.azul)));
    dc.DrawRoundedRectangle(rect(caja), 3);
    dc.SetTextForeground(e.texto_blanco ? *wxWHITE : *wxBLACK);
    dc.DrawLabel(wxString::Format("%d", grupo + 1), rect(caja), wxALIGN_CENTRE);
}

} // namespace

panel_karnaugh::panel_karnaugh(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE) {
    // wxAutoBufferedPaintDC requires this style: the background is not erased before pintar, which
    // has to cover the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(10, 10);
    // Larger than the controls' text: the map is what the student looks at on this page.
    SetFont(GetFont().Scaled(1.3f));
    Bind(wxEVT_PAINT, &panel_karnaugh::pintar, this);
    repintar_con_el_foco(this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skipped so that the scrolled window's own size handling, which adjusts the scroll bars,
        // still runs.
        event.Skip();
        disponer();
    });
}

void panel_karnaugh::mostrar(const mapa_karnaugh& mapa, const std::string& verdadero,
                             const std::string& falso, const std::vector<std::string>& terminos) {
    mapa_ = mapa;
    verdadero_ = verdadero;
    falso_ = falso;
    terminos_ = terminos;
    disponer();
    dar_texto(this, desde_texto_motor(lectura_karnaugh(mapa, verdadero, falso, terminos)));
}

// The value and term texts stay behind, but they are read only after mapa_ has been tested, so
// resetting the map is enough.
void panel_karnaugh::vaciar() {
    mapa_.reset();
    dibujo_ = {};
    SetVirtualSize(0, 0);
    Refresh();
    dar_texto(this, wxString());
}

medidas_karnaugh panel_karnaugh::medidas() {
    medidas_karnaugh m;
    m.alto_texto = GetCharHeight();
    // Measures in bold because titles, cell values and legend terms are painted in bold; the
    // normal font would give boxes too narrow for them. The function captures this panel, so the
    // result must not outlive it.
    m.ancho_de_texto = [this](const std::string& t) {
        const wxFont negrita = GetFont().Bold();
        int ancho = 0, alto = 0;
        GetTextExtent(desde_texto_motor(t), &ancho, &alto, nullptr, nullptr, &negrita);
        return ancho;
    };
    return m;
}

int panel_karnaugh::ancho_minimo() {
    if (!mapa_)
        return 0;
    medidas_karnaugh m = medidas();
    // An available width of 0 can never hold the map, which brings the cell down to its smallest
    // size.
    m.celda = celda_que_cabe(*mapa_, verdadero_, falso_, 0, m);
    return disponer_karnaugh(*mapa_, verdadero_, falso_, terminos_, m).ancho;
}

void panel_karnaugh::disponer() {
    if (!mapa_)
        return;
    medidas_karnaugh m = medidas();
    m.celda = celda_que_cabe(*mapa_, verdadero_, falso_, GetClientSize().x, m);
    dibujo_ = disponer_karnaugh(*mapa_, verdadero_, falso_, terminos_, m);
    SetVirtualSize(dibujo_.ancho, dibujo_.alto);
    Refresh();
}

void panel_karnaugh::pintar(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // Shifts the origin by the scroll position, so the drawing below can use the coordinates of
    // the whole layout.
    DoPrepareDC(dc);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (mapa_)
        pintar_mapa(dc);
    // The keyboard is here (its arrows scroll the map, a screen reader reads it): a frame round
    // what is in sight, in the theme's selection colour, says so.
    if (HasFocus()) {
        // Undoes the scroll shift: the frame belongs to the visible area, not to the map, and
        // would otherwise scroll away with it.
        dc.SetDeviceOrigin(0, 0);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), FromDIP(2)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        const wxSize t = GetClientSize();
        dc.DrawRectangle(1, 1, t.x - 2, t.y - 2);
    }
}

void panel_karnaugh::pintar_mapa(wxDC& dc) {
    const wxFont normal = GetFont();
    const wxFont negrita = normal.Bold();
    dc.SetTextForeground(*wxBLACK);

    dc.SetFont(negrita);
    for (const texto_karnaugh& t : dibujo_.titulos)
        texto_centrado(dc, t);
    dc.SetFont(normal);
    for (const texto_karnaugh& t : dibujo_.esquinas)
        texto_centrado(dc, t);
    dc.SetTextForeground(wxColour(0x40, 0x40, 0x40));
    for (const texto_karnaugh& t : dibujo_.cabeceras)
        texto_centrado(dc, t);

    // The cells: true ones lightly shaded, so that the groups stand out over them.
    dc.SetPen(wxPen(wxColour(0x80, 0x80, 0x80), 1));
    const std::string verdadero = verdadero_;
    // Painted in layers: cell backgrounds first, then the thick grid frames over their grey
    // borders, and the values last so that no fill covers them.
    for (const texto_karnaugh& t : dibujo_.celdas) {
        dc.SetBrush(wxBrush(t.texto == verdadero ? wxColour(0xEE, 0xEE, 0xEE) : *wxWHITE));
        dc.DrawRectangle(rect(t.caja));
    }
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const caja_karnaugh& r : dibujo_.rejillas)
        dc.DrawRectangle(rect(r));
    dc.SetFont(negrita);
    dc.SetTextForeground(*wxBLACK);
    for (const texto_karnaugh& t : dibujo_.celdas)
        texto_centrado(dc, t);

    // A side marked open gets no line: a piece with only abierta_derecha set is drawn as three
    // lines, without its right edge.
    for (const trazo_karnaugh& t : dibujo_.trazos) {
        const estilo_grupo e = estilo_de_grupo(t.grupo);
        wxPen pluma(wxColour(e.rojo, e.verde, e.azul), e.grosor, estilo_de_pluma(e.trazo));
        // The default round caps reach past the end of each dash and would close the gaps of a
        // thick dashed line.
        pluma.SetCap(wxCAP_BUTT);
        dc.SetPen(pluma);
        const int x1 = t.caja.x, y1 = t.caja.y, x2 = t.caja.derecha(), y2 = t.caja.abajo();
        if (!t.abierta_arriba)
            dc.DrawLine(x1, y1, x2, y1);
        if (!t.abierta_abajo)
            dc.DrawLine(x1, y2, x2, y2);
        if (!t.abierta_izquierda)
            dc.DrawLine(x1, y1, x1, y2);
        if (!t.abierta_derecha)
            dc.DrawLine(x2, y1, x2, y2);
    }
    // The badges wait until all the outlines are drawn, so that no later outline crosses a number.
    dc.SetFont(normal);
    for (const trazo_karnaugh& t : dibujo_.trazos)
        etiqueta(dc, t.etiqueta, t.grupo);

    for (const fila_leyenda& l : dibujo_.leyenda) {
        const estilo_grupo e = estilo_de_grupo(l.grupo);
        wxPen pluma(wxColour(e.rojo, e.verde, e.azul), e.grosor, estilo_de_pluma(e.trazo));
        pluma.SetCap(wxCAP_BUTT);
        dc.SetPen(pluma);
        // The sample line runs through the middle of its box: with y 40 and height 15 it is drawn
        // at 47.
        const int y = l.muestra.y + l.muestra.alto / 2;
        dc.DrawLine(l.muestra.x, y, l.muestra.derecha(), y);
        etiqueta(dc, l.etiqueta, l.grupo);
        // etiqueta may have left the text white, and the next badge expects the normal font, hence
        // the colour here and the font set back at the end of the turn.
        dc.SetTextForeground(*wxBLACK);
        dc.SetFont(negrita);
        dc.DrawText(desde_texto_motor(l.termino.texto), l.termino.caja.x, l.termino.caja.y);
        dc.SetFont(normal);
    }
}
