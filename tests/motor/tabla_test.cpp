// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/sentencia.h"
#include "tests/motor/analisis_prueba.h"

#include <gtest/gtest.h>

#include <string>

// Checks the truth table that a sentence in internal notation produces: its layout, values,
// classification, size limit and packed bits. Row 0 holds the headings and truth values start at
// row 1, while the columns run from the variables through the sub-expressions to the whole
// sentence. Tests that need just a finished result read the record returned by analizar_interna.
// Those about refusal and reuse drive a sentencia themselves, calling traducir before analizar.
TEST(tabla, una_variable) {
    const sentencia s = analizar_interna("a");
    EXPECT_TRUE(s.analizada);
    EXPECT_EQ(s.num_columnas, 1);
    EXPECT_EQ(s.num_combinaciones, 2);
    EXPECT_EQ(s.tabla.celda(0, 0), "a");
    EXPECT_EQ(ultima_columna(s), "VF");
    EXPECT_EQ(s.clasificar(), "contingencia");
}

// The seven operators over the four rows (V,V), (V,F), (F,V), (F,F).
TEST(tabla, operadores) {
    // The last case pins how far the negator reaches: "-a|b" read as (-a)|b gives VFVV, the same
    // as "a>b", whereas -(a|b) would give FFFV.
    const std::pair<const char*, const char*> casos[] = {
        {"a.b", "VFFF"}, {"a#b", "FFFV"}, {"a|b", "VVVF"}, {"a?b", "FVVV"},
        {"a@b", "FVVF"}, {"a>b", "VFVV"}, {"a%b", "VFFV"}, {"-a|b", "VFVV"},
    };
    for (const auto& [interna, valores] : casos) {
        SCOPED_TRACE(interna);
        const sentencia s = analizar_interna(interna);
        EXPECT_EQ(ultima_columna(s), valores);
    }
}

TEST(tabla, filas_y_columnas) {
    const sentencia s = analizar_interna("c.a>-b");
    // Variables in order of appearance, then the sub-expressions.
    const char* cabecera[] = {"c", "a", "b", "A", "B", "C"};
    // These sizes are asserted because the loops below index by them: three variables give 2^3 = 8
    // rows, and three variables plus three sub-expressions give 6 columns.
    ASSERT_EQ(s.num_columnas, 6);
    ASSERT_EQ(s.num_combinaciones, 8);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(s.tabla.celda(0, c), cabecera[c]);
    // Letters follow the order of reduction, not of reading: the negation comes last in the text
    // but is reduced first and becomes A.
    EXPECT_EQ(volcado(s), "A=-b B=c.a C=B>A");
    // The first variable halves, the last alternates.
    const char* filas[] = {"VVVFVF", "VVFVVV", "VFVFFV", "VFFVFV",
                           "FVVFFV", "FVFVFV", "FFVFFV", "FFFVFV"};
    for (int f = 1; f <= 8; ++f) {
        std::string fila;
        for (int c = 0; c < 6; ++c)
            fila += s.tabla.celda(f, c);
        EXPECT_EQ(fila, filas[f - 1]) << "fila " << f;
    }
}

TEST(tabla, clasificacion) {
    const sentencia t = analizar_interna("a|-a");
    EXPECT_EQ(volcado(t), "A=-a B=a|A");
    EXPECT_EQ(ultima_columna(t), "VV");
    EXPECT_EQ(t.clasificar(), "tautologia");
    EXPECT_EQ(analizar_interna("a.-a").clasificar(), "contradiccion");
    // This holds only if the conjunction is grouped before the last conditional. Grouped as
    // (a>b).((b>c)>(a>c)), the row a=V, b=F would be false.
    EXPECT_EQ(analizar_interna("(a>b).(b>c)>(a>c)").clasificar(), "tautologia");
    EXPECT_EQ(analizar_interna("a@b%-(a@b)").clasificar(), "contradiccion");
    // Only the very last row differs: the scan must reach the last word.
    EXPECT_EQ(analizar_interna("a|b|c|d|e|f|g|h|i").clasificar(), "contingencia");
    // The opposite extreme: of the 2^9 = 512 rows only the first is true, so the single V sits in
    // the first of eight 64-bit words.
    EXPECT_EQ(analizar_interna("a.b.c.d.e.f.g.h.i").clasificar(), "contingencia");
}

// The option changes the characters of the value cells; headings keep their letters and the
// classification keeps its words.
TEST(tabla, ceros_y_unos) {
    const sentencia s = analizar_interna("a.-a", true);
    EXPECT_TRUE(s.tabla.ceros_y_unos());
    EXPECT_EQ(ultima_columna(s), "00");
    EXPECT_EQ(s.tabla.celda(1, 0), "1");
    EXPECT_EQ(s.tabla.celda(2, 0), "0");
    EXPECT_EQ(s.tabla.celda(0, 0), "a");
    EXPECT_EQ(s.tabla.caracter(1, 0), '1');
    EXPECT_EQ(s.clasificar(), "contradiccion");
    EXPECT_EQ(analizar_interna("a|-a", true).clasificar(), "tautologia");
    const sentencia sin_opcion = analizar_interna("a.-a", false);
    EXPECT_FALSE(sin_opcion.tabla.ceros_y_unos());
    EXPECT_EQ(ultima_columna(sin_opcion), "FF");
}

namespace {

// n distinct variables joined by disjunctions: a|b|c|...
std::string disyuncion_de(int n) {
    // n must stay within 26 to yield letters; 3 gives "a|b|c".
    std::string t;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            t += '|';
        t += static_cast<char>('a' + i);
    }
    return t;
}

} // namespace

TEST(tabla, dieciseis_variables) {
    const sentencia s = analizar_interna(disyuncion_de(16));
    ASSERT_TRUE(s.analizada);
    EXPECT_EQ(s.num_combinaciones, 65536);
    // 16 variables plus 15 disjunctions make 31 columns, so the whole sentence is column 30. It is
    // false just in row 65536, where all the variables are false. Column 0 changes value after row
    // 32768, half of 65536, and column 15 alternates from row to row.
    EXPECT_EQ(s.num_columnas, 31);
    EXPECT_EQ(s.tabla.celda(1, 30), "V");
    EXPECT_EQ(s.tabla.celda(65535, 30), "V");
    EXPECT_EQ(s.tabla.celda(65536, 30), "F");
    EXPECT_EQ(s.tabla.celda(32768, 0), "V");
    EXPECT_EQ(s.tabla.celda(32769, 0), "F");
    EXPECT_EQ(s.tabla.celda(65536, 15), "F");
    EXPECT_EQ(s.tabla.celda(65535, 15), "V");
    EXPECT_EQ(s.clasificar(), "contingencia");
}

TEST(tabla, diecisiete_variables) {
    sentencia s(disyuncion_de(17));
    s.traducir(simbolos_internos());
    s.analizada = true; // left from an earlier sentence: the refusal does not touch it
    // Sixteen variables are accepted and seventeen refused. The variables have been counted by
    // then, but no sub-expression or table exists, and irreducible stays false, so a caller can
    // tell this refusal from an irreducible sentence.
    EXPECT_FALSE(s.analizar(false));
    EXPECT_FALSE(s.irreducible);
    EXPECT_TRUE(s.analizada);
    EXPECT_TRUE(s.tabla.vacia());
    EXPECT_EQ(s.num_variables, 17);
    EXPECT_EQ(s.num_subexpresiones, 0);
    EXPECT_EQ(s.tiempo_de_calculo, 0);
}

TEST(tabla, lectura_fuera_de_la_tabla) {
    const sentencia s = analizar_interna("a>b");
    // "a>b" has columns 0 to 2 and rows 0 to 4, so column 3 and row 5 are the first ones outside.
    EXPECT_EQ(s.tabla.celda(0, 3), "");
    EXPECT_EQ(s.tabla.celda(0, 54), "");
    EXPECT_EQ(s.tabla.celda(5, 0), "");
    EXPECT_EQ(s.tabla.celda(-1, 0), "");
    EXPECT_EQ(s.tabla.celda(1, -1), "");
    EXPECT_EQ(s.tabla.caracter(1, 3), '\0');
    // Row 0 has headings but no truth values, so valor answers false there.
    EXPECT_FALSE(s.tabla.valor(0, 0));
    EXPECT_EQ(s.tabla.bits(3), nullptr);
    EXPECT_EQ(sentencia().clasificar(), "contingencia");
}

// The packed bits read the same as the cells, and past the last row they are zero.
TEST(tabla, bits_por_columna) {
    const sentencia s = analizar_interna("a>b");
    ASSERT_EQ(s.tabla.palabras_por_columna(), 1);
    // Row 1 is the lowest bit, so a column reads right to left: a>b is V, F, V, V, which sets bits
    // 0, 2 and 3 and gives 1101.
    EXPECT_EQ(*s.tabla.bits(0), 0b0011u);
    EXPECT_EQ(*s.tabla.bits(1), 0b0101u);
    EXPECT_EQ(*s.tabla.bits(2), 0b1101u);
    const sentencia g = analizar_interna(disyuncion_de(7));
    // Seven variables give 128 rows, which fill two 64-bit words exactly and take the comparison
    // across a word boundary.
    ASSERT_EQ(g.tabla.palabras_por_columna(), 2);
    for (int c = 0; c < g.tabla.columnas(); ++c)
        for (int f = 1; f <= 128; ++f)
            ASSERT_EQ(g.tabla.valor(f, c), g.tabla.celda(f, c) == "V");
}

// The main window analyses every sentence in the same record.
TEST(tabla, nuevo_analisis_en_el_mismo_registro) {
    sentencia actual;
    actual.asignar(sentencia("a.b.c"));
    actual.traducir(simbolos_internos());
    // The first analysis is the larger one and uses ones and zeros, so anything left over from it
    // would show in the second as extra columns, extra rows or the wrong characters.
    ASSERT_TRUE(actual.analizar(true));
    actual.reiniciar();
    actual.asignar(sentencia("p>q"));
    EXPECT_EQ(actual.num_subexpresiones, 0);
    actual.traducir(simbolos_internos());
    ASSERT_TRUE(actual.analizar(false));
    EXPECT_EQ(volcado(actual), "A=p>q");
    EXPECT_EQ(actual.num_columnas, 3);
    EXPECT_EQ(actual.tabla.columnas(), 3);
    EXPECT_EQ(actual.tabla.filas(), 4);
    EXPECT_FALSE(actual.tabla.ceros_y_unos());
    EXPECT_EQ(ultima_columna(actual), "VFVV");
}

TEST(tabla, cuenta_de_operadores) {
    const sentencia s = analizar_interna("-(a.b)|c");
    const cuenta_operadores c = s.contar_operadores();
    EXPECT_EQ(c.operadores_binarios, 2);
    EXPECT_EQ(c.operadores_unarios, 1);
    EXPECT_EQ(c.variables_logicas, 3);
    // Each of the seven binary operators appears once, and the double negation counts as two unary
    // ones.
    const cuenta_operadores todos = analizar_interna("a.b#c|d?e@f>g%--h").contar_operadores();
    EXPECT_EQ(todos.operadores_binarios, 7);
    EXPECT_EQ(todos.operadores_unarios, 2);
    EXPECT_EQ(todos.variables_logicas, 8);
}

TEST(tabla, tiempo_de_calculo) {
    const sentencia s = analizar_interna(disyuncion_de(16));
    EXPECT_GE(s.tiempo_de_calculo, 0);
    // Elapsed time varies between runs, so only broad bounds are checked.
    EXPECT_LT(s.tiempo_de_calculo, 60000);
}
