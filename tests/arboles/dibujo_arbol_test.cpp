// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing's geometry: on generated trees, at every step, no two boxes meet and every line
// hangs below its parent.
#include "engine/arboles/dibujo_arbol.h"
#include "engine/logica/lectura_formula.h"
#include "tests/arboles/apoyo_arboles.h"
#include "tests/engine/simbolos_prueba.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
    const simbolos_usuario s = simbolos_internos();
    const arbol_semantico a = construir_arbol(
        clase_arbol::razonamiento,
        raices_de_razonamiento({*formula_de_interna("p|q"), *formula_de_interna("q>r")},
                               *formula_de_interna("p")),
        s, {});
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

} // namespace
