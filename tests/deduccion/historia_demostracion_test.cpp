// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history kept as changes: after random edits of generated proofs (lines added, taken
// out, typed into, moved in and out, the goal and the rules changed, typing on in one field
// joined into one step), undoing goes back through exactly the states the proof went through,
// and redoing forward again; an edit after undoing drops the steps undone.
#include <random>

#include "engine/deduccion/historia_demostracion.h"
#include "tests/deduccion/apoyo_deduccion.h"

namespace {

// A random edit of `d`; `juntar` when it types on in the line typed in by the edit before.
demostracion editar(const demostracion& d, std::mt19937& azar, std::size_t& ultima, bool& juntar) {
    demostracion r = d;
    const std::size_t n = r.lineas.size();
    const std::size_t k = azar() % n;
    juntar = false;
    switch (azar() % 7) {
    case 0:
        r.lineas.insert(r.lineas.begin() + static_cast<std::ptrdiff_t>(k), linea_demostracion{});
        break;
    case 1:
        if (n > 1)
            r.lineas.erase(r.lineas.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    case 2:
        r.lineas[k].profundidad += azar() % 2 ? 1 : -1;
        break;
    case 3:
        r.conclusion += "q";
        break;
    case 4:
        r.reglas.permitir(regla_deduccion::modus_tollens,
                          !r.reglas.permite(regla_deduccion::modus_tollens));
        break;
    default:
        // Typing, most often on in the line typed in last.
        if (ultima < n && azar() % 3) {
            r.lineas[ultima].sentencia += "p";
            juntar = true;
            return r;
        }
        r.lineas[k].sentencia += "r";
        ultima = k;
        return r;
    }
    ultima = n + 1;
    return r;
}

TEST(historia_demostracion, deshacer_y_rehacer_pasan_por_los_mismos_estados) {
    generador_intentos g(21);
    std::mt19937 azar(4);
    for (int intento = 0; intento < 60; ++intento) {
        std::vector<formula> formulas;
        demostracion d = g.intento(formulas, 3 + intento % 15);
        historia_demostracion h;
        h.empezar();
        std::vector<demostracion> estados{d};
        std::size_t ultima = d.lineas.size() + 1;
        for (int k = 0; k < 40; ++k) {
            bool juntar = false;
            demostracion nueva = editar(d, azar, ultima, juntar);
            h.anadir(d, nueva, juntar);
            if (juntar)
                estados.back() = nueva;
            else
                estados.push_back(nueva);
            d = std::move(nueva);
            // Now and then, back a few steps and on from there: the steps undone go.
            if (k < 39 && azar() % 10 == 0) {
                for (int atras = 0; atras < 3 && h.puede_deshacer(); ++atras) {
                    h.deshacer(d);
                    estados.pop_back();
                }
                ultima = d.lineas.size() + 1;
                ASSERT_EQ(d.lineas, estados.back().lineas);
            }
        }
        const demostracion final = d;
        for (std::size_t k = estados.size() - 1; k > 0; --k) {
            ASSERT_TRUE(h.puede_deshacer());
            const std::size_t desde = h.deshacer(d);
            const demostracion& esperada = estados[k - 1];
            ASSERT_EQ(d.lineas, esperada.lineas) << "intento " << intento << ", paso " << k;
            ASSERT_EQ(d.conclusion, esperada.conclusion);
            ASSERT_TRUE(d.reglas == esperada.reglas);
            // The lines above the one it names did not change.
            for (std::size_t i = 0; i < desde && i < d.lineas.size(); ++i)
                ASSERT_EQ(d.lineas[i], estados[k].lineas[i]);
        }
        EXPECT_FALSE(h.puede_deshacer());
        for (std::size_t k = 1; k < estados.size(); ++k) {
            ASSERT_TRUE(h.puede_rehacer());
            h.rehacer(d);
            ASSERT_EQ(d.lineas, estados[k].lineas);
            ASSERT_EQ(d.conclusion, estados[k].conclusion);
        }
        EXPECT_FALSE(h.puede_rehacer());
        EXPECT_EQ(d.lineas, final.lineas);
    }
}

} // namespace
