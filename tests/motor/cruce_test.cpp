// SPDX-License-Identifier: GPL-3.0-or-later
// The last column of every table, and the class of sentences too long for it, against the
// sentence's meaning, on generated sentences with partial and redundant parentheses. The
// generator knows the meaning of what it writes, so the check does not go through the engine's
// reading of the text.
#include "engine/logica/sentencia.h"
#include "tests/motor/analisis_prueba.h"
#include "tests/motor/evaluador_directo.h"
#include "tests/motor/generador_sentencias.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>

TEST(cruce, ultima_columna_contra_el_significado) {
    generador_sentencias g(10052014);
    int comprobadas = 0;
    for (int caso = 0; caso < 4000; ++caso) {
        const auto arbol = g.arbol(1 + caso % 6, 1 + caso % 9);
        const std::string t = g.escribir_minimo(*arbol);
        SCOPED_TRACE(t);

        sentencia s(t);
        std::vector<std::string> errores;
        ASSERT_FALSE(s.comprobar_simbolos(t, errores, simbolos_internos())) << errores[0];
        s.traducir(simbolos_internos());
        ASSERT_TRUE(s.comprobar_sintaxis(errores)) << errores[0];
        ASSERT_TRUE(s.analizar(false));
        ASSERT_FALSE(s.irreducible);

        std::vector<char> aparicion;
        for (char c : t)
            if (c >= 'a' && c <= 'z' &&
                std::find(aparicion.begin(), aparicion.end(), c) == aparicion.end())
                aparicion.push_back(c);
        ASSERT_EQ(s.variables, aparicion);
        if (s.desbordada)
            continue;
        ++comprobadas;

        evaluador_directo directo;
        ASSERT_TRUE(directo.preparar(t));
        const int ultima = s.tabla.columnas() - 1;
        for (int f = 1; f <= s.tabla.filas(); ++f) {
            const auto v = valores_de_fila(s.variables, f);
            ASSERT_EQ(s.tabla.valor(f, ultima), arbol->valor(v)) << "fila " << f;
            ASSERT_EQ(directo.valor(v), arbol->valor(v)) << "fila " << f;
        }
    }
    EXPECT_GT(comprobadas, 3000);
}

TEST(cruce, el_evaluador_rechaza_lo_que_no_es_una_sentencia) {
    evaluador_directo e;
    for (const char* t : {"b)>(a", "a)?(b", "", "a.", "(a", "a)", "ab", "-", "a(b)", "()"})
        EXPECT_FALSE(e.preparar(t)) << t;
    EXPECT_TRUE(e.preparar("--((a)).(b|-c)"));
}

// Past 26 operations the table holds only the first 26 sub-expressions; the class is still the
// whole sentence's. The sentences are plain, or a sentence against itself rewritten (a
// biconditional, always true; an exclusive disjunction, always false), so that all three
// classes come up.
TEST(cruce, la_clase_de_las_sentencias_largas) {
    generador_sentencias g(27061996);
    std::map<std::string, int> clases;
    for (int caso = 0; caso < 600; ++caso) {
        const int variables = 2 + caso % 5;
        std::unique_ptr<nodo_sentencia> arbol;
        do {
            if (caso % 3 == 0) {
                arbol = g.arbol(8, variables);
            } else {
                arbol = std::make_unique<nodo_sentencia>();
                arbol->operador = caso % 3 == 1 ? 6 : 4;
                arbol->izquierdo = g.arbol(6, variables);
                arbol->derecho = g.reescribir(*arbol->izquierdo);
            }
        } while (arbol->operadores() < 27 || arbol->operadores() > 60);
        const std::string t = g.escribir_minimo(*arbol);
        SCOPED_TRACE(t);

        const sentencia s = analizar_interna(t);
        ASSERT_TRUE(s.analizada);
        ASSERT_TRUE(s.desbordada);
        EXPECT_TRUE(s.tabla_parcial());
        evaluador_directo directo;
        ASSERT_TRUE(directo.preparar(t));
        bool alguna_v = false, alguna_f = false;
        for (int f = 1; f <= s.tabla.filas(); ++f) {
            const auto v = valores_de_fila(s.variables, f);
            ASSERT_EQ(directo.valor(v), arbol->valor(v)) << "fila " << f;
            (directo.valor(v) ? alguna_v : alguna_f) = true;
        }
        const std::string esperada = alguna_v && alguna_f ? "contingencia"
                                     : alguna_v           ? "tautologia"
                                                          : "contradiccion";
        EXPECT_EQ(s.clasificar(), esperada);
        ++clases[esperada];
    }
    EXPECT_GT(clases["tautologia"], 150);
    EXPECT_GT(clases["contradiccion"], 150);
    EXPECT_GT(clases["contingencia"], 150);
}
