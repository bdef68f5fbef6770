// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arboles/dibujo_arbol.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/logica/texto_utf8.h"

namespace {

// Without a measuring function the width is estimated from the number of characters, not bytes, so
// that a symbol of several UTF-8 bytes counts once.
double medida(const opciones_dibujo& o, const std::string& t) {
    return o.medir ? o.medir(t)
                   : o.ancho_caracter * static_cast<double>(utf8::contar_caracteres(t));
}

} // namespace

// Draws the first `visibles` nodes, which must exist and have their entry in textos. The three
// vectors of marks run parallel: entry k of each is about the same leaf. Widths are added up from
// the leaves to the root, positions are then handed down from the root, and only after that are
// boxes, lines and marks made.
dibujo_arbol dibujar_nodos(const std::vector<nodo_arbol>& nodos, int visibles,
                           const std::vector<std::string>& textos,
                           const std::vector<int>& hojas_marcadas,
                           const std::vector<std::string>& textos_marcas,
                           const std::vector<bool>& marcas_cerradas, const opciones_dibujo& o) {
    dibujo_arbol d;
    const std::size_t n = static_cast<std::size_t>(std::max(0, visibles));
    // An empty drawing is only its margins. Everything below may count on node 0 being there.
    if (n == 0) {
        d.ancho = d.alto = 2 * o.margen;
        return d;
    }
    const double caja_padding = 8;
    std::vector<double> propio(n), banda(n, 0), x(n, 0);
    std::vector<int> fila(n, 0), marca_de(n, -1);
    // Turns the list of marks round, from mark to leaf into leaf to mark, with -1 for none. Leaves
    // not yet visible are skipped, as they have no box for the mark to hang from.
    for (std::size_t k = 0; k < hojas_marcadas.size(); ++k) {
        const std::size_t h = static_cast<std::size_t>(hojas_marcadas[k]);
        if (h < n)
            marca_de[h] = static_cast<int>(k);
    }
    std::vector<double> ancho_marca(textos_marcas.size());
    for (std::size_t k = 0; k < textos_marcas.size(); ++k)
        ancho_marca[k] = medida(o, textos_marcas[k]) + caja_padding;
    // Children past the visible ones are left out, so a node that branches later in the tree is
    // laid out as a leaf for now.
    auto hijos_visibles = [&](std::size_t i) {
        std::vector<std::size_t> h;
        for (int c : nodos[i].hijos)
            if (static_cast<std::size_t>(c) < n)
                h.push_back(static_cast<std::size_t>(c));
        return h;
    };
    // Going in index order, the parent's row is already known when a child asks for it.
    for (std::size_t i = 0; i < n; ++i) {
        propio[i] = medida(o, textos[i]) + caja_padding;
        if (nodos[i].padre >= 0)
            fila[i] = fila[static_cast<std::size_t>(nodos[i].padre)] + 1;
    }
    // Bottom up (a parent always comes before its children): each subtree's band.
    for (std::size_t i = n; i-- > 0;) {
        double hijos = 0;
        const std::vector<std::size_t> h = hijos_visibles(i);
        for (std::size_t k = 0; k < h.size(); ++k)
            hijos += banda[h[k]] + (k > 0 ? o.separacion_x : 0);
        // The band must hold the widest of three things: the node's box, its children's bands side
        // by side, and its mark. With a box of 60, children of 50 and 40 and a gap of 20 it is
        // 110. Subtrees therefore cannot overlap.
        double w = std::max(propio[i], hijos);
        if (marca_de[i] >= 0)
            w = std::max(w, ancho_marca[static_cast<std::size_t>(marca_de[i])]);
        banda[i] = w;
    }
    // Top down: each band's left edge; children centred under their parent's band.
    std::vector<double> izquierda(n, 0);
    izquierda[0] = o.margen;
    int filas = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::vector<std::size_t> h = hijos_visibles(i);
        double total = 0;
        for (std::size_t k = 0; k < h.size(); ++k)
            total += banda[h[k]] + (k > 0 ? o.separacion_x : 0);
        // Half of the spare width goes to the left of the children: a band of 200 over children
        // taking 110 in all starts them 45 in. A leaf has no children and the cursor goes unused.
        double cursor = izquierda[i] + (banda[i] - total) / 2;
        for (std::size_t c : h) {
            izquierda[c] = cursor;
            cursor += banda[c] + o.separacion_x;
        }
        // A mark takes the row under its leaf, so it can make the drawing one row taller.
        filas = std::max(filas, fila[i] + 1 + (marca_de[i] >= 0 ? 1 : 0));
    }
    const double paso_y = o.alto_fila + o.separacion_y;
    for (std::size_t i = 0; i < n; ++i) {
        elemento_dibujo e;
        e.nodo = static_cast<int>(i);
        e.texto = textos[i];
        // The box is centred in its band and keeps its own width, so a narrow node stands over the
        // middle of a wide subtree.
        e.caja = {izquierda[i] + (banda[i] - propio[i]) / 2, o.margen + fila[i] * paso_y, propio[i],
                  o.alto_fila};
        d.elementos.push_back(e);
        if (nodos[i].padre >= 0) {
            // Elements are added in index order, so the element at an index is that node's and the
            // parent's box is already in place.
            const caja_arbol& p = d.elementos[static_cast<std::size_t>(nodos[i].padre)].caja;
            d.trazos.push_back({p.centro_x(), p.abajo(), e.caja.centro_x(), e.caja.y});
        }
        if (marca_de[i] >= 0) {
            const std::size_t k = static_cast<std::size_t>(marca_de[i]);
            marca_dibujo m;
            m.rama = static_cast<int>(k);
            m.nodo = static_cast<int>(i);
            m.cerrada = marcas_cerradas[k];
            m.texto = textos_marcas[k];
            // One row below the leaf and centred on the same band, so the mark sits directly under
            // the box.
            m.caja = {izquierda[i] + (banda[i] - ancho_marca[k]) / 2, e.caja.y + paso_y,
                      ancho_marca[k], o.alto_fila};
            d.marcas.push_back(m);
        }
    }
    d.ancho = banda[0] + 2 * o.margen;
    // Each row was counted with the gap after it, and the last one has none. With 3 rows of 20,
    // gaps of 10 and margins of 5: 90 - 10 + 10 = 90.
    d.alto = filas * paso_y - o.separacion_y + 2 * o.margen;
    return d;
}

dibujo_arbol dibujar_arbol(const arbol_semantico& arbol, const opciones_dibujo& opciones,
                           int pasos_dados) {
    const int total = static_cast<int>(arbol.pasos.size());
    // A negative number asks for the whole tree without highlighting. The exact number of steps
    // also shows everything, but with the last step highlighted, so the two flags can both be
    // true.
    const bool entero = pasos_dados < 0 || pasos_dados >= total;
    const bool resaltar = pasos_dados > 0 && pasos_dados <= total;
    const int visibles =
        entero ? static_cast<int>(arbol.nodos.size()) : arbol.nodos_tras(pasos_dados);
    std::vector<std::string> textos;
    for (int i = 0; i < visibles; ++i)
        textos.push_back(std::to_string(arbol.nodos[static_cast<std::size_t>(i)].linea) + ". " +
                         arbol.nodos[static_cast<std::size_t>(i)].texto + "  " +
                         arbol.justificacion(i));
    std::vector<int> hojas;
    std::vector<std::string> marcas;
    std::vector<bool> cerradas;
    for (std::size_t r = 0; r < arbol.ramas.size(); ++r) {
        const rama_arbol& rama = arbol.ramas[r];
        // At an earlier step the branch has not reached its final leaf yet, so there is nowhere to
        // put its mark.
        if (rama.hoja >= visibles)
            continue;
        const nodo_arbol& h = arbol.nodos[static_cast<std::size_t>(rama.hoja)];
        if (rama.final == final_rama_arbol::cerrada) {
            hojas.push_back(rama.hoja);
            marcas.push_back("X " + std::to_string(h.cierre_a) + ", " + std::to_string(h.cierre_b));
            cerradas.push_back(true);
        } else if (entero && rama.final == final_rama_arbol::abierta) {
            // An open mark waits for the whole tree, even if its leaf was visible earlier, while a
            // closed one appears together with its leaf.
            hojas.push_back(rama.hoja);
            marcas.push_back("O " + arbol.texto_de_valuacion(static_cast<int>(r)));
            cerradas.push_back(false);
        }
    }
    dibujo_arbol d =
        dibujar_nodos(arbol.nodos, visibles, textos, hojas, marcas, cerradas, opciones);
    if (resaltar) {
        // Steps count from 1 here and from 0 in pasos. The highlight is 1 on the line developed
        // and 2 on the lines it gave.
        const paso_arbol& p = arbol.pasos[static_cast<std::size_t>(pasos_dados - 1)];
        if (p.nodo < visibles)
            d.elementos[static_cast<std::size_t>(p.nodo)].resaltado = 1;
        for (int k = p.primer_nodo; k < p.fin_nodo && k < visibles; ++k)
            d.elementos[static_cast<std::size_t>(k)].resaltado = 2;
    }
    return d;
}

dibujo_arbol dibujar_alumno(const arbol_del_alumno& arbol, const opciones_dibujo& opciones) {
    const std::vector<nodo_arbol>& nodos = arbol.nodos();
    std::vector<std::string> textos;
    for (const nodo_arbol& n : nodos)
        textos.push_back(std::to_string(n.linea) + ". " + n.texto + "  " +
                         arbol.justificacion(n.linea));
    std::vector<int> hojas;
    std::vector<std::string> marcas;
    std::vector<bool> cerradas;
    // The student's tree names its leaves by line number, from 1, and its methods take that
    // number; the drawing works with indices, hence each h - 1. A leaf marked neither closed nor
    // open gets no mark.
    for (int h : arbol.hojas()) {
        const nodo_arbol& n = nodos[static_cast<std::size_t>(h - 1)];
        if (arbol.marca(h) == marca_rama::cerrada) {
            hojas.push_back(h - 1);
            marcas.push_back("X " + std::to_string(n.cierre_a) + ", " + std::to_string(n.cierre_b));
            cerradas.push_back(true);
        } else if (arbol.marca(h) == marca_rama::abierta) {
            hojas.push_back(h - 1);
            marcas.push_back("O " + arbol.texto_de_valuacion(h));
            cerradas.push_back(false);
        }
    }
    return dibujar_nodos(nodos, static_cast<int>(nodos.size()), textos, hojas, marcas, cerradas,
                         opciones);
}

int mover_en_dibujo(const dibujo_arbol& d, const std::vector<nodo_arbol>& nodos, int actual,
                    direccion_arbol direccion) {
    const int n = static_cast<int>(d.elementos.size());
    if (n == 0)
        return -1;
    // A position that is not in the drawing, such as -1 for no selection, also lands on the first
    // root.
    if (direccion == direccion_arbol::inicio || actual < 0 || actual >= n)
        return 0;
    const nodo_arbol& nodo = nodos[static_cast<std::size_t>(actual)];
    switch (direccion) {
    case direccion_arbol::arriba:
        return nodo.padre >= 0 ? nodo.padre : actual;
    case direccion_arbol::abajo:
        // The first child drawn is the leftmost. nodos may hold more than the drawing shows, so
        // hidden children are passed over, and with none visible the position stays.
        for (int h : nodo.hijos)
            if (h < n)
                return h;
        return actual;
    case direccion_arbol::izquierda:
    case direccion_arbol::derecha: {
        const caja_arbol& c = d.elementos[static_cast<std::size_t>(actual)].caja;
        const bool derecha = direccion == direccion_arbol::derecha;
        int mejor = actual;
        double distancia = 0;
        for (const elemento_dibujo& e : d.elementos) {
            // Exact comparison works because boxes of one row get their y from the same expression
            // with the same row number. The neighbour may belong to another branch: only the row
            // counts.
            if (e.caja.y != c.y || e.nodo == actual)
                continue;
            const double dx = e.caja.centro_x() - c.centro_x();
            if ((derecha && dx <= 0) || (!derecha && dx >= 0))
                continue;
            // While mejor is still actual nothing has been found, so the first candidate is taken
            // whatever its distance. With no box on that side the position does not change.
            if (mejor == actual || std::abs(dx) < distancia) {
                mejor = e.nodo;
                distancia = std::abs(dx);
            }
        }
        return mejor;
    }
    case direccion_arbol::inicio:
        break;
    }
    return 0;
}

int nodo_en_punto(const dibujo_arbol& d, double x, double y) {
    // Left and top edges belong to the box, right and bottom ones do not, so two boxes that touch
    // never both claim a point. Marks are not looked at: a point on one gives -1 unless a node is
    // there.
    for (const elemento_dibujo& e : d.elementos)
        if (x >= e.caja.x && x < e.caja.derecha() && y >= e.caja.y && y < e.caja.abajo())
            return e.nodo;
    return -1;
}

namespace {

// Must stay in ascending order: escala_siguiente takes the first step it meets beyond the current
// scale, from either end.
const double escalas[] = {0.1, 0.25, 0.33, 0.5,  0.67, 0.75, 0.8, 0.9, 1.0,
                          1.1, 1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0};

} // namespace

double escala_siguiente(double escala, bool acercar) {
    // A scale between two steps (one made by "Ajustar") goes to the nearer step that way.
    if (acercar) {
        // The small margin keeps a scale that equals a step, but for rounding, from being answered
        // with that same step. From 0.7 zooming in gives 0.75 and zooming out 0.67.
        for (double e : escalas)
            if (e > escala + 1e-9)
                return e;
        return escala_maxima;
    }
    for (auto e = std::rbegin(escalas); e != std::rend(escalas); ++e)
        if (*e < escala - 1e-9)
            return *e;
    return escala_minima;
}

double escala_para_ajustar(const dibujo_arbol& d, double ancho, double alto, double menor) {
    // With no area on either side there is no ratio to take, and the division below would fail;
    // the natural size is the answer.
    if (d.ancho <= 0 || d.alto <= 0 || ancho <= 0 || alto <= 0)
        return 1.0;
    // std::clamp needs its lower bound no higher than the upper one, so the caller's minimum is
    // first brought within range.
    menor = std::clamp(menor, escala_minima, 1.0);
    // The tighter side decides and the drawing is never enlarged: 800 by 400 in a window of 400 by
    // 300 gives min(0.5, 0.75) = 0.5. If menor is 0.6 the answer is 0.6, and the drawing is then
    // wider than the window.
    return std::clamp(std::min(ancho / d.ancho, alto / d.alto), menor, 1.0);
}

std::vector<std::string> lectura_arbol(const dibujo_arbol& dibujo,
                                       const std::vector<nodo_arbol>& nodos) {
    std::vector<std::string> lineas;
    for (const elemento_dibujo& e : dibujo.elementos) {
        std::string l = e.texto;
        const nodo_arbol& n = nodos[static_cast<std::size_t>(e.nodo)];
        if (n.padre >= 0) {
            const nodo_arbol& p = nodos[static_cast<std::size_t>(n.padre)];
            const std::string bajo = "bajo la linea " + std::to_string(p.linea);
            // The position is told in words because a list loses the layout. An only child is
            // placed just when its parent is not the line read right before it; otherwise the
            // order already says so.
            if (p.hijos.size() == 2)
                l += (p.hijos[0] == e.nodo ? ", a la izquierda " : ", a la derecha ") + bajo;
            else if (p.hijos.size() > 2)
                l += ", rama " +
                     std::to_string(std::find(p.hijos.begin(), p.hijos.end(), e.nodo) -
                                    p.hijos.begin() + 1) +
                     " de " + std::to_string(p.hijos.size()) + " " + bajo;
            else if (n.padre != e.nodo - 1)
                l += ", " + bajo;
        }
        lineas.push_back(l);
    }
    for (const marca_dibujo& m : dibujo.marcas) {
        // Marks find their line by node index, which works because elements, and so lineas, are in
        // index order.
        if (m.nodo < 0 || m.nodo >= static_cast<int>(lineas.size()))
            continue;
        const nodo_arbol& h = nodos[static_cast<std::size_t>(m.nodo)];
        std::string& l = lineas[static_cast<std::size_t>(m.nodo)];
        // The closing lines are read from the node. An open mark's text begins with "O ", and
        // those two characters are dropped; if nothing follows them, no valuation is announced.
        if (m.cerrada)
            l += "; rama cerrada por las lineas " + std::to_string(h.cierre_a) + " y " +
                 std::to_string(h.cierre_b);
        else
            l += "; rama abierta" + (m.texto.size() > 2 ? ": " + m.texto.substr(2) : std::string());
    }
    return lineas;
}
