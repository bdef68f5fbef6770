// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/comprobacion_formas.h"

#include "engine/logica/evaluacion_directa.h"
#include "engine/logica/resultado_analisis.h"

// Analyses the text and compares its value with f by one of two routes: the analyser's finished
// table, or direct evaluation over f's own variables when that analysis overflowed.
comprobacion_forma comprobar_forma(const std::string& texto, const simbolos_usuario& simbolos,
                                   const funcion_booleana& f) {
    comprobacion_forma r;
    resultado_analisis a = analizar_texto(texto, simbolos, false);
    if (a.final == desenlace::errores_de_simbolos || a.final == desenlace::errores_de_sintaxis) {
        r.errores = std::move(a.mensajes);
        return r;
    }
    const sentencia& s = a.registro;
    const cuenta_operadores cuenta = s.contar_operadores();
    r.operaciones = cuenta.operadores_binarios + cuenta.operadores_unarios;
    // Set ahead of the returns below, so 27 operations mark the text as too long whichever route
    // follows; 26 do not.
    r.demasiado_larga = r.operaciones > 26;
    if (!s.analizada)
        return r;
    if (!s.desbordada) {
        r.via = via_comprobacion::analizador;
        const std::vector<char> variables(s.variables.begin(),
                                          s.variables.begin() + s.num_variables);
        // This function carries the text's own letters, which can differ from f's in number or
        // order, hence misma_funcion instead of ==.
        r.equivalente =
            misma_funcion(funcion_booleana(variables, s.tabla.bits(s.tabla.columnas() - 1)), f);
        return r;
    }
    r.via = via_comprobacion::evaluacion_directa;
    const auto columna = evaluar_interna(s.forma_interna, f.variables());
    // Both sides share f's variables here, so == is enough; an empty columna must be ruled out
    // before data() is reached, and gives false.
    r.equivalente = columna && funcion_booleana(f.variables(), columna->data()) == f;
    return r;
}
