// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparacion/eventos_negacion.h"

// " Hacer " runs the inherited hacer, which applies the test given here.
eventos_negacion::eventos_negacion(const simbolos_usuario* simbolos, wxWindow* parent)
    : comparacion_de_sentencias(simbolos, parent, prueba_de_comparacion::negacion) {}
