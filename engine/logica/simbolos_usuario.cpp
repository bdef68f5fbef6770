// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/simbolos_usuario.h"

#include "engine/logica/alfabeto.h"

// Slot k holds the single character alfabeto::internos[k], so a sentence typed with these symbols
// is already in the internal alphabet.
const simbolos_usuario& simbolos_del_programa() {
    static const simbolos_usuario simbolos = [] {
        simbolos_usuario s;
        for (std::size_t k = 0; k < s.size(); ++k)
            s[k] = std::string(1, alfabeto::internos[k]);
        return s;
    }();
    return simbolos;
}

const simbolos_usuario& simbolos_de_libro() {
    // In slot order, as UTF-8 bytes: three per symbol, two for the negator in the last slot.
    static const simbolos_usuario simbolos = {
        "\xE2\x88\xA7", "\xE2\x86\x93", "\xE2\x88\xA8", "\xE2\x86\x91",
        "\xE2\x8A\x95", "\xE2\x86\x92", "\xE2\x86\x94", "\xC2\xAC",
    };
    return simbolos;
}

const simbolos_usuario& simbolos_de_teclado() {
    // "!|" contains "|" and "!&" contains "&", so a plain search for the shorter symbol also hits
    // the longer one.
    static const simbolos_usuario simbolos = {"&", "!|", "|", "!&", "^", "->", "=", "~"};
    return simbolos;
}
