// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A truth tree written out without a toolkit: LaTeX for the `forest` package, as textbooks set
// their trees, and an SVG picture of the drawing's geometry.
#include <string>

#include "engine/arboles/arbol_semantico.h"
#include "engine/arboles/dibujo_arbol.h"

// A `forest` environment (\usepackage{forest}): every line with its number, its sentence in
// mathematical symbols and its justification; a closed branch ends in "\times" with its two
// lines, an open one in its valuation. The nesting is written without recursion, so a deep
// tree is written like a shallow one (TeX itself may then need a larger stack).
std::string arbol_a_latex(const arbol_semantico& arbol);

// A standalone SVG document of the whole tree, boxes and texts as dibujar_arbol places them
// with a monospace estimate.
std::string arbol_a_svg(const arbol_semantico& arbol);
// The same for a drawing already computed (the window's, with its own measures).
std::string dibujo_a_svg(const dibujo_arbol& dibujo);
