// SPDX-License-Identifier: GPL-3.0-or-later
// Karnaugh maps: the layout is a Gray code on every axis and across maps, and the groups of a
// form cover exactly the cells of their terms.
#include "engine/formas/lectura_karnaugh.h"
#include "engine/formas/mapa_karnaugh.h"
#include "tests/motor/analisis_prueba.h"
#include "tests/motor/utiles_prueba.h"

#include <gtest/gtest.h>

#include <bitset>
#include <random>
#include <set>
#include <vector>

namespace {

bool un_bit(std::uint32_t x) {
    return std::bitset<32>(x).count() == 1;
}

} // namespace

TEST(mapa_karnaugh, celdas_en_orden_de_gray) {
    struct caso {
        int variables, mapas, filas, columnas;
    };
    std::mt19937 azar(6);
    for (const caso& c : {caso{2, 1, 2, 2}, caso{3, 1, 2, 4}, caso{4, 1, 4, 4}, caso{5, 2, 4, 4},
                          caso{6, 4, 4, 4}}) {
        SCOPED_TRACE(c.variables);
        const funcion_booleana f = funcion_booleana::desde_minterminos(
            letras(c.variables), [&](std::uint32_t) { return azar() & 1u; });
        const auto k = construir_mapa_karnaugh(f);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->num_mapas, c.mapas);
        EXPECT_EQ(k->filas, c.filas);
        EXPECT_EQ(k->columnas, c.columnas);
        EXPECT_EQ(k->variables_de_mapa.size() + k->variables_de_fila.size() +
                      k->variables_de_columna.size(),
                  static_cast<std::size_t>(c.variables));
        std::set<std::uint32_t> vistos;
        for (int m = 0; m < k->num_mapas; ++m)
            for (int r = 0; r < k->filas; ++r)
                for (int col = 0; col < k->columnas; ++col) {
                    const celda_karnaugh& x = k->celda(m, r, col);
                    vistos.insert(x.minterm);
                    EXPECT_EQ(x.minterm, k->valores_de_mapa[static_cast<std::size_t>(m)] |
                                             k->valores_de_fila[static_cast<std::size_t>(r)] |
                                             k->valores_de_columna[static_cast<std::size_t>(col)]);
                    EXPECT_EQ(x.fila_tabla, f.fila_de(x.minterm));
                    EXPECT_EQ(x.valor, f.valor(x.minterm));
                    // The next cell right, down and in the next map, wrapping around: one
                    // variable apart.
                    EXPECT_TRUE(
                        un_bit(x.minterm ^ k->celda(m, r, (col + 1) % k->columnas).minterm));
                    EXPECT_TRUE(un_bit(x.minterm ^ k->celda(m, (r + 1) % k->filas, col).minterm));
                    if (k->num_mapas > 1) {
                        EXPECT_TRUE(
                            un_bit(x.minterm ^ k->celda((m + 1) % k->num_mapas, r, col).minterm));
                    }
                }
        EXPECT_EQ(vistos.size(), f.combinaciones());
    }
    // Four variables: rows a b and columns c d, both 00 01 11 10, false first.
    const auto k = construir_mapa_karnaugh(funcion_booleana::desde_minterminos(
        letras(4), [](std::uint32_t m) { return m == 0b0110; }));
    EXPECT_EQ(k->valores_de_fila, (std::vector<std::uint32_t>{0b0000, 0b0010, 0b0011, 0b0001}));
    EXPECT_EQ(k->valores_de_columna, (std::vector<std::uint32_t>{0b0000, 0b1000, 0b1100, 0b0100}));
    // b and c true, a and d false: row 01, column 10; in the table, row 10 (a F, b V, c V, d F).
    EXPECT_TRUE(k->celda(0, 1, 3).valor);
    EXPECT_EQ(k->celda(0, 1, 3).fila_tabla, 10u);
    EXPECT_FALSE(
        construir_mapa_karnaugh(funcion_booleana::desde_minterminos(letras(1), [](std::uint32_t) {
            return true;
        })).has_value());
    EXPECT_FALSE(
        construir_mapa_karnaugh(funcion_booleana::desde_minterminos(letras(7), [](std::uint32_t) {
            return true;
        })).has_value());
}

// The pieces of every group cover exactly the cells where its term is true (or its clause
// false), once each, without crossing an edge.
TEST(mapa_karnaugh, los_grupos_cubren_sus_celdas) {
    std::mt19937 azar(9);
    for (int n = 2; n <= 6; ++n)
        for (int vez = 0; vez < 40; ++vez) {
            const funcion_booleana f = funcion_booleana::desde_minterminos(
                letras(n), [&](std::uint32_t) { return azar() % 3 != 0; });
            for (const forma_normal& forma :
                 {forma_minima_disyuntiva(f), forma_minima_conjuntiva(f)}) {
                const auto k = construir_mapa_karnaugh(f, &forma);
                ASSERT_TRUE(k.has_value());
                EXPECT_EQ(k->grupos_de_ceros, forma.tipo == tipo_forma::conjuntiva);
                ASSERT_EQ(k->grupos.size(), forma.terminos.size());
                for (const grupo_karnaugh& g : k->grupos) {
                    const termino cubo =
                        k->grupos_de_ceros ? g.termino_forma.opuesto() : g.termino_forma;
                    std::multiset<std::uint32_t> cubiertas;
                    for (const pieza_karnaugh& p : g.piezas) {
                        ASSERT_LE(p.fila + p.alto, k->filas);
                        ASSERT_LE(p.columna + p.ancho, k->columnas);
                        EXPECT_EQ(
                            p.abierta_arriba,
                            p.fila == 0 && p.alto < k->filas &&
                                cubo.contiene(k->celda(p.mapa, k->filas - 1, p.columna).minterm));
                        for (int r = p.fila; r < p.fila + p.alto; ++r)
                            for (int c = p.columna; c < p.columna + p.ancho; ++c)
                                cubiertas.insert(k->celda(p.mapa, r, c).minterm);
                    }
                    std::multiset<std::uint32_t> esperadas;
                    for (std::uint32_t m = 0; m < f.combinaciones(); ++m)
                        if (cubo.contiene(m)) {
                            esperadas.insert(m);
                            EXPECT_EQ(f.valor(m), !k->grupos_de_ceros);
                        }
                    EXPECT_EQ(cubiertas, esperadas);
                }
            }
        }
}

TEST(mapa_karnaugh, grupos_que_dan_la_vuelta) {
    // The four corners of a four-variable map: -b.-d, rows 00 and 10, columns 00 and 10.
    const funcion_booleana esquinas = *funcion_de_sentencia(analizar_interna("a.b.c.d.-a|-b.-d"));
    const forma_normal forma = forma_minima_disyuntiva(esquinas);
    ASSERT_EQ(forma.num_terminos(), 1);
    const auto k = construir_mapa_karnaugh(esquinas, &forma);
    ASSERT_EQ(k->grupos.size(), 1u);
    const grupo_karnaugh& g = k->grupos[0];
    ASSERT_EQ(g.rectangulos.size(), 1u);
    EXPECT_EQ(g.rectangulos[0].fila, 3);
    EXPECT_EQ(g.rectangulos[0].alto, 2);
    EXPECT_EQ(g.rectangulos[0].columna, 3);
    EXPECT_EQ(g.rectangulos[0].ancho, 2);
    ASSERT_EQ(g.piezas.size(), 4u);
    for (const pieza_karnaugh& p : g.piezas) {
        EXPECT_EQ(p.alto * p.ancho, 1);
        EXPECT_EQ(p.abierta_arriba, p.fila == 0);
        EXPECT_EQ(p.abierta_abajo, p.fila == 3);
        EXPECT_EQ(p.abierta_izquierda, p.columna == 0);
        EXPECT_EQ(p.abierta_derecha, p.columna == 3);
    }

    // Six variables, maps a b = 00 01 11 10: a group that fixes only b = false and e = true
    // reaches maps 0 and 3, the first and the last, as a 4x2 block in each.
    const funcion_booleana seis = *funcion_de_sentencia(analizar_interna("a.b.c.d.e.f.-f|-b.e"));
    const forma_normal seis_fnd = forma_minima_disyuntiva(seis);
    const auto k6 = construir_mapa_karnaugh(seis, &seis_fnd);
    bool visto = false;
    for (const grupo_karnaugh& h : k6->grupos) {
        if (h.termino_forma != termino{0b10010, 0b10000})
            continue;
        visto = true;
        ASSERT_EQ(h.rectangulos.size(), 2u);
        EXPECT_EQ(h.rectangulos[0].mapa, 0);
        EXPECT_EQ(h.rectangulos[1].mapa, 3);
        EXPECT_EQ(h.rectangulos[0].alto, 4);
        EXPECT_EQ(h.rectangulos[0].ancho, 2);
    }
    EXPECT_TRUE(visto);

    // A form over other variables draws no groups.
    const forma_normal otra =
        forma_minima_disyuntiva(*funcion_de_sentencia(analizar_interna("a.c")));
    EXPECT_TRUE(construir_mapa_karnaugh(esquinas, &otra)->grupos.empty());
}

// What a screen reader reads of the map: every cell of every row with its column, its value and
// its groups, a group that wraps round the corners included, then the groups' terms.
TEST(mapa_karnaugh, lectura_por_lineas) {
    const funcion_booleana esquinas = *funcion_de_sentencia(analizar_interna("a.b.c.d.-a|-b.-d"));
    const forma_normal forma = forma_minima_disyuntiva(esquinas);
    const auto k = construir_mapa_karnaugh(esquinas, &forma);
    EXPECT_EQ(lectura_karnaugh(*k, "V", "F", {"-b.-d"}),
              "Mapa de Karnaugh de a, b, c y d: filas por ab, columnas por cd.\n"
              "ab = FF: cd = FF, V, grupo 1; cd = FV, F; cd = VV, F; cd = VF, V, grupo 1.\n"
              "ab = FV: cd = FF, F; cd = FV, F; cd = VV, F; cd = VF, F.\n"
              "ab = VV: cd = FF, F; cd = FV, F; cd = VV, F; cd = VF, F.\n"
              "ab = VF: cd = FF, V, grupo 1; cd = FV, F; cd = VV, F; cd = VF, V, grupo 1.\n"
              "Grupo 1: -b.-d.\n");

    // Five variables: a line per map before its rows; a cell in two groups names both; the
    // groups of a conjunctive form are said to be of false cells.
    const funcion_booleana cinco = *funcion_de_sentencia(analizar_interna("a.b.c.d.e.-e|b.c|d"));
    const forma_normal fnc = forma_minima_conjuntiva(cinco);
    const auto k5 = construir_mapa_karnaugh(cinco, &fnc);
    ASSERT_TRUE(k5.has_value());
    const std::string lectura = lectura_karnaugh(*k5, "1", "0", {});
    EXPECT_EQ(lectura.substr(0, lectura.find('\n')),
              "Mapa de Karnaugh de a, b, c, d y e: un mapa por cada valor de a, filas por bc, "
              "columnas por de.");
    EXPECT_NE(lectura.find("\nMapa a = 0.\nbc = 00: de = 00, "), std::string::npos);
    EXPECT_NE(lectura.find("\nMapa a = 1.\n"), std::string::npos);
    if (!k5->grupos.empty()) {
        EXPECT_NE(lectura.find("Los grupos son de celdas 0.\n"), std::string::npos);
        EXPECT_NE(lectura.find("\nGrupo 1: .\n"), std::string::npos);
    }
    std::size_t lineas = 0;
    for (char c : lectura)
        lineas += c == '\n';
    EXPECT_EQ(lineas, 1 + 2 * (1 + 4) + (k5->grupos.empty() ? 0 : 1) + k5->grupos.size());
}
