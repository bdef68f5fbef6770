// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report page as the report view reads it. The stock HTML parser builds an object for every
// tag of a page before it lays anything out: for the table of 8000 rows by 42 columns that is
// 670,000 tags, seconds and hundreds of megabytes. So the table's markup is replaced by one
// element, <veritabula_tabla>, holding the same table in about one byte per cell, which the
// view's tag handler turns into a single drawing cell.
//
// Inside the element, one item per line: "C" and each header text after a tab; "S" and one
// '0' or '1' per column (shaded or not); "V" and each distinct cell text after a tab; then one
// line per row with one letter per cell, 'A' for the first distinct text, 'B' for the next, and
// so on ('a' follows 'Z'). Texts escape '&', '<', tab, CR and LF as HTML character references.
#include <string>
#include <string_view>

#include "ui/report/tabla_informe.h"

// Name of the element, as the HTML parser spells tag names.
constexpr const char* etiqueta_tabla_compacta = "VERITABULA_TABLA";

// The element (from its opening tag to its closing tag) that holds `tabla`.
std::string compactar_tabla(const tabla_informe& tabla);

// Reads the element's inner text back into `tabla`; false when it is not well formed.
bool descompactar_tabla(std::string_view interior, tabla_informe& tabla);

// When `html` holds the report's table, writes into `pagina` the same page with the table
// compacted and returns true; otherwise returns false and leaves `pagina` alone.
bool compactar_informe(std::string_view html, std::string& pagina);
