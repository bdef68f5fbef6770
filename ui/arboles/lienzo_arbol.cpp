// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arboles/lienzo_arbol.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "ui/comun/accesible.h"
#include "ui/comun/colores_tema.h"
#include "ui/comun/fuente_de_sentencias.h"
#include "ui/comun/teclas.h"
#include "ui/comun/texto_gui.h"
#include "ui/comun/tinta_cairo.h"

namespace {

// The line a step develops in the Okabe-Ito yellow, what the step wrote in a light sky blue;
// closures in vermilion, open branches in bluish green.
const wxColour celeste_claro(0xC6, 0xE6, 0xF8);
const wxColour gris_trazo(0x70, 0x70, 0x70);

// Position is rounded down and size up, each by itself: a box at x 10.6 and 20.2 wide becomes 10
// and 21.
wxRect caja_a_rect(const caja_arbol& c) {
    return {static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
            static_cast<int>(std::ceil(c.ancho)), static_cast<int>(std::ceil(c.alto))};
}

bool se_ve(const wxRect& area, const caja_arbol& c) {
    // An empty area means no limit, which is how imagen gets the whole drawing.
    return area.IsEmpty() || area.Intersects(caja_a_rect(c));
}

// A stroke's box: a tree of thousands of lines has as many strokes, most of them out of sight.
bool se_ve(const wxRect& area, const trazo_dibujo& t) {
    const double x = std::min(t.x1, t.x2), y = std::min(t.y1, t.y2);
    return se_ve(area,
                 caja_arbol{x, y, std::max(t.x1, t.x2) - x + 1, std::max(t.y1, t.y2) - y + 1});
}

} // namespace

lienzo_arbol::lienzo_arbol(wxWindow* padre)
    : wxScrolledWindow(padre, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxBORDER_THEME) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The tree's lines are sentences, and its pictures are painted in the canvas's font.
    poner_fuente_de_sentencias(this);
    SetScrollRate(10, 10);
    Bind(wxEVT_PAINT, &lienzo_arbol::al_pintar, this);
    Bind(wxEVT_KEY_DOWN, &lienzo_arbol::al_pulsar_tecla, this);
    Bind(wxEVT_LEFT_DOWN, &lienzo_arbol::al_pulsar_raton, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& ev) {
        Refresh();
        ev.Skip();
        // The window opens before it has its final size, and the scroll bars are set for the
        // new size only after this handler: the root is found again once they are.
        if (en_la_raiz_)
            CallAfter([this] {
                if (en_la_raiz_)
                    quedar_en_la_raiz();
            });
    });
    // The student's own scrolling, by the bars or the wheel, leaves the root where it is. GTK
    // tells of its own moves the same way, when the bars shrink under the view as the canvas
    // changes its size: those are not the student's.
    for (const auto& desplazamiento :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(desplazamiento, [this](wxScrollWinEvent& ev) {
            if (!cambiando_tamano_)
                en_la_raiz_ = false;
            ev.Skip();
        });
    repintar_con_el_foco(this);
}

double lienzo_arbol::medir(const std::string& texto) {
    const auto hallada = medidas_.find(texto);
    if (hallada != medidas_.end())
        return hallada->second;
    int ancho = 0, alto = 0;
    GetTextExtent(desde_texto_motor(texto), &ancho, &alto);
    // Bounds the memory: past 20,000 texts the whole cache is dropped, which costs no more than
    // measuring again.
    if (medidas_.size() > 20000)
        medidas_.clear();
    medidas_.emplace(texto, ancho);
    return ancho;
}

opciones_dibujo lienzo_arbol::opciones() {
    opciones_dibujo o;
    o.alto_fila = GetCharHeight() + FromDIP(6);
    o.separacion_y = FromDIP(12);
    o.separacion_x = FromDIP(24);
    o.margen = FromDIP(10);
    // The callback holds a pointer to this canvas, so the options must not be used after the
    // canvas is destroyed.
    o.medir = [this](const std::string& t) { return medir(t); };
    return o;
}

void lienzo_arbol::mostrar(dibujo_arbol dibujo, const std::vector<nodo_arbol>& nodos) {
    dibujo_ = std::move(dibujo);
    nodos_ = nodos;
    wxString lectura;
    for (const std::string& linea : lectura_arbol(dibujo_, nodos_))
        lectura += desde_texto_motor(linea) + "\n";
    dar_texto(this, lectura);
    const int antes = seleccionado_;
    const bool sigue = antes >= 0 && antes < static_cast<int>(dibujo_.elementos.size());
    const bool a_la_raiz = en_la_raiz_ || !sigue;
    seleccionado_ = -1;
    ajustar_tamano_virtual();
    seleccionar(sigue ? antes : 0);
    if (a_la_raiz)
        ir_a_la_raiz();
    Refresh();
}

void lienzo_arbol::vaciar() {
    dibujo_ = {};
    nodos_.clear();
    seleccionado_ = -1;
    en_la_raiz_ = false;
    ajustar_tamano_virtual();
    Refresh();
    dar_texto(this, wxString());
    if (al_cambiar_seleccion)
        al_cambiar_seleccion(-1);
}

void lienzo_arbol::ajustar_tamano_virtual() {
    cambiando_tamano_ = true;
    SetVirtualSize(static_cast<int>(std::ceil(dibujo_.ancho * escala_)),
                   static_cast<int>(std::ceil(dibujo_.alto * escala_)));
    cambiando_tamano_ = false;
}

int lienzo_arbol::desvio_x() const {
    // A canvas 1000 pixels wide moves a drawing 600 wide by 200. At twice the scale the drawing
    // takes 1200, the difference turns negative and the shift is 0.
    return std::max(0,
                    (GetClientSize().x - static_cast<int>(std::ceil(dibujo_.ancho * escala_))) / 2);
}

void lienzo_arbol::poner_escala(double escala) {
    escala_ = std::clamp(escala, escala_minima, escala_maxima);
    ajustar_tamano_virtual();
    if (en_la_raiz_)
        quedar_en_la_raiz();
    else
        hacer_visible(seleccionado_);
    Refresh();
}

void lienzo_arbol::acercar() {
    poner_escala(escala_siguiente(escala_, true));
}

void lienzo_arbol::alejar() {
    poner_escala(escala_siguiente(escala_, false));
}

// A tree of thousands of lines fits a window only as dust: below the readable scale it is
// shown at that scale instead, to be scrolled; "-" still goes further for a look at its shape.
void lienzo_arbol::ajustar() {
    const wxSize cliente = GetClientSize();
    en_la_raiz_ = true;
    poner_escala(escala_para_ajustar(dibujo_, cliente.x, cliente.y, escala_legible()));
}

double lienzo_arbol::escala_legible() const {
    return std::min(1.0, FromDIP(alto_legible) / static_cast<double>(std::max(1, GetCharHeight())));
}

void lienzo_arbol::ir_a_la_raiz() {
    en_la_raiz_ = true;
    quedar_en_la_raiz();
}

// The top of the drawing, its first root in the middle of the view when the drawing is wider.
void lienzo_arbol::quedar_en_la_raiz() {
    int por_x = 1, por_y = 1;
    GetScrollPixelsPerUnit(&por_x, &por_y);
    int x = 0;
    if (!dibujo_.elementos.empty()) {
        const int centro = wxRound(dibujo_.elementos.front().caja.centro_x() * escala_);
        const int mayor = GetVirtualSize().x - GetClientSize().x;
        x = std::clamp(centro - GetClientSize().x / 2, 0, std::max(0, mayor));
    }
    Scroll(wxRound(x / static_cast<double>(std::max(1, por_x))), 0);
}

void lienzo_arbol::seleccionar(int nodo) {
    if (dibujo_.elementos.empty())
        nodo = -1;
    else
        nodo = std::clamp(nodo, 0, static_cast<int>(dibujo_.elementos.size()) - 1);
    const bool cambia = nodo != seleccionado_;
    if (cambia)
        en_la_raiz_ = false;
    seleccionado_ = nodo;
    hacer_visible(nodo);
    Refresh();
    leer_linea(this, nodo);
    if (cambia && al_cambiar_seleccion)
        al_cambiar_seleccion(nodo);
}

void lienzo_arbol::mover(direccion_arbol direccion) {
    seleccionar(mover_en_dibujo(dibujo_, nodos_, seleccionado_, direccion));
}

wxRect lienzo_arbol::rectangulo(int nodo) const {
    // Elements are indexed by node, and an index outside them gives an empty rectangle, which
    // hacer_visible takes as nothing to show.
    if (nodo < 0 || nodo >= static_cast<int>(dibujo_.elementos.size()))
        return {};
    const caja_arbol& c = dibujo_.elementos[static_cast<std::size_t>(nodo)].caja;
    const int x = static_cast<int>(std::floor(c.x * escala_));
    const int y = static_cast<int>(std::floor(c.y * escala_));
    // Scale first, then scroll, then centring: a box at x 100 with scale 1.5 is at 150, and at 110
    // when scrolled by 40. al_pulsar_raton undoes these steps in reverse.
    const wxPoint p = CalcScrolledPosition(wxPoint(x, y));
    return {p.x + desvio_x(), p.y, static_cast<int>(std::ceil(c.ancho * escala_)),
            static_cast<int>(std::ceil(c.alto * escala_))};
}

// Scrolls as little as it takes to bring the whole line, with a little room, into sight.
void lienzo_arbol::hacer_visible(int nodo) {
    const wxRect r = rectangulo(nodo);
    if (r.IsEmpty())
        return;
    const wxSize cliente = GetClientSize();
    int por_x = 1, por_y = 1;
    GetScrollPixelsPerUnit(&por_x, &por_y);
    // A direction that does not scroll can report 0 pixels per unit, and the division below needs
    // at least 1.
    por_x = std::max(1, por_x);
    por_y = std::max(1, por_y);
    const wxPoint origen = CalcUnscrolledPosition(wxPoint(0, 0));
    const int holgura = FromDIP(8);
    int x = origen.x, y = origen.y;
    // The centring shift is not part of the scrolled area, so it is taken off before the scroll
    // offset is undone.
    const wxPoint sin = CalcUnscrolledPosition(r.GetTopLeft() - wxPoint(desvio_x(), 0));
    // A line too wide for the canvas shows its start. Otherwise, with 500 pixels visible from x
    // 200 and 8 of room, a line at 650 that is 100 wide ends past 700, so x becomes 650 + 100 + 8
    // - 500 = 258.
    if (sin.x - holgura < x || r.width + 2 * holgura > cliente.x)
        x = sin.x - holgura;
    else if (sin.x + r.width + holgura > x + cliente.x)
        x = sin.x + r.width + holgura - cliente.x;
    if (sin.y - holgura < y || r.height + 2 * holgura > cliente.y)
        y = sin.y - holgura;
    else if (sin.y + r.height + holgura > y + cliente.y)
        y = sin.y + r.height + holgura - cliente.y;
    if (x != origen.x || y != origen.y)
        Scroll(std::max(0, x) / por_x, std::max(0, y) / por_y);
}

void lienzo_arbol::pintar(wxDC& dc, const dibujo_arbol& d, const wxFont& letra, int seleccionado,
                          bool con_foco, const wxRect& area) {
    dc.SetFont(letra);
    dc.SetPen(wxPen(gris_trazo, 1));
    for (const trazo_dibujo& t : d.trazos)
        if (se_ve(area, t))
            dc.DrawLine(wxRound(t.x1), wxRound(t.y1), wxRound(t.x2), wxRound(t.y2));

    dc.SetPen(*wxTRANSPARENT_PEN);
    for (const elemento_dibujo& e : d.elementos) {
        if (e.resaltado == 0 || !se_ve(area, e.caja))
            continue;
        dc.SetBrush(wxBrush(e.resaltado == 1 ? okabe_ito::amarillo : celeste_claro));
        dc.DrawRectangle(caja_a_rect(e.caja));
    }
    // Each box is as wide as its text and the same padding on either side: the text goes
    // straight to its place, without being measured again. Scaled down until its letters are a
    // few pixels high, no text can be read: a bar the text's size shows where it is.
    const int alto_letra = dc.GetCharHeight();
    double escala_x = 1, escala_y = 1;
    dc.GetUserScale(&escala_x, &escala_y);
    const bool ilegible = alto_letra * escala_y < 5;
    struct texto_a_poner {
        wxString texto;
        wxRect caja;
    };
    // Three inks: the lines, the closures, the open branches.
    std::vector<texto_a_poner> tintas[3];
    for (const elemento_dibujo& e : d.elementos)
        if (se_ve(area, e.caja))
            tintas[0].push_back({desde_texto_motor(e.texto), caja_a_rect(e.caja)});
    for (const marca_dibujo& m : d.marcas)
        if (se_ve(area, m.caja))
            tintas[m.cerrada ? 1 : 2].push_back({desde_texto_motor(m.texto), caja_a_rect(m.caja)});
    const wxColour colores[3] = {ilegible ? wxColour(0x60, 0x60, 0x60) : *wxBLACK,
                                 okabe_ito::bermellon, okabe_ito::verde_azulado};
    if (ilegible) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        for (int t = 0; t < 3; ++t) {
            dc.SetBrush(wxBrush(colores[t]));
            for (const texto_a_poner& p : tintas[t])
                dc.DrawRectangle(p.caja.x + 4, p.caja.y + p.caja.height / 3,
                                 std::max(1, p.caja.width - 8), std::max(1, p.caja.height / 3));
        }
        pintar_seleccion(dc, d, seleccionado, con_foco);
        return;
    }
    // Laying out each text through the DC costs more than all the rest of the paint for a
    // large tree: the glyphs of all the texts are drawn in runs instead, from the same font at
    // the same places (tinta_cairo), unless some character needs another font.
    wxString caracteres;
    std::unordered_map<wxUniChar::value_type, int> indice;
    for (const auto& tinta : tintas)
        for (const texto_a_poner& p : tinta)
            for (const wxUniChar c : p.texto)
                if (indice.emplace(c.GetValue(), static_cast<int>(caracteres.length())).second)
                    caracteres += c;
    tinta_cairo glifos(dc, letra, caracteres);
    for (int t = 0; t < 3; ++t) {
        dc.SetTextForeground(colores[t]);
        for (const texto_a_poner& p : tintas[t]) {
            double x = p.caja.x + 4;
            const int y = p.caja.y + (p.caja.height - alto_letra) / 2;
            if (!glifos.lista()) {
                dc.DrawText(p.texto, static_cast<int>(x), y);
                continue;
            }
            // Scaled down, the font's advances are rounded to whole pixels of the screen and add
            // up to more than the text measured at natural size: its letters are drawn closer,
            // so that it stays in its box and does not run into the next one.
            double ancho = 0;
            for (const wxUniChar c : p.texto)
                ancho += glifos.avance(indice[c.GetValue()]);
            const double cabe = p.caja.width - 8;
            const double paso = ancho > cabe && ancho > 0 ? cabe / ancho : 1.0;
            for (const wxUniChar c : p.texto) {
                const int k = indice[c.GetValue()];
                glifos.poner(k, x, y);
                x += glifos.avance(k) * paso;
            }
        }
        glifos.dibujar(colores[t]);
    }
    pintar_seleccion(dc, d, seleccionado, con_foco);
}

void lienzo_arbol::pintar_seleccion(wxDC& dc, const dibujo_arbol& d, int seleccionado,
                                    bool con_foco) {
    // imagen passes -1, so exported pictures carry no frame.
    if (seleccionado >= 0 && seleccionado < static_cast<int>(d.elementos.size())) {
        const wxRect r = caja_a_rect(d.elementos[static_cast<std::size_t>(seleccionado)].caja);
        const wxColour color =
            con_foco ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT) : gris_trazo;
        dc.SetPen(wxPen(color, con_foco ? 2 : 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // Inflates a copy by one unit, so the frame runs around the box: 50 by 20 at (10, 10) is
        // framed from (9, 9) as 52 by 22.
        dc.DrawRectangle(wxRect(r).Inflate(1));
    }
}

void lienzo_arbol::al_pintar(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    pintar_vista(dc, GetUpdateRegion().GetBox());
}

void lienzo_arbol::pintar_vista(wxDC& dc, const wxRect& pedido_en_cliente) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    DoPrepareDC(dc);
    const int desvio = desvio_x();
    dc.SetDeviceOrigin(dc.GetDeviceOrigin().x + desvio, dc.GetDeviceOrigin().y);
    dc.SetUserScale(escala_, escala_);
    // Only what GTK asks for, in drawing units.
    wxRect pedido = pedido_en_cliente;
    pedido.SetPosition(CalcUnscrolledPosition(pedido.GetPosition() - wxPoint(desvio, 0)));
    const wxRect area(static_cast<int>(std::floor(pedido.x / escala_)) - 1,
                      static_cast<int>(std::floor(pedido.y / escala_)) - 1,
                      static_cast<int>(std::ceil(pedido.width / escala_)) + 2,
                      static_cast<int>(std::ceil(pedido.height / escala_)) + 2);
    pintar(dc, dibujo_, GetFont(), seleccionado_, HasFocus(), area);
}

wxBitmap lienzo_arbol::imagen() const {
    // Cairo makes no picture past 32,767 pixels a side, and a tree of thousands of lines is
    // wider than that: such a picture is scaled down to fit.
    const double mayor = std::max(dibujo_.ancho, dibujo_.alto);
    // A drawing of 40,000 by 8,000 gets scale 0.4 and a picture of 16,000 by 3,200; smaller
    // drawings keep scale 1.
    const double escala = mayor > lado_maximo_imagen ? lado_maximo_imagen / mayor : 1.0;
    // An empty drawing still gives a bitmap of one pixel, since one without size is not valid.
    const int ancho = std::max(1, static_cast<int>(std::ceil(dibujo_.ancho * escala)));
    const int alto = std::max(1, static_cast<int>(std::ceil(dibujo_.alto * escala)));
    wxBitmap bitmap(ancho, alto, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetUserScale(escala, escala);
    pintar(dc, dibujo_, GetFont(), -1, false);
    // Takes the bitmap out of the DC, so it is no longer selected there when it is returned.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void lienzo_arbol::al_pulsar_tecla(wxKeyEvent& ev) {
    // The canvas asks for every key; Tab still leaves it, as from any other control.
    if (ev.GetKeyCode() == WXK_TAB && !ev.ControlDown() && !ev.AltDown()) {
        Navigate(ev.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                : wxNavigationKeyEvent::IsForward);
        return;
    }
    if (ev.HasAnyModifiers()) {
        ev.Skip();
        return;
    }
    static const std::pair<int, direccion_arbol> movimientos[] = {
        {WXK_UP, direccion_arbol::arriba},
        {WXK_DOWN, direccion_arbol::abajo},
        {WXK_LEFT, direccion_arbol::izquierda},
        {WXK_RIGHT, direccion_arbol::derecha},
        {WXK_HOME, direccion_arbol::inicio}};
    const int tecla = sin_teclado_numerico(ev.GetKeyCode());
    for (const auto& [movimiento, direccion] : movimientos)
        if (tecla == movimiento) {
            mover(direccion);
            return;
        }
    ev.Skip();
}

void lienzo_arbol::al_pulsar_raton(wxMouseEvent& ev) {
    SetFocus();
    // Undoes centring, scroll and scale in turn: with a shift of 200, no scroll and scale 2, a
    // click at x 350 falls on 75 in the drawing.
    const wxPoint p = CalcUnscrolledPosition(ev.GetPosition() - wxPoint(desvio_x(), 0));
    const int nodo = nodo_en_punto(dibujo_, p.x / escala_, p.y / escala_);
    // A click that hits no line leaves the selection as it was.
    if (nodo >= 0)
        seleccionar(nodo);
    ev.Skip();
}
