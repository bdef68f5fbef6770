// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window does when the student presses " Hacer ", as one call that returns everything it
// shows: the check of every sentence; then, for an argument that passed it, the joint table when
// it has at most 16 variables, the short table, and the verdict with the method that gave it.
// It runs on the window's worker thread as well as on the GUI thread: it touches nothing shared,
// and both searches stop when the cancellation flag is raised.
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/razonamientos/razonamiento.h"
#include "engine/razonamientos/tabla_abreviada.h"
#include "engine/razonamientos/tabla_razonamiento.h"
#include "engine/razonamientos/veredicto.h"

struct opciones_resolucion {
    bool subexpresiones = false; // the table's sub-expression columns
    bool ceros_y_unos = false;   // values written "1"/"0" instead of "V"/"F"
    bool con_tabla_abreviada = true;
    std::size_t max_pasos = opciones_abreviada{}.max_pasos; // the short table's budget
    std::size_t max_ramas = opciones_abreviada{}.max_ramas;
    const std::atomic<bool>* cancelar = nullptr;
};

struct razonamiento_resuelto {
    revision_razonamiento revision;
    // Made when the argument passed its check and has at most 16 variables (estado tells
    // whether it was finished).
    std::optional<resultado_tabla> tabla;
    // Made when the argument passed its check and the options ask for it.
    std::optional<resultado_abreviada> abreviada;
    // The table's verdict when it decided; otherwise the short table's; sin_decidir when
    // neither did (the lines say why) or the check failed.
    veredicto_razonamiento veredicto;
    // What the result area shows: the check's messages, or the verdict's lines; past 16
    // variables, a last line that says why the short table decided.
    std::vector<std::string> lineas;

    bool correcto() const { return revision.correcta(); }
};

razonamiento_resuelto resolver_razonamiento(const razonamiento& r, const simbolos_usuario& simbolos,
                                            const opciones_resolucion& opciones);
