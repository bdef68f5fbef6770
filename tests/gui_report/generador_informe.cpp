// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui_report/generador_informe.h"

#include <fstream>

namespace {

// Builds the markup of a report for a table of any shape, as one string. generar_informe takes the
// size from filas_de and columnas_de, then asks cabecera_de for the header texts and valor_de for
// the data cells; only headers go through escapar, since the values are single letters or digits.
// The results depend on nothing but the arguments, so a test can call the same functions again to
// learn what a parsed table should hold.
std::string escapar(const std::string& texto) {
    std::string salida;
    for (char c : texto) {
        switch (c) {
        case '&':
            salida += "&amp;";
            break;
        case '<':
            salida += "&lt;";
            break;
        case '>':
            salida += "&gt;";
            break;
        case '"':
            salida += "&quot;";
            break;
        default:
            salida += c;
        }
    }
    return salida;
}

} // namespace

long filas_de(const forma_informe& forma) {
    // A count of 0 or more is taken as it stands, without the cut at 8000; 0 gives a table with a
    // header row only.
    if (forma.filas >= 0)
        return forma.filas;
    const long combinaciones = 1L << forma.variables;
    return combinaciones < 8000 ? combinaciones : 8000;
}

int columnas_de(const forma_informe& forma) {
    return forma.variables + static_cast<int>(forma.subexpresiones.size());
}

std::string cabecera_de(const forma_informe& forma, int columna) {
    if (columna < forma.variables)
        return std::string(1, static_cast<char>('a' + columna));
    return forma.subexpresiones[columna - forma.variables];
}

std::string valor_de(const forma_informe& forma, long fila, int columna) {
    bool verdadero;
    if (columna < forma.variables) {
        // the usual order: the first variable changes slowest, all true first
        const int bit = forma.variables - 1 - columna;
        // With 3 variables, row 1 reads bit 2 for column 0 (0, true) and bit 0 for column 2 (1,
        // false), so it shows V V F. Rows past 2^variables repeat the pattern.
        verdadero = ((fila >> bit) & 1) == 0;
    } else {
        // any mixture will do; this one differs from column to column and row to row
        const unsigned long mezcla = static_cast<unsigned long>(fila) * 2654435761UL +
                                     static_cast<unsigned long>(columna) * 40503UL;
        // Row 0, column 2: 81006 >> 7 is 632, which is even, so true.
        verdadero = ((mezcla >> 7) & 1) == 0;
    }
    if (forma.ceros_y_unos)
        return verdadero ? "1" : "0";
    return verdadero ? "V" : "F";
}

std::string generar_informe(const forma_informe& forma) {
    const long filas = filas_de(forma);
    const int columnas = columnas_de(forma);
    std::string html;
    // A plain cell takes 12 characters and a shaded one 29, so about 21 on average; this is only
    // an estimate.
    html.reserve(static_cast<size_t>(filas) * columnas * 21 + 4096);
    html += "<html><head><title></title></head><body><pre>";
    html += "Sentencia logica:            (a.b)\n";
    html += "La proposicion logica es una contingencia\n";
    html += "Operadores binarios:         1\n";
    html += "Operadores unarios:          0\n";
    html += "variables logicas:           2\n";
    html += "Cantidad de combinaciones:   " + std::to_string(filas) + "\n";
    html += "Tiempo de calculo:           3 milisegundos\n";
    html += "</pre>\n";
    html += "<table border=\"0\" >";
    html += "<tr align=\"center\" BGCOLOR=\"#6E6E6E\">";
    for (int c = 0; c < columnas; ++c)
        html += "<td>" + escapar(cabecera_de(forma, c)) + "</td>";
    html += "</tr>\n";
    for (long r = 0; r < filas; ++r) {
        html += "<tr align=\"center\" >";
        for (int c = 0; c < columnas; ++c) {
            html += c % 2 == 0 ? "<td >" : "<td BGCOLOR=\"#BDBDBD\">";
            html += "\n";
            html += valor_de(forma, r, c);
            html += "</td>";
        }
        html += "</tr>";
    }
    html += "</table></body></html>\n";
    return html;
}

std::vector<std::string> subexpresiones_de_prueba(int cuantas, int variables) {
    static const char* const operadores[] = {"&", "<->", "|", "->", "\"x\"", "#", "<", ">"};
    std::vector<std::string> resultado;
    std::string actual = "a";
    for (int i = 0; i < cuantas; ++i) {
        const std::string variable(1, static_cast<char>('a' + (i + 1) % variables));
        // Wraps the previous expression: with 3 variables, "(a&b)", then "((a&b)<->c)".
        // `variables` must not be 0, because of the modulo above.
        actual = "(" + actual + operadores[i % 8] + variable + ")";
        if (i % 5 == 4)
            actual = "~" + actual;
        resultado.push_back(actual);
    }
    return resultado;
}

bool escribir_archivo(const std::string& ruta, const std::string& texto) {
    // Binary mode keeps "\n" a single byte on Windows too.
    std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
    salida << texto;
    return static_cast<bool>(salida);
}
