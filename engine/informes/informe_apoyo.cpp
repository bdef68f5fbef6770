// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/informes/informe_apoyo.h"

#include "engine/logica/alfabeto.h"
#include "engine/logica/sentencia.h"

#include <algorithm>
#include <cstdint>

namespace informe {

// The smaller of the record's count and the table's, kept within 0 and capacidad_celdas, so a
// caller can index an array of that size by column.
int columnas(const sentencia& s) {
    return std::clamp(std::min(s.num_columnas, s.tabla.columnas()), 0, sentencia::capacidad_celdas);
}

int filas(const sentencia& s) {
    return std::max(0, std::min(s.num_combinaciones, s.tabla.filas()));
}

// Variable columns come first: with 3 variables, column 2 gives -1 and column 4 gives
// sub-expression 1.
int subexpresion_de_columna(const sentencia& s, int c) {
    const int k = c - s.num_variables;
    return k >= 0 && k < s.num_subexpresiones ? k : -1;
}

// With filas 0 the range becomes rows 1 to 0, and nothing is appended.
void anadir_filas(std::string& destino, const sentencia& s, const plantilla_fila& plantilla,
                  int columnas, int filas) {
    anadir_filas(destino, s, plantilla, 0, columnas, 1, filas);
}

// Rows count from 1, both ends included. The template's gaps count from 0 at columna_desde, and
// columnas must not exceed capacidad_celdas.
void anadir_filas(std::string& destino, const sentencia& s, const plantilla_fila& plantilla,
                  int columna_desde, int columnas, int fila_desde, int fila_hasta) {
    if (fila_hasta < fila_desde)
        return;
    std::array<const std::uint64_t*, sentencia::capacidad_celdas> bits{};
    for (int c = 0; c < columnas; ++c)
        bits[static_cast<std::size_t>(c)] = s.tabla.bits(columna_desde + c);
    destino.reserve(destino.size() +
                    static_cast<std::size_t>(fila_hasta - fila_desde + 1) * plantilla.texto.size());
    const char verdadero = s.tabla.caracter_de(true);
    const char falso = s.tabla.caracter_de(false);
    for (int i = fila_desde - 1; i < fila_hasta; ++i) {
        const std::size_t inicio = destino.size();
        destino += plantilla.texto;
        // Taken after the append, which may move the buffer.
        char* fila = &destino[inicio];
        // Each word packs 64 rows: row 71 has i = 70, so word 1, bit 6.
        const unsigned palabra = static_cast<unsigned>(i) >> 6;
        const unsigned desplazamiento = static_cast<unsigned>(i) & 63u;
        for (int c = 0; c < columnas; ++c) {
            const bool v = (bits[static_cast<std::size_t>(c)][palabra] >> desplazamiento) & 1u;
            fila[plantilla.hueco[static_cast<std::size_t>(c)]] = v ? verdadero : falso;
        }
    }
}

} // namespace informe
