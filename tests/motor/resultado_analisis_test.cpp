// SPDX-License-Identifier: GPL-3.0-or-later
// The road of a typed sentence as one call: each outcome with its messages and what the record
// holds afterwards, for the analysis and for the syntax check alone.
#include "engine/logica/lectura_formula.h"
#include "engine/logica/resultado_analisis.h"
#include "tests/motor/simbolos_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string diecisiete = "a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q";
// 27 operators over 3 variables: a table of the first 26 sub-expressions only.
const std::string veintisiete = "a.b.c.a.b.c.a.b.c.a.b.c.a.b.c.a.b.c.a.b.c.a.b.c.a.b.c.a";

struct caso {
    std::string texto;
    desenlace analisis;
    desenlace revision;
    std::vector<std::string> mensajes; // of both, where they are errors
};

} // namespace

TEST(resultado_analisis, cada_desenlace_con_sus_mensajes) {
    const caso casos[] = {
        {"(a>b).a>b", desenlace::analizada, desenlace::correcta, {}},
        {"a", desenlace::analizada, desenlace::correcta, {}},
        {veintisiete, desenlace::demasiadas_combinaciones, desenlace::correcta, {}},
        {diecisiete, desenlace::demasiadas_variables, desenlace::correcta, {}},
        {"",
         desenlace::errores_de_simbolos,
         desenlace::errores_de_simbolos,
         {"Error de sintaxis, pueden faltar variables"}},
        {"b)>(a", desenlace::irreducible, desenlace::irreducible, {mensaje_irreducible}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const resultado_analisis a = analizar_texto(c.texto, simbolos_internos(), false);
        EXPECT_EQ(a.final, c.analisis);
        const resultado_analisis r = revisar_texto(c.texto, simbolos_internos());
        EXPECT_EQ(r.final, c.revision);
        EXPECT_EQ(a.mensajes, a.con_errores() ? c.mensajes : std::vector<std::string>());
        EXPECT_EQ(r.mensajes, r.con_errores() ? c.mensajes : std::vector<std::string>());
        EXPECT_EQ(a.registro.texto, c.texto);
        EXPECT_EQ(a.tiene_tabla(), a.registro.analizada);
        EXPECT_FALSE(r.registro.analizada);
    }
}

// Students space their sentences out: every road reads the text without its blanks, and only
// them. A tab is no blank, so it stays and is reported like any other stray character.
TEST(resultado_analisis, los_blancos_se_quitan_en_la_puerta_y_nada_mas) {
    const struct {
        std::string tecleado, leido;
    } casos[] = {
        {" ( a > b ) . a ", "(a>b).a"},
        {"a \t. b", "a\t.b"},
        {"   ", ""},
        {" b ) > ( a", "b)>(a"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        const resultado_analisis a = analizar_texto(c.tecleado, simbolos_internos(), false);
        const resultado_analisis sin = analizar_texto(c.leido, simbolos_internos(), false);
        EXPECT_EQ(a.registro.texto, c.leido);
        EXPECT_EQ(a.final, sin.final);
        EXPECT_EQ(a.mensajes, sin.mensajes);
        const resultado_analisis r = revisar_texto(c.tecleado, simbolos_internos());
        EXPECT_EQ(r.registro.texto, c.leido);
        EXPECT_EQ(r.final, revisar_texto(c.leido, simbolos_internos()).final);
        const lectura_formula l = leer_formula(c.tecleado, simbolos_internos());
        const lectura_formula l_sin = leer_formula(c.leido, simbolos_internos());
        EXPECT_EQ(l.final, l_sin.final);
        EXPECT_EQ(l.mensajes, l_sin.mensajes);
        EXPECT_EQ(l.arbol, l_sin.arbol);
    }
    EXPECT_EQ(analizar_texto("a \t. b", simbolos_internos(), false).final,
              desenlace::errores_de_simbolos);
    EXPECT_TRUE(leer_formula(" - a ", simbolos_internos()).correcta());
}

TEST(resultado_analisis, los_errores_de_cada_fase_son_los_del_registro) {
    // Phase 1 sees the typed text; phase 2 the translated one. The messages are exactly those
    // the steps append, in order.
    for (const std::string t : {"a..b", "a$b", "(a", "ab", "a.-", "-(a)b", "a.b)"}) {
        SCOPED_TRACE(t);
        sentencia s(t);
        std::vector<std::string> esperados;
        desenlace esperado = desenlace::errores_de_simbolos;
        if (!s.comprobar_simbolos(t, esperados, simbolos_internos())) {
            s.traducir(simbolos_internos());
            EXPECT_FALSE(s.comprobar_sintaxis(esperados));
            esperado = desenlace::errores_de_sintaxis;
        }
        const resultado_analisis r = analizar_texto(t, simbolos_internos(), false);
        EXPECT_EQ(r.final, esperado);
        EXPECT_EQ(r.mensajes, esperados);
        EXPECT_FALSE(r.tiene_tabla());
        EXPECT_EQ(r.aviso_incompleto(), std::string());
    }
}

TEST(resultado_analisis, la_tabla_lleva_la_opcion_y_los_simbolos_del_usuario) {
    const resultado_analisis r =
        analizar_texto("p->q&~p", simbolos_con({{0, "&"}, {5, "->"}, {7, "~"}}), true);
    ASSERT_EQ(r.final, desenlace::analizada);
    EXPECT_TRUE(r.registro.tabla.ceros_y_unos());
    EXPECT_EQ(r.registro.forma_interna, "p>q.-p");
    EXPECT_EQ(r.registro.a_simbolos_usuario("p>q.-p"), "p->q&~p");
    EXPECT_EQ(r.registro.clasificar(), "contingencia");
}

TEST(resultado_analisis, los_avisos_de_analisis_incompleto) {
    EXPECT_STREQ(analizar_texto(diecisiete, simbolos_internos(), false).aviso_incompleto(),
                 "ANALISIS NO COMPLETADO, DEMASIADAS VARIABLES DISTINTAS!!");
    EXPECT_STREQ(analizar_texto(veintisiete, simbolos_internos(), false).aviso_incompleto(),
                 "ANALISIS NO COMPLETADO, DEMASIADAS COMBINACIONES!!");
}
