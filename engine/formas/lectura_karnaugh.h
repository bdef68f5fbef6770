// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Karnaugh map as a screen reader reads it: in lines of text, what the drawing shows to the
// eye. A first line says which variables choose the map, the rows and the columns; then each
// map of 5 or 6 variables has a line of its own, and each row one line with its cells left to
// right, every cell with its column's values, its value and the groups it is in; last, one line
// per group with its term.
//
//   Mapa de Karnaugh de p, q y r: filas por p, columnas por qr.
//   p = F: qr = FF, F; qr = FV, V, grupo 1; qr = VV, V, grupos 1 y 2; qr = VF, F.
//   ...
//   Grupo 1: -p.r.
#include <string>
#include <vector>

#include "engine/formas/mapa_karnaugh.h"

std::string lectura_karnaugh(const mapa_karnaugh& mapa, const std::string& verdadero,
                             const std::string& falso, const std::vector<std::string>& terminos);
