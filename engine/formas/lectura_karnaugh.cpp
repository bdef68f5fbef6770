// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/lectura_karnaugh.h"

#include "engine/formas/dibujo_karnaugh.h"

namespace {

// "a", "a y b", "a, b y c".
std::string enumeracion(const std::vector<std::string>& partes) {
    // A single name comes back alone and an empty list gives empty text, since a separator is
    // written only before the second and later parts.
    std::string r;
    for (std::size_t k = 0; k < partes.size(); ++k) {
        if (k > 0)
            r += k + 1 == partes.size() ? " y " : ", ";
        r += partes[k];
    }
    return r;
}

// Whether a rectangle that may wrap past the last row or column holds the cell.
bool contiene(const rectangulo_karnaugh& r, const mapa_karnaugh& mapa, int m, int f, int c) {
    // Adding the row or column count before the remainder keeps the left side from going negative,
    // as % would otherwise keep the minus sign. With 4 rows and a rectangle at row 3 of height 2,
    // row 0 gives (0 - 3 + 4) % 4 = 1, below 2, so it is inside.
    return r.mapa == m && (f - r.fila + mapa.filas) % mapa.filas < r.alto &&
           (c - r.columna + mapa.columnas) % mapa.columnas < r.ancho;
}

std::string grupos_de(const mapa_karnaugh& mapa, int m, int f, int c) {
    std::vector<std::string> numeros;
    for (std::size_t g = 0; g < mapa.grupos.size(); ++g)
        for (const rectangulo_karnaugh& r : mapa.grupos[g].rectangulos)
            if (contiene(r, mapa, m, f, c)) {
                // Numbers start at 1 to match the "Grupo n" lines at the end of the reading. One
                // matching rectangle settles the group, so its number is added once.
                numeros.push_back(std::to_string(g + 1));
                break;
            }
    // A cell in no group ends right after its value.
    if (numeros.empty())
        return "";
    return (numeros.size() == 1 ? ", grupo " : ", grupos ") + enumeracion(numeros);
}

} // namespace

std::string lectura_karnaugh(const mapa_karnaugh& mapa, const std::string& verdadero,
                             const std::string& falso, const std::vector<std::string>& terminos) {
    std::vector<std::string> nombres;
    for (char v : mapa.variables)
        nombres.emplace_back(1, v);
    // Built once here because the row letters open each row and the column letters are repeated in
    // each cell.
    const std::string de_fila = letras_karnaugh(mapa.variables_de_fila, mapa.variables);
    const std::string de_columna = letras_karnaugh(mapa.variables_de_columna, mapa.variables);
    std::string r = "Mapa de Karnaugh de " + enumeracion(nombres);
    // With a single map no variable chooses it, so neither this phrase nor the heading of each map
    // is written.
    if (mapa.num_mapas > 1)
        r += ": un mapa por cada valor de " +
             letras_karnaugh(mapa.variables_de_mapa, mapa.variables) + ",";
    else
        r += ":";
    r += " filas por " + de_fila + ", columnas por " + de_columna + ".\n";
    for (int m = 0; m < mapa.num_mapas; ++m) {
        if (mapa.num_mapas > 1)
            r += "Mapa " + letras_karnaugh(mapa.variables_de_mapa, mapa.variables) + " = " +
                 codigo_karnaugh(mapa.valores_de_mapa[static_cast<std::size_t>(m)],
                                 mapa.variables_de_mapa, verdadero, falso) +
                 ".\n";
        for (int f = 0; f < mapa.filas; ++f) {
            r += de_fila + " = " +
                 codigo_karnaugh(mapa.valores_de_fila[static_cast<std::size_t>(f)],
                                 mapa.variables_de_fila, verdadero, falso) +
                 ": ";
            for (int c = 0; c < mapa.columnas; ++c) {
                if (c > 0)
                    r += "; ";
                r += de_columna + " = " +
                     codigo_karnaugh(mapa.valores_de_columna[static_cast<std::size_t>(c)],
                                     mapa.variables_de_columna, verdadero, falso) +
                     ", " + (mapa.celda(m, f, c).valor ? verdadero : falso) +
                     grupos_de(mapa, m, f, c);
            }
            r += ".\n";
        }
    }
    // The flag can be set on a map without groups, for a conjunctive form that gave none, so both
    // are tested.
    if (!mapa.grupos.empty() && mapa.grupos_de_ceros)
        r += "Los grupos son de celdas " + falso + ".\n";
    // The terms are matched to the groups by index and must come in the same order. A list that is
    // too short leaves the text blank: with two terms, the third group reads "Grupo 3: .".
    for (std::size_t g = 0; g < mapa.grupos.size(); ++g)
        r += "Grupo " + std::to_string(g + 1) + ": " +
             (g < terminos.size() ? terminos[g] : std::string()) + ".\n";
    return r;
}
