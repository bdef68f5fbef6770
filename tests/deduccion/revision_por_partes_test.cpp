// SPDX-License-Identifier: GPL-3.0-or-later
// A check stopped at a line and taken up again, in steps of any size, and after an edit from the
// line that changed: the same verdicts and the same state as checking the whole proof at once,
// on generated attempts; and while lines wait, a state only when the lines checked decide it.
#include <random>

#include "tests/deduccion/apoyo_deduccion.h"
#include "tests/support/demostraciones_grandes.h"

namespace {

void comprobar_igual(const revision_demostracion& partes, const revision_demostracion& entera,
                     const std::string& donde) {
    ASSERT_TRUE(partes.terminada()) << donde;
    ASSERT_EQ(partes.lineas.size(), entera.lineas.size()) << donde;
    for (std::size_t i = 0; i < entera.lineas.size(); ++i) {
        const revision_linea& a = partes.lineas[i];
        const revision_linea& b = entera.lineas[i];
        EXPECT_EQ(a.correcta, b.correcta) << donde << ", linea " << i + 1;
        EXPECT_EQ(a.mensaje, b.mensaje) << donde << ", linea " << i + 1;
        EXPECT_EQ(a.profundidad, b.profundidad) << donde << ", linea " << i + 1;
        EXPECT_EQ(a.supuestos, b.supuestos) << donde << ", linea " << i + 1;
    }
    EXPECT_EQ(partes.estado, entera.estado) << donde;
    EXPECT_EQ(partes.completa, entera.completa) << donde;
}

// The corpus's complete proofs, and attempts with a goal of each kind: the generator's, the last
// line's, none.
std::vector<demostracion> intentos(unsigned semilla, int cuantos) {
    generador_intentos g(semilla);
    std::vector<demostracion> r;
    for (auto& [nombre, d] : corpus())
        r.push_back(std::move(d));
    for (int k = 0; k < cuantos; ++k) {
        std::vector<formula> formulas;
        demostracion d = g.intento(formulas, 4 + k % 30);
        if (k % 3 == 1)
            d.conclusion = d.lineas.back().sentencia;
        else if (k % 3 == 2)
            d.conclusion.clear();
        r.push_back(std::move(d));
    }
    return r;
}

TEST(revision_por_partes, a_trozos_da_lo_mismo_que_entera) {
    std::mt19937 azar(7);
    int paradas_sin_estado = 0;
    int completas = 0;
    for (const demostracion& d : intentos(11, 300)) {
        const revision_demostracion entera = revisar(d);
        completas += entera.completa;
        const std::size_t n = d.lineas.size();
        const std::size_t primera = azar() % (n + 1);
        revision_demostracion r = revisar_demostracion(d, simbolos_internos, nullptr, 0, primera);
        ASSERT_EQ(r.revisadas, primera);
        while (!r.terminada()) {
            // Waiting lines still have their place and depth; the state, when there is one, is
            // already the final one.
            ASSERT_EQ(r.lineas.size(), n);
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_EQ(r.lineas[i].supuestos, entera.lineas[i].supuestos);
                ASSERT_EQ(r.lineas[i].regla, entera.lineas[i].regla);
            }
            EXPECT_EQ(argumento_de(d, r).premisas, argumento_de(d).premisas);
            if (r.estado.empty())
                ++paradas_sin_estado;
            else
                EXPECT_EQ(r.estado, entera.estado);
            EXPECT_FALSE(r.completa);
            seguir_revision(d, simbolos_internos, r, r.revisadas + 1 + azar() % 4);
        }
        comprobar_igual(r, entera, "por trozos");
    }
    // The cases that matter happened: states waiting for lines, and complete proofs.
    EXPECT_GT(paradas_sin_estado, 0);
    EXPECT_GT(completas, 0);
}

// As the window does it: an edit checked again from the changed line up to the lines in sight,
// on top of a check that had not finished, and the rest later.
TEST(revision_por_partes, tras_una_edicion_sobre_una_revision_a_medias) {
    std::mt19937 azar(3);
    for (const demostracion& original : intentos(5, 200)) {
        const std::size_t n = original.lineas.size();
        const revision_demostracion antes =
            revisar_demostracion(original, simbolos_internos, nullptr, 0, azar() % (n + 1));
        std::size_t k = azar() % n;
        demostracion d = original;
        switch (azar() % 4) {
        case 0:
            d.lineas[k].sentencia = "-(" + d.lineas[k].sentencia + ")";
            break;
        case 1:
            d.lineas.erase(d.lineas.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        case 2:
            d.conclusion = d.lineas[k].sentencia;
            k = d.lineas.size();
            break;
        default:
            d.lineas.insert(d.lineas.begin() + static_cast<std::ptrdiff_t>(k), d.lineas[k]);
            break;
        }
        const std::string donde = "tras la edicion de la linea " + std::to_string(k + 1);
        const revision_demostracion entera = revisar(d);
        revision_demostracion r =
            revisar_demostracion(d, simbolos_internos, &antes, k, k + azar() % 5);
        seguir_revision(d, simbolos_internos, r);
        comprobar_igual(r, entera, donde);
        // The same check of the earlier proof, lowered to the lines unchanged, and on from
        // there.
        revision_demostracion en_su_sitio = antes;
        en_su_sitio.revisadas = std::min(en_su_sitio.revisadas, k);
        seguir_revision(d, simbolos_internos, en_su_sitio, k + azar() % 5);
        seguir_revision(d, simbolos_internos, en_su_sitio);
        comprobar_igual(en_su_sitio, entera, donde + ", en su sitio");
    }
}

// The window's large proofs: right as built, and checked in the window's slices alike.
TEST(revision_por_partes, las_demostraciones_grandes) {
    const struct {
        demostracion d;
        const char* estado;
    } casos[] = {
        {demostracion_de_5000_lineas(), "la demostracion esta completa"},
        {demostracion_de_1000_supuestos(), "el supuesto de la linea 1000 no se ha cerrado"},
        {demostracion_de_1000_supuestos_cerrados(), "la demostracion esta completa"},
    };
    for (const auto& [d, estado] : casos) {
        const revision_demostracion entera = revisar(d);
        EXPECT_EQ(entera.primera_incorrecta(), 0);
        EXPECT_EQ(entera.estado, estado);
        revision_demostracion r = revisar_demostracion(d, simbolos_internos, nullptr, 0, 30);
        while (!r.terminada())
            seguir_revision(d, simbolos_internos, r, r.revisadas + 400);
        comprobar_igual(r, entera, estado);
    }
}

} // namespace
