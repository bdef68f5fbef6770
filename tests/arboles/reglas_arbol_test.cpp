// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the tree: each operator and its negation, by name, kind and what it writes.
#include "engine/arboles/reglas_arbol.h"
#include "engine/logica/escritura_formula.h"
#include "engine/logica/lectura_formula.h"
#include "tests/arboles/apoyo_arboles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks single rule applications, without building a tree. A fixed table first pins down the
// name, the kind and the exact lines of each rule; then compound sentences are generated and their
// sides compared both with a separate derivation and with the sentence's own truth value. The last
// test covers what has no rule and which pairs close a branch. Sentences go through leer, which
// dereferences the reading unchecked, so they must be well formed.
formula leer(const std::string& interna) {
    return *formula_de_interna(interna);
}

// The outer list of lados holds the branches from left to right, the inner one the lines each
// branch receives from top to bottom.
struct caso_regla {
    const char* sentencia; // internal alphabet: . # | ? @ > % -
    const char* nombre;
    bool ramifica;
    std::vector<std::vector<std::string>> lados;
};

// Seven operators, each plain and denied, plus double negation make 15 rows. Equal sides do not
// mean the same rule: a@b and -(a%b) write the same lines under different names, and the name is
// what a line's justification shows.
const std::vector<caso_regla> tabla_de_reglas = {
    {"--a", "doble negacion", false, {{"a"}}},
    {"a.b", "conjuncion", false, {{"a", "b"}}},
    {"-(a.b)", "conjuncion negada", true, {{"-a"}, {"-b"}}},
    {"a|b", "disjuncion", true, {{"a"}, {"b"}}},
    {"-(a|b)", "disjuncion negada", false, {{"-a", "-b"}}},
    {"a>b", "condicional", true, {{"-a"}, {"b"}}},
    {"-(a>b)", "condicional negado", false, {{"a", "-b"}}},
    {"a%b", "bicondicional", true, {{"a", "b"}, {"-a", "-b"}}},
    {"-(a%b)", "bicondicional negado", true, {{"a", "-b"}, {"-a", "b"}}},
    {"a@b", "disjuncion exclusiva", true, {{"a", "-b"}, {"-a", "b"}}},
    {"-(a@b)", "disjuncion exclusiva negada", true, {{"a", "b"}, {"-a", "-b"}}},
    {"a#b", "conjuncion negativa", false, {{"-a", "-b"}}},
    {"-(a#b)", "conjuncion negativa negada", true, {{"a"}, {"b"}}},
    {"a?b", "disjuncion negativa", true, {{"-a"}, {"-b"}}},
    {"-(a?b)", "disjuncion negativa negada", false, {{"a", "b"}}},
};

TEST(ReglasArbol, CadaOperadorYSuNegacion) {
    for (const caso_regla& c : tabla_de_reglas) {
        SCOPED_TRACE(c.sentencia);
        const auto r = aplicar_regla(leer(c.sentencia));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(nombre_de_regla(r->regla), std::string(c.nombre));
        EXPECT_EQ(regla_ramifica(r->regla), c.ramifica);
        std::vector<std::vector<std::string>> lados;
        for (const auto& lado : r->ramas) {
            lados.emplace_back();
            for (const formula& f : lado)
                lados.back().push_back(escribir_interna(f));
        }
        // The vectors are compared in order, so swapping the two sides or two stacked lines fails
        // here.
        EXPECT_EQ(lados, c.lados);
    }
}

// With parts that are themselves operations, each side is still what the truth table asks for
// (the tests' own derivation), and the sentence is true exactly when one side is wholly true.
TEST(ReglasArbol, LosLadosSonLosCasosDeLaTabla) {
    // Compound parts carry their own parentheses so that the operator under test stays the main
    // one; the rule must take apart that one only.
    const std::vector<std::string> partes = {"p", "-q", "(p.-r)", "(q>r)"};
    for (int op = 0; op < 7; ++op)
        for (bool negada : {false, true})
            for (const auto& izq : partes)
                for (const auto& der : partes) {
                    // With op at the conditional, p and -q give (p>-q), and -(p>-q) when denied.
                    const std::string t =
                        std::string(negada ? "-(" : "(") + izq + alfabeto::internos[op] + der + ")";
                    SCOPED_TRACE(t);
                    const formula f = leer(t);
                    const auto r = aplicar_regla(f);
                    ASSERT_TRUE(r.has_value());
                    // Order inside a side is ignored here, but repeats still count: joining p with
                    // itself by conjunction must write p twice, which a plain set would hide.
                    std::vector<std::multiset<std::string>> lados;
                    for (const auto& lado : r->ramas) {
                        lados.emplace_back();
                        for (const formula& g : lado)
                            lados.back().insert(escribir_interna(g));
                    }
                    EXPECT_EQ(lados, lados_esperados(f));
                    for (std::uint32_t v = 0; v < 8; ++v) {
                        // A valuation keeps each letter at the bit of its distance from a, so the
                        // three low bits of v are spread to positions 15, 16 and 17. For v = 5, p
                        // and r are true and q is false.
                        const std::uint32_t fila = (v & 1u) << ('p' - 'a') |
                                                   ((v >> 1) & 1u) << ('q' - 'a') |
                                                   ((v >> 2) & 1u) << ('r' - 'a');
                        bool algun_lado = false;
                        // A side holds when all its lines are true, and the rule holds when at
                        // least one side does.
                        for (const auto& lado : r->ramas) {
                            bool todo = true;
                            for (const formula& g : lado)
                                todo = todo && g.valor(fila);
                            algun_lado = algun_lado || todo;
                        }
                        // Equality checks both directions: a rule must not lose a valuation that
                        // makes the sentence true, nor let in one that makes it false.
                        EXPECT_EQ(algun_lado, f.valor(fila)) << "row " << v;
                    }
                }
}

TEST(ReglasArbol, LiteralesYContradictorias) {
    EXPECT_FALSE(aplicar_regla(leer("p")).has_value());
    EXPECT_FALSE(aplicar_regla(leer("-p")).has_value());
    EXPECT_TRUE(es_literal(leer("-p")));
    // A double negation still has a rule to apply, so it cannot count as a finished line.
    EXPECT_FALSE(es_literal(leer("--p")));
    EXPECT_TRUE(contradictorias(leer("p"), leer("-p")));
    // Either sentence may be the negation of the other, and whole compound sentences clash just as
    // letters do. --p and p are equivalent, so they do not.
    EXPECT_TRUE(contradictorias(leer("--p"), leer("-p")));
    EXPECT_TRUE(contradictorias(leer("-(p>q)"), leer("p>q")));
    EXPECT_FALSE(contradictorias(leer("p"), leer("q")));
    EXPECT_FALSE(contradictorias(leer("p"), leer("--p")));
    EXPECT_FALSE(contradictorias(leer("-p"), leer("-p")));
}

} // namespace
