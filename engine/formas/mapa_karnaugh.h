// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window needs to draw the Karnaugh map of a function of 2 to 6 variables: every cell in
// Gray-code order with its truth-table row and value, and the groups of a normal form as
// rectangles, already cut where they wrap around an edge.
//
// Layout. The function's variables, in their order, are split into map variables, row
// variables and column variables (letters below stand for the first, second, ... variable):
//   2 variables: one 2x2 map; rows a; columns b
//   3 variables: one 2x4 map; rows a; columns b c
//   4 variables: one 4x4 map; rows a b; columns c d
//   5 variables: two 4x4 maps side by side, a = 0 and a = 1; rows b c; columns d e
//   6 variables: four 4x4 maps side by side, a b = 00 01 11 10; rows c d; columns e f
// Along every axis the values run in Gray order (0 is false): 0 1 for one variable, 00 01 11 10
// for two. So neighbouring cells differ in one variable, and so do the last and the first of a
// row or column (the map wraps around), and cells at the same place of neighbouring maps (maps
// 0 and 3 of six variables included).
#include "engine/formas/formas_normales.h"

#include <cstdint>
#include <optional>
#include <vector>

struct celda_karnaugh {
    std::uint32_t minterm = 0;    // bit c: the value of variable c in this cell
    std::uint32_t fila_tabla = 0; // the truth-table row (1-based) of the cell
    bool valor = false;
};

// A block of cells of one map. It may run past the last row or column; it then goes on from
// the first (fila + alto > filas, columna + ancho > columnas).
struct rectangulo_karnaugh {
    int mapa = 0;
    int fila = 0, columna = 0;
    int alto = 1, ancho = 1;
};

// A part of a rectangle that does not wrap: what a window draws. An open side is where the
// group goes on across the edge of the map, and is best drawn without a border.
struct pieza_karnaugh {
    int mapa = 0;
    int fila = 0, columna = 0;
    int alto = 1, ancho = 1;
    bool abierta_arriba = false, abierta_abajo = false;
    bool abierta_izquierda = false, abierta_derecha = false;
};

// One term of a disjunctive form (a group of true cells) or one clause of a conjunctive form
// (a group of false cells: those where the clause is false).
struct grupo_karnaugh {
    termino termino_forma;
    std::vector<rectangulo_karnaugh> rectangulos; // one per map the group reaches
    std::vector<pieza_karnaugh> piezas;
};

struct mapa_karnaugh {
    std::vector<char> variables;
    int num_mapas = 1;           // 1, 2 or 4, side by side
    int filas = 2, columnas = 2; // of each map
    // The variables (their positions in variables) that choose the map, the row and the column.
    std::vector<int> variables_de_mapa, variables_de_fila, variables_de_columna;
    // For each map, row and column in Gray order, the values it fixes, as minterm bits over the
    // axis's variables: a cell's minterm is the OR of its map's, its row's and its column's.
    std::vector<std::uint32_t> valores_de_mapa, valores_de_fila, valores_de_columna;
    std::vector<celda_karnaugh> celdas; // map by map, row by row, column by column
    std::vector<grupo_karnaugh> grupos;
    bool grupos_de_ceros = false; // the groups are a conjunctive form's, on the false cells

    const celda_karnaugh& celda(int mapa, int fila, int columna) const {
        return celdas[static_cast<std::size_t>((mapa * filas + fila) * columnas + columna)];
    }
};

// The map of f, with the groups of forma when given and existing (over the same variables).
// Nothing when f has fewer than 2 or more than 6 variables.
std::optional<mapa_karnaugh> construir_mapa_karnaugh(const funcion_booleana& f,
                                                     const forma_normal* forma = nullptr);
