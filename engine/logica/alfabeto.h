// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The internal alphabet every engine operation works in, and the character classes shared by
// the checks and the decomposition. One byte is one character; the tests below never depend on
// the locale.

namespace alfabeto {

// The eight internal characters in slot order: the seven binary operators, which is also their
// binding order ('.' binds tightest, '%' loosest), then the negator. Slot k of the user's symbols
// becomes internos[k]. Their names and meanings are in engine/logica/operadores.h.
inline constexpr char internos[] = ".#|?@>%-";
inline constexpr int num_binarios = 7;
inline constexpr char negador = internos[num_binarios];

inline bool es_minuscula(char c) {
    return c >= 'a' && c <= 'z';
}
inline bool es_mayuscula(char c) {
    return c >= 'A' && c <= 'Z';
}
inline bool es_digito(char c) {
    return c >= '0' && c <= '9';
}
// A variable or a sub-expression name.
inline bool es_letra(char c) {
    return es_minuscula(c) || es_mayuscula(c);
}

// Rank of a binary operator character (0 binds tightest, 6 loosest), or -1 for any other.
inline int rango(char c) {
    for (int k = 0; k < num_binarios; ++k)
        if (internos[k] == c)
            return k;
    return -1;
}
inline bool es_binario(char c) {
    return rango(c) >= 0;
}

} // namespace alfabeto
