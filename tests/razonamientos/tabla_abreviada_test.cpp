// SPDX-License-Identifier: GPL-3.0-or-later
// The short table: its steps as the student reads them, branching, arguments past the table's
// sixteen variables, and its budget.
#include "engine/razonamientos/tabla_abreviada.h"
#include "engine/razonamientos/tabla_razonamiento.h"
#include "tests/motor/simbolos_prueba.h"
#include "tests/motor/utiles_prueba.h"
#include "tests/razonamientos/apoyo_razonamientos.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

const simbolos_usuario internos = simbolos_internos();

resultado_abreviada abreviada(const std::vector<std::string>& premisas,
                              const std::string& conclusion, const simbolos_usuario& s = internos,
                              const opciones_abreviada& o = {}) {
    const revision_razonamiento r = revisar_razonamiento({premisas, conclusion}, s);
    EXPECT_TRUE(r.correcta());
    return tabla_abreviada(r, s, o);
}

} // namespace

TEST(tabla_abreviada, los_pasos_como_se_leen) {
    const simbolos_usuario teclado = juegos_de_prueba()[1];
    const resultado_abreviada r = abreviada({"p -> q", "q -> r"}, "p -> r", teclado);
    EXPECT_EQ(r.lineas(),
              (std::vector<std::string>{
                  "Rama 1:",
                  "1. p->r es F: se supone falsa la conclusion",
                  "2. p->q es V: se supone verdadera la premisa 1",
                  "3. q->r es V: se supone verdadera la premisa 2",
                  "4. p debe ser V: la conclusion p->r es F",
                  "5. r debe ser F: la conclusion p->r es F",
                  "6. q debe ser V: la premisa 1 p->q es V y p es V",
                  "Contradiccion: q debe ser F (la premisa 2 q->r es V y r es F), pero ya es V "
                  "desde el paso 6",
                  "Rama 1: cerrada, contradiccion en q",
              }));
    EXPECT_EQ(r.veredicto.lineas,
              (std::vector<std::string>{
                  "El razonamiento es valido",
                  "Suponer verdaderas las premisas y falsa la conclusion lleva a una "
                  "contradiccion en todas las ramas (1 rama)",
                  "Metodo: por la tabla abreviada (reduccion al absurdo)"}));
    // The two places that clash: q where step 6 made it V, q where premise 2 wants it F.
    const choque_abreviado& c = r.ramas[0].choque;
    EXPECT_EQ(r.texto_de_lugar(r.pasos[static_cast<std::size_t>(c.paso_anterior)].lugar), "q");
    EXPECT_EQ(r.pasos[static_cast<std::size_t>(c.paso_anterior)].lugar.sentencia, 0);
    EXPECT_EQ(c.demanda.lugar.sentencia, 1);
    EXPECT_EQ(r.texto_de_lugar(c.demanda.lugar), "q");
}

TEST(tabla_abreviada, partes_de_sentencias_y_valores_en_unos) {
    // A part names the sentence it stands in, and the reason takes one value when one is enough.
    opciones_abreviada o;
    o.ceros_y_unos = true;
    const resultado_abreviada r = abreviada({"-(p.q)"}, "-p", internos, o);
    EXPECT_EQ(r.texto_de_paso(3), "p.q en la premisa 1 debe ser 0: la premisa 1 -(p.q) es 1");
    EXPECT_EQ(r.veredicto.clase, clase_veredicto::no_valido);
    EXPECT_EQ(r.veredicto.lineas[1], "Contraejemplo: p=1, q=0 (fila 2 de la tabla)");
}

TEST(tabla_abreviada, ramas_solo_donde_queda_eleccion) {
    // Nothing is forced by "p|q" true and "r" false alone: the method tries p, then its other
    // value; both cases close.
    const resultado_abreviada r = abreviada({"p|q", "p>r", "q>s", "s>r"}, "r");
    EXPECT_EQ(r.estado, estado_abreviada::todas_cerradas);
    EXPECT_TRUE(comprobar_ramas(r));
    // Whatever the order, a branch is opened only at a choice, and each split gives two.
    for (const rama_abreviada& rama : r.ramas) {
        if (rama.padre < 0)
            continue;
        ASSERT_LT(rama.primer_paso, rama.fin_pasos);
        EXPECT_EQ(r.pasos[static_cast<std::size_t>(rama.primer_paso)].clase, clase_paso::eleccion);
    }

    const resultado_abreviada d = abreviada({"(p|q).(r|s)", "-(p.r)", "p>s", "q>r"}, "t");
    EXPECT_EQ(d.estado, estado_abreviada::abierta);
    ASSERT_GE(d.ramas.size(), 2u);
    EXPECT_EQ(d.texto_de_final(0), "Rama 1: se divide en dos casos segun p");
    EXPECT_EQ(d.texto_de_paso(d.ramas[1].primer_paso),
              "p es V: primer caso, pues p|q es V no fija p");
    EXPECT_TRUE(comprobar_ramas(d));
    EXPECT_EQ(d.veredicto.lineas[0], "El razonamiento no es valido");
    EXPECT_EQ(d.veredicto.lineas[1],
              "Contraejemplo: p=V, q=F, r=F, s=V, t=F (fila 14 de la tabla)");
    EXPECT_EQ(d.veredicto.lineas[2], "La rama 1.1 acaba sin contradiccion");
}

TEST(tabla_abreviada, variables_libres) {
    // q is never needed: it is left free and taken true.
    const resultado_abreviada r = abreviada({"p|q", "p"}, "");
    ASSERT_EQ(r.estado, estado_abreviada::abierta);
    EXPECT_EQ(r.texto_de_asignacion(), "p=V, q=V");
    EXPECT_EQ(r.texto_de_libres(), "sin fijar, valen V o F (se toma V): q");
    EXPECT_EQ(r.veredicto.lineas,
              (std::vector<std::string>{"Las premisas son consistentes",
                                        "Modelo: p=V, q=V (fila 1 de la tabla)",
                                        "Variables sin fijar, valen V o F (se toma V): q",
                                        "La rama 1 acaba sin contradiccion",
                                        "Metodo: por la tabla abreviada (reduccion al absurdo)"}));
}

TEST(tabla_abreviada, premisas_inconsistentes_y_conjuntos) {
    const resultado_abreviada a = abreviada({"p>q", "p", "-q"}, "r");
    EXPECT_EQ(a.veredicto.clase, clase_veredicto::premisas_inconsistentes);
    EXPECT_EQ(a.veredicto.lineas[1], texto_premisas_inconsistentes);
    // Valid for the conclusion's sake: the premises alone are consistent.
    const resultado_abreviada b = abreviada({"p>q", "p"}, "q|r");
    EXPECT_EQ(b.veredicto.clase, clase_veredicto::valido);
    const resultado_abreviada c = abreviada({"p%q", "p@q"}, "");
    EXPECT_EQ(c.veredicto.clase, clase_veredicto::inconsistente);
    EXPECT_EQ(c.veredicto.lineas[0], "Las premisas son inconsistentes");
    EXPECT_TRUE(comprobar_ramas(c));
}

TEST(tabla_abreviada, cadena_de_40_condicionales_sin_tabla) {
    // Therefore p1>p41.
    const std::vector<std::string> premisas = cadena_de_40_condicionales();
    ASSERT_EQ(premisas.size(), 40u);
    const revision_razonamiento rev = revisar_razonamiento({premisas, "a>-o"}, internos);
    ASSERT_TRUE(rev.correcta());
    EXPECT_EQ(rev.variables().size(), 26u);
    EXPECT_EQ(calcular_tabla(rev, internos, {}).estado, estado_tabla::demasiadas_variables);

    const resultado_abreviada r = tabla_abreviada(rev, internos, {});
    EXPECT_EQ(r.veredicto.clase, clase_veredicto::valido);
    EXPECT_EQ(r.ramas.size(), 1u); // forced all the way: no choice is ever left
    EXPECT_TRUE(comprobar_ramas(r));

    // Without its middle link the chain is invalid, and the counterexample says so.
    std::vector<std::string> rota = premisas;
    rota.erase(rota.begin() + 20);
    const resultado_abreviada s = abreviada(rota, "a>-o");
    EXPECT_EQ(s.veredicto.clase, clase_veredicto::no_valido);
    EXPECT_EQ(s.fila_en_la_tabla, 0); // 26 variables: no row to point at
    EXPECT_TRUE(comprobar_ramas(s));
}

TEST(tabla_abreviada, presupuesto_y_cancelacion) {
    // Pairwise different values for many variables: every case must be tried.
    std::vector<std::string> premisas;
    for (char v = 'a'; v < 'l'; ++v)
        premisas.push_back(std::string(1, v) + "@" + static_cast<char>(v + 1) + "|" + v + "%" +
                           static_cast<char>(v + 2));
    premisas.push_back("a.-a|l.-l");
    opciones_abreviada pocos;
    pocos.max_pasos = 30;
    const resultado_abreviada r = abreviada(premisas, "", internos, pocos);
    EXPECT_EQ(r.estado, estado_abreviada::sin_pasos);
    EXPECT_FALSE(r.veredicto.decidido());
    EXPECT_EQ(r.veredicto.lineas[0], "La tabla abreviada no ha decidido");
    EXPECT_EQ(r.veredicto.lineas[1].rfind("Se detuvo al llegar a su limite (30 pasos, ", 0), 0u)
        << r.veredicto.lineas[1];
    EXPECT_LE(r.pasos.size(), 30u);
    EXPECT_EQ(r.ramas.back().final, final_rama::sin_terminar);

    opciones_abreviada pocas_ramas;
    pocas_ramas.max_ramas = 3;
    EXPECT_EQ(abreviada(premisas, "", internos, pocas_ramas).estado, estado_abreviada::sin_pasos);

    std::atomic<bool> cancelar{true};
    opciones_abreviada cancelada;
    cancelada.cancelar = &cancelar;
    const resultado_abreviada c = abreviada(premisas, "", internos, cancelada);
    EXPECT_EQ(c.estado, estado_abreviada::cancelada);
    EXPECT_EQ(c.veredicto.lineas[1], "Se cancelo tras 0 pasos");

    // With room enough it decides, and agrees with the table.
    const resultado_abreviada entera = abreviada(premisas, "");
    const resultado_tabla t =
        calcular_tabla(revisar_razonamiento({premisas, ""}, internos), internos, {});
    EXPECT_EQ(entera.veredicto.clase, t.veredicto.clase);
    EXPECT_TRUE(comprobar_ramas(entera));
}
