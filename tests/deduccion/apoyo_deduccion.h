// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the proof tests share: proofs written as in their file, the corpus of correct proofs, and
// the program's own symbols.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/deduccion/archivo_demostracion.h"
#include "engine/deduccion/demostracion.h"
#include "tests/deduccion/generador_intentos.h"

// The first line of a proof file of the first version, which has no end line: a proof's lines
// after it are a whole file.
inline const char* const cabecera_sin_final = "VeritabulA deduccion 1\n";

// A proof from the lines of its file, without the first one: "Conclusion: q\nLinea: 0 [Pr] [] p".
inline demostracion prueba(const std::string& cuerpo) {
    const lectura_demostracion l = leer_demostracion(cabecera_sin_final + cuerpo);
    EXPECT_TRUE(l.ok) << l.mensaje;
    return l.prueba;
}

inline revision_demostracion revisar(const demostracion& d) {
    return revisar_demostracion(d, simbolos_internos);
}

// The corpus's files, by name, sorted.
inline std::vector<std::pair<std::string, demostracion>> corpus() {
    std::vector<std::filesystem::path> rutas;
    for (const auto& e : std::filesystem::directory_iterator(CORPUS_DEDUCCION))
        if (e.path().extension() == extension_demostracion)
            rutas.push_back(e.path());
    std::sort(rutas.begin(), rutas.end());
    std::vector<std::pair<std::string, demostracion>> r;
    for (const auto& ruta : rutas) {
        lectura_demostracion l = leer_archivo_demostracion(ruta.string());
        EXPECT_TRUE(l.ok) << ruta << ": " << l.mensaje;
        r.emplace_back(ruta.stem().string(), std::move(l.prueba));
    }
    return r;
}
