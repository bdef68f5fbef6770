// SPDX-License-Identifier: GPL-3.0-or-later
// Writes, for generated arguments of 0 to 6 premises over 1 to 12 variables in five symbol sets,
// the sentences as SymPy expressions (from the generator's trees, not from the engine's reading
// of the text) and what the engine found; comparar_razonamientos_con_sympy.py holds each line
// against SymPy's satisfiable with all_models.
//
// Usage: razonamientos_para_sympy <arguments> <seed>. One line per argument, fields split by ";":
//   <premises as SymPy expressions, split by "|", possibly none>;<conclusion or empty>;
//   <the table's variables in order>;<verdict by the table>;<deciding rows, split by ",">;
//   <verdict by the short table>;<its row in the table, 0 when it found none>
// Verdicts are valido, premisas_inconsistentes, no_valido, consistente, inconsistente or
// sin_decidir.
#include "engine/razonamientos/tabla_abreviada.h"
#include "engine/razonamientos/tabla_razonamiento.h"
#include "tests/motor/para_sympy.h"
#include "tests/razonamientos/apoyo_razonamientos.h"

#include <iostream>
#include <optional>
#include <string>

namespace {

const char* nombre(clase_veredicto c) {
    switch (c) {
    case clase_veredicto::valido:
        return "valido";
    case clase_veredicto::premisas_inconsistentes:
        return "premisas_inconsistentes";
    case clase_veredicto::no_valido:
        return "no_valido";
    case clase_veredicto::consistente:
        return "consistente";
    case clase_veredicto::inconsistente:
        return "inconsistente";
    case clase_veredicto::sin_decidir:
        break;
    }
    return "sin_decidir";
}

} // namespace

int main(int argc, char** argv) {
    return escribir_para_sympy(
        argc, argv, "razonamientos_para_sympy <razonamientos> <semilla>",
        [](generador_sentencias& g, int caso) -> std::optional<std::string> {
            const simbolos_usuario& s = juegos_de_prueba()[static_cast<std::size_t>(caso % 5)];
            const int premisas = static_cast<int>(g.tirada(7));
            const bool con_conclusion = premisas == 0 || g.tirada(4) != 0;
            const int variables = 1 + static_cast<int>(g.tirada(12));
            const argumento_generado a =
                generar_argumento(g, premisas, variables, con_conclusion, s);
            const revision_razonamiento rev = revisar_razonamiento(a.escrito, s);
            if (!rev.correcta()) {
                std::cerr << "rechazado: " << rev.mensajes[0] << "\n";
                return std::nullopt;
            }
            const resultado_tabla t = calcular_tabla(rev, s, {});
            const resultado_abreviada r = tabla_abreviada(rev, s, {});

            std::string linea;
            for (int k = 0; k < premisas; ++k)
                linea += (k > 0 ? "|" : "") + en_sympy(*a.premisas[static_cast<std::size_t>(k)]);
            linea += ";" + (con_conclusion ? en_sympy(*a.conclusion) : std::string()) + ";";
            linea += std::string(t.tabla.variables().begin(), t.tabla.variables().end());
            linea += std::string(";") + nombre(t.veredicto.clase) + ";";
            for (std::size_t i = 0; i < t.tabla.filas_que_deciden().size(); ++i)
                linea += (i > 0 ? "," : "") + std::to_string(t.tabla.filas_que_deciden()[i]);
            return linea + ";" + nombre(r.veredicto.clase) + ";" +
                   std::to_string(r.fila_en_la_tabla);
        });
}
