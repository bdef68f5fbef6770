// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The negation test: two sentences are each other's negation when their biconditional is a
// contradiction, provided both are correct and use the same variables.
#include "ui/comparacion/comparacion_de_sentencias.h"
#include "ui/comparacion/veritabula_negacion.h"

class eventos_negacion : public comparacion_de_sentencias<Veritabula_negacion> {
public:
    eventos_negacion(const simbolos_usuario* simbolos, wxWindow* parent);
};
