// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The joint table of an argument for other programs: the HTML and CSV exports, and the copies a
// window puts on the clipboard (tab-separated text, an HTML table, a LaTeX tabular), after the
// main window's (engine/informes/copia_tabla.h).
//
// The deciding rows are marked in words, never by colour alone: every export and copy may carry
// a last column named after what decides ("Contraejemplo" or "Modelo") that reads "si" on those
// rows and is empty on the others, and a first column "Fila" with the row's number, which a copy
// of a filtered view needs. The HTML texts also tint the deciding rows with tinte_que_decide.
// Sentence columns are headed with their names ("Premisa 2: p>q"); cells are "V"/"F" or "1"/"0"
// as the table was made.
#include <string>
#include <vector>

#include "engine/archivos/escritura_archivo.h"
#include "engine/razonamientos/tabla_razonamiento.h"
#include "engine/razonamientos/veredicto.h"

// A light orange (the Okabe-Ito palette's, which colour-blind readers tell apart from the
// page), for the deciding rows in HTML and in a window that wants to match.
extern const char* const tinte_que_decide; // "#F9D9A0"
extern const char* const texto_de_marca;   // "si"

// What to copy: rows of the table in the order given (1-based; out-of-range ones are skipped),
// with or without the header, and the table's columns columna_desde to columna_hasta (both
// included, clipped to the table).
struct seleccion_razonamiento {
    bool cabecera = true;
    std::vector<int> filas;
    int columna_desde = 0;
    int columna_hasta = -1;
    bool numero_de_fila = true; // the first column "Fila"
    bool marca = true;          // the last column "Contraejemplo" / "Modelo"
};
// Every row and column, header and marks included.
seleccion_razonamiento seleccion_entera(const tabla_razonamiento& t);
// Only the deciding rows: what the window shows with "Solo las filas que deciden".
seleccion_razonamiento seleccion_que_decide(const tabla_razonamiento& t);

// Tab-separated, one line per row, each ending in "\n"; a tab or line break inside a header
// becomes a blank.
std::string razonamiento_como_tsv(const tabla_razonamiento& t, const seleccion_razonamiento& s);
// A <table border="1">, the header cells as <th>, user text escaped, deciding rows tinted.
std::string razonamiento_como_html(const tabla_razonamiento& t, const seleccion_razonamiento& s);
// A tabular with a rule after the row number, after the variables and before the mark; headers
// in \texttt with LaTeX's special characters escaped.
std::string razonamiento_como_latex(const tabla_razonamiento& t, const seleccion_razonamiento& s);

// The HTML page: the argument (each sentence with its name), the verdict's lines and the whole
// table, with the row number and mark columns.
std::string texto_html_razonamiento(const tabla_razonamiento& t, const veredicto_razonamiento& v);
// The whole table as comma-separated values, with the row number and mark columns. A cell
// holding a comma, a quote or a line break is quoted, its quotes doubled.
std::string texto_csv_razonamiento(const tabla_razonamiento& t);

// Replace `ruta` with the page or the table, in the file encoding of the program
// (engine/archivos/codificacion_archivo.h), whole or not at all.
resultado_escritura exportar_html_razonamiento(const std::string& ruta, const tabla_razonamiento& t,
                                               const veredicto_razonamiento& v);
resultado_escritura exportar_csv_razonamiento(const std::string& ruta, const tabla_razonamiento& t);
