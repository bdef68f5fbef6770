// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's example of each rule is a complete proof that the checker accepts, uses its rule,
// and is refused line for line once that rule is not allowed.
#include "engine/deduccion/ejemplos_reglas.h"
#include "engine/logica/simbolos_usuario.h"
#include "tests/deduccion/apoyo_deduccion.h"

TEST(ejemplos_de_reglas, cada_ejemplo_es_una_demostracion_completa_con_su_regla) {
    for (int k = 0; k < num_reglas_deduccion; ++k) {
        const auto r = static_cast<regla_deduccion>(k);
        SCOPED_TRACE(nombre_de(r));
        demostracion d = ejemplo_de_regla(r);
        ASSERT_FALSE(d.lineas.empty());
        const revision_demostracion v = revisar(d);
        EXPECT_TRUE(v.completa) << v.estado;
        EXPECT_EQ(v.primera_incorrecta(), 0);
        EXPECT_EQ(d.conclusion, d.lineas.back().sentencia);
        bool usada = false;
        for (const linea_demostracion& l : d.lineas)
            usada = usada || regla_de_texto(l.regla) == r;
        EXPECT_TRUE(usada);
        if (r == regla_deduccion::premisa || r == regla_deduccion::supuesto)
            continue;
        EXPECT_EQ(regla_de_texto(d.lineas.back().regla), r);
        d.reglas.permitir(r, false);
        EXPECT_EQ(revisar(d).primera_incorrecta(), static_cast<int>(d.lineas.size()))
            << "the last line stands on the rule";
    }
}

// Written in a textbook's symbols, each example reads and checks the same.
TEST(ejemplos_de_reglas, en_los_simbolos_del_usuario) {
    const simbolos_usuario& libro = simbolos_de_teclado();
    for (int k = 0; k < num_reglas_deduccion; ++k) {
        const auto r = static_cast<regla_deduccion>(k);
        SCOPED_TRACE(nombre_de(r));
        const demostracion d = ejemplo_de_regla(r, libro);
        const revision_demostracion v = revisar_demostracion(d, libro);
        EXPECT_TRUE(v.completa) << v.estado;
        EXPECT_EQ(d.lineas.size(), ejemplo_de_regla(r).lineas.size());
    }
    EXPECT_EQ(ejemplo_de_regla(regla_deduccion::modus_ponens, libro).lineas[0].sentencia, "p->q");
}
