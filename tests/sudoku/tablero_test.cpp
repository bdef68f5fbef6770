// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle record and the grid check, without any window.
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/sudoku/comprobar_rejilla.h"
#include "engine/sudoku/tablero_de_sudoku.h"

namespace {

// Every row, column and 3 by 3 block holds 1 to 9 once.
::testing::AssertionResult es_sudoku_valido(const tablero_de_sudoku& t) {
    auto grupo = [&](const char* que, int n, auto celda) -> ::testing::AssertionResult {
        std::set<int> digitos;
        for (int i = 0; i < 9; ++i) {
            const int v = celda(i).valor;
            if (v < 1 || v > 9 || !digitos.insert(v).second)
                return ::testing::AssertionFailure()
                       << que << " " << n << " repeats or lacks a digit";
        }
        return ::testing::AssertionSuccess();
    };
    for (int n = 0; n < 9; ++n) {
        for (auto r : {grupo("row", n, [&](int i) { return t[n * 9 + i]; }),
                       grupo("column", n, [&](int i) { return t[i * 9 + n]; }),
                       grupo("block", n, [&](int i) {
                           return t[(3 * (n / 3) + i / 3) * 9 + 3 * (n % 3) + i % 3];
                       })})
            if (!r)
                return r;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(generar_solucion, da_una_rejilla_valida_con_cualquier_semilla) {
    for (unsigned semilla = 0; semilla < 300; ++semilla) {
        SCOPED_TRACE(semilla);
        tablero_de_sudoku t{};
        std::srand(semilla);
        ASSERT_TRUE(sudoku::generar_solucion(t, 0, 0));
        ASSERT_TRUE(es_sudoku_valido(t));
    }
}

TEST(generar_solucion, no_lee_las_celdas_que_aun_no_ha_llenado) {
    // A record left over from an earlier puzzle must give the same puzzle as a blank one, since
    // "Nuevo" generates over the old solution without clearing it.
    for (unsigned semilla : {1u, 7u, 20140510u}) {
        SCOPED_TRACE(semilla);
        tablero_de_sudoku limpio{};
        std::srand(semilla);
        sudoku::generar_solucion(limpio, 0, 0);

        tablero_de_sudoku usado{};
        for (int i = 0; i < 81; ++i)
            usado[i].valor = 1 + (i * 5) % 9;
        std::srand(semilla);
        sudoku::generar_solucion(usado, 0, 0);

        for (int i = 0; i < 81; ++i)
            ASSERT_EQ(usado[i].valor, limpio[i].valor) << "cell " << i;
    }
}

TEST(elegir_fijas, marca_28_sorteos_de_fila_y_luego_columna) {
    for (unsigned semilla : {3u, 99u, 123456u}) {
        SCOPED_TRACE(semilla);
        tablero_de_sudoku t{};
        for (celda_sudoku& c : t)
            c.fija = true; // left from an earlier puzzle: must all be cleared
        std::srand(semilla);
        sudoku::elegir_fijas(t);

        std::srand(semilla);
        std::set<int> esperadas;
        for (int vez = 0; vez < 28; ++vez) {
            const int fila = std::rand() % 9;
            esperadas.insert(fila * 9 + std::rand() % 9);
        }
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(t[i].fija, esperadas.count(i) == 1) << "cell " << i;
    }
}

namespace {

textos_sudoku rejilla(int (*digito)(int fila, int columna)) {
    textos_sudoku t;
    for (int f = 0; f < 9; ++f)
        for (int c = 0; c < 9; ++c)
            t[f * 9 + c] = std::to_string(digito(f, c));
    return t;
}

// A true sudoku: row f is 1..9 shifted by 3 * (f % 3) + f / 3.
int sudoku_verdadero(int f, int c) {
    return (c + 3 * (f % 3) + f / 3) % 9 + 1;
}
// Rows and columns hold 1..9 once, blocks repeat digits.
int filas_desplazadas(int f, int c) {
    return (f + c) % 9 + 1;
}

} // namespace

TEST(rejilla_correcta, juzga_filas_y_columnas_y_no_bloques) {
    tablero_de_sudoku generado{};
    std::srand(5);
    sudoku::generar_solucion(generado, 0, 0);
    textos_sudoku del_generado;
    for (int i = 0; i < 81; ++i)
        del_generado[i] = std::to_string(generado[i].valor);

    EXPECT_TRUE(sudoku::rejilla_correcta(del_generado));
    EXPECT_TRUE(sudoku::rejilla_correcta(rejilla(sudoku_verdadero)));
    EXPECT_TRUE(sudoku::rejilla_correcta(rejilla(filas_desplazadas)));

    // Every row is 1..9 but every column repeats one digit; and the same turned on its side.
    EXPECT_FALSE(sudoku::rejilla_correcta(rejilla([](int, int c) { return c + 1; })));
    EXPECT_FALSE(sudoku::rejilla_correcta(rejilla([](int f, int) { return f + 1; })));
    EXPECT_FALSE(sudoku::rejilla_correcta(textos_sudoku{}));
}

TEST(rejilla_correcta, solo_admite_el_texto_exacto_de_un_digito) {
    // One cell of a correct grid (row 4, column 6, holding "2") replaced by each text.
    const textos_sudoku buena = rejilla(filas_desplazadas);
    ASSERT_EQ(buena[4 * 9 + 6], "2");
    const std::pair<const char*, std::string> casos[] = {
        {"blank before", " 2"}, {"blank after", "2 "},
        {"leading zero", "02"}, {"empty", ""},
        {"tab", "2\t"},         {"two digits", "22"},
        {"sign", "+2"},         {"full-width two", "\xef\xbc\x92"},
        {"another digit", "3"}, {"zero", "0"},
    };
    for (const auto& [que, texto] : casos) {
        SCOPED_TRACE(que);
        textos_sudoku t = buena;
        t[4 * 9 + 6] = texto;
        EXPECT_FALSE(sudoku::rejilla_correcta(t));
    }
}

TEST(rejilla_correcta, un_digito_repetido_en_una_fila_es_incorrecto) {
    // Swapping two cells of one column keeps every column whole but breaks two rows.
    textos_sudoku t = rejilla(sudoku_verdadero);
    std::swap(t[0 * 9 + 0], t[1 * 9 + 0]);
    EXPECT_FALSE(sudoku::rejilla_correcta(t));
    // Swapping two cells of one row breaks two columns only.
    t = rejilla(sudoku_verdadero);
    std::swap(t[0 * 9 + 0], t[0 * 9 + 1]);
    EXPECT_FALSE(sudoku::rejilla_correcta(t));
}
