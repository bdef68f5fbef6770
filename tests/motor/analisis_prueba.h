// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the engine tests: run the chain on an internal-alphabet sentence and dump
// its sub-expressions compactly.
#include "engine/logica/sentencia.h"
#include "tests/motor/simbolos_prueba.h"

#include <string>

// A record for a sentence already written in the internal alphabet, translated and analysed
// the way every caller does it (no syntax check: the cases are correct sentences or say why).
inline sentencia analizar_interna(const std::string& interna, bool ceros_y_unos = false) {
    sentencia s(interna);
    s.traducir(simbolos_internos());
    s.analizar(ceros_y_unos);
    return s;
}

// "A=(a.b) B=-A C=B|c": every sub-expression in creation order.
inline std::string volcado(const sentencia& s) {
    std::string r;
    for (int k = 0; k < s.num_subexpresiones; ++k) {
        if (!r.empty())
            r += ' ';
        r += s.subexpresiones[static_cast<std::size_t>(k)].letra + "=" +
             s.subexpresiones[static_cast<std::size_t>(k)].expresion;
    }
    return r;
}

// The last column, top to bottom, as one text of "V"/"F" (or "1"/"0").
inline std::string ultima_columna(const sentencia& s) {
    std::string r;
    for (int f = 1; f <= s.tabla.filas(); ++f)
        r += s.tabla.celda(f, s.tabla.columnas() - 1);
    return r;
}
