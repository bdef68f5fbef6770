// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table, or a rectangle of it, as text for other programs: what the windows put on the
// clipboard. Cells are the ones the table shows (modelo_tabla.h): the header texts in the user's
// symbols and the values "V"/"F" or "1"/"0"; for the analysis of a sentence, the report's
// (contenido_informe.h).
//
//   tabla_como_tsv    tab-separated values, one line per row, each line ending in "\n";
//                     spreadsheets paste them as cells. A tab or line break inside a header
//                     (a symbol read from a hand-edited settings file) becomes a blank.
//   tabla_como_html   a <table border="1"> with the header cells as <th>, escaped as the report
//                     escapes them.
//   tabla_como_latex  a tabular for homework: one centred column each, a rule between the
//                     variables and the sub-expressions (where the model puts one), \hline
//                     under the header row; headers are set in \texttt so that the symbols look
//                     as typed, and LaTeX's special characters in them are escaped.
//
// The header is row 0 and is copied only when the rectangle includes it. A table with marked
// rows gets one more column before the rectangle's, whatever columns it spans: the kind of mark
// as its header and texto_fila_marcada in the marked rows, so that the marks survive where
// there is no colour (a rule follows it in LaTeX). Texts are the record's 8-bit text.
#include <string>

#include "engine/informes/modelo_tabla.h"

class sentencia;

// Rows fila_desde to fila_hasta and columns columna_desde to columna_hasta, both ends included.
// Row 0 is the header row, rows 1 to filas() the values. Whatever lies outside
// the table is left out; a rectangle that misses the table gives an empty text. With
// solo_marcadas, only the marked rows between those two are copied (the header row is copied as
// before): what a window shows when it hides the others.
struct rango_tabla {
    int fila_desde = 0;
    int fila_hasta = -1;
    int columna_desde = 0;
    int columna_hasta = -1;
    bool solo_marcadas = false;
};

// How one kind of text lays out a row: `antes`, then each cell as `antes_celda` + text +
// `despues_celda` with `entre` between two cells, then `despues`. The copies here and the
// argument tables' (engine/razonamientos/exportacion_razonamiento.h) are made of such rows.
struct forma_fila {
    const char* antes;
    const char* antes_celda;
    const char* despues_celda;
    const char* entre;
    const char* despues;
};

// The whole table, header included.
rango_tabla tabla_entera(const modelo_tabla& m);
rango_tabla tabla_entera(const sentencia& s);

std::string tabla_como_tsv(const modelo_tabla& m, const rango_tabla& rango);
std::string tabla_como_html(const modelo_tabla& m, const rango_tabla& rango);
std::string tabla_como_latex(const modelo_tabla& m, const rango_tabla& rango);

// The analysis of `s`, as tabla_de_sentencia shows it.
std::string tabla_como_tsv(const sentencia& s, const rango_tabla& rango);
std::string tabla_como_html(const sentencia& s, const rango_tabla& rango);
std::string tabla_como_latex(const sentencia& s, const rango_tabla& rango);
