// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of a set of sentences: a worked argument line by line, closed exactly when the set
// is unsatisfiable, every rule application re-checked, sets past sixteen variables, the
// budget, cancelling, and the steps a window shows one by one.
#include "engine/arboles/arbol_semantico.h"
#include "engine/arboles/exportacion_arbol.h"
#include "engine/logica/lectura_formula.h"
#include "tests/arboles/apoyo_arboles.h"
#include "tests/motor/simbolos_prueba.h"
#include "tests/motor/utiles_prueba.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

// Builds trees with construir_arbol and checks their steps, closures, verdicts and exports. Texts
// become formulas, then the roots that suit the kind of tree, then an arbol_semantico whose nodes,
// steps and branches are read. Node and step indices start at 0, while the line numbers in texts,
// cierre_a and cierre_b start at 1. Small trees are compared with exact texts; generated sets are
// judged by comprobar_arbol and a truth table.
const simbolos_usuario internos = simbolos_internos();

// Needs text that parses, because the result is dereferenced unchecked.
formula leer(const std::string& interna) {
    return *formula_de_interna(interna);
}

// Keeps the order given, which becomes the order of the roots and so their line numbers.
std::vector<formula> leer_todas(const std::vector<std::string>& textos) {
    std::vector<formula> r;
    for (const auto& t : textos)
        r.push_back(leer(t));
    return r;
}

// Pass the conclusion as stated: its denial becomes the last root, after the premises.
arbol_semantico de_razonamiento(const std::vector<std::string>& premisas,
                                const std::string& conclusion, const opciones_arbol& o = {}) {
    return construir_arbol(clase_arbol::razonamiento,
                           raices_de_razonamiento(leer_todas(premisas), leer(conclusion)), internos,
                           o);
}

// p>q splits into -p and q: -p at 4 clashes with p at 2, and q at 5 with -q at 3, so one step
// closes both branches.
TEST(ArbolSemantico, ModusPonensLineaALinea) {
    const arbol_semantico a = de_razonamiento({"p>q", "p"}, "q");
    EXPECT_EQ(a.lineas(), (std::vector<std::string>{
                              "1. p>q  (premisa 1)",
                              "2. p  (premisa 2)",
                              "3. -q  (conclusion negada)",
                              "4. -p  (1, condicional)  X (2, 4)",
                              "5. q  (1, condicional)  X (3, 5)",
                              "Rama 1 (linea 4): cerrada: 2 y 4",
                              "Rama 2 (linea 5): cerrada: 3 y 5",
                              "Todas las ramas se cierran: el razonamiento es valido.",
                          }));
}

TEST(ArbolSemantico, ApiladasAntesQueRamificadasYContraejemplo) {
    // The conditional comes first, but the denied disjunction stacks: it is developed first.
    const arbol_semantico a = de_razonamiento({"p>q"}, "p|r");
    ASSERT_EQ(a.pasos.size(), 2u);
    EXPECT_EQ(a.pasos[0].nodo, 1);
    EXPECT_EQ(a.pasos[0].regla, regla_arbol::disjuncion_negada);
    EXPECT_EQ(a.pasos[1].regla, regla_arbol::condicional);
    EXPECT_EQ(a.justificacion(2), "(2, disjuncion negada)");
    EXPECT_FALSE(a.cerrado());
    const int abierta = a.primera_abierta();
    // The result is -1 when there is no open branch to give, so the test stops here before using
    // it as an index.
    ASSERT_GE(abierta, 0);
    // The branch ending at 5 has -p and -r but no line that settles q, so q is reported as free.
    EXPECT_EQ(a.texto_de_valuacion(abierta), "p=F, r=F; q puede ser V o F");
    EXPECT_EQ(a.conclusion(), "Hay una rama abierta: el razonamiento no es valido; "
                              "contraejemplo: p=F, r=F; q puede ser V o F.");
    EXPECT_TRUE(comprobar_arbol(a, {leer("p>q"), leer("-(p|r)")}));
}

TEST(ArbolSemantico, ConjuntoYTautologia) {
    const arbol_semantico c = construir_arbol(
        clase_arbol::conjunto, raices_de_conjunto(leer_todas({"p@q", "p%q"})), internos, {});
    EXPECT_TRUE(c.cerrado());
    EXPECT_EQ(c.conclusion(), "Todas las ramas se cierran: el conjunto es inconsistente.");
    // The root is the denied sentence, so a closed tree proves the tautology and an open branch
    // gives a valuation that makes it false. Below, -(p>q) gives p and -q, hence p=1, q=0.
    const arbol_semantico t =
        construir_arbol(clase_arbol::tautologia, raices_de_tautologia(leer("p|-p")), internos, {});
    EXPECT_TRUE(t.cerrado());
    EXPECT_EQ(t.nodos[0].origen, "sentencia negada");
    EXPECT_EQ(t.conclusion(), "Todas las ramas se cierran: la sentencia es una tautologia.");
    opciones_arbol unos;
    unos.ceros_y_unos = true;
    const arbol_semantico u =
        construir_arbol(clase_arbol::tautologia, raices_de_tautologia(leer("p>q")), internos, unos);
    EXPECT_EQ(u.conclusion(),
              "Hay una rama abierta: la sentencia no es una tautologia; la hace falsa: p=1, q=0.");
}

TEST(ArbolSemantico, RaicesQueYaChocanYSimbolosDelUsuario) {
    const simbolos_usuario s = simbolos_con({{5, "->"}, {7, "~"}});
    const arbol_semantico a = construir_arbol(
        clase_arbol::conjunto, raices_de_conjunto(leer_todas({"p", "-p", "p>q"})), s, {});
    EXPECT_TRUE(a.cerrado());
    EXPECT_TRUE(a.pasos.empty()); // a closed branch is not developed
    EXPECT_EQ(a.nodos[2].texto, "p->q");
    EXPECT_EQ(a.nodos[2].cierre_a, 1);
    EXPECT_EQ(a.nodos[2].cierre_b, 2);
    // With no roots there is no branch, and that must not count as all branches closed.
    const arbol_semantico vacio = construir_arbol(clase_arbol::conjunto, {}, s, {});
    EXPECT_TRUE(vacio.ramas.empty());
    EXPECT_FALSE(vacio.cerrado());
}

// Generated sets of 1 to 8 sentences over 1 to 16 letters: closed exactly when no row of the
// table makes them all true, and every line re-checked.
TEST(ArbolSemantico, CerradoSiYSoloSiInsatisfacible) {
    generador_sentencias g(2718);
    int cerrados = 0, abiertos = 0;
    for (int caso = 0; caso < 1500; ++caso) {
        const int variables = 1 + static_cast<int>(g.tirada(16));
        const conjunto_generado c =
            generar_conjunto(g, 1 + static_cast<int>(g.tirada(8)), variables);
        const arbol_semantico a =
            construir_arbol(clase_arbol::conjunto, raices_de_conjunto(c.formulas), internos, {});
        // Comes first because a tree that stopped early is not closed whatever the set is, so the
        // equivalence below holds only for complete ones.
        ASSERT_EQ(a.estado, estado_arbol::completo);
        // Tries at most 2^16 = 65536 rows, which is what keeps the letters to 16 here.
        const bool satisfacible = satisfacible_por_tabla(c);
        ASSERT_EQ(a.cerrado(), !satisfacible) << caso;
        ASSERT_TRUE(comprobar_arbol(a, c.formulas)) << caso;
        (a.cerrado() ? cerrados : abiertos)++;
    }
    // Both outcomes must be frequent, or the equivalence would be tested in one direction only.
    EXPECT_GT(cerrados, 200);
    EXPECT_GT(abiertos, 200);
}

// p1>p2, ..., p40>p41 over all 26 letters (a..z, then -a..-o) and the conclusion p1>p41
// denied: no table decides it, the tree grows one line per premise.
TEST(ArbolSemantico, CadenaDeCuarentaCondicionales) {
    const std::vector<std::string> premisas = cadena_de_40_condicionales();
    // 26 letters and then 15 denied ones make 41, so p1 is a and p41 is -o.
    const arbol_semantico a = de_razonamiento(premisas, "a>-o");
    EXPECT_TRUE(a.cerrado());
    // 41 roots and two lines for each of 40 conditionals make 121, plus a few for the denied
    // conclusion. Several branches growing at once would soon pass 200.
    EXPECT_LT(a.nodos.size(), 200u);
    EXPECT_EQ(a.variables.size(), 26u);
    std::vector<formula> raices = leer_todas(premisas);
    // comprobar_arbol compares roots by position, so the denied conclusion goes last.
    raices.push_back(leer("-(a>-o)"));
    EXPECT_TRUE(comprobar_arbol(a, raices));
}

// Thirteen biconditionals, no letter shared: each one doubles the open branches, 2^13 of them.
std::vector<formula> explosivo() {
    std::vector<std::string> t;
    // v takes a, c, ..., y, giving the 13 pairs a%b to y%z.
    for (char v = 'a'; v < 'z'; v += 2)
        t.push_back(std::string(1, v) + "%" + static_cast<char>(v + 1));
    return leer_todas(t);
}

TEST(ArbolSemantico, PresupuestoYCancelar) {
    opciones_arbol o;
    // Step k writes two sides of two lines under 2^(k-1) branches. From 13 roots, ten steps reach
    // 4105 lines; the eleventh would add 4096 and pass 5000, so it is not taken.
    o.max_lineas = 5000;
    const arbol_semantico a =
        construir_arbol(clase_arbol::conjunto, raices_de_conjunto(explosivo()), internos, o);
    EXPECT_EQ(a.estado, estado_arbol::sin_lineas);
    EXPECT_LE(a.nodos.size(), 5000u);
    // An unfinished tree gives neither verdict: it is not closed, and it offers no open branch as
    // a model.
    EXPECT_FALSE(a.cerrado());
    EXPECT_EQ(a.primera_abierta(), -1);
    EXPECT_EQ(a.conclusion(), "El arbol se detuvo sin terminar al llegar a " +
                                  std::to_string(a.nodos.size()) +
                                  " lineas: el siguiente paso pasaba del limite. Sin terminar no "
                                  "muestra nada.");
    // Set before the call, so the tree keeps its 13 roots and takes no step. The options hold a
    // pointer to the flag, which must outlive the construction.
    std::atomic<bool> cancelar{true};
    o.cancelar = &cancelar;
    const arbol_semantico c =
        construir_arbol(clase_arbol::conjunto, raices_de_conjunto(explosivo()), internos, o);
    EXPECT_EQ(c.estado, estado_arbol::cancelado);
    EXPECT_EQ(c.nodos.size(), 13u);
    EXPECT_EQ(c.conclusion(), "El arbol se cancelo sin terminar: no muestra nada.");
}

TEST(ArbolSemantico, PasoAPaso) {
    const arbol_semantico a = de_razonamiento({"p|q", "p>r", "q>r"}, "r");
    ASSERT_EQ(a.pasos.size(), 3u);
    // nodos_tras(k) counts the nodes present after k steps; with none taken, these are three
    // premises and the denied conclusion.
    EXPECT_EQ(a.nodos_tras(0), 4);
    int antes = a.nodos_tras(0);
    for (int k = 1; k <= 3; ++k) {
        const paso_arbol& p = a.pasos[static_cast<std::size_t>(k - 1)];
        // Each step writes the range from primer_nodo up to, but not including, fin_nodo, and
        // starts where the last one ended. A prefix of the nodes is therefore the tree as it stood
        // after some step.
        EXPECT_EQ(p.primer_nodo, antes);
        EXPECT_EQ(a.nodos_tras(k), p.fin_nodo);
        for (int n = p.primer_nodo; n < p.fin_nodo; ++n)
            EXPECT_EQ(a.nodos[static_cast<std::size_t>(n)].paso, k - 1);
        // paso on a new node names the step that wrote it; desarrollo on the source node names the
        // step that developed it.
        EXPECT_EQ(a.nodos[static_cast<std::size_t>(p.nodo)].desarrollo, k - 1);
        antes = p.fin_nodo;
    }
    // A count past the last step gives the whole tree.
    EXPECT_EQ(a.nodos_tras(99), static_cast<int>(a.nodos.size()));
    EXPECT_TRUE(a.cerrado());
}

TEST(ArbolSemantico, LatexYSvg) {
    const arbol_semantico a = de_razonamiento({"p>q", "p"}, "q");
    // Brackets nest as the tree does, and a closed leaf gets one more child with the cross and its
    // clashing lines.
    EXPECT_EQ(arbol_a_latex(a), "% \\usepackage{forest}\n"
                                "\\begin{forest}\n"
                                "for tree={align=center}\n"
                                "[{1. $p\\to q$ \\quad (premisa 1)}\n"
                                "  [{2. $p$ \\quad (premisa 2)}\n"
                                "    [{3. $\\neg q$ \\quad (conclusion negada)}\n"
                                "      [{4. $\\neg p$ \\quad (1, condicional)} [{$\\times$ 2, 4}]\n"
                                "      ]\n"
                                "      [{5. $q$ \\quad (1, condicional)} [{$\\times$ 3, 5}]\n"
                                "      ]\n"
                                "    ]\n"
                                "  ]\n"
                                "]\n"
                                "\\end{forest}\n");
    // Of the sides of p>q, q closes against -q and -p stays open, hence p=F, q=F. The SVG is
    // checked in pieces, with > escaped as &gt; in its text.
    const std::string svg = arbol_a_svg(de_razonamiento({"p>q"}, "q"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("1. p&gt;q  (premisa 1)"), std::string::npos);
    EXPECT_NE(svg.find("O p=F, q=F"), std::string::npos);
    EXPECT_NE(svg.find(" font-family=\"'DejaVu Serif', serif\" font-size=\"13\">"),
              std::string::npos);
    // The closing tag and its newline are 7 characters, and nothing may follow them.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

} // namespace
