// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's table, or a rectangle of it, as text for other programs: what the main window
// puts on the clipboard. Cells are the ones the report shows (contenido_informe.h): the header
// texts in the user's symbols and the values "V"/"F" or "1"/"0".
//
//   tabla_como_tsv    tab-separated values, one line per row, each line ending in "\n";
//                     spreadsheets paste them as cells. A tab or line break inside a header
//                     (a symbol read from a hand-edited settings file) becomes a blank.
//   tabla_como_html   a <table border="1"> with the header cells as <th>, escaped as the report
//                     escapes them.
//   tabla_como_latex  a tabular for homework: one centred column each, a rule between the
//                     variables and the sub-expressions, \hline under the header row; headers
//                     are set in \texttt so that the symbols look as typed, and LaTeX's special
//                     characters in them are escaped.
//
// The header is row 0 and is copied only when the rectangle includes it. Texts are the record's
// 8-bit text.
#include <string>

class sentencia;

// Rows fila_desde to fila_hasta and columns columna_desde to columna_hasta, both ends included.
// Row 0 is the header row, rows 1 to filas_de_informe the combinations. Whatever lies outside
// the table is left out; a rectangle that misses the table gives an empty text.
struct rango_tabla {
    int fila_desde = 0;
    int fila_hasta = -1;
    int columna_desde = 0;
    int columna_hasta = -1;
};

// The whole table, header included.
rango_tabla tabla_entera(const sentencia& s);

std::string tabla_como_tsv(const sentencia& s, const rango_tabla& rango);
std::string tabla_como_html(const sentencia& s, const rango_tabla& rango);
std::string tabla_como_latex(const sentencia& s, const rango_tabla& rango);
