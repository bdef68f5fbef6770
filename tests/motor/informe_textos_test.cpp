// SPDX-License-Identifier: GPL-3.0-or-later
// The text helpers of the reports: sub-expressions written out in full, and the internal
// alphabet written back in the user's symbols.
#include "engine/logica/sentencia.h"
#include "tests/motor/analisis_prueba.h"
#include "tests/motor/simbolos_prueba.h"

#include <gtest/gtest.h>

#include <string>

TEST(expandir, reemplaza_cada_letra_por_su_expresion) {
    sentencia s;
    s.subexpresiones[0] = {"(a.b)", "A"};
    s.subexpresiones[1] = {"-A", "B"};
    s.subexpresiones[2] = {"B|A", "C"};
    s.num_subexpresiones = 3;
    s.siguiente_letra = 'D';
    EXPECT_EQ(s.expandir("B"), "-(a.b)");
    EXPECT_EQ(s.expandir("C"), "-(a.b)|(a.b)");
    // Letters past the last one used name nothing yet.
    EXPECT_EQ(s.expandir("(D>c)%A"), "(D>c)%(a.b)");
    EXPECT_EQ(s.expandir(""), "");

    // A record loaded with a new sentence has no sub-expressions, whatever its slots still hold.
    s.asignar(sentencia("a"));
    EXPECT_EQ(s.expandir("B"), "B");
}

// A letter that names itself or a later sub-expression cannot be written out: it stays, and
// the expansion ends.
TEST(expandir, termina_con_letras_circulares) {
    sentencia s;
    s.subexpresiones[0] = {"a.B", "A"};
    s.subexpresiones[1] = {"-A", "B"};
    s.num_subexpresiones = 2;
    EXPECT_EQ(s.expandir("B"), "-a.B");
}

// Expanding the last sub-expression gives back the whole working text, for every shape of
// sentence, up to 26 nested sub-expressions; no letter is left in any expansion.
TEST(expandir, reconstruye_la_sentencia) {
    const char* casos[] = {
        "a",
        "-(a.b)|c",
        "(a%b).(c.d)",
        "--a",
        "a>b>c",
        "-a.-b|--(c@d)",
        "(-(-(a.b)|-(c#d)).-(-(e|f)@-(g?h)))|(-(-(i@j)>-(k>l))#(-(m%n)%-(o.p)))",
    };
    for (const char* interna : casos) {
        SCOPED_TRACE(interna);
        const sentencia s = analizar_interna(interna);
        ASSERT_FALSE(s.desbordada);
        const std::string completa =
            s.num_subexpresiones == 0
                ? s.expandir(s.texto_de_trabajo())
                : s.expandir(
                      s.subexpresiones[static_cast<std::size_t>(s.num_subexpresiones - 1)].letra);
        EXPECT_EQ(completa, s.texto_de_trabajo());
        for (int k = 0; k < s.num_subexpresiones; ++k) {
            const std::string e =
                s.expandir(s.subexpresiones[static_cast<std::size_t>(k)].expresion);
            EXPECT_EQ(e.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << e;
        }
    }
}

TEST(a_simbolos_usuario, escribe_los_simbolos_del_usuario) {
    const struct {
        simbolos_usuario simbolos;
        const char* interno;
        const char* esperado;
    } casos[] = {
        {simbolos_con({{0, "&"}, {7, "~"}}), "-(a.b)", "~(a&b)"},
        {simbolos_con({{0, "&"}, {7, "~"}}), "-A|B", "~A|B"},
        // Every slot, in order.
        {{"y", "ny", "o", "no", "ox", "->", "<->", "~"},
         "a.b#c|d?e@f>g%h-i",
         "aybnycodnoeoxf->g<->h~i"},
        // An inserted symbol is not read again: the ">" of "->" stays, and swapped internal
        // characters each keep their own operator.
        {simbolos_con({{5, "->"}}), "a>b", "a->b"},
        {simbolos_con({{0, "|"}, {2, "."}}), "a.b|c", "a|b.c"},
        {simbolos_internos(), "(A)%z", "(A)%z"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.interno);
        sentencia s;
        s.traducir(caso.simbolos);
        EXPECT_EQ(s.a_simbolos_usuario(caso.interno), caso.esperado);
        EXPECT_EQ(a_simbolos_usuario(caso.interno, caso.simbolos), caso.esperado);
    }
}
