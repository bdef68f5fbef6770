// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry the Karnaugh panel paints: headers in Gray order, cell values, and the outlines of
// the minimal form's groups, cut and left open where they wrap around the edges.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/formas/dibujo_karnaugh.h"
#include "engine/formas/formas_normales.h"
#include "tests/motor/utiles_prueba.h"

namespace {

bool bit(std::uint32_t m, int c) {
    return (m >> c) & 1u;
}

std::vector<std::string> textos(const std::vector<texto_karnaugh>& t) {
    std::vector<std::string> r;
    for (const texto_karnaugh& x : t)
        r.push_back(x.texto);
    return r;
}

std::vector<trazo_karnaugh> trazos_del_grupo(const dibujo_karnaugh& d, int grupo) {
    std::vector<trazo_karnaugh> r;
    for (const trazo_karnaugh& t : d.trazos)
        if (t.grupo == grupo)
            r.push_back(t);
    return r;
}

int grupo_de(const mapa_karnaugh& k, termino t) {
    for (std::size_t g = 0; g < k.grupos.size(); ++g)
        if (k.grupos[g].termino_forma == t)
            return static_cast<int>(g);
    ADD_FAILURE() << "no group for the term";
    return -1;
}

bool dentro(const caja_karnaugh& c, const caja_karnaugh& r) {
    return c.x >= r.x && c.y >= r.y && c.derecha() <= r.derecha() && c.abajo() <= r.abajo();
}

} // namespace

// -b.-d | a.b.c over a b c d: the four corners make one group that wraps both ways, drawn as
// four corner pieces open towards the edges; a.b.c is one closed piece in row 11.
TEST(dibujo_karnaugh, grupos_de_cuatro_variables) {
    const funcion_booleana f = funcion_booleana::desde_minterminos(letras(4), [](std::uint32_t m) {
        return (!bit(m, 1) && !bit(m, 3)) || (bit(m, 0) && bit(m, 1) && bit(m, 2));
    });
    const forma_normal minima = forma_minima_disyuntiva(f);
    ASSERT_EQ(minima.num_terminos(), 2);
    const auto k = construir_mapa_karnaugh(f, &minima);
    ASSERT_TRUE(k);
    const int esquinas = grupo_de(*k, {0b1010, 0b0000});
    const int fila_11 = grupo_de(*k, {0b0111, 0b0111});
    std::vector<std::string> terminos(2);
    terminos[static_cast<std::size_t>(esquinas)] = "-b.-d";
    terminos[static_cast<std::size_t>(fila_11)] = "a.b.c";

    for (const bool unos : {false, true}) {
        SCOPED_TRACE(unos ? "1/0" : "V/F");
        const std::string v = unos ? "1" : "V", fa = unos ? "0" : "F";
        const dibujo_karnaugh d = disponer_karnaugh(*k, v, fa, terminos);
        ASSERT_EQ(d.rejillas.size(), 1u);
        const caja_karnaugh& r = d.rejillas[0];
        const int c = d.celda;
        EXPECT_EQ(r.ancho, 4 * c);
        EXPECT_EQ(r.alto, 4 * c);
        EXPECT_TRUE(d.titulos.empty()) << "one map needs no title";
        EXPECT_EQ(textos(d.esquinas), std::vector<std::string>{"ab\\cd"});
        const std::string gray[] = {fa + fa, fa + v, v + v, v + fa};
        EXPECT_EQ(textos(d.cabeceras),
                  (std::vector<std::string>{gray[0], gray[1], gray[2], gray[3], gray[0], gray[1],
                                            gray[2], gray[3]}));
        // Columns headers over the columns, row headers left of the rows.
        EXPECT_EQ(d.cabeceras[3].caja.x, r.x + 3 * c);
        EXPECT_EQ(d.cabeceras[3].caja.abajo(), r.y);
        EXPECT_EQ(d.cabeceras[6].caja.y, r.y + 2 * c);
        EXPECT_EQ(d.cabeceras[6].caja.derecha(), r.x);

        ASSERT_EQ(d.celdas.size(), 16u);
        for (int fila = 0; fila < 4; ++fila)
            for (int col = 0; col < 4; ++col) {
                const texto_karnaugh& t = d.celdas[static_cast<std::size_t>(fila * 4 + col)];
                EXPECT_EQ(t.texto, k->celda(0, fila, col).valor ? v : fa);
                EXPECT_EQ(t.caja, (caja_karnaugh{r.x + col * c, r.y + fila * c, c, c}));
            }
        EXPECT_EQ(d.celdas[0].texto, v);         // a b c d all false
        EXPECT_EQ(d.celdas[1].texto, fa);        // d true
        EXPECT_EQ(d.celdas[2 * 4 + 3].texto, v); // a b c true, d false

        // The corners: each piece one cell, its two outer sides open and on the edge of the
        // map, its inner sides inset.
        const std::vector<trazo_karnaugh> e = trazos_del_grupo(d, esquinas);
        ASSERT_EQ(e.size(), 4u);
        std::set<std::pair<bool, bool>> vistas; // (open above, open left)
        for (const trazo_karnaugh& t : e) {
            SCOPED_TRACE(t.caja.x);
            EXPECT_NE(t.abierta_arriba, t.abierta_abajo);
            EXPECT_NE(t.abierta_izquierda, t.abierta_derecha);
            vistas.insert({t.abierta_arriba, t.abierta_izquierda});
            const int x0 = t.abierta_izquierda ? r.x : r.derecha() - c;
            const int y0 = t.abierta_arriba ? r.y : r.abajo() - c;
            if (t.abierta_izquierda) {
                EXPECT_EQ(t.caja.x, r.x);
                EXPECT_LT(t.caja.derecha(), x0 + c);
            } else {
                EXPECT_EQ(t.caja.derecha(), r.derecha());
                EXPECT_GT(t.caja.x, x0);
            }
            if (t.abierta_arriba) {
                EXPECT_EQ(t.caja.y, r.y);
                EXPECT_LT(t.caja.abajo(), y0 + c);
            } else {
                EXPECT_EQ(t.caja.abajo(), r.abajo());
                EXPECT_GT(t.caja.y, y0);
            }
            EXPECT_TRUE(dentro(t.etiqueta, r));
        }
        EXPECT_EQ(vistas.size(), 4u) << "one piece in each corner";

        const std::vector<trazo_karnaugh> a = trazos_del_grupo(d, fila_11);
        ASSERT_EQ(a.size(), 1u);
        const trazo_karnaugh& t = a[0];
        EXPECT_FALSE(t.abierta_arriba || t.abierta_abajo || t.abierta_izquierda ||
                     t.abierta_derecha);
        EXPECT_GT(t.caja.x, r.x + 2 * c);
        EXPECT_LT(t.caja.derecha(), r.derecha());
        EXPECT_GT(t.caja.y, r.y + 2 * c);
        EXPECT_LT(t.caja.abajo(), r.y + 3 * c);
        EXPECT_GT(t.caja.ancho, c) << "two cells wide";
        EXPECT_TRUE(dentro(t.etiqueta, r));

        // Both groups keep different distances from the cell borders, so that their lines never
        // lie on each other.
        EXPECT_NE(r.derecha() - a[0].caja.derecha(), r.derecha() - e[0].caja.derecha());

        // The legend: one row per group, beside the map, with its term.
        ASSERT_EQ(d.leyenda.size(), 2u);
        for (const fila_leyenda& l : d.leyenda) {
            EXPECT_EQ(l.termino.texto, terminos[static_cast<std::size_t>(l.grupo)]);
            EXPECT_GT(l.muestra.x, r.derecha());
            EXPECT_LE(l.termino.caja.derecha(), d.ancho);
            EXPECT_LE(l.termino.caja.abajo(), d.alto);
        }
        EXPECT_GT(d.leyenda[1].muestra.y, d.leyenda[0].muestra.y);
    }
}

// Five and six variables: two or four maps side by side, titled by the map variables in Gray
// order; a group free of those variables has a piece in every map.
TEST(dibujo_karnaugh, varios_mapas) {
    struct caso {
        int variables;
        std::vector<std::string> titulos;
    };
    for (const caso& c :
         {caso{5, {"a = F", "a = V"}}, caso{6, {"ab = FF", "ab = FV", "ab = VV", "ab = VF"}}}) {
        SCOPED_TRACE(c.variables);
        // True where the last variable is: one group, the right or left half of every map.
        const int ultima = c.variables - 1;
        const funcion_booleana f = funcion_booleana::desde_minterminos(
            letras(c.variables), [&](std::uint32_t m) { return bit(m, ultima); });
        const forma_normal minima = forma_minima_disyuntiva(f);
        const auto k = construir_mapa_karnaugh(f, &minima);
        ASSERT_TRUE(k);
        const dibujo_karnaugh d = disponer_karnaugh(*k, "V", "F", {"x"});
        EXPECT_EQ(textos(d.titulos), c.titulos);
        ASSERT_EQ(d.leyenda.size(), 1u);
        EXPECT_GT(d.leyenda[0].muestra.y, d.rejillas[0].abajo()) << "under maps side by side";
        EXPECT_LE(d.leyenda[0].termino.caja.abajo(), d.alto);
        ASSERT_EQ(d.rejillas.size(), c.titulos.size());
        for (std::size_t m = 0; m < d.rejillas.size(); ++m) {
            EXPECT_LE(d.titulos[m].caja.abajo(), d.rejillas[m].y);
            if (m > 0) {
                EXPECT_GT(d.rejillas[m].x, d.rejillas[m - 1].derecha());
            }
            EXPECT_LE(d.rejillas[m].derecha(), d.ancho);
        }
        // Columns 01 and 11 (the last variable true) of each map, a closed piece in each.
        const std::vector<trazo_karnaugh> t = trazos_del_grupo(d, 0);
        ASSERT_EQ(t.size(), d.rejillas.size());
        for (std::size_t m = 0; m < t.size(); ++m) {
            EXPECT_TRUE(dentro(t[m].caja, d.rejillas[m]));
            EXPECT_GT(t[m].caja.x, d.rejillas[m].x + d.celda);
            EXPECT_LT(t[m].caja.derecha(), d.rejillas[m].x + 3 * d.celda);
        }

        // In a narrow panel the cells shrink until the maps fit, but not below room for a value
        // and two numbers; in a wide one they keep their size.
        medidas_karnaugh m;
        EXPECT_EQ(celda_que_cabe(*k, "V", "F", 5000, m), d.celda);
        const int estrecho = d.ancho - 40;
        m.celda = celda_que_cabe(*k, "V", "F", estrecho, m);
        EXPECT_LT(m.celda, d.celda);
        EXPECT_LE(disponer_karnaugh(*k, "V", "F", {"x"}, m).ancho, estrecho);
        EXPECT_EQ(celda_que_cabe(*k, "V", "F", 100, m), 2 * m.alto_texto + 6);
    }
}

// Colour is never the only cue: neighbouring groups in the list differ in colour and in line,
// and no two of the first 28 groups look alike.
TEST(dibujo_karnaugh, estilos_de_grupo) {
    std::set<std::tuple<int, int, int, int>> vistos;
    for (int g = 0; g < 28; ++g) {
        const estilo_grupo e = estilo_de_grupo(g);
        const estilo_grupo s = estilo_de_grupo(g + 1);
        EXPECT_NE(std::make_tuple(e.rojo, e.verde, e.azul),
                  std::make_tuple(s.rojo, s.verde, s.azul));
        EXPECT_NE(e.trazo, s.trazo);
        EXPECT_GE(e.grosor, 2);
        vistos.insert(
            {e.rojo << 16 | e.verde << 8 | e.azul, static_cast<int>(e.trazo), e.grosor, 0});
    }
    EXPECT_EQ(vistos.size(), 28u);
}
