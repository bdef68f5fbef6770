// SPDX-License-Identifier: GPL-3.0-or-later
// Writes, for generated sentences of up to 8 variables, the sentence as a SymPy expression and
// the sizes of its minimal forms; comparar_con_sympy.py reads the lines and holds them against
// SymPy's simplify_logic.
//
// Usage: formas_para_sympy <sentences> <seed>. One line per sentence:
//   <SymPy expression>;<internal sentence>;<state> <terms> <literals> <proven>;<same for CNF>
// where state is "forma", "verdadero" or "falso" (the form would be that constant).
#include "engine/formas/formas_normales.h"
#include "tests/motor/analisis_prueba.h"
#include "tests/motor/para_sympy.h"

#include <iostream>
#include <optional>
#include <string>

namespace {

std::string tamano(const forma_normal& f) {
    const char* estado = f.existe()                                           ? "forma"
                         : f.estado == estado_forma::solo_constante_verdadera ? "verdadero"
                                                                              : "falso";
    return std::string(estado) + " " + std::to_string(f.num_terminos()) + " " +
           std::to_string(f.num_literales()) + " " + (f.minima_demostrada ? "1" : "0");
}

} // namespace

int main(int argc, char** argv) {
    return escribir_para_sympy(argc, argv, "formas_para_sympy <sentencias> <semilla>",
                               [](generador_sentencias& g, int caso) -> std::optional<std::string> {
                                   const auto arbol = g.arbol(3 + caso % 4, 2 + caso % 7);
                                   const std::string t = g.escribir_minimo(*arbol);
                                   const auto f = funcion_de_sentencia(analizar_interna(t));
                                   if (!f) {
                                       std::cerr << "sin tabla: " << t << "\n";
                                       return std::nullopt;
                                   }
                                   return en_sympy(*arbol) + ";" + t + ";" +
                                          tamano(forma_minima_disyuntiva(*f)) + ";" +
                                          tamano(forma_minima_conjuntiva(*f));
                               });
}
