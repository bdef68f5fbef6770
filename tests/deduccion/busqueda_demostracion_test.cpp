// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own proofs: on generated arguments every valid one gets a proof the checker
// accepts and every invalid one a counterexample that really falsifies it, both judged by a truth
// table of the sentences' own trees; the student's lines kept; the subproofs left open closed;
// the rules switched off, the budget and cancelling.
#include "engine/deduccion/busqueda_demostracion.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/logica/escritura_formula.h"
#include "tests/deduccion/apoyo_deduccion.h"
#include "tests/deduccion/consecuencia.h"
#include "tests/motor/generador_sentencias.h"

namespace {

// The row "p=V, q=F" names, as the variables true in it.
std::uint32_t fila_de(const std::string& valores) {
    std::uint32_t verdaderas = 0;
    for (std::size_t i = 0; i + 2 < valores.size(); ++i)
        if (valores[i + 1] == '=' && (valores[i + 2] == 'V' || valores[i + 2] == '1'))
            verdaderas |= 1u << (valores[i] - 'a');
    return verdaderas;
}

struct cuenta_generados {
    int validos = 0, no_validos = 0;
    std::size_t lineas_mas_larga = 0;
};

// `casos` arguments of up to four premises over up to four letters, every operator drawn.
cuenta_generados probar_generados(unsigned semilla, int casos, const opciones_busqueda& o = {}) {
    generador_sentencias g(semilla);
    cuenta_generados cuenta;
    for (int caso = 0; caso < casos; ++caso) {
        const int letras = 1 + caso % 4;
        const int n_premisas = (caso / 4) % 5;
        std::vector<formula> premisas;
        demostracion d;
        for (int k = 0; k < n_premisas; ++k) {
            premisas.push_back(formula_de(*g.arbol(3, letras)));
            d.lineas.push_back({0, escribir_interna(premisas.back()), "Pr", ""});
        }
        const formula conclusion = formula_de(*g.arbol(3, letras));
        d.conclusion = escribir_interna(conclusion);
        if (caso % 3 == 0) // the derived rules too, now and then
            d.reglas = reglas_permitidas::todas();
        SCOPED_TRACE(testing::Message() << "case " << caso << ": conclusion " << d.conclusion);
        const bool valido = *se_sigue(premisas, conclusion, 26);
        const resultado_busqueda r = buscar_demostracion(d, simbolos_internos, o);
        if (valido) {
            ++cuenta.validos;
            EXPECT_EQ(r.desenlace, desenlace_busqueda::demostrada) << r.mensaje;
            const revision_demostracion rev = revisar(r.completa);
            EXPECT_TRUE(rev.completa) << rev.estado;
            EXPECT_EQ(r.conservadas, d.lineas.size());
            cuenta.lineas_mas_larga = std::max(cuenta.lineas_mas_larga, r.completa.lineas.size());
            // A student who wrote the start of that proof, open subproofs and all, gets it
            // finished from there.
            demostracion empezada = r.completa;
            const std::size_t escritas =
                d.lineas.size() +
                static_cast<std::size_t>(caso) % (r.completa.lineas.size() - d.lineas.size() + 1);
            empezada.lineas.resize(escritas);
            const resultado_busqueda sigue = buscar_demostracion(empezada, simbolos_internos, o);
            EXPECT_EQ(sigue.desenlace, desenlace_busqueda::demostrada) << sigue.mensaje;
            EXPECT_TRUE(revisar(sigue.completa).completa) << "from line " << escritas;
            EXPECT_EQ(sigue.conservadas, escritas);
        } else {
            ++cuenta.no_validos;
            EXPECT_EQ(r.desenlace, desenlace_busqueda::no_valida);
            const std::uint32_t fila = fila_de(r.contraejemplo);
            for (const formula& p : premisas)
                EXPECT_TRUE(p.valor(fila)) << r.contraejemplo;
            EXPECT_FALSE(conclusion.valor(fila)) << r.contraejemplo;
        }
        if (testing::Test::HasFailure())
            break;
    }
    return cuenta;
}

TEST(busqueda_demostracion, cada_argumento_generado_tiene_demostracion_o_contraejemplo) {
    const cuenta_generados c = probar_generados(7, 600);
    EXPECT_GT(c.validos, 100);
    EXPECT_GT(c.no_validos, 100);
}

// The construction from the letters alone, the search given no budget: it is what makes every
// valid argument provable.
TEST(busqueda_demostracion, la_construccion_sola_demuestra_cada_argumento_valido) {
    opciones_busqueda sin_busqueda;
    sin_busqueda.max_pasos_dirigida = 0;
    const cuenta_generados c = probar_generados(8, 400, sin_busqueda);
    EXPECT_GT(c.validos, 80);
}

// The long run: many more (ctest -L lento).
TEST(busqueda_demostracion, DISABLED_muchos_mas_argumentos) {
    opciones_busqueda sin_busqueda;
    sin_busqueda.max_pasos_dirigida = 0;
    for (unsigned semilla = 100; semilla < 110 && !testing::Test::HasFailure(); ++semilla) {
        probar_generados(semilla, 2000);
        probar_generados(semilla + 1000, 1000, sin_busqueda);
    }
}

resultado_busqueda buscar(const std::string& cuerpo, const opciones_busqueda& o = {}) {
    const demostracion d = prueba(cuerpo);
    resultado_busqueda r = buscar_demostracion(d, simbolos_internos, o);
    if (r.desenlace == desenlace_busqueda::demostrada) {
        const revision_demostracion rev = revisar(r.completa);
        EXPECT_TRUE(rev.completa) << rev.estado;
    }
    return r;
}

TEST(busqueda_demostracion, las_pruebas_cortas_son_las_de_un_libro) {
    struct caso {
        const char* cuerpo;
        std::size_t lineas;
    };
    const caso casos[] = {
        {"Conclusion: q\nLinea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] p\n", 3},
        {"Conclusion: q.p\nLinea: 0 [Pr] [] p.q\n", 4},
        {"Conclusion: p>p\n", 2},
        {"Conclusion: -p\nLinea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] -q\n", 6},
        {"Conclusion: q|p\nLinea: 0 [Pr] [] p|q\n", 6},
        {"Conclusion: -q>-p\nLinea: 0 [Pr] [] p>q\n", 7},
        {"Conclusion: p>(q>p)\n", 5},
        {"Conclusion: q%p\nLinea: 0 [Pr] [] p%q\n", 6},
        {"Conclusion: -q\nLinea: 0 [Pr] [] p@q\nLinea: 0 [Pr] [] p\n", 11},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.cuerpo);
        const resultado_busqueda r = buscar(c.cuerpo);
        ASSERT_EQ(r.desenlace, desenlace_busqueda::demostrada);
        EXPECT_EQ(r.completa.lineas.size(), c.lineas);
    }
}

TEST(busqueda_demostracion, sigue_las_lineas_del_alumno_y_sugiere_la_siguiente) {
    // Correct lines kept, the next one suggested.
    resultado_busqueda r = buscar("Conclusion: r\nLinea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] q>r\n"
                                  "Linea: 0 [Pr] [] p\nLinea: 0 [MP] [3, 1] q\n");
    ASSERT_EQ(r.desenlace, desenlace_busqueda::demostrada);
    EXPECT_EQ(r.conservadas, 4u);
    ASSERT_TRUE(r.sugerencia);
    EXPECT_EQ(*r.sugerencia, (linea_demostracion{0, "r", "MP", "4, 2"}));

    // A wrong line is replaced from there on.
    r = buscar("Conclusion: q\nLinea: 0 [Pr] [] p.q\nLinea: 0 [EC] [1] r\nLinea: 0 [R] [2] r\n");
    ASSERT_EQ(r.desenlace, desenlace_busqueda::demostrada);
    EXPECT_EQ(r.conservadas, 1u);
    EXPECT_EQ(*r.sugerencia, (linea_demostracion{0, "q", "EC", "1"}));
    EXPECT_EQ(r.completa.lineas.size(), 2u);

    // A premise out of its place, or citing lines: the premises alone are kept, on their own.
    for (const char* cuerpo :
         {"Conclusion: q\nLinea: 0 [Pr] [] p\nLinea: 0 [R] [1] p\nLinea: 0 [Pr] [] p>q\n",
          "Conclusion: q\nLinea: 0 [Pr] [] p\nLinea: 0 [Pr] [1] p>q\n"}) {
        r = buscar(cuerpo);
        ASSERT_EQ(r.desenlace, desenlace_busqueda::demostrada) << cuerpo;
        EXPECT_EQ(r.conservadas, 1u);
        EXPECT_EQ(*r.sugerencia, (linea_demostracion{0, "p>q", "Pr", ""}));
    }

    // A complete proof has nothing to suggest.
    r = buscar("Conclusion: p\nLinea: 0 [Pr] [] p.q\nLinea: 0 [EC] [1] p\n");
    ASSERT_EQ(r.desenlace, desenlace_busqueda::demostrada);
    EXPECT_FALSE(r.sugerencia);
}

TEST(busqueda_demostracion, cierra_los_supuestos_abiertos_como_un_profesor) {
    struct caso {
        const char* cuerpo;
        const char* cierre; // the rule of the first line out of the student's subproofs
    };
    const caso casos[] = {
        // The antecedent of the goal: it ends in the consequent.
        {"Conclusion: p>r\nLinea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] q>r\nLinea: 1 [Sup] [] p\n",
         "IO"},
        // The goal's negation: reduction to absurdity.
        {"Conclusion: p\nLinea: 0 [Pr] [] --p\nLinea: 1 [Sup] [] -p\n", "RAA"},
        // The goal denies the assumption.
        {"Conclusion: -p\nLinea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] -q\nLinea: 1 [Sup] [] p\n", "IN"},
        // One side of a disjunction at hand: a case, the other one beside it.
        {"Conclusion: r\nLinea: 0 [Pr] [] p|q\nLinea: 0 [Pr] [] p>r\nLinea: 0 [Pr] [] q>r\n"
         "Linea: 1 [Sup] [] p\n",
         "ED"},
        // One inside another, each ending in what the one outside needs.
        {"Conclusion: p>(q>p)\nLinea: 1 [Sup] [] p\nLinea: 2 [Sup] [] q\n", "IO"},
        {"Conclusion: -(p.q)\nLinea: 0 [Pr] [] -p\nLinea: 1 [Sup] [] p.q\nLinea: 2 [Sup] [] r\n",
         "IN"},
        // One side of a biconditional goal: the other way beside it.
        {"Conclusion: q%p\nLinea: 0 [Pr] [] p%q\nLinea: 1 [Sup] [] q\n", "IB"},
        // Anything else: the goal outside them, the subproofs left as they are.
        {"Conclusion: q\nLinea: 0 [Pr] [] q.p\nLinea: 1 [Sup] [] r\nLinea: 2 [Sup] [] s\n", "EC"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.cuerpo);
        const demostracion d = prueba(c.cuerpo);
        const resultado_busqueda r = buscar(c.cuerpo);
        ASSERT_EQ(r.desenlace, desenlace_busqueda::demostrada);
        EXPECT_EQ(r.conservadas, d.lineas.size());
        std::size_t i = d.lineas.size();
        while (i < r.completa.lineas.size() && r.completa.lineas[i].profundidad > 0)
            ++i;
        ASSERT_LT(i, r.completa.lineas.size());
        EXPECT_EQ(r.completa.lineas[i].regla, c.cierre);
    }
}

// A case of the student's open after the other one, already written: that one is cited.
TEST(busqueda_demostracion, el_otro_caso_escrito_por_el_alumno_se_aprovecha) {
    struct caso {
        const char* cuerpo;
        std::vector<linea_demostracion> fin; // the proof's last lines
    };
    const caso casos[] = {
        {"Conclusion: r\nLinea: 0 [Pr] [] p|q\nLinea: 0 [Pr] [] p>r\nLinea: 0 [Pr] [] q>r\n"
         "Linea: 1 [Sup] [] p\nLinea: 1 [MP] [4, 2] r\nLinea: 1 [Sup] [] q\n",
         {{1, "r", "MP", "6, 3"}, {0, "r", "ED", "1, 4-5, 6-7"}}},
        // The first case ends in r, a step towards r.s: the second one ends there too.
        {"Conclusion: r.s\nLinea: 0 [Pr] [] p|q\nLinea: 0 [Pr] [] p>r\nLinea: 0 [Pr] [] q>r\n"
         "Linea: 0 [Pr] [] s\nLinea: 1 [Sup] [] p\nLinea: 1 [MP] [5, 2] r\nLinea: 1 [Sup] [] q\n",
         {{1, "r", "MP", "7, 3"}, {0, "r", "ED", "1, 5-6, 7-8"}, {0, "r.s", "IC", "9, 4"}}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.cuerpo);
        const std::size_t escritas = prueba(c.cuerpo).lineas.size();
        const resultado_busqueda r = buscar(c.cuerpo);
        ASSERT_EQ(r.desenlace, desenlace_busqueda::demostrada);
        const std::vector<linea_demostracion> fin(r.completa.lineas.begin() +
                                                      static_cast<std::ptrdiff_t>(escritas),
                                                  r.completa.lineas.end());
        EXPECT_EQ(fin, c.fin);
    }
}

TEST(busqueda_demostracion, solo_usa_las_reglas_permitidas) {
    const demostracion d = prueba("Conclusion: p|-p\n");
    demostracion con_derivadas = d;
    con_derivadas.reglas = reglas_permitidas::todas();
    resultado_busqueda r = buscar_demostracion(con_derivadas, simbolos_internos);
    ASSERT_EQ(r.desenlace, desenlace_busqueda::demostrada);
    EXPECT_EQ(r.completa.lineas.size(), 1u);
    EXPECT_EQ(r.completa.lineas[0].regla, "TND");

    r = buscar_demostracion(d, simbolos_internos);
    ASSERT_EQ(r.desenlace, desenlace_busqueda::demostrada);
    EXPECT_TRUE(revisar(r.completa).completa);
    EXPECT_GT(r.completa.lineas.size(), 1u);

    demostracion sin_raa = d;
    sin_raa.reglas.permitir(regla_deduccion::reduccion_al_absurdo, false);
    r = buscar_demostracion(sin_raa, simbolos_internos);
    EXPECT_EQ(r.desenlace, desenlace_busqueda::falta_regla);
    EXPECT_EQ(r.mensaje, "hace falta Reduccion al absurdo (RAA), que no esta entre las reglas "
                         "permitidas");

    demostracion sin_definiciones = prueba("Conclusion: -(p%q)\nLinea: 0 [Pr] [] p@q\n");
    EXPECT_EQ(buscar_demostracion(sin_definiciones, simbolos_internos).completa.lineas.size(), 2u);
    sin_definiciones.reglas.permitir(regla_deduccion::definicion, false);
    r = buscar_demostracion(sin_definiciones, simbolos_internos);
    EXPECT_EQ(r.desenlace, desenlace_busqueda::falta_regla);
    EXPECT_EQ(r.mensaje, "hace falta Definicion (Def), que no esta entre las reglas permitidas");
}

TEST(busqueda_demostracion, lo_que_no_se_demuestra) {
    // Not valid: the counterexample, as the window shows it today.
    resultado_busqueda r = buscar("Conclusion: q\nLinea: 0 [Pr] [] p|q\n");
    EXPECT_EQ(r.desenlace, desenlace_busqueda::no_valida);
    EXPECT_EQ(r.contraejemplo, "p=V, q=F");
    EXPECT_FALSE(r.validez.veredicto.valido());

    // A goal that does not read.
    EXPECT_EQ(buscar("Conclusion: p>\nLinea: 0 [Pr] [] p\n").desenlace,
              desenlace_busqueda::sin_decidir);

    // The budget spent.
    opciones_busqueda poco;
    poco.max_pasos = 5;
    poco.max_pasos_dirigida = 5;
    EXPECT_EQ(buscar("Conclusion: (p%q)>(q%p)\n", poco).desenlace,
              desenlace_busqueda::sin_presupuesto);

    // A goal nested thousands deep is beyond the budget, and stops without exhausting the stack.
    EXPECT_EQ(
        buscar("Conclusion: " + std::string(20000, '-') + "p\nLinea: 0 [Pr] [] p\n").desenlace,
        desenlace_busqueda::sin_presupuesto);

    // Cancelled.
    std::atomic<bool> cancelar{true};
    opciones_busqueda cancelada;
    cancelada.cancelar = &cancelar;
    EXPECT_EQ(buscar("Conclusion: (p%q)>(q%p)\n", cancelada).desenlace,
              desenlace_busqueda::cancelada);
}

} // namespace
