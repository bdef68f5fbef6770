// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where every part of a Karnaugh map goes on the panel that paints it: the maps side by side,
// their headers in Gray order, the value of each cell, the outline of every group of the form
// (cut where it wraps around an edge, and left open there) with its number, and the legend that
// names each group's term. Pixel geometry only, so that it can be checked without painting.
#include <functional>
#include <string>
#include <vector>

#include "engine/formas/mapa_karnaugh.h"

struct caja_karnaugh {
    int x = 0, y = 0, ancho = 0, alto = 0;
    int derecha() const { return x + ancho; }
    int abajo() const { return y + alto; }
    friend bool operator==(const caja_karnaugh& a, const caja_karnaugh& b) {
        return a.x == b.x && a.y == b.y && a.ancho == b.ancho && a.alto == b.alto;
    }
};

// A text centred in its box (legend terms: left-aligned).
struct texto_karnaugh {
    caja_karnaugh caja;
    std::string texto;
};

// How a group is told apart: a colour of the Okabe-Ito palette, which readers with the common
// kinds of colour blindness can distinguish, and besides it a dash pattern and a width, so that
// colour is never the only cue.
enum class trazo_linea { continua, raya_larga, raya_corta, raya_y_punto };
struct estilo_grupo {
    unsigned char rojo = 0, verde = 0, azul = 0;
    trazo_linea trazo = trazo_linea::continua;
    int grosor = 3;
    bool texto_blanco = false; // the number on the colour reads better in white
};
estilo_grupo estilo_de_grupo(int grupo);

// One piece of a group's outline. A side that is open is where the group goes on across the edge
// of the map: it reaches the edge and is not drawn.
struct trazo_karnaugh {
    int grupo = 0; // index into mapa_karnaugh::grupos; it is labelled grupo + 1
    caja_karnaugh caja;
    bool abierta_arriba = false, abierta_abajo = false;
    bool abierta_izquierda = false, abierta_derecha = false;
    caja_karnaugh etiqueta; // the number, on one corner of the outline
};

struct fila_leyenda {
    int grupo = 0;
    caja_karnaugh muestra;  // a stretch of the group's line
    caja_karnaugh etiqueta; // its number
    texto_karnaugh termino; // the term, in the student's symbols
};

struct medidas_karnaugh {
    int alto_texto = 16; // of a line of text
    // The width of a text on the panel; by default a rough guess, the panel measures.
    std::function<int(const std::string&)> ancho_de_texto;
    int margen = 10;
    int separacion = 30; // between maps side by side
    int celda = 0;       // side of a cell; 0 for room for three lines of text
};

// The side of a cell (at least a minimum that leaves room for a value and the groups' numbers)
// with which the maps of `mapa` fit in `ancho`, or the size `medidas` asks for when that is
// smaller: the four maps of six variables side by side are wider than most windows.
int celda_que_cabe(const mapa_karnaugh& mapa, const std::string& verdadero,
                   const std::string& falso, int ancho, const medidas_karnaugh& medidas);

// The values an axis position fixes, one character per variable ("FV", "01"), and the letters
// of the axis's variables ("ab").
std::string codigo_karnaugh(std::uint32_t valores, const std::vector<int>& variables,
                            const std::string& verdadero, const std::string& falso);
std::string letras_karnaugh(const std::vector<int>& variables, const std::vector<char>& nombres);

struct dibujo_karnaugh {
    int ancho = 0, alto = 0;               // of everything, legend included
    int celda = 0;                         // side of a cell
    std::vector<texto_karnaugh> titulos;   // over each map of 5 or 6 variables: "a = F"
    std::vector<texto_karnaugh> esquinas;  // each map's corner: row variables \ column variables
    std::vector<texto_karnaugh> cabeceras; // the values of every row and column, in Gray order
    std::vector<caja_karnaugh> rejillas;   // each map's block of cells
    std::vector<texto_karnaugh> celdas;    // each cell's value, in the order of mapa.celdas
    std::vector<trazo_karnaugh> trazos;    // the pieces of every group, group by group
    std::vector<fila_leyenda> leyenda;     // one row per group, beside one map, under several
};

// The layout of `mapa` with values written as `verdadero` and `falso` ("V"/"F" or "1"/"0"), and
// `terminos` (the text of each group's term, one per group) in the legend.
dibujo_karnaugh disponer_karnaugh(const mapa_karnaugh& mapa, const std::string& verdadero,
                                  const std::string& falso,
                                  const std::vector<std::string>& terminos,
                                  const medidas_karnaugh& medidas = {});
