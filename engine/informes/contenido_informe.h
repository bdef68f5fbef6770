// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the analysis report shows, piece by piece: the lines above the table and the table's
// shape and header texts. The HTML writers lay these out as "anafile.html" and the export; the
// main window draws the same pieces itself. Both take them from here, so the window can never
// say something else than the file.
//
// Texts are the record's 8-bit text, unescaped: each reader escapes them for where they go.
#include <string>
#include <vector>

class sentencia;

// One line above the table: its label, with the blanks that align the values, and its value.
struct linea_informe {
    std::string etiqueta;
    std::string valor;
};

// The two sets of labels: the report's, and the longer ones of the HTML export.
enum class rotulos_informe { informe, exportacion };

// The seven lines in order: the sentence as typed, its class, the binary and unary operators,
// the variables, the combinations and the time taken (value "<n> milisegundos"). When the
// table holds only the first 26 sub-expressions (sentencia::tabla_parcial) an eighth line,
// aviso_tabla_parcial with no value, says so; the class is the whole sentence's all the same.
extern const char* const aviso_tabla_parcial;
std::vector<linea_informe> lineas_de_informe(const sentencia& s,
                                             rotulos_informe rotulos = rotulos_informe::informe);

// The table the report shows: columnas_de_informe columns and filas_de_informe rows below the
// header, every row of the record's table (the file stops at its own limit, the window does
// not). The header of a variable column is its letter; that of a sub-expression column the
// sub-expression written out in full in the user's symbols.
int columnas_de_informe(const sentencia& s);
int filas_de_informe(const sentencia& s);
std::vector<std::string> cabeceras_de_informe(const sentencia& s);

// The report shades every other column, starting with the second.
constexpr bool columna_sombreada(int columna) {
    return columna % 2 == 1;
}
