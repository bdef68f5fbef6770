// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes HTML shaped exactly like the analysis report "anafile.html" around a truth table of any
// size, so that the report view can be tested and measured without the engine.
#include <string>
#include <vector>

struct forma_informe {
    int variables = 3;                       // first columns, headed "a", "b", ...
    std::vector<std::string> subexpresiones; // further headers, unescaped (the writer escapes)
    long filas = -1;                         // -1: 2^variables, cut after row 8000
    bool ceros_y_unos = false;               // "1"/"0" instead of "V"/"F"
};

// The number of data rows the report of `forma` holds.
long filas_de(const forma_informe& forma);
int columnas_de(const forma_informe& forma);

// Header text of column `columna`, as the view should show it (unescaped).
std::string cabecera_de(const forma_informe& forma, int columna);

// Value of row `fila` (0 = first data row) and column `columna`.
std::string valor_de(const forma_informe& forma, long fila, int columna);

// The whole report, byte for byte as the report writer lays it out.
std::string generar_informe(const forma_informe& forma);

// `cuantas` sub-expression headers over the first `variables` variables, growing longer, with
// the characters that need escaping in HTML among the operator symbols.
std::vector<std::string> subexpresiones_de_prueba(int cuantas, int variables);

// Writes `texto` into the file `ruta`; true when it was written whole.
bool escribir_archivo(const std::string& ruta, const std::string& texto);
