// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The internal alphabet every engine operation works in, and the character classes shared by
// the checks and the decomposition. One byte is one character; the tests below never depend on
// the locale.

namespace alfabeto {

// Binary operators in slot order, which is also their binding order: '.' binds tightest, '%'
// loosest. Slot k of the user's symbols becomes operadores_binarios[k].
inline constexpr char operadores_binarios[] = ".#|?@>%";
inline constexpr int num_binarios = 7;
inline constexpr char negador = '-';
// The eight internal characters in slot order (the negator last, slot 7).
inline constexpr char internos[] = ".#|?@>%-";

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
        if (operadores_binarios[k] == c)
            return k;
    return -1;
}
inline bool es_binario(char c) {
    return rango(c) >= 0;
}

} // namespace alfabeto
