// SPDX-License-Identifier: GPL-3.0-or-later
// Generated arguments of 0 to 6 premises over 1 to 12 variables, in five symbol sets: the joint
// table against the sentences' meaning, the direct evaluator and every sub-expression read back,
// and the short table against the table, each of its branches replayed step by step.
#include "engine/archivos/archivo_simbologia.h"
#include "engine/logica/escritura_formula.h"
#include "engine/logica/lectura_formula.h"
#include "engine/razonamientos/tabla_abreviada.h"
#include "engine/razonamientos/tabla_razonamiento.h"
#include "tests/motor/evaluador_directo.h"
#include "tests/razonamientos/apoyo_razonamientos.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// Checks two ways of judging an argument against a third that shares neither's code. Trees are
// generated first and written out as text; the engine reads only the text, while the expected
// values come from the trees. The full table is compared with the trees row by row, and its
// verdict then becomes the reference for the short table. The symbol sets are checked on their own
// here, because a set with clashing symbols would make the written arguments ambiguous.
TEST(cruce_razonamientos, los_juegos_de_simbolos_son_validos) {
    for (const simbolos_usuario& s : juegos_de_prueba())
        EXPECT_EQ(problema_de_simbologia(s), "") << s[0];
}

TEST(cruce_razonamientos, tabla_y_tabla_abreviada_contra_el_significado) {
    generador_sentencias g(26042024);
    std::map<clase_veredicto, int> clases;
    int ramas_varias = 0;
    for (int caso = 0; caso < 1500; ++caso) {
        // 5 and 7 share no factor, so every symbol set meets every premise count within 35 cases.
        const simbolos_usuario& s = juegos_de_prueba()[static_cast<std::size_t>(caso % 5)];
        const int premisas = caso % 7;
        // An argument without premises always gets a conclusion, so none is empty. Otherwise every
        // fourth case goes without: case 8 has one premise and no conclusion.
        const bool con_conclusion = premisas == 0 || caso % 4 != 0;
        const argumento_generado a =
            generar_argumento(g, premisas, 1 + (caso / 7) % 12, con_conclusion, s);
        SCOPED_TRACE("caso " + std::to_string(caso) + ", conclusion " + a.escrito.conclusion);

        const revision_razonamiento rev = revisar_razonamiento(a.escrito, s);
        ASSERT_TRUE(rev.correcta()) << rev.mensajes[0];
        opciones_tabla o;
        o.subexpresiones = caso % 3 == 0;
        const resultado_tabla t = calcular_tabla(rev, s, o);
        ASSERT_EQ(t.estado, estado_tabla::hecha);
        const tabla_razonamiento& tabla = t.tabla;
        const std::vector<char>& variables = tabla.variables();
        ASSERT_EQ(tabla.filas(), 1 << variables.size());

        // Each column against what it means: a sentence against its tree, a sub-expression
        // against its own header read back and evaluated directly.
        const std::size_t columnas = static_cast<std::size_t>(tabla.columnas());
        // Both vectors get their full size here, since growing them later could move a text that
        // an evaluator still points to.
        std::vector<std::string> internas(columnas); // the evaluators hold on to these texts
        std::vector<evaluador_directo> directos(columnas);
        for (std::size_t c = 0; c < columnas; ++c) {
            if (tabla.columna(static_cast<int>(c)).clase != clase_columna::subexpresion)
                continue;
            const lectura_formula l = leer_formula(tabla.cabecera(static_cast<int>(c)), s);
            ASSERT_TRUE(l.correcta()) << tabla.cabecera(static_cast<int>(c));
            internas[c] = escribir_interna(*l.arbol);
            ASSERT_TRUE(directos[c].preparar(internas[c]));
        }
        std::vector<int> esperadas;
        // Rows count from 1, and esperadas holds these same numbers in ascending order, which the
        // vector comparison below relies on.
        for (int f = 1; f <= tabla.filas(); ++f) {
            const std::array<bool, 26> v = valores_de_fila(variables, f);
            for (int k = 0; k < premisas; ++k)
                ASSERT_EQ(tabla.valor(f, tabla.columna_de_sentencia(k)),
                          a.premisas[static_cast<std::size_t>(k)]->valor(v))
                    << "premisa " << k + 1 << ", fila " << f;
            if (con_conclusion) {
                // Sentences are indexed with the premises first, from 0, so the conclusion's index
                // equals the number of premises.
                ASSERT_EQ(tabla.valor(f, tabla.columna_de_sentencia(premisas)),
                          a.conclusion->valor(v))
                    << "fila " << f;
            }
            for (int c = 0; c < tabla.columnas(); ++c) {
                if (tabla.columna(c).clase == clase_columna::subexpresion) {
                    ASSERT_EQ(tabla.valor(f, c), directos[static_cast<std::size_t>(c)].valor(v))
                        << tabla.cabecera(c) << ", fila " << f;
                }
            }
            if (decide_segun_arboles(a, v))
                esperadas.push_back(f);
            ASSERT_EQ(tabla.decide(f), decide_segun_arboles(a, v)) << "fila " << f;
        }
        ASSERT_EQ(tabla.filas_que_deciden(), esperadas);
        clases[t.veredicto.clase]++;

        const resultado_abreviada r = tabla_abreviada(rev, s, {});
        ASSERT_TRUE(r.veredicto.decidido()) << r.veredicto.lineas[1];
        ASSERT_EQ(r.veredicto.clase, t.veredicto.clase);
        ASSERT_TRUE(comprobar_ramas(r));
        // An open branch is a concrete counterexample, or a model when there is no conclusion, so
        // the full table must decide on that very row.
        if (r.estado == estado_abreviada::abierta) {
            ASSERT_TRUE(tabla.decide(r.fila_en_la_tabla)) << r.fila_en_la_tabla;
        }
        ramas_varias += r.ramas.size() > 1;
    }
    // Every kind of verdict came up, and so did branching.
    for (clase_veredicto c :
         {clase_veredicto::valido, clase_veredicto::premisas_inconsistentes,
          clase_veredicto::no_valido, clase_veredicto::consistente, clase_veredicto::inconsistente})
        EXPECT_GT(clases[c], 5) << static_cast<int>(c);
    // Without this floor, the replay could pass on single-branch searches alone and leave choices
    // untested.
    EXPECT_GT(ramas_varias, 100);
}
