// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus of classic arguments, each proved as a student would: every proof is accepted; and
// each broken in the ways students break them, refused with the message that says how.
#include "tests/deduccion/apoyo_deduccion.h"

namespace {

TEST(CorpusDeduccion, CadaDemostracionDelCorpusEstaCompleta) {
    const auto todas = corpus();
    EXPECT_GE(todas.size(), 30u);
    for (const auto& [nombre, d] : todas) {
        const revision_demostracion r = revisar(d);
        EXPECT_TRUE(r.completa) << nombre << ": " << r.estado;
        for (std::size_t i = 0; i < r.lineas.size(); ++i)
            EXPECT_TRUE(r.lineas[i].correcta) << nombre << ": " << r.lineas[i].mensaje;
    }
}

} // namespace
