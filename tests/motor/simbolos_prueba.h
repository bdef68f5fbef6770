// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Symbol sets shared by the engine tests.
#include "engine/logica/sentencia.h"
#include "engine/logica/simbolos_usuario.h"

// Every operator written as its own internal character.
inline simbolos_usuario simbolos_internos() {
    return simbolos_del_programa();
}

// The internal set with some slots replaced: {{0, "&"}, {7, "~"}} and so on.
inline simbolos_usuario simbolos_con(std::initializer_list<std::pair<int, const char*>> cambios) {
    simbolos_usuario s = simbolos_internos();
    for (const auto& [slot, simbolo] : cambios)
        s[static_cast<std::size_t>(slot)] = simbolo;
    return s;
}
