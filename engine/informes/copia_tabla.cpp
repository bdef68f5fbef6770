// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/informes/copia_tabla.h"

#include <algorithm>
#include <vector>

#include "engine/informes/contenido_informe.h"
#include "engine/informes/informe_apoyo.h"
#include "engine/logica/sentencia.h"

namespace {

rango_tabla dentro_de_la_tabla(const sentencia& s, rango_tabla r) {
    r.fila_desde = std::max(r.fila_desde, 0);
    r.fila_hasta = std::min(r.fila_hasta, filas_de_informe(s));
    r.columna_desde = std::max(r.columna_desde, 0);
    r.columna_hasta = std::min(r.columna_hasta, columnas_de_informe(s) - 1);
    return r;
}

bool vacio(const rango_tabla& r) {
    return r.fila_hasta < r.fila_desde || r.columna_hasta < r.columna_desde;
}

// How one kind of text lays out a row: `antes`, then each cell as `antes_celda` + text +
// `despues_celda` with `entre` between two cells, then `despues`.
struct forma_fila {
    const char* antes;
    const char* antes_celda;
    const char* despues_celda;
    const char* entre;
    const char* despues;
};

// The header row of the rectangle's columns, each text passed through `escribir`.
template <class F>
void anadir_cabecera(std::string& b, const sentencia& s, const rango_tabla& r, const forma_fila& f,
                     F&& escribir) {
    const std::vector<std::string> cabeceras = cabeceras_de_informe(s);
    b += f.antes;
    for (int c = r.columna_desde; c <= r.columna_hasta; ++c) {
        if (c > r.columna_desde)
            b += f.entre;
        b += f.antes_celda;
        escribir(b, cabeceras[static_cast<std::size_t>(c)]);
        b += f.despues_celda;
    }
    b += f.despues;
}

// The rectangle's rows below the header, laid out once and filled from the packed columns,
// with room left for `resto` more bytes.
void anadir_valores(std::string& b, const sentencia& s, const rango_tabla& r, const forma_fila& f,
                    std::size_t resto) {
    const int columnas = r.columna_hasta - r.columna_desde + 1;
    informe::plantilla_fila plantilla;
    plantilla.texto = f.antes;
    for (int i = 0; i < columnas; ++i) {
        if (i > 0)
            plantilla.texto += f.entre;
        plantilla.texto += f.antes_celda;
        plantilla.hueco[static_cast<std::size_t>(i)] = plantilla.texto.size();
        plantilla.texto += ' ';
        plantilla.texto += f.despues_celda;
    }
    plantilla.texto += f.despues;
    const int primera = std::max(r.fila_desde, 1);
    if (r.fila_hasta >= primera)
        b.reserve(b.size() +
                  static_cast<std::size_t>(r.fila_hasta - primera + 1) * plantilla.texto.size() +
                  resto);
    informe::anadir_filas(b, s, plantilla, r.columna_desde, columnas, primera, r.fila_hasta);
}

void sin_saltos(std::string& b, const std::string& texto) {
    for (char ch : texto)
        b += ch == '\t' || ch == '\n' || ch == '\r' ? ' ' : ch;
}

} // namespace

rango_tabla tabla_entera(const sentencia& s) {
    return {0, filas_de_informe(s), 0, columnas_de_informe(s) - 1};
}

std::string tabla_como_tsv(const sentencia& s, const rango_tabla& rango) {
    const rango_tabla r = dentro_de_la_tabla(s, rango);
    std::string b;
    if (vacio(r))
        return b;
    const forma_fila forma = {"", "", "", "\t", "\n"};
    if (r.fila_desde == 0)
        anadir_cabecera(b, s, r, forma, sin_saltos);
    anadir_valores(b, s, r, forma, 0);
    return b;
}

std::string tabla_como_html(const sentencia& s, const rango_tabla& rango) {
    const rango_tabla r = dentro_de_la_tabla(s, rango);
    std::string b;
    if (vacio(r))
        return b;
    b += "<table border=\"1\">\n";
    if (r.fila_desde == 0)
        anadir_cabecera(b, s, r, {"<tr>", "<th>", "</th>", "", "</tr>\n"},
                        informe::anadir_escapado);
    const char cierre[] = "</table>\n";
    anadir_valores(b, s, r, {"<tr>", "<td>", "</td>", "", "</tr>\n"}, sizeof cierre);
    b += cierre;
    return b;
}

std::string tabla_como_latex(const sentencia& s, const rango_tabla& rango) {
    const rango_tabla r = dentro_de_la_tabla(s, rango);
    std::string b;
    if (vacio(r))
        return b;
    b += "\\begin{tabular}{";
    for (int c = r.columna_desde; c <= r.columna_hasta; ++c) {
        if (c > r.columna_desde && informe::subexpresion_de_columna(s, c - 1) < 0 &&
            informe::subexpresion_de_columna(s, c) >= 0)
            b += '|';
        b += 'c';
    }
    b += "}\n";
    if (r.fila_desde == 0)
        anadir_cabecera(b, s, r, {"", "\\texttt{", "}", " & ", " \\\\\n\\hline\n"},
                        informe::anadir_latex);
    const char cierre[] = "\\end{tabular}\n";
    anadir_valores(b, s, r, {"", "", "", " & ", " \\\\\n"}, sizeof cierre);
    b += cierre;
    return b;
}
