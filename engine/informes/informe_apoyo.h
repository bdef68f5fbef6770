// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared by the report writers (informe_html.cpp, informe_csv.cpp), the report contents
// and the table model; not part of the reports' interface. How user text is escaped on its way
// into them is engine/logica/escapado.h.
#include <array>
#include <string>
#include <vector>

#include "engine/logica/expansion.h"

class sentencia;

namespace informe {

// The shape both table writers print. The table and the counters agree after analizar; should
// they not (a record reset after its analysis), the smaller wins so that no cell outside the
// table is read and every row has as many cells as the header.
int columnas(const sentencia& s);
int filas(const sentencia& s);
// The sub-expression that column c shows, or -1 for a variable column.
int subexpresion_de_columna(const sentencia& s, int c);

// A table row laid out once with a placeholder for each value: hueco[c] is the position of
// column c's value in texto.
struct plantilla_fila {
    std::string texto;
    std::array<std::size_t, 55> hueco{};
};
// Appends rows 1 to filas of the table, each a copy of the template with its value characters
// filled in straight from the packed columns: nothing is allocated or formatted per cell.
void anadir_filas(std::string& destino, const sentencia& s, const plantilla_fila& plantilla,
                  int columnas, int filas);
// The same for rows fila_desde to fila_hasta (both included, 1-based) of the columns
// columna_desde to columna_desde + columnas - 1; hueco[i] is then the place of column
// columna_desde + i.
void anadir_filas(std::string& destino, const sentencia& s, const plantilla_fila& plantilla,
                  int columna_desde, int columnas, int fila_desde, int fila_hasta);

} // namespace informe
