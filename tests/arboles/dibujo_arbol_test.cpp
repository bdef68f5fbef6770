// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing's geometry: on generated trees, at every step, no two boxes meet and every line
// hangs below its parent.
#include "engine/arboles/dibujo_arbol.h"
#include "engine/logica/lectura_formula.h"
#include "tests/arboles/apoyo_arboles.h"
#include "tests/motor/simbolos_prueba.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// p|q, q>r, therefore p: two steps, two branches closed and one open, p=F, q=V, r=V.
arbol_semantico arbol_de_p_o_q() {
    return construir_arbol(
        clase_arbol::razonamiento,
        raices_de_razonamiento({*formula_de_interna("p|q"), *formula_de_interna("q>r")},
                               *formula_de_interna("p")),
        simbolos_internos(), {});
}

bool se_cruzan(const caja_arbol& a, const caja_arbol& b) {
    return a.x < b.derecha() && b.x < a.derecha() && a.y < b.abajo() && b.y < a.abajo();
}

::testing::AssertionResult sin_solapes(const dibujo_arbol& d, const arbol_semantico& a) {
    std::vector<caja_arbol> cajas;
    for (const auto& e : d.elementos)
        cajas.push_back(e.caja);
    for (const auto& m : d.marcas)
        cajas.push_back(m.caja);
    for (const caja_arbol& c : cajas)
        if (c.x < 0 || c.y < 0 || c.derecha() > d.ancho || c.abajo() > d.alto || c.ancho <= 0)
            return ::testing::AssertionFailure() << "a box leaves the drawing";
    for (std::size_t i = 0; i < cajas.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (se_cruzan(cajas[i], cajas[j]))
                return ::testing::AssertionFailure() << "boxes " << j << " and " << i << " meet";
    for (const auto& e : d.elementos) {
        const int padre = a.nodos[static_cast<std::size_t>(e.nodo)].padre;
        if (padre >= 0 && d.elementos[static_cast<std::size_t>(padre)].caja.abajo() > e.caja.y)
            return ::testing::AssertionFailure() << "line " << e.nodo + 1 << " above its parent";
    }
    return ::testing::AssertionSuccess();
}

TEST(DibujoArbol, NingunaCajaSeCruzaEnArbolesGenerados) {
    generador_sentencias g(31416);
    const simbolos_usuario s = simbolos_internos();
    opciones_dibujo proporcional;
    // A font whose letters differ in width, as the window's does.
    proporcional.medir = [](const std::string& t) {
        double w = 0;
        for (char c : t)
            w += c == ' ' ? 3 : (c == '(' || c == ')' ? 4 : 9);
        return w;
    };
    for (int caso = 0; caso < 300; ++caso) {
        const conjunto_generado c = generar_conjunto(g, 1 + static_cast<int>(g.tirada(5)),
                                                     1 + static_cast<int>(g.tirada(6)));
        const arbol_semantico a =
            construir_arbol(clase_arbol::conjunto, raices_de_conjunto(c.formulas), s, {});
        for (int pasos = 0; pasos <= static_cast<int>(a.pasos.size()); ++pasos) {
            const dibujo_arbol d =
                dibujar_arbol(a, caso % 2 ? proporcional : opciones_dibujo{}, pasos);
            ASSERT_EQ(d.elementos.size(), static_cast<std::size_t>(a.nodos_tras(pasos)));
            ASSERT_EQ(d.trazos.size(), d.elementos.size() - 1);
            ASSERT_TRUE(sin_solapes(d, a)) << "case " << caso << " step " << pasos;
        }
    }
}

TEST(DibujoArbol, MarcasYResaltado) {
    const arbol_semantico a = arbol_de_p_o_q();
    ASSERT_EQ(a.pasos.size(), 2u);
    const dibujo_arbol entero = dibujar_arbol(a, {});
    ASSERT_EQ(entero.marcas.size(), 3u);
    EXPECT_EQ(entero.marcas[0].texto, "X 3, 4");
    EXPECT_TRUE(entero.marcas[0].cerrada);
    EXPECT_EQ(entero.marcas[1].texto, "X 5, 6");
    EXPECT_EQ(entero.marcas[2].texto, "O p=F, q=V, r=V");
    EXPECT_FALSE(entero.marcas[2].cerrada);
    for (const auto& e : entero.elementos)
        EXPECT_EQ(e.resaltado, 0);
    // The two sides stand side by side, on the same row.
    EXPECT_EQ(entero.elementos[3].caja.y, entero.elementos[4].caja.y);
    EXPECT_LT(entero.elementos[3].caja.derecha(), entero.elementos[4].caja.x);
    const dibujo_arbol primero = dibujar_arbol(a, {}, 1);
    ASSERT_EQ(primero.elementos.size(), 5u);
    EXPECT_EQ(primero.elementos[0].resaltado, 1);
    EXPECT_EQ(primero.elementos[1].resaltado, 0);
    EXPECT_EQ(primero.elementos[3].resaltado, 2);
    EXPECT_EQ(primero.elementos[4].resaltado, 2);
    ASSERT_EQ(primero.marcas.size(), 1u); // the closure shows; the open branch is not done yet
    EXPECT_EQ(dibujar_arbol(a, {}, 2).elementos[1].resaltado, 1);
}

// What a screen reader reads: every line in order, where it hangs when a branch splits, and
// each leaf's mark in words.
TEST(DibujoArbol, LecturaPorLineas) {
    const arbol_semantico a = arbol_de_p_o_q();
    const dibujo_arbol d = dibujar_arbol(a, {});
    const std::vector<std::string> l = lectura_arbol(d, a.nodos);
    ASSERT_EQ(l.size(), 7u);
    for (int k : {0, 1, 2})
        EXPECT_EQ(l[k], d.elementos[k].texto);
    EXPECT_EQ(l[3], d.elementos[3].texto +
                        ", a la izquierda bajo la linea 3; rama cerrada por las lineas 3 y 4");
    EXPECT_EQ(l[4], d.elementos[4].texto + ", a la derecha bajo la linea 3");
    EXPECT_EQ(l[5], d.elementos[5].texto +
                        ", a la izquierda bajo la linea 5; rama cerrada por las lineas 5 y 6");
    EXPECT_EQ(l[6],
              d.elementos[6].texto + ", a la derecha bajo la linea 5; rama abierta: p=F, q=V, r=V");
    // Halfway, only the lines shown are read, and a branch not yet finished has no mark.
    const dibujo_arbol primero = dibujar_arbol(a, {}, 1);
    const std::vector<std::string> m = lectura_arbol(primero, a.nodos);
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[4], primero.elementos[4].texto + ", a la derecha bajo la linea 3");
}

// The keys move over the drawing as it stands: up the branch, down to the first line under,
// sideways along the row across branches; a move that leads nowhere stays.
TEST(DibujoArbol, TecladoSobreElDibujo) {
    const simbolos_usuario s = simbolos_internos();
    // Lines 1-2 roots; 3|4 the branch of line 1; 5|6 under 3 and 7|8 under 4 from line 2.
    const arbol_semantico a = construir_arbol(
        clase_arbol::conjunto,
        raices_de_conjunto({*formula_de_interna("p|q"), *formula_de_interna("r|s")}), s, {});
    ASSERT_EQ(a.nodos.size(), 8u);
    const dibujo_arbol d = dibujar_arbol(a, {});
    using D = direccion_arbol;
    struct caso {
        int desde;
        D direccion;
        int llega;
    };
    const caso casos[] = {
        {0, D::arriba, 0},   {0, D::abajo, 1},     {1, D::abajo, 2},     {2, D::arriba, 1},
        {2, D::derecha, 3},  {3, D::izquierda, 2}, {2, D::izquierda, 2}, {3, D::derecha, 3},
        {5, D::derecha, 6},  {6, D::izquierda, 5}, {4, D::abajo, 4},     {7, D::inicio, 0},
        {-1, D::derecha, 0}, {0, D::izquierda, 0},
    };
    for (const caso& c : casos)
        EXPECT_EQ(mover_en_dibujo(d, a.nodos, c.desde, c.direccion), c.llega)
            << "from " << c.desde << " way " << static_cast<int>(c.direccion);
    // Part way through, the lines not yet written are not reached.
    const dibujo_arbol uno = dibujar_arbol(a, {}, 1);
    EXPECT_EQ(mover_en_dibujo(uno, a.nodos, 2, D::abajo), 2);
    EXPECT_EQ(mover_en_dibujo(dibujo_arbol{}, a.nodos, 0, D::abajo), -1);

    const caja_arbol& c = d.elementos[5].caja;
    EXPECT_EQ(nodo_en_punto(d, c.x + 1, c.y + 1), 5);
    EXPECT_EQ(nodo_en_punto(d, c.derecha() + 2, c.y - 2), -1);
}

TEST(DibujoArbol, Escalas) {
    EXPECT_DOUBLE_EQ(escala_siguiente(1.0, true), 1.1);
    EXPECT_DOUBLE_EQ(escala_siguiente(1.0, false), 0.9);
    EXPECT_DOUBLE_EQ(escala_siguiente(0.6, true), 0.67); // from a fitted scale
    EXPECT_DOUBLE_EQ(escala_siguiente(0.6, false), 0.5);
    EXPECT_DOUBLE_EQ(escala_siguiente(escala_maxima, true), escala_maxima);
    EXPECT_DOUBLE_EQ(escala_siguiente(escala_minima, false), escala_minima);
    dibujo_arbol d;
    d.ancho = 1000;
    d.alto = 200;
    EXPECT_DOUBLE_EQ(escala_para_ajustar(d, 500, 400), 0.5);
    EXPECT_DOUBLE_EQ(escala_para_ajustar(d, 5000, 4000), 1.0); // never past natural size
    EXPECT_DOUBLE_EQ(escala_para_ajustar(d, 10, 10), escala_minima);
    EXPECT_DOUBLE_EQ(escala_para_ajustar(dibujo_arbol{}, 10, 10), 1.0);
    // A floor of its own: the drawing does not fit, and stays at the floor; one that fits above
    // it is fitted as before.
    EXPECT_DOUBLE_EQ(escala_para_ajustar(d, 10, 10, 0.47), 0.47);
    EXPECT_DOUBLE_EQ(escala_para_ajustar(d, 500, 400, 0.47), 0.5);
    EXPECT_DOUBLE_EQ(escala_para_ajustar(d, 500, 400, 2.0), 1.0); // never past natural size
}

} // namespace
