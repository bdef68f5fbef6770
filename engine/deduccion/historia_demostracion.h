// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo history of a proof being written: every state it went through, kept as the change
// from the state before (the lines that changed, the goal, the rules), so that a long proof
// edited many times holds its lines once and not once for each step.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/deduccion/demostracion.h"

class historia_demostracion {
public:
    // The history starts again: nothing to undo or redo.
    void empezar();
    // The step from `antes` to `despues` (`antes` being the state shown), after which the steps
    // undone are gone. With `juntar` (typing on in the same field) it becomes part of the last
    // step instead, when that step changed the same lines.
    void anadir(const demostracion& antes, const demostracion& despues, bool juntar);
    bool puede_deshacer() const { return posicion_ > 0; }
    bool puede_rehacer() const { return posicion_ < pasos_.size(); }
    // The proof `d`, the state shown, goes one step back or forward; the first line that
    // changed is returned (the number of lines when only the goal did, 0 when the rules did).
    std::size_t deshacer(demostracion& d);
    std::size_t rehacer(demostracion& d);
    // Every sentence it holds written in `ahora` instead of `antes` (en_simbolos).
    void en_simbolos(const simbolos_usuario& antes, const simbolos_usuario& ahora);

private:
    struct paso {
        std::size_t desde = 0; // the first line that changed
        std::vector<linea_demostracion> quitadas, puestas;
        std::string conclusion_antes, conclusion_despues;
        reglas_permitidas reglas_antes, reglas_despues;
    };
    static std::size_t aplicar(demostracion& d, const paso& p, bool hacia_atras);

    std::vector<paso> pasos_;
    std::size_t posicion_ = 0; // the steps before it are done
};
