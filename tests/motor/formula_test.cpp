// SPDX-License-Identifier: GPL-3.0-or-later
// The formula tree: read from what a student types, with the analysis's grouping; evaluated;
// written back with only the parentheses that grouping needs; compared and hashed. Generated
// sentences know their own tree and meaning (tests/motor/generador_sentencias.h), so what is
// expected never goes through the engine's reading of the text.
#include "engine/logica/escritura_formula.h"
#include "engine/logica/formula.h"
#include "engine/logica/lectura_formula.h"
#include "engine/logica/resultado_analisis.h"
#include "tests/motor/evaluador_directo.h"
#include "tests/motor/generador_sentencias.h"
#include "tests/motor/simbolos_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <unordered_set>

namespace {

// The five symbol sets every generated sentence is written in: the internal one, a textbook
// one with arrows, one that swaps two internal characters, one with doubled symbols, and one
// whose symbols begin with one another.
std::vector<simbolos_usuario> cinco_simbologias() {
    return {
        simbolos_internos(),
        simbolos_con({{0, "&"}, {5, "->"}, {6, "<->"}, {7, "~"}}),
        simbolos_con({{0, "|"}, {2, "."}}),
        simbolos_con({{0, "&"}, {2, "||"}, {5, "=>"}, {6, "<=>"}, {7, "~"}}),
        simbolos_usuario{"*", "*'", "+", "+'", "<+>", "=>", "<=>", "!"},
    };
}

formula leida(const std::string& interna) {
    const std::optional<formula> f = formula_de_interna(interna);
    EXPECT_TRUE(f) << interna;
    return f ? *f : formula::variable('z');
}

// Every operation of the formula, each once per place it takes.
void subformulas(const formula& f, std::map<std::string, int>& cuenta) {
    std::vector<formula> pendientes{f};
    while (!pendientes.empty()) {
        const formula g = pendientes.back();
        pendientes.pop_back();
        if (g.es_variable())
            continue;
        ++cuenta[escribir_interna(g)];
        for (const formula& p : g.partes())
            pendientes.push_back(p);
    }
}

std::uint32_t valoracion_de_fila(const std::vector<char>& variables, int fila) {
    const auto v = valores_de_fila(variables, fila);
    std::uint32_t r = 0;
    for (int i = 0; i < 26; ++i)
        r |= std::uint32_t{v[static_cast<std::size_t>(i)]} << i;
    return r;
}

} // namespace

TEST(formula, escribe_solo_los_parentesis_que_la_agrupacion_necesita) {
    const struct {
        const char* leida;
        const char* escrita;
    } casos[] = {
        {"((a))", "a"},
        {"((a.b)|c)", "a.b|c"},
        {"(a|(b.c))", "a|b.c"},
        {"((a|b).c)", "(a|b).c"},
        {"((a>b)>c)", "a>b>c"},
        {"(a>(b>c))", "a>(b>c)"},
        {"(a.b).(c.d)", "a.b.(c.d)"},
        {"(a%b)@c", "(a%b)@c"},
        {"a@(b%c)", "a@(b%c)"},
        {"a%(b@c)", "a%b@c"},
        {"(a#b)|(c?d)", "a#b|(c?d)"},
        {"(a?b)|(c#d)", "(a?b)|c#d"},
        {"-(a.b)", "-(a.b)"},
        {"(-a).b", "-a.b"},
        {"-(-(a))", "--a"},
        {"-(-a|b)", "-(-a|b)"},
        {"a.(-(b))", "a.-b"},
        {"(p>q).p>q", "(p>q).p>q"},
        {"((p>q).p)>q", "(p>q).p>q"},
        {"(a|b)|(c|d)", "a|b|(c|d)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leida);
        EXPECT_EQ(escribir_interna(leida(c.leida)), c.escrita);
    }
    EXPECT_EQ(escribir_formula(leida("-(a.b)>c%d"), simbolos_con({{0, "&"}, {5, "->"}, {7, "~"}})),
              "~(a&b)->c%d");
}

TEST(formula, partes_operador_principal_variables_y_comparacion) {
    const formula f = leida("-(p>q)|r.-p");
    ASSERT_TRUE(f.es_binaria());
    EXPECT_EQ(f.principal(), conectiva::disjuncion);
    EXPECT_EQ(f.izquierda(), leida("-(p>q)"));
    EXPECT_EQ(f.derecha(), leida("r.-p"));
    EXPECT_TRUE(f.izquierda().es_negacion());
    EXPECT_EQ(f.izquierda().operando(), leida("p>q"));
    EXPECT_EQ(f.izquierda().operando().izquierda().letra(), 'p');
    EXPECT_EQ(f.partes(), (std::vector<formula>{leida("-(p>q)"), leida("r.-p")}));
    EXPECT_TRUE(leida("p").partes().empty());
    EXPECT_EQ(f.variables(), (std::vector<char>{'p', 'q', 'r'}));
    EXPECT_EQ(f.operaciones(), 5u);
    EXPECT_EQ(f.tamano(), 9u);

    // The same tree built from its parts, and read with other parentheses, is equal and hashes
    // alike; a different grouping or order is not equal.
    const formula construida = formula::binaria(
        conectiva::disjuncion,
        formula::negacion(formula::binaria(conectiva::implicacion, formula::variable('p'),
                                           formula::variable('q'))),
        formula::binaria(conectiva::conjuncion, formula::variable('r'),
                         formula::negacion(formula::variable('p'))));
    EXPECT_EQ(construida, f);
    EXPECT_EQ(construida.hash(), f.hash());
    EXPECT_EQ(leida("((-(p>q))|((r).(-p)))"), f);
    EXPECT_NE(leida("p>q"), leida("q>p"));
    EXPECT_NE(leida("a>b>c"), leida("a>(b>c)"));
    EXPECT_NE(leida("a.b"), leida("a|b"));
    EXPECT_NE(leida("--a"), leida("a"));
    std::unordered_set<formula> conjunto{leida("a>b"), leida("(a>b)"), leida("b>a")};
    EXPECT_EQ(conjunto.size(), 2u);
}

TEST(formula, solo_se_hace_de_nodos_que_forman_un_arbol) {
    auto var = [](char v) { return nodo_formula{v, conectiva::negacion, 1}; };
    auto op = [](conectiva c, std::uint32_t tamano) { return nodo_formula{0, c, tamano}; };
    const struct {
        const char* que;
        std::vector<nodo_formula> nodos;
        bool arbol;
    } casos[] = {
        {"a.b", {var('a'), var('b'), op(conectiva::conjuncion, 3)}, true},
        {"-a", {var('a'), op(conectiva::negacion, 2)}, true},
        {"nada", {}, false},
        {"dos arboles", {var('a'), var('b')}, false},
        {"falta un operando", {var('a'), op(conectiva::conjuncion, 2)}, false},
        {"tamano falso", {var('a'), var('b'), op(conectiva::disjuncion, 2)}, false},
        {"no es variable", {var('A')}, false},
        {"operador fuera de rango", {var('a'), op(static_cast<conectiva>(9), 2)}, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formula::de_nodos(c.nodos).has_value(), c.arbol) << c.que;

    constructor_formula roto;
    roto.variable('a');
    roto.operacion(conectiva::implicacion);
    roto.variable('b');
    EXPECT_FALSE(roto.terminar()) << "an operator without its operands";
    constructor_formula bien;
    bien.variable('a');
    bien.variable('b');
    bien.operacion(conectiva::implicacion);
    bien.operacion(conectiva::negacion);
    EXPECT_EQ(bien.terminar(), leida("-(a>b)"));
}

TEST(formula, valores_de_cada_operador) {
    // Each operator over its four rows (V V, V F, F V, F F), as the table prints them.
    const struct {
        const char* sentencia;
        const char* columna;
    } casos[] = {
        {"a.b", "VFFF"}, {"a#b", "FFFV"}, {"a|b", "VVVF"}, {"a?b", "FVVV"},
        {"a@b", "FVVF"}, {"a>b", "VFVV"}, {"a%b", "VFFV"}, {"-a.b", "FFVF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sentencia);
        const formula f = leida(c.sentencia);
        const auto columna = f.columna({'a', 'b'});
        ASSERT_TRUE(columna);
        std::string por_valor, por_columna;
        for (int fila = 1; fila <= 4; ++fila) {
            por_valor += f.valor(valoracion_de_fila({'a', 'b'}, fila)) ? 'V' : 'F';
            por_columna += ((*columna)[0] >> (fila - 1)) & 1u ? 'V' : 'F';
        }
        EXPECT_EQ(por_valor, c.columna);
        EXPECT_EQ(por_columna, c.columna);
        EXPECT_EQ((*columna)[0] >> 4, 0u) << "bits past the last row";
    }
    const formula f = leida("a.b");
    EXPECT_FALSE(f.columna({'a'})) << "a variable of the formula is missing";
    EXPECT_FALSE(f.columna({'a', 'b', 'B'}));
    EXPECT_FALSE(f.columna(
        {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q'}))
        << "a table has at most 16 variables";
}

// The heart of it: sentences of 1 to 26 variables and up to 60 operations, typed in five symbol
// sets, fully or sparingly parenthesised. The tree read is the tree the sentence was made from;
// its values are the analysis's last column where a table exists and the sentence's own meaning
// (checked by an independent evaluator) elsewhere; written back and read again it gives the same
// tree, and no pair of its parentheses can go.
TEST(formula, sentencias_generadas_en_cinco_simbologias) {
    generador_sentencias g(23);
    std::mt19937 azar(7);
    const std::vector<simbolos_usuario> simbologias = cinco_simbologias();
    int con_tabla = 0, sin_tabla = 0;
    for (int caso = 0; caso < 4000; ++caso) {
        const int num_variables = 1 + caso % 26;
        const auto arbol = g.arbol(1 + caso % 7, num_variables, 2, 2);
        if (arbol->operadores() > 60)
            continue;
        const formula esperada = formula_de(*arbol);
        const simbolos_usuario& s = simbologias[static_cast<std::size_t>(caso) % 5];
        const std::string texto = caso % 2 == 0 ? g.escribir_completo(*arbol, s).tecleada
                                                : a_simbolos_usuario(g.escribir_minimo(*arbol), s);
        SCOPED_TRACE(texto);

        const lectura_formula lectura = leer_formula(texto, s);
        ASSERT_TRUE(lectura.correcta()) << (lectura.mensajes.empty() ? "" : lectura.mensajes[0]);
        ASSERT_EQ(lectura.final, desenlace::correcta);
        const formula& f = *lectura.arbol;
        ASSERT_EQ(f, esperada);

        const resultado_analisis r = analizar_texto(texto, s, false);
        if (r.final == desenlace::analizada) {
            ++con_tabla;
            const sentencia& a = r.registro;
            const auto columna = f.columna(a.variables);
            ASSERT_TRUE(columna);
            const std::uint64_t* ultima = a.tabla.bits(a.tabla.columnas() - 1);
            ASSERT_TRUE(std::equal(columna->begin(), columna->end(), ultima));
            for (int fila = 1; fila <= a.tabla.filas(); fila += 1 + fila / 7)
                ASSERT_EQ(f.valor(valoracion_de_fila(a.variables, fila)),
                          a.tabla.valor(fila, a.tabla.columnas() - 1));
        } else {
            ++sin_tabla;
            evaluador_directo directo;
            ASSERT_TRUE(directo.preparar(g.escribir_minimo(*arbol)));
            for (int k = 0; k < 64; ++k) {
                const std::uint32_t verdaderas = static_cast<std::uint32_t>(azar());
                std::array<bool, 26> v{};
                for (int i = 0; i < 26; ++i)
                    v[static_cast<std::size_t>(i)] = (verdaderas >> i) & 1u;
                ASSERT_EQ(f.valor(verdaderas), directo.valor(v));
                ASSERT_EQ(f.valor(verdaderas), arbol->valor(v));
            }
        }

        const std::string escrita = escribir_formula(f, s);
        const lectura_formula otra_vez = leer_formula(escrita, s);
        ASSERT_TRUE(otra_vez.correcta()) << escrita;
        ASSERT_EQ(*otra_vez.arbol, f) << escrita;

        // Dropping any one pair of parentheses of the internal writing changes the tree or
        // breaks the sentence.
        const std::string interna = escribir_interna(f);
        std::vector<std::size_t> abiertos;
        for (std::size_t i = 0; i < interna.size(); ++i) {
            if (interna[i] == '(') {
                abiertos.push_back(i);
            } else if (interna[i] == ')') {
                std::string sin_par = interna;
                sin_par.erase(i, 1);
                sin_par.erase(abiertos.back(), 1);
                abiertos.pop_back();
                const std::optional<formula> otra = formula_de_interna(sin_par);
                ASSERT_TRUE(!otra || *otra != f) << interna << " needs no parentheses at " << i;
            }
        }
    }
    EXPECT_GT(con_tabla, 1000);
    EXPECT_GT(sin_tabla, 200);
}

// Its operations are the analysis's sub-expressions, written out in full: the same grouping,
// operation for operation, not only the same values.
TEST(formula, sus_operaciones_son_las_subexpresiones_del_analisis) {
    generador_sentencias g(1505);
    int comparadas = 0;
    for (int caso = 0; caso < 1500; ++caso) {
        const auto arbol = g.arbol(1 + caso % 6, 1 + caso % 8);
        const std::string texto = g.escribir_minimo(*arbol);
        SCOPED_TRACE(texto);
        const resultado_analisis r = analizar_texto(texto, simbolos_internos(), false);
        if (r.final != desenlace::analizada)
            continue;
        ++comparadas;
        std::map<std::string, int> del_arbol, del_analisis;
        subformulas(leida(texto), del_arbol);
        const sentencia& a = r.registro;
        for (int k = 0; k < a.num_subexpresiones; ++k)
            ++del_analisis[escribir_interna(
                leida(a.expandir(a.subexpresiones[static_cast<std::size_t>(k)].expresion)))];
        ASSERT_EQ(del_arbol, del_analisis);
        if (a.num_subexpresiones > 0) {
            const std::size_t ultima = static_cast<std::size_t>(a.num_subexpresiones - 1);
            ASSERT_EQ(leida(a.expandir(a.subexpresiones[ultima].expresion)), leida(texto));
        }
    }
    EXPECT_GT(comparadas, 1000);
}

// A text makes a tree exactly when the analysis's own syntax check passes it, and a text it
// refuses gets the very messages the analysis reports.
TEST(formula, acepta_y_rechaza_lo_mismo_que_la_revision) {
    std::mt19937 azar(2014);
    const std::string piezas = "abc(()).-|>%&~Az1 ";
    const simbolos_usuario s = simbolos_con({{0, "&"}, {7, "~"}});
    int aceptadas = 0;
    for (int caso = 0; caso < 20000; ++caso) {
        std::string t;
        const std::size_t largo = 1 + azar() % 9;
        for (std::size_t i = 0; i < largo; ++i)
            t += piezas[azar() % piezas.size()];
        SCOPED_TRACE(t);
        const resultado_analisis revision = revisar_texto(t, s);
        const lectura_formula lectura = leer_formula(t, s);
        ASSERT_EQ(lectura.final, revision.final);
        ASSERT_EQ(lectura.mensajes, revision.mensajes);
        ASSERT_EQ(lectura.correcta(), revision.final == desenlace::correcta);
        aceptadas += lectura.correcta();
    }
    EXPECT_GT(aceptadas, 200);
    for (const char* irreducible : {"b)>(a", "a)?(b", "(a.b))|((c)"}) {
        const lectura_formula l = leer_formula(irreducible, simbolos_internos());
        EXPECT_EQ(l.final, desenlace::irreducible) << irreducible;
        EXPECT_EQ(l.mensajes, std::vector<std::string>{mensaje_irreducible});
    }
}

TEST(formula, sin_limite_de_variables_ni_de_operaciones_ni_de_profundidad) {
    // 26 variables and 200 operations: past both limits of the table.
    std::string t = "a";
    for (int i = 1; i < 200; ++i)
        t += std::string(1, ">.|%@#?"[i % 7]) + static_cast<char>('a' + i % 26);
    const formula f = leida(t);
    EXPECT_EQ(f.variables().size(), 26u);
    EXPECT_EQ(f.operaciones(), 199u);
    EXPECT_EQ(leida(escribir_interna(f)), f);

    // Nested far deeper than any recursion could go: read, compared, written, evaluated, taken
    // apart and destroyed all the same.
    const std::size_t profundidad = 300000;
    const std::string negada = std::string(profundidad, '-') + "p";
    const formula n = leida(negada);
    EXPECT_EQ(n.operaciones(), profundidad);
    EXPECT_EQ(escribir_interna(n), negada);
    EXPECT_TRUE(n.valor(1u << ('p' - 'a'))); // an even number of negators
    EXPECT_EQ(n.operando().operando(), leida(std::string(profundidad - 2, '-') + "p"));

    const std::size_t niveles = 100000;
    std::string anidada = std::string(niveles, '(') + "p";
    for (std::size_t i = 0; i < niveles; ++i)
        anidada += i % 2 ? ">q)" : "%r)";
    const formula m = leida(anidada);
    EXPECT_EQ(leida(escribir_interna(m)), m);
    EXPECT_EQ(m.izquierda().izquierda(), leida(anidada.substr(2, anidada.size() - 8)));
    const auto columna = m.columna({'p', 'q', 'r'});
    ASSERT_TRUE(columna);
}
