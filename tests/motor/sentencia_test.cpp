// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/sentencia.h"
#include "tests/motor/simbolos_prueba.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a record holds once `texto` is loaded into it: the text as the first step, at
// its whole length, and no sub-expression named yet.
void comprobar_cargada(const sentencia& s, const std::string& texto) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(s.texto, texto);
    EXPECT_EQ(s.pasos[0], texto);
    EXPECT_EQ(s.longitud_inicial, static_cast<int>(texto.size()));
    EXPECT_EQ(s.longitud_actual, static_cast<int>(texto.size()));
    EXPECT_EQ(s.num_subexpresiones, 0);
    EXPECT_EQ(s.siguiente_letra, 'A');
}

} // namespace

TEST(sentencia, construida_con_texto) {
    sentencia s("a.(b|c)");
    comprobar_cargada(s, "a.(b|c)");
    EXPECT_TRUE(s.forma_interna.empty());
    EXPECT_TRUE(s.variables.empty());
    EXPECT_FALSE(s.analizada);
    EXPECT_FALSE(s.desbordada);
    EXPECT_FALSE(s.irreducible);
    EXPECT_TRUE(s.tabla.vacia());
}

TEST(sentencia, vacia) {
    sentencia s;
    EXPECT_TRUE(s.texto.empty());
    EXPECT_TRUE(s.pasos[0].empty());
    EXPECT_EQ(s.longitud_inicial, 0);
    EXPECT_EQ(s.num_columnas, 0);
    EXPECT_EQ(s.num_combinaciones, 0);
    EXPECT_EQ(s.tiempo_de_calculo, 0);
    EXPECT_FALSE(s.analizada);
    EXPECT_TRUE(s.tabla.vacia());
    EXPECT_EQ(s.tabla.celda(1, 0), "");
}

// The main window keeps one record and loads each new sentence into it.
TEST(sentencia, asignar_carga_el_texto_y_reinicia_las_letras) {
    sentencia actual("p.q");
    actual.num_subexpresiones = 3;
    actual.siguiente_letra = 'D';
    actual.num_variables = 2;
    actual.variables = {'p', 'q'};
    actual.analizada = true;
    actual.desbordada = true;

    const sentencia nueva("a>b");
    actual.asignar(nueva);
    comprobar_cargada(actual, "a>b");
    // Everything else is the caller's to clear.
    EXPECT_TRUE(actual.analizada);
    EXPECT_TRUE(actual.desbordada);
    EXPECT_EQ(actual.num_variables, 2);
    EXPECT_EQ(actual.variables.size(), 2u);
}

TEST(sentencia, reiniciar) {
    sentencia s("a.b");
    s.traducir(simbolos_internos());
    s.pasos[1] = "A";
    s.num_subexpresiones = 1;
    s.siguiente_letra = 'B';
    s.num_columnas = 3;
    s.num_combinaciones = 4;
    s.num_variables = 2;
    s.negadores_pendientes = 1;
    s.variables = {'a', 'b'};
    s.desbordada = true;
    s.irreducible = true;
    s.analizada = true;

    s.reiniciar();
    EXPECT_TRUE(s.texto.empty());
    EXPECT_TRUE(s.pasos[0].empty());
    EXPECT_TRUE(s.pasos[1].empty());
    EXPECT_TRUE(s.forma_interna.empty());
    EXPECT_EQ(s.longitud_inicial, 0);
    EXPECT_EQ(s.longitud_actual, 0);
    EXPECT_EQ(s.num_columnas, 0);
    EXPECT_EQ(s.num_combinaciones, 0);
    EXPECT_EQ(s.num_variables, 0);
    EXPECT_EQ(s.negadores_pendientes, 0);
    EXPECT_TRUE(s.variables.empty());
    EXPECT_FALSE(s.desbordada);
    EXPECT_FALSE(s.irreducible);
    EXPECT_TRUE(s.analizada);
    EXPECT_EQ(s.num_subexpresiones, 1);
    EXPECT_EQ(s.siguiente_letra, 'B');
}

struct caso_traduccion {
    const char* sentencia;
    simbolos_usuario simbolos;
    const char* interna;
};

TEST(traducir, casos) {
    const caso_traduccion casos[] = {
        {"a&~b", simbolos_con({{0, "&"}, {7, "~"}}), "a.-b"},
        {"~(a&b)", simbolos_con({{0, "&"}, {7, "~"}}), "-(a.b)"},
        // Operators at the ends and doubled operators have no operand on one side.
        {"&a", simbolos_con({{0, "&"}}), "&a"},
        {"a&", simbolos_con({{0, "&"}}), "a&"},
        {"a&&b", simbolos_con({{0, "&"}}), "a&&b"},
        {"a&b&c", simbolos_con({{0, "&"}}), "a.b.c"},
        {"(a&b)&(c&~d)", simbolos_con({{0, "&"}, {7, "~"}}), "(a.b).(c.-d)"},
        // Multi-character symbols.
        {"a->b", simbolos_con({{5, "->"}, {7, "~"}}), "a>b"},
        {"a<->~b", simbolos_con({{5, "->"}, {6, "<->"}, {7, "~"}}), "a%-b"},
        {"avvb", simbolos_con({{2, "vv"}}), "a|b"},
        // Symbols that are other operators' internal characters keep their own meaning.
        {"a|b.c", simbolos_con({{0, "|"}, {2, "."}}), "a.b|c"},
        {"a.b", simbolos_con({{0, ">"}, {5, "."}}), "a>b"},
        {"~a>b", simbolos_con({{0, ">"}, {5, "."}, {7, "~"}}), "-a.b"},
        // A letter as a symbol: once "x" is replaced, the digit left in its place is no operand,
        // so the second "x" stays.
        {"axxb", simbolos_con({{0, "x"}}), "a.xb"},
        // The negator is replaced wherever it stands.
        {"~~a", simbolos_con({{7, "~"}}), "--a"},
        {"a~", simbolos_con({{7, "~"}}), "a-"},
        // Text without symbols stays as it is.
        {"abc", simbolos_internos(), "abc"},
        {"", simbolos_internos(), ""},
    };
    for (const caso_traduccion& c : casos) {
        SCOPED_TRACE(c.sentencia);
        sentencia s(c.sentencia);
        s.traducir(c.simbolos);
        EXPECT_EQ(s.pasos[0], c.interna);
        EXPECT_EQ(s.forma_interna, c.interna);
        EXPECT_EQ(s.texto, c.sentencia);
        EXPECT_EQ(s.texto_de_trabajo(), c.interna);
        EXPECT_EQ(s.longitud_inicial, static_cast<int>(std::string(c.interna).size()));
        EXPECT_EQ(s.longitud_actual, s.longitud_inicial);
        EXPECT_EQ(s.simbolos, c.simbolos);
    }
}

// Until the user saves a symbol set every symbol is empty; a negator of more than one character
// can only come from a hand-edited settings file. Neither may loop or be found anywhere.
TEST(traducir, simbolos_vacios_o_raros) {
    const caso_traduccion casos[] = {
        {"a.b", simbolos_usuario{}, "a.b"},
        {"-(a&b)", simbolos_usuario{}, "-(a&b)"},
        {"a&b", simbolos_con({{0, ""}, {2, "&"}}), "a|b"},
        {"~~a", simbolos_con({{7, "~~"}}), "~~a"},
        {"a&~~b", simbolos_con({{0, "&"}, {7, "~~"}}), "a&~~b"},
        // Symbols holding parentheses or repeated in two slots.
        {"a(b", simbolos_con({{0, "("}}), "a.b"},
        {"a&b", simbolos_con({{0, "&"}, {2, "&"}}), "a.b"},
    };
    for (const caso_traduccion& c : casos) {
        SCOPED_TRACE(c.sentencia);
        sentencia s(c.sentencia);
        s.traducir(c.simbolos);
        EXPECT_EQ(s.pasos[0], c.interna);
    }
}

// A long symbol made of one repeated character against long runs of the same character that
// fall one short of it: a naive search would be quadratic here.
TEST(traducir, simbolo_largo_sobre_texto_largo) {
    const std::string simbolo(1000, 'z');
    const std::string casi(999, 'z');
    std::string t = "a", esperado = "a";
    for (int i = 0; i < 50; ++i) {
        t += simbolo + "b";
        esperado += ".b";
    }
    for (int i = 0; i < 100; ++i) {
        t += casi + "b";
        esperado += casi + "b";
    }
    sentencia s(t);
    s.traducir(simbolos_con({{0, simbolo.c_str()}}));
    EXPECT_EQ(s.pasos[0], esperado);
}

TEST(sentencia, lista_de_variables_es_una_copia) {
    sentencia s("a.b");
    s.variables = {'b', 'a'};
    std::vector<char> copia = s.lista_de_variables();
    copia.push_back('c');
    EXPECT_EQ(s.variables, (std::vector<char>{'b', 'a'}));
}
