// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random small arguments typed over one another a field at a time, for the windows that work a
// verdict out as the fields change: after each field the window's verdict is held to whether the
// argument now in the fields is valid, by a truth table worked out from the sentences' own trees
// and never from the window's or the engine's reading of the text.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/deduccion/consecuencia.h"
#include "tests/motor/generador_sentencias.h"

// `casos` arguments of two premises and a conclusion over four letters, in the program's symbols,
// over fields that hold "p", "p" and "p". escribir(campo, texto) types `texto` into the premise
// row `campo` (0 or 1), or into the conclusion for -1; comprobar(valido) checks the window then.
template <class Escribir, class Comprobar>
void teclear_argumentos_al_azar(int casos, Escribir escribir, Comprobar comprobar) {
    generador_sentencias generador(36);
    std::vector<formula> premisas(2, formula::variable('p'));
    formula conclusion = formula::variable('p');
    for (int caso = 0; caso < casos; ++caso)
        for (int campo = -1; campo < 2; ++campo) {
            const auto arbol = generador.arbol(3, 4);
            const std::string texto = generador.escribir_minimo(*arbol);
            SCOPED_TRACE(testing::Message()
                         << "case " << caso << ", field " << campo << ": " << texto);
            (campo < 0 ? conclusion : premisas[static_cast<std::size_t>(campo)]) =
                formula_de(*arbol);
            escribir(campo, texto);
            const std::optional<bool> valido = se_sigue(premisas, conclusion, 26);
            ASSERT_TRUE(valido.has_value());
            comprobar(*valido);
        }
}
