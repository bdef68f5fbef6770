// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's direct evaluator against the analyser's own tables, where the analyser reaches
// the whole sentence, and against the generated sentences' meaning beyond 26 operations.
#include "engine/formas/funcion_booleana.h"
#include "engine/logica/evaluacion_directa.h"
#include "tests/motor/analisis_prueba.h"
#include "tests/motor/generador_sentencias.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool bit(const std::vector<std::uint64_t>& columna, int fila) {
    const unsigned i = static_cast<unsigned>(fila - 1);
    return (columna[i >> 6] >> (i & 63)) & 1u;
}

} // namespace

TEST(evaluacion_directa, coincide_con_el_analizador_y_con_el_significado) {
    generador_sentencias g(20240611);
    int por_analizador = 0, mas_alla = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        const auto arbol = g.arbol(2 + caso % 7, 1 + caso % 10);
        const std::string t = g.escribir_minimo(*arbol);
        SCOPED_TRACE(t);
        const sentencia s = analizar_interna(t);
        ASSERT_TRUE(s.analizada);
        const std::vector<char> variables(s.variables.begin(),
                                          s.variables.begin() + s.num_variables);
        const auto columna = evaluar_interna(s.forma_interna, variables);
        ASSERT_TRUE(columna.has_value());
        for (int f = 1; f <= s.tabla.filas(); ++f) {
            if (!s.desbordada) {
                ASSERT_EQ(bit(*columna, f), s.tabla.valor(f, s.tabla.columnas() - 1)) << f;
            }
            ASSERT_EQ(bit(*columna, f), arbol->valor(valores_de_fila(variables, f))) << f;
        }
        // Bits past the last row stay clear.
        if (s.tabla.filas() < 64) {
            EXPECT_EQ((*columna)[0] >> s.tabla.filas(), 0u);
        }
        ++(s.desbordada ? mas_alla : por_analizador);
    }
    EXPECT_GT(por_analizador, 1000);
    EXPECT_GT(mas_alla, 300);
}

TEST(evaluacion_directa, rechaza_lo_que_no_es_una_sentencia) {
    const std::vector<char> ab = {'a', 'b'};
    for (const char* t : {"b)>(a", "a)?(b", "", "a.", "(a", "a)", "ab", "-", "a(b)", "()", "a..b",
                          ".a", "(a.b", "a.b)", "a&b", "A.b"})
        EXPECT_FALSE(evaluar_interna(t, ab).has_value()) << t;
    EXPECT_FALSE(evaluar_interna("a.c", ab).has_value()) << "c is not among the variables";
    EXPECT_FALSE(evaluar_interna("a", std::vector<char>(17, 'a')).has_value());
    EXPECT_TRUE(evaluar_interna("--((a)).(b|-a)", ab).has_value());
}

// A variable the text does not use still has its column: the value just does not depend on it.
TEST(evaluacion_directa, columnas_de_variables_no_usadas) {
    const auto columna = evaluar_interna("b", {'a', 'b', 'c'});
    ASSERT_TRUE(columna.has_value());
    // Rows 1 to 8: b is true in rows 1, 2, 5 and 6.
    EXPECT_EQ((*columna)[0], 0b00110011u);
}

TEST(funcion_booleana, filas_y_minterminos) {
    const sentencia s = analizar_interna("(a>b).-c|d@a");
    const auto f = funcion_de_sentencia(s);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->variables(), (std::vector<char>{'a', 'b', 'c', 'd'}));
    for (std::uint32_t fila = 1; fila <= 16; ++fila) {
        const std::uint32_t m = f->minterm_de(fila);
        EXPECT_EQ(f->fila_de(m), fila);
        EXPECT_EQ(f->valor(m), s.tabla.valor(static_cast<int>(fila), s.tabla.columnas() - 1));
        // Bit c of the minterm is the value of variable c on that row.
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(((m >> c) & 1u) != 0, s.tabla.valor(static_cast<int>(fila), c));
    }
    EXPECT_EQ(f->minterm_de(1), 15u); // row 1: all true
    EXPECT_EQ(f->minterm_de(16), 0u);
    const std::vector<std::uint64_t> columna = f->columna();
    EXPECT_EQ(columna[0], s.tabla.bits(s.tabla.columnas() - 1)[0]);
    EXPECT_EQ(funcion_booleana(f->variables(), columna.data()), *f);
}

TEST(funcion_booleana, dependencias_y_negacion) {
    struct caso {
        const char* interna;
        std::uint32_t dependencias;
    };
    for (const caso& c :
         {caso{"a.(b|-b)|c", 0b101}, caso{"a@a@b", 0b010}, caso{"a|-a", 0},
          caso{"(a.b.c.d.e.f.g)%(h@(a>a))", 0b11111111}, caso{"a.b.c.d.e.f.g.h.-h", 0}}) {
        SCOPED_TRACE(c.interna);
        const auto f = funcion_de_sentencia(analizar_interna(c.interna));
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->dependencias(), c.dependencias);
        const funcion_booleana no = f->negada();
        EXPECT_EQ(no.unos(), f->combinaciones() - f->unos());
        EXPECT_EQ(no.negada(), *f);
    }
}

// Past 26 operations the table stops short; the function comes from the whole sentence.
TEST(funcion_booleana, de_una_sentencia_desbordada) {
    // 27 operations.
    const std::string t = "(a.-b|c.d)@(-a.b|-c.-d)@(a%c)@(b?-d)@(a#-c)@(-b>d)@(a.b.c|-d)";
    const sentencia s = analizar_interna(t);
    ASSERT_TRUE(s.desbordada);
    const auto f = funcion_de_sentencia(s);
    ASSERT_TRUE(f.has_value());
    const auto directa = evaluar_interna(t, f->variables());
    EXPECT_EQ(funcion_booleana(f->variables(), directa->data()), *f);
    EXPECT_FALSE(funcion_de_sentencia(sentencia(t)).has_value()) << "no table, no function";
}
