// SPDX-License-Identifier: GPL-3.0-or-later
// The joint table as the shared table view reads it: headers named after the sentences, values, the
// marks of the deciding rows and their kind, the rule after the variables, and what a copy of a
// filtered view holds.
#include "engine/informes/copia_tabla.h"
#include "engine/razonamientos/modelo_razonamiento.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const simbolos_usuario flechas = {"&", "#", "|", "?", "@", "->", "%", "~"};

std::shared_ptr<const tabla_razonamiento> tabla_de(const razonamiento& r) {
    const revision_razonamiento rev = revisar_razonamiento(r, flechas);
    EXPECT_TRUE(rev.correcta());
    return std::make_shared<const tabla_razonamiento>(calcular_tabla(rev, flechas, {}).tabla);
}

} // namespace

TEST(modelo_razonamiento, contraejemplos_marcados_y_copiados) {
    // Affirming the consequent: row 3 alone has both premises true and the conclusion false.
    const modelo_razonamiento m(tabla_de({{"p->q", "q"}, "p"}));
    ASSERT_EQ(m.filas(), 4);
    ASSERT_EQ(m.columnas(), 5);
    EXPECT_EQ(m.cabecera(0), "p");
    EXPECT_EQ(m.cabecera(2), "Premisa 1: p->q");
    EXPECT_EQ(m.cabecera(4), "Conclusion: p");
    EXPECT_EQ(m.cabecera(5), "");
    EXPECT_EQ(m.marcas(), tipo_marca::contraejemplo);
    for (int fila = 1; fila <= 4; ++fila)
        EXPECT_EQ(m.marcada(fila), fila == 3) << fila;
    EXPECT_EQ(m.caracter_de(m.valor(3, 4)), 'F');
    for (int c = 0; c < m.columnas(); ++c)
        EXPECT_EQ(m.regla_antes(c), c == 2) << c;
    rango_tabla solo = tabla_entera(m);
    solo.solo_marcadas = true;
    EXPECT_EQ(tabla_como_tsv(m, solo),
              "contraejemplo\tp\tq\tPremisa 1: p->q\tPremisa 2: q\tConclusion: p\n"
              "si\tF\tV\tV\tV\tF\n");
}

TEST(modelo_razonamiento, modelos_sin_conclusion_y_tabla_vacia) {
    const modelo_razonamiento consistente(tabla_de({{"p|q", "~p"}, ""}));
    EXPECT_EQ(consistente.marcas(), tipo_marca::modelo);
    for (int fila = 1; fila <= 4; ++fila)
        EXPECT_EQ(consistente.marcada(fila), fila == 3) << fila;
    // Valid arguments still say what they would mark, so that the filter shows no row at all.
    const modelo_razonamiento valido(tabla_de({{"p->q", "p"}, "q"}));
    EXPECT_EQ(valido.marcas(), tipo_marca::contraejemplo);
    for (int fila = 1; fila <= 4; ++fila)
        EXPECT_FALSE(valido.marcada(fila));
    const modelo_razonamiento vacio(std::make_shared<const tabla_razonamiento>());
    EXPECT_EQ(vacio.marcas(), tipo_marca::ninguna);
    EXPECT_EQ(vacio.filas(), 0);
    EXPECT_EQ(vacio.cabecera(0), "");
}
