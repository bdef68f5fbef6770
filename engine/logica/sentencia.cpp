// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/sentencia.h"

// Puts a record in its starting state: construction and asignar load a sentence, reiniciar empties
// one.
sentencia::sentencia() = default;

sentencia::sentencia(const std::string& t) : texto(t) {
    pasos[0] = t;
    // Lengths count bytes, so a typed ¬ adds two.
    longitud_inicial = longitud_actual = static_cast<int>(t.size());
}

void sentencia::asignar(const sentencia& otra) {
    texto = otra.texto;
    pasos[0] = otra.pasos[0];
    longitud_inicial = otra.longitud_inicial;
    longitud_actual = otra.longitud_actual;
    // At zero, the current text is pasos[0] again, matching longitud_actual.
    num_subexpresiones = 0;
    siguiente_letra = 'A';
}

void sentencia::reiniciar() {
    texto.clear();
    pasos[0].clear();
    pasos[1].clear();
    forma_interna.clear();
    longitud_inicial = longitud_actual = 0;
    num_columnas = num_combinaciones = num_variables = negadores_pendientes = 0;
    // recoger_variables appends, so old letters would otherwise linger.
    variables.clear();
    desbordada = false;
    irreducible = false;
}
