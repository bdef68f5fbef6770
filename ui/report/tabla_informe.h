// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The truth table of the analysis report, read straight from the report's HTML in one pass.
// Only the report's own fixed markup is accepted: a header row of "<td>" cells on
// "#6E6E6E", then rows of "<td >" and "<td BGCOLOR=\"#BDBDBD\">" cells. Any other table is
// not read here and keeps the stock HTML handling.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct tabla_informe {
    std::vector<std::string> cabeceras; // one per column, as shown (8-bit text)
    std::vector<bool> sombreadas;       // per column: its data cells sit on "#BDBDBD"
    std::vector<std::string> valores;   // the distinct data-cell texts, first seen first
    std::vector<unsigned char> celdas;  // row after row, the index in `valores` of each cell

    std::size_t columnas() const { return cabeceras.size(); }
    std::size_t filas() const { return cabeceras.empty() ? 0 : celdas.size() / cabeceras.size(); }
    const std::string& valor(std::size_t fila, std::size_t columna) const {
        return valores[celdas[fila * columnas() + columna]];
    }
};

// A report's cells hold truth values; a table with more distinct texts is not the report's.
constexpr std::size_t max_valores_distintos = 52;

// Position of the report's table ("<table border=\"0\" >") in `html` from `desde`, or npos.
std::size_t buscar_tabla_informe(std::string_view html, std::size_t desde = 0);

// Reads the table that starts at `desde`. On success fills `tabla`, sets `fin` just past its
// "</table>" and returns true; false when the markup is not exactly the report's.
bool leer_tabla_informe(std::string_view html, std::size_t desde, tabla_informe& tabla,
                        std::size_t& fin);

// A cell's text as an HTML view shows it: runs of blanks made one blank, the ends trimmed, and
// the entities the report writer uses (&amp; &lt; &gt; &quot;) decoded. Other '&' stay as typed.
std::string texto_de_celda(std::string_view crudo);
