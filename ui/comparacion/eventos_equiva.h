// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equivalence test: two sentences are equivalent when their biconditional is a tautology,
// provided both are correct and use the same variables.
#include <array>

#include "ui/comparacion/comparacion_de_sentencias.h"
#include "ui/comparacion/veritabula_equiva.h"

class eventos_equiva : public comparacion_de_sentencias<Veritabula_equiva> {
public:
    eventos_equiva(const simbolos_usuario* simbolos, wxWindow* parent);

    // "666" in field 1 and "thenumberofthebeast" in field 2 write this verse instead of a test,
    // then show the box below.
    static const std::array<const char*, 4> verso_oculto;
    static const char* const mensaje_oculto;
    static const char* const titulo_oculto;

protected:
    void hacer(wxCommandEvent& event) override;
};
