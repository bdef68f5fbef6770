// SPDX-License-Identifier: GPL-3.0-or-later
// Soundness as a property: on generated proof attempts (generador_intentos.h), random rule
// applications over generated sentences, right and wrong, every line the checker accepts is true
// in every row of the truth table where the premises above it and the assumptions open at it
// are true.
#include <array>
#include <cstdint>
#include <random>
#include <set>

#include "engine/logica/escritura_formula.h"
#include "tests/deduccion/apoyo_deduccion.h"
#include "tests/deduccion/consecuencia.h"
#include "tests/deduccion/generador_intentos.h"

namespace {

using R = regla_deduccion;

void comprobar_solidez(unsigned semilla, int intentos) {
    generador_intentos g(semilla);
    std::array<int, num_reglas_deduccion> aceptadas{}, rechazadas{};
    for (int k = 0; k < intentos; ++k) {
        std::vector<formula> formulas;
        const demostracion d = g.intento(formulas, 6 + k % 20);
        const revision_demostracion r = revisar(d);
        ASSERT_EQ(r.lineas.size(), d.lineas.size());
        for (std::size_t i = 0; i < r.lineas.size(); ++i) {
            const revision_linea& x = r.lineas[i];
            if (!x.regla)
                continue;
            if (!x.correcta) {
                ++rechazadas[static_cast<std::size_t>(*x.regla)];
                ASSERT_FALSE(x.mensaje.empty());
                continue;
            }
            ++aceptadas[static_cast<std::size_t>(*x.regla)];
            ASSERT_TRUE(x.mensaje.empty());
            ASSERT_TRUE(x.arbol && *x.arbol == formulas[i]);
            std::vector<formula> desde;
            for (std::size_t j = 0; j <= i; ++j)
                if (r.lineas[j].regla == R::premisa && r.lineas[j].correcta)
                    desde.push_back(formulas[j]);
            for (int s : x.supuestos)
                desde.push_back(formulas[static_cast<std::size_t>(s - 1)]);
            std::string texto;
            for (std::size_t j = 0; j <= i; ++j)
                texto += std::to_string(j + 1) + " [" + std::to_string(d.lineas[j].profundidad) +
                         "] " + d.lineas[j].sentencia + "  " + d.lineas[j].regla + " " +
                         d.lineas[j].citas + "\n";
            // The attempts are over p, q and r.
            ASSERT_EQ(se_sigue(desde, formulas[i], 3), true)
                << "semilla " << semilla << ", intento " << k << ": la linea " << i + 1
                << " se acepta sin seguirse\n"
                << texto;
        }
    }
    // The attempts reach every rule, both ways: otherwise they prove little about it.
    for (int k = 2; k < num_reglas_deduccion; ++k) {
        EXPECT_GT(aceptadas[static_cast<std::size_t>(k)], 0)
            << nombre_de(static_cast<R>(k)) << " nunca se acepta";
        EXPECT_GT(rechazadas[static_cast<std::size_t>(k)], 0)
            << nombre_de(static_cast<R>(k)) << " nunca se rechaza";
    }
}

TEST(solidez_deduccion, cada_linea_aceptada_se_sigue_de_lo_que_tiene_abierto) {
    comprobar_solidez(20261216u, 1500);
}

// The same on many more attempts, for the slow run (the ctest label "lento"): run with
// --gtest_also_run_disabled_tests.
TEST(solidez_deduccion, DISABLED_muchos_mas_intentos) {
    for (unsigned semilla : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
        comprobar_solidez(semilla, 5000);
}

} // namespace
