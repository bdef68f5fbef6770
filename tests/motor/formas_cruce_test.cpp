// SPDX-License-Identifier: GPL-3.0-or-later
// Every normal form of generated sentences, written in several symbol sets and typed back into
// the analyser, has the sentence's table: checked by the analyser itself when the form fits in
// its 26 sub-expressions, and by direct evaluation of the text when it does not.
#include "engine/formas/comprobacion_formas.h"
#include "engine/formas/escritura_formas.h"
#include "tests/motor/analisis_prueba.h"
#include "tests/motor/generador_sentencias.h"

#include <gtest/gtest.h>

#include <string>

// Draws 2500 random sentences from a fixed seed and turns each into a function through the
// analyser. From that function it builds two canonical and two minimal forms, writes each as text
// and hands the text back with the function to be compared. The counters filled along the way are
// held to minimums at the end, so the test cannot pass with one of the checking routes hardly
// used.
TEST(formas_cruce, cada_forma_tiene_la_tabla_de_su_sentencia) {
    // Entries follow the operator slots, conjunction first and negation last. In the third set "&"
    // begins "&&" and "!" begins "!&"; the fourth swaps the internal signs of conjunction and
    // disjunction.
    const simbolos_usuario juegos[] = {
        simbolos_internos(),
        {"/\\", "#", "\\/", "?", "@", "->", "=", "~"},
        {"&", "!&", "&&", "!|", "^", "=>", "==", "!"},
        simbolos_con({{0, "|"}, {2, "."}}),
    };
    opciones_minimizacion opciones;
    opciones.presupuesto = std::chrono::milliseconds(300);
    generador_sentencias g(1212);
    int por_analizador = 0, por_evaluacion = 0, sin_forma = 0, demostradas = 0, minimas = 0;
    for (int caso = 0; caso < 2500; ++caso) {
        // Depth runs from 2 to 7 and letters from 1 to 10: case 13 gives depth 3 over 4 letters.
        const auto arbol = g.arbol(2 + caso % 6, 1 + caso % 10);
        const std::string t = g.escribir_minimo(*arbol);
        SCOPED_TRACE(t);
        const auto f = funcion_de_sentencia(analizar_interna(t));
        ASSERT_TRUE(f.has_value());
        const forma_normal formas[] = {forma_canonica_disyuntiva(*f), forma_canonica_conjuntiva(*f),
                                       forma_minima_disyuntiva(*f, opciones),
                                       forma_minima_conjuntiva(*f, opciones)};
        for (int i = 0; i < 4; ++i) {
            const forma_normal& forma = formas[i];
            // Case 5 writes its forms in sets 1, 2, 3 and 0.
            const simbolos_usuario& simbolos = juegos[(caso + i) % 4];
            SCOPED_TRACE("forma " + std::to_string(i) + ", simbolos " + simbolos[0]);
            const forma_escrita e = escribir_forma(forma, simbolos);
            // Only a constant function may lack a form, and then there is no text to read back.
            if (!forma.existe()) {
                EXPECT_EQ(e.estado, estado_escritura::sin_forma);
                EXPECT_TRUE(f->es_tautologia() || f->es_contradiccion());
                ++sin_forma;
                continue;
            }
            ASSERT_EQ(e.estado, estado_escritura::escrita);
            const comprobacion_forma k = comprobar_forma(e.texto, simbolos, *f);
            ASSERT_TRUE(k.equivalente) << e.texto;
            EXPECT_EQ(k.operaciones, e.operaciones);
            EXPECT_EQ(k.demasiado_larga, e.demasiado_larga());
            EXPECT_EQ(k.via, e.demasiado_larga() ? via_comprobacion::evaluacion_directa
                                                 : via_comprobacion::analizador);
            ++(k.via == via_comprobacion::analizador ? por_analizador : por_evaluacion);
        }
        // Form i - 2 is the canonical one of the same kind, whose term count bounds the minimal
        // one.
        for (int i : {2, 3}) {
            if (!formas[i].existe())
                continue;
            ++minimas;
            demostradas += formas[i].minima_demostrada;
            EXPECT_LE(formas[i].num_terminos(), formas[i - 2].num_terminos());
        }
    }
    EXPECT_GT(por_analizador, 5000);
    EXPECT_GT(por_evaluacion, 1500);
    EXPECT_GT(sin_forma, 50);
    EXPECT_GT(demostradas, minimas * 9 / 10);
}
