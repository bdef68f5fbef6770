// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of two typed sentences: both verdicts against the meaning of the two
// sentences on generated pairs, and what each refusal writes.
#include "engine/logica/comparacion.h"
#include "tests/motor/generador_sentencias.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// A student's usual symbols: several of them several characters long, some holding internal
// operator characters ("-", ">", "|"), so a translation that forgets either shows.
const simbolos_usuario simbolos = {"&", "!&", "|", "!|", "^", "->", "<->", "~"};

std::string clase(const nodo_sentencia& n) {
    bool alguna_v = false, alguna_f = false;
    for (unsigned fila = 0; fila < 8; ++fila)
        (n.valor(fila) ? alguna_v : alguna_f) = true;
    return alguna_v && alguna_f ? "contingencia" : alguna_v ? "tautologia" : "contradiccion";
}

struct par_generado {
    std::unique_ptr<nodo_sentencia> a, b;
    sentencia_escrita ta, tb;
};

// How long the generated pairs are: short ones keep their biconditional within the table's 26
// sub-expressions; in long ones each sentence or their biconditional goes past them, and the
// verdict must still be the whole sentences'.
struct longitud_de_pares {
    bool largos;
    int profundidad;                  // of the first sentence's tree
    int min_a, max_a, max_operadores; // operations of the first sentence, and of both
};
const longitud_de_pares cortos = {false, 3, 0, 11, 25};
const longitud_de_pares largos = {true, 7, 14, 40, 60};

// Second sentences are often the first one rewritten, or its negation rewritten, so that both
// verdicts come up often enough.
par_generado generar_par(generador_sentencias& g, const longitud_de_pares& l) {
    par_generado p;
    const int variables = 2 + static_cast<int>(g.tirada(2));
    do
        p.a = g.arbol(l.profundidad, variables, 3, 2);
    while (p.a->operadores() < l.min_a || p.a->operadores() > l.max_a);
    do {
        switch (g.tirada(3)) {
        case 0:
            p.b = g.reescribir(*p.a);
            break;
        case 1:
            p.b = generador_sentencias::negar(g.reescribir(*p.a));
            break;
        default:
            p.b = g.arbol(l.profundidad, variables, 3, 2);
        }
    } while (p.a->operadores() + p.b->operadores() > l.max_operadores);
    p.ta = g.escribir_completo(*p.a, simbolos);
    p.tb = g.escribir_completo(*p.b, simbolos);
    return p;
}

} // namespace

TEST(comparar_textos, el_veredicto_coincide_con_la_evaluacion_directa) {
    for (const longitud_de_pares& longitud : {cortos, largos})
        for (const auto prueba :
             {prueba_de_comparacion::equivalencia, prueba_de_comparacion::negacion}) {
            SCOPED_TRACE(longitud.largos ? "largos" : "cortos");
            const bool es_equivalencia = prueba == prueba_de_comparacion::equivalencia;
            generador_sentencias g(20240611u);
            // Pairs whose biconditional, or one of whose sentences, has more than 26 operations.
            int con_veredicto = 0, sin_veredicto = 0, bicondicional_largo = 0, sentencia_larga = 0;
            for (int k = 0; k < 1000; ++k) {
                const par_generado p = generar_par(g, longitud);
                bicondicional_largo += p.a->operadores() + p.b->operadores() + 1 > 26;
                sentencia_larga += std::max(p.a->operadores(), p.b->operadores()) > 26;
                SCOPED_TRACE(p.ta.tecleada + "  |  " + p.tb.tecleada);

                std::set<char> va, vb;
                p.a->variables(va);
                p.b->variables(vb);
                std::vector<std::string> esperadas;
                if (va != vb) {
                    esperadas = {"Utilice las mismas variables en ambas proposiciones"};
                } else {
                    bool iguales = true, opuestas = true;
                    for (unsigned fila = 0; fila < 8; ++fila) {
                        const bool x = p.a->valor(fila), y = p.b->valor(fila);
                        iguales = iguales && x == y;
                        opuestas = opuestas && x != y;
                    }
                    const std::string ca = clase(*p.a), cb = clase(*p.b);
                    if (es_equivalencia && iguales)
                        esperadas = {"Son logicamente Equivalentes", "ambos son " + ca};
                    else if (!es_equivalencia && opuestas)
                        esperadas = {"Valor logico inverso",
                                     "la primera es " + ca + " y la segunda " + cb};
                    else
                        esperadas = {"Distinto valor logico", p.ta.trabajo + " -->> " + ca,
                                     p.tb.trabajo + " -->> " + cb};
                    ++(esperadas.size() == 2 ? con_veredicto : sin_veredicto);
                }
                const resultado_comparacion r =
                    comparar_textos(p.ta.tecleada, p.tb.tecleada, simbolos, prueba);
                EXPECT_EQ(r.lineas, esperadas);
                EXPECT_EQ(r.con_veredicto, va == vb);
            }
            // The generated pairs must reach both outcomes often, or the check proves little.
            EXPECT_GT(con_veredicto, 100);
            EXPECT_GT(sin_veredicto, 100);
            if (longitud.largos) {
                EXPECT_GT(bicondicional_largo, 800);
                EXPECT_GT(sentencia_larga, 100);
            } else {
                EXPECT_EQ(bicondicional_largo, 0);
            }
        }
}

TEST(comparar_textos, cada_rechazo_dice_por_que) {
    const std::string trece = "a&b&c&d&e&f&g&h&i&j&k&l&m";
    const std::string catorce = trece + "&n";
    const std::string diecisiete = "a&b&c&d&e&f&g&h&i&j&k&l&m&n&o&p&q";
    const struct {
        std::string t1, t2;
        std::vector<std::string> lineas;
    } casos[] = {
        // Sentence 2 is looked at in a phase only once sentence 1 passed it.
        {"", "a", {"Informe de errores", "Error de sintaxis, pueden faltar variables"}},
        {"a", "a$b", {"Informe de errores", "Simbolo no valido{ $ }"}},
        // Both sentences pass phase 1 before either is looked at in phase 2.
        {"ab", "a$b", {"Informe de errores", "Simbolo no valido{ $ }"}},
        {"ab", "a", {"Informe de errores de sintaxis", "variables seguidass { 'ab' }"}},
        // What the symbol check quotes is what the student typed, even characters that are
        // the engine's own internal operators; what the syntax check quotes is translated back.
        {"a..b", "a", {"Informe de errores", "Simbolo no valido{ . }", "Simbolo no valido{ . }"}},
        {"a",
         "a%b",
         {"Informe de errores", "Operador desconocido o incompleto", "Simbolo no valido{ % }"}},
        {"a~b",
         "a",
         {"Informe de errores de sintaxis", "operador unario fuera de rangoo { 'a~' }"}},
        // Parentheses that balance in number but not in order are a syntax error too, reported
        // after the other syntax errors of both sentences.
        {"b)->(a",
         "a",
         {"Informe de errores de sintaxis",
          "No se puede descomponer la sentencia, revise el orden de los parentesis"}},
        {"b)->(a",
         "a~b",
         {"Informe de errores de sintaxis", "operador unario fuera de rangoo { 'a~' }"}},
        {diecisiete, diecisiete, {"ANALISIS NO COMPLETADO, DEMASIADAS VARIABLES DISTINTAS!!"}},
        {"a", "b", {"Utilice las mismas variables en ambas proposiciones"}},
        {trece, trece, {"Son logicamente Equivalentes", "ambos son contingencia"}},
        // Past 26 operations the tables stop short, not the verdict: here the biconditional
        // of the pair has 27.
        {catorce, catorce, {"Son logicamente Equivalentes", "ambos son contingencia"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.t1 + "  |  " + c.t2);
        const resultado_comparacion r =
            comparar_textos(c.t1, c.t2, simbolos, prueba_de_comparacion::equivalencia);
        EXPECT_EQ(r.lineas, c.lineas);
    }
}
