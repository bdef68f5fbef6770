// SPDX-License-Identifier: GPL-3.0-or-later
// Forms written in the user's symbols and typed back into the analyser.
#include "engine/formas/comprobacion_formas.h"
#include "engine/formas/escritura_formas.h"
#include "engine/logica/resultado_analisis.h"
#include "tests/motor/analisis_prueba.h"
#include "tests/motor/simbolos_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

funcion_booleana de_sentencia(const std::string& interna) {
    return *funcion_de_sentencia(analizar_interna(interna));
}

// Symbol sets a user may choose in the selector, several characters long and overlapping
// included.
const simbolos_usuario flechas = {"/\\", "#", "\\/", "?", "@", "->", "=", "~"};
const simbolos_usuario dobles = {"&", "!&", "&&", "!|", "^", "=>", "==", "!"};
const simbolos_usuario cambiados = simbolos_con({{0, "|"}, {2, "."}});
const simbolos_usuario negador_en_la_conjuncion = {"--", "#", "|", "?", "@", "->", "%", "-"};

} // namespace

TEST(escribir_forma, textos_en_varios_simbolos) {
    struct caso {
        const char* interna;
        bool conjuntiva;
        const simbolos_usuario* simbolos;
        const char* texto;
    };
    const simbolos_usuario internos = simbolos_internos();
    for (const caso& c : {
             caso{"a>b", false, &internos, "b|-a"},
             caso{"a>b", true, &internos, "-a|b"}, // one clause: no parentheses
             caso{"a.b|b.c|a.c", false, &internos, "a.b|a.c|b.c"},
             caso{"a.b|b.c|a.c", true, &internos, "(b|c).(a|c).(a|b)"},
             caso{"a.(b|-c)", true, &internos, "(b|-c).a"}, // a one-literal clause stays bare
             caso{"a.b|b.c|a.c", true, &flechas, "(b\\/c)/\\(a\\/c)/\\(a\\/b)"},
             caso{"a@b", false, &flechas, "a/\\~b\\/~a/\\b"},
             caso{"a@b", true, &dobles, "(!a&&!b)&(a&&b)"},
             caso{"a@b", false, &dobles, "a&!b&&!a&b"},
             caso{"a@b", false, &cambiados, "a|-b.-a|b"},
             caso{"a.-b|c", false, &negador_en_la_conjuncion, "c|a---b"},
         }) {
        SCOPED_TRACE(c.texto);
        const funcion_booleana f = de_sentencia(c.interna);
        const forma_normal forma =
            c.conjuntiva ? forma_minima_conjuntiva(f) : forma_minima_disyuntiva(f);
        const forma_escrita e = escribir_forma(forma, *c.simbolos);
        ASSERT_EQ(e.estado, estado_escritura::escrita);
        EXPECT_EQ(e.texto, c.texto);
        const comprobacion_forma k = comprobar_forma(e.texto, *c.simbolos, f);
        EXPECT_TRUE(k.equivalente);
        EXPECT_EQ(k.via, via_comprobacion::analizador);
        EXPECT_EQ(k.operaciones, e.operaciones);
    }
}

// The analyser names one sub-expression per binary operator and per negated letter, 26 at most.
// A form of 26 operations analyses whole; one more negation and the analysis stops short, so
// the check evaluates the text directly and says the form is too long for the analyser.
TEST(comprobar_forma, veintiseis_operaciones_y_una_mas) {
    forma_normal forma;
    forma.variables = {'a', 'b', 'c', 'd', 'e'};
    // Nine different terms of three variables: 27 literals, 26 operators.
    for (std::uint32_t t :
         {0b00111u, 0b01011u, 0b10011u, 0b01101u, 0b10101u, 0b11001u, 0b01110u, 0b10110u, 0b11010u})
        forma.terminos.push_back({t, t});
    for (bool con_negacion : {false, true}) {
        SCOPED_TRACE(con_negacion);
        if (con_negacion)
            forma.terminos.back().afirmadas &= ~0b10u;
        const funcion_booleana f = funcion_de_forma(forma);
        const forma_escrita e = escribir_forma(forma, simbolos_internos());
        EXPECT_EQ(e.operaciones, con_negacion ? 27 : 26);
        EXPECT_EQ(e.demasiado_larga(), con_negacion);
        const comprobacion_forma k = comprobar_forma(e.texto, simbolos_internos(), f);
        EXPECT_TRUE(k.equivalente);
        EXPECT_EQ(k.demasiado_larga, con_negacion);
        EXPECT_EQ(k.via, con_negacion ? via_comprobacion::evaluacion_directa
                                      : via_comprobacion::analizador);
        EXPECT_EQ(analizar_texto(e.texto, simbolos_internos(), false).final,
                  con_negacion ? desenlace::demasiadas_combinaciones : desenlace::analizada);
    }
}

// A wrong text is found wrong by either check, and a text that fails the syntax checks by
// neither, with the messages kept.
TEST(comprobar_forma, lo_que_no_coincide) {
    const funcion_booleana f = de_sentencia("a.b|c");
    // a.-b.-c is true where a.b|c is false.
    const std::string largo = "a.b|c|a.b.c|a.-b.c|-a.b.c|-a.-b.c|a.b.-c|a.-b.-c";
    struct caso {
        std::string texto;
        via_comprobacion via;
        bool errores;
    };
    for (const caso& c : {
             caso{"a.b|-c", via_comprobacion::analizador, false},
             caso{"a.b", via_comprobacion::analizador, false},   // fewer variables, same letters
             caso{"a.b|d", via_comprobacion::analizador, false}, // a letter f does not have
             caso{largo + "|" + largo, via_comprobacion::evaluacion_directa, false},
             caso{"a.b|", via_comprobacion::ninguna, true},
             caso{"a..b|c", via_comprobacion::ninguna, true},
             caso{"b)|(a", via_comprobacion::ninguna, false}, // passes the checks, irreducible
         }) {
        SCOPED_TRACE(c.texto);
        const comprobacion_forma k = comprobar_forma(c.texto, simbolos_internos(), f);
        EXPECT_FALSE(k.equivalente);
        EXPECT_EQ(k.via, c.via);
        EXPECT_EQ(!k.errores.empty(), c.errores);
    }
    // The same function with its variables in another order, or fewer of them, is equivalent.
    EXPECT_TRUE(comprobar_forma("c|b.a", simbolos_internos(), f).equivalente);
    EXPECT_TRUE(comprobar_forma("b|-b", simbolos_internos(), de_sentencia("a|-a|b")).equivalente);
}

TEST(escribir_forma, sin_forma_o_sin_simbolos) {
    const forma_normal tautologia = forma_minima_disyuntiva(de_sentencia("a|-a"));
    EXPECT_EQ(escribir_forma(tautologia, simbolos_internos()).estado, estado_escritura::sin_forma);
    EXPECT_EQ(escribir_forma(tautologia, simbolos_internos()).texto, "");
    const forma_normal forma = forma_minima_disyuntiva(de_sentencia("a@b"));
    for (const simbolos_usuario& s :
         {simbolos_con({{0, ""}}), simbolos_con({{2, ""}}), simbolos_con({{7, ""}}),
          simbolos_con({{7, "~~"}}), simbolos_usuario{}}) {
        const forma_escrita e = escribir_forma(forma, s);
        EXPECT_EQ(e.estado, estado_escritura::simbolos_incompletos);
        EXPECT_EQ(e.texto, "");
    }
    // The other slots do not matter.
    EXPECT_EQ(escribir_forma(forma, {".", "", "|", "", "", "", "", "-"}).estado,
              estado_escritura::escrita);
}

// With a conjunction "&" and a disjunction "&-" beside the negator "-", the form c|a.b written
// "c&-a&b" reads as c.-a.b: the disjunction followed by a letter looks like a conjunction
// followed by a negated letter, and no parentheses would tell them apart.
// The check is what tells the window that these symbols cannot carry the form.
TEST(comprobar_forma, simbolos_que_no_pueden_escribir_la_forma) {
    const simbolos_usuario ambiguos = {"&", "#", "&-", "?", "@", ">", "%", "-"};
    const funcion_booleana f = de_sentencia("a.b|c");
    const forma_escrita e = escribir_forma(forma_minima_disyuntiva(f), ambiguos);
    ASSERT_EQ(e.estado, estado_escritura::escrita);
    EXPECT_EQ(e.texto, "c&-a&b");
    EXPECT_FALSE(comprobar_forma(e.texto, ambiguos, f).equivalente);
}
