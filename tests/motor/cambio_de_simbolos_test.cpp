// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence written again in other symbols means what it meant: generated sentences in every
// pair of sets read back as the same tree, with the same truth table, and keep their shape; a
// text that does not read loses no character.
#include "engine/archivos/archivo_simbologia.h"
#include "engine/logica/alfabeto.h"
#include "engine/logica/cambio_de_simbolos.h"
#include "engine/logica/lectura_formula.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/simbolos_usuario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/motor/generador_sentencias.h"
#include "tests/motor/simbolos_prueba.h"

namespace {

// The selector's ready sets: the program's own, the textbook's (several bytes a character), the
// keyboard's (symbols of two characters, one inside another: "!|" holds "|"); and one whose
// symbols share their characters ("/\\" and "\\/", "=>" and "==").
std::vector<juego_de_simbolos_listo> juegos() {
    std::vector<juego_de_simbolos_listo> j = juegos_de_simbolos_listos();
    j.push_back({"barras", {"/\\", "#", "\\/", "|", "^", "=>", "==", "~"}});
    return j;
}

// Blanks here and there, as a student types them: after a variable or a parenthesis, never
// inside a symbol.
std::string con_blancos(const std::string& t, generador_sentencias& g) {
    std::string r;
    for (char c : t) {
        r += c;
        if ((alfabeto::es_minuscula(c) || c == '(' || c == ')') && g.tirada(4) == 0)
            r += ' ';
    }
    return r;
}

} // namespace

TEST(cambio_de_simbolos, las_sentencias_generadas_significan_lo_mismo_en_cada_par_de_juegos) {
    generador_sentencias g(36);
    const std::vector<juego_de_simbolos_listo> todos = juegos();
    for (int n = 0; n < 400; ++n) {
        const auto arbol = g.arbol(5, 4);
        const formula f = formula_de(*arbol);
        const std::string interna = g.escribir_minimo(*arbol);
        for (const juego_de_simbolos_listo& de : todos)
            for (const juego_de_simbolos_listo& a : todos) {
                SCOPED_TRACE(std::string(de.nombre) + " -> " + a.nombre + ": " + interna);
                const std::string tecleada =
                    con_blancos(a_simbolos_usuario(interna, de.simbolos), g);
                const std::string cambiada = cambiar_simbolos(tecleada, de.simbolos, a.simbolos);
                const lectura_formula l = leer_formula(cambiada, a.simbolos);
                ASSERT_TRUE(l.correcta()) << cambiada;
                EXPECT_EQ(*l.arbol, f) << cambiada;
                for (unsigned fila = 0; fila < 16; ++fila)
                    ASSERT_EQ(l.arbol->valor(fila), arbol->valor(fila)) << cambiada;
                // Symbol for symbol: the student's parentheses and blanks stay where they were.
                EXPECT_EQ(quitar_blancos_de(cambiada), a_simbolos_usuario(interna, a.simbolos));
            }
    }
}

TEST(cambio_de_simbolos, un_texto_que_no_se_lee_cambia_simbolo_a_simbolo) {
    const simbolos_usuario& libro = simbolos_de_libro();
    const simbolos_usuario& teclado = simbolos_de_teclado();
    const simbolos_usuario sin_implicacion = simbolos_con({{5, ""}});
    struct caso {
        std::string texto;
        const simbolos_usuario& de;
        const simbolos_usuario& a;
        std::string esperado;
    };
    const caso casos[] = {
        {"p->", teclado, libro, "p\xE2\x86\x92"},                   // half typed
        {"(p\xE2\x88\xA7", libro, teclado, "(p&"},                  // an open parenthesis
        {"p !| q r", teclado, libro, "p \xE2\x86\x93 q r"},         // two variables side by side
        {"p$q ~", teclado, libro, "p$q \xC2\xAC"},                  // a stray character stays
        {"p\xC3\xB1->q", teclado, libro, "p\xC3\xB1\xE2\x86\x92q"}, // one beyond ASCII, too
        {"p>q>", simbolos_del_programa(), sin_implicacion, "p>q>"}, // no new symbol: the old stays
        {"", teclado, libro, ""},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(cambiar_simbolos(c.texto, c.de, c.a), c.esperado);
        EXPECT_EQ(cambiar_simbolos(c.esperado, c.a, c.de), c.texto);
    }
}

// In a set where one symbol is made of two others ("&!" beside "&" and "!"), replacing the
// longest symbol first would read "a&!b" as the wrong operator: the sentence is written again
// from what it means instead.
TEST(cambio_de_simbolos, cuando_simbolo_a_simbolo_cambiaria_el_sentido_se_escribe_de_nuevo) {
    const simbolos_usuario ambiguo = simbolos_con({{0, "&"}, {1, "&!"}, {7, "!"}});
    const lectura_formula antes = leer_formula("a&!b", ambiguo);
    ASSERT_TRUE(antes.correcta());
    const std::string cambiada = cambiar_simbolos("a&!b", ambiguo, simbolos_de_libro());
    EXPECT_EQ(cambiada, "a\xE2\x88\xA7\xC2\xAC"
                        "b");
    EXPECT_EQ(*leer_formula(cambiada, simbolos_de_libro()).arbol, *antes.arbol);
}
