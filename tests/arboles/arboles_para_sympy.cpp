// SPDX-License-Identifier: GPL-3.0-or-later
// Writes, for generated sets of 1 to 8 sentences (at most three levels deep: eight sentences four
// levels deep can ask a tree for millions of lines) over 1 to 26 letters, the sentences as SymPy
// expressions (from the generator's trees) and what the tree found; comparar_arboles_con_sympy.py
// holds each line against SymPy's satisfiable.
//
// Usage: arboles_para_sympy <sets> <seed>. One line per set, fields split by ";":
//   <sentences as SymPy expressions, split by "|">;<cerrado or abierto>;
//   <the first open branch's valuation: letter=1 or letter=0, split by ",">
#include "engine/arboles/arbol_semantico.h"
#include "tests/arboles/apoyo_arboles.h"
#include "tests/motor/para_sympy.h"
#include "tests/motor/simbolos_prueba.h"

#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    return escribir_para_sympy(
        argc, argv, "arboles_para_sympy <conjuntos> <semilla>",
        [](generador_sentencias& g, int caso) -> std::optional<std::string> {
            const int variables = 1 + static_cast<int>(g.tirada(26));
            const conjunto_generado c =
                generar_conjunto(g, 1 + static_cast<int>(g.tirada(8)), variables, 3);
            const arbol_semantico a = construir_arbol(
                clase_arbol::conjunto, raices_de_conjunto(c.formulas), simbolos_internos(), {});
            if (a.estado != estado_arbol::completo) {
                std::cerr << "sin terminar: caso " << caso << "\n";
                return std::nullopt;
            }
            std::string linea;
            for (std::size_t k = 0; k < c.arboles.size(); ++k)
                linea += (k > 0 ? "|" : "") + en_sympy(*c.arboles[k]);
            linea += a.cerrado() ? ";cerrado;" : ";abierto;";
            const int r = a.primera_abierta();
            if (r >= 0) {
                const rama_arbol& rama = a.ramas[static_cast<std::size_t>(r)];
                std::string v;
                for (char x : a.variables)
                    if (rama.valoradas & (1u << (x - 'a')))
                        v += (v.empty() ? "" : ",") + std::string(1, x) + "=" +
                             ((rama.verdaderas & (1u << (x - 'a'))) ? "1" : "0");
                linea += v;
            }
            return linea;
        });
}
