// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where every line of a truth tree goes when it is drawn: top down, one row per line below its
// parent, the two sides of a branching rule side by side, each closed branch ended by its mark
// and each open one by its valuation. Geometry only, so that it can be checked without painting.
//
// Each node gets a box as wide as its text; a subtree takes the width of its widest row of
// sides, and the children of a node stand side by side under it, centred on it, each in its own
// band: two boxes never meet, however the tree grows. The window measures its own font with the
// callback; without one, a monospace estimate (every character as wide) is used.
#include <functional>
#include <string>
#include <vector>

#include "engine/arboles/alumno_arbol.h"
#include "engine/arboles/arbol_semantico.h"

struct caja_arbol {
    double x = 0, y = 0, ancho = 0, alto = 0;
    double derecha() const { return x + ancho; }
    double abajo() const { return y + alto; }
    double centro_x() const { return x + ancho / 2; }
};

struct elemento_dibujo {
    int nodo = -1;     // index in the tree's nodes
    std::string texto; // "3. p>q  (1, condicional)"
    caja_arbol caja;
    int resaltado = 0; // 1: the line the current step develops; 2: written by that step
};

// Under a branch's last line: "X 2, 5" for a closed branch, "O p=V, q=F" for an open one.
struct marca_dibujo {
    int rama = -1;
    int nodo = -1; // the leaf it is under
    bool cerrada = false;
    std::string texto;
    caja_arbol caja;
};

struct trazo_dibujo {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // from the foot of a parent to the head of a child
};

struct opciones_dibujo {
    double alto_fila = 22;    // height of a line's box
    double separacion_y = 14; // between rows
    double separacion_x = 24; // between sides of a branch
    double margen = 10;
    // Width of a text in the window's font; without it, ancho_caracter per character.
    std::function<double(const std::string&)> medir;
    double ancho_caracter = 8;
};

struct dibujo_arbol {
    std::vector<elemento_dibujo> elementos; // one per node shown, in line order
    std::vector<marca_dibujo> marcas;
    std::vector<trazo_dibujo> trazos;
    double ancho = 0, alto = 0; // the whole drawing, margins included
};

// The tree after `pasos_dados` steps (negative: the whole tree, nothing highlighted; from 1 on,
// the line that step developed and the lines it wrote are highlighted). Open branches are marked
// once every step is shown; closures show from the step that made them.
dibujo_arbol dibujar_arbol(const arbol_semantico& arbol, const opciones_dibujo& opciones,
                           int pasos_dados = -1);
// The student's tree as it stands: the branches the student closed end in "X a, b", the ones
// marked open in "O" and their valuation.
dibujo_arbol dibujar_alumno(const arbol_del_alumno& arbol, const opciones_dibujo& opciones);
// The geometry of any tree of nodes: each node's text, and under the leaves
// whose index is in marcas (same order as textos_marcas) a mark.
dibujo_arbol dibujar_nodos(const std::vector<nodo_arbol>& nodos, int visibles,
                           const std::vector<std::string>& textos,
                           const std::vector<int>& hojas_marcadas,
                           const std::vector<std::string>& textos_marcas,
                           const std::vector<bool>& marcas_cerradas,
                           const opciones_dibujo& opciones);

// The drawing as a screen reader reads it: one line of text per line of the tree, in line order,
// each saying where it hangs when that is not right under the line before it ("a la izquierda
// bajo la linea 3"), and the mark under a leaf in words ("rama cerrada por las lineas 2 y 5").
std::vector<std::string> lectura_arbol(const dibujo_arbol& dibujo,
                                       const std::vector<nodo_arbol>& nodos);

// Moving over the drawing with the keyboard, from the line at `actual` (an index in
// elementos, which is the node's index): up to the line above it on its branch, down to the
// first line under it, left and right to the nearest line on the same row, wherever its branch
// comes from; inicio to the first root. A move that leads nowhere stays where it was; with no
// line shown the result is -1.
enum class direccion_arbol { arriba, abajo, izquierda, derecha, inicio };
int mover_en_dibujo(const dibujo_arbol& dibujo, const std::vector<nodo_arbol>& nodos, int actual,
                    direccion_arbol direccion);
// The line whose box holds the point (drawing coordinates), or -1.
int nodo_en_punto(const dibujo_arbol& dibujo, double x, double y);

// Zoom. The scales the window steps through from one to the next (a tenth to four times), and
// the scale at which the whole drawing fits an area of that size, never past natural size nor
// below `menor` (the smallest step unless told: a window that wants its texts read gives the
// scale below which they are not).
constexpr double escala_minima = 0.1;
constexpr double escala_maxima = 4.0;
double escala_siguiente(double escala, bool acercar);
double escala_para_ajustar(const dibujo_arbol& dibujo, double ancho, double alto,
                           double menor = escala_minima);
