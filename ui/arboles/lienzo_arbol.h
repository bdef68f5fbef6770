// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scrolled canvas a truth tree is painted on, from its geometry (engine/arboles/
// dibujo_arbol.h) measured in the canvas's own font: the lines with their numbers and
// justifications, the strokes between them, the closure and open-branch marks under the leaves,
// the lines of the current step tinted.
//
// One line is the selected one: a click or the keys choose it (arrows up and down along its
// branch, left and right along its row, Home to the first root), and it is drawn inside a
// frame, in the system's selection colour while the canvas has the keyboard, grey otherwise.
// It is scrolled into sight whenever it moves. A drawing narrower than the canvas is centred in
// it.
//
// A tree opens at its root: the first lines at the top, the root in the middle of a drawing
// wider than the canvas. The view stays there while the window takes its size and while the
// zoom or the steps change the picture, until the student scrolls or chooses another line.
// "Ajustar" comes back to it too: the whole drawing in the canvas if it fits while its letters
// can still be read, else at that smallest readable scale, from the root, to scroll.
//
// A screen reader reads the tree as text, one line per line of the tree with its branch and
// its mark (lectura_arbol), and hears the selected line as the keys move the selection.
//
// The zoom scales the whole drawing; the geometry stays in the drawing's own units, so a
// click, the selection and the exports do not depend on it.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/scrolwin.h>

#include "engine/arboles/dibujo_arbol.h"

class lienzo_arbol : public wxScrolledWindow {
public:
    explicit lienzo_arbol(wxWindow* padre);

    // The layout options for this canvas's font: the texts measured as they will be painted.
    opciones_dibujo opciones();
    // Shows a drawing of these nodes. The selection stays on its line while that line is shown
    // (stepping through a tree), and goes to the first root otherwise.
    void mostrar(dibujo_arbol dibujo, const std::vector<nodo_arbol>& nodos);
    void vaciar();
    const dibujo_arbol& dibujo() const { return dibujo_; }

    double escala() const { return escala_; }
    void poner_escala(double escala);
    void acercar();
    void alejar();
    // The whole drawing in the canvas, never past natural size nor below the scale at which
    // its letters are alto_legible pixels (DIP) high; the view at the root.
    void ajustar();
    double escala_legible() const;
    static constexpr int alto_legible = 8;

    // The selected line (its index in the nodes), -1 with nothing shown.
    int seleccionado() const { return seleccionado_; }
    void seleccionar(int nodo);
    void mover(direccion_arbol direccion);
    // Told each time the selected line changes.
    std::function<void(int)> al_cambiar_seleccion;

    // Where a line is drawn in client coordinates (scaled and scrolled).
    wxRect rectangulo(int nodo) const;

    // Paints the drawing on `dc`, in drawing units (the caller scales the DC), only what meets
    // `area` (drawing units; an empty area paints everything). `seleccionado` is framed,
    // strongly when `con_foco`.
    static void pintar(wxDC& dc, const dibujo_arbol& dibujo, const wxFont& letra, int seleccionado,
                       bool con_foco, const wxRect& area = wxRect());
    // The whole drawing at natural size on white, as the exports and the clipboard take it; no
    // side longer than lado_maximo_imagen (a larger drawing is scaled down).
    wxBitmap imagen() const;
    static constexpr double lado_maximo_imagen = 16000;
    // What the canvas paints of its view, scrolled and scaled as it is, on `dc` (the canvas's
    // own when GTK asks for it): the part `pedido` of its client area.
    void pintar_vista(wxDC& dc, const wxRect& pedido);

private:
    static void pintar_seleccion(wxDC& dc, const dibujo_arbol& dibujo, int seleccionado,
                                 bool con_foco);
    void al_pintar(wxPaintEvent& ev);
    void al_pulsar_tecla(wxKeyEvent& ev);
    void al_pulsar_raton(wxMouseEvent& ev);
    void ajustar_tamano_virtual();
    // A drawing narrower than the canvas stands in its middle: the pixels it is moved right.
    int desvio_x() const;
    void hacer_visible(int nodo);
    // The view at the root from now on (ir_a_la_raiz), and put there again (quedar_en_la_raiz).
    void ir_a_la_raiz();
    void quedar_en_la_raiz();
    double medir(const std::string& texto);

    dibujo_arbol dibujo_;
    std::vector<nodo_arbol> nodos_;
    int seleccionado_ = -1;
    double escala_ = 1.0;
    bool en_la_raiz_ = false; // the view follows the root until the student moves it
    bool cambiando_tamano_ = false;
    std::unordered_map<std::string, double> medidas_; // texts measured in this font
};
