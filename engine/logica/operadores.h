// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight operators: their slot, internal character, name and meaning, written once. The truth
// table builder, the direct evaluator, the formula tree and the normal forms all take an
// operator's meaning from here.
//
// Slot order is the order of the user's symbol table (Conjuncion first, the negator last) and,
// for the seven binary operators, also their binding order: conjunction binds tightest,
// biconditional loosest; the negator binds tighter than any of them.
#include <cstdint>

#include "engine/logica/alfabeto.h"

enum class conectiva : unsigned char {
    conjuncion = 0,
    conjuncion_negativa = 1,
    disjuncion = 2,
    disjuncion_negativa = 3,
    disjuncion_exclusiva = 4,
    implicacion = 5,
    bicondicional = 6,
    negacion = 7,
};

inline constexpr int num_conectivas = 8;
inline constexpr int num_conectivas_binarias = 7;

struct definicion_conectiva {
    const char* nombre; // as the program names it to the user
    // The value for each pair of operand values: bit (2 * left + right) set when the result is
    // true. The negator reads its one operand as the left one.
    unsigned char verdad;
};

inline constexpr definicion_conectiva conectivas[num_conectivas] = {
    {"Conjuncion", 0b1000},           // true only when both are true
    {"Conjuncion Negativa", 0b0001},  // true only when both are false
    {"Disjuncion", 0b1110},           // false only when both are false
    {"Disjuncion Negativa", 0b0111},  // false only when both are true
    {"Disjuncion Exclusiva", 0b0110}, // true when they differ
    {"Implicacion", 0b1011},          // false only when the left is true and the right false
    {"Bicondicional", 0b1001},        // true when they are equal
    {"Negacion", 0b0011},             // the opposite of its operand
};

constexpr int indice(conectiva c) {
    return static_cast<int>(c);
}
constexpr const definicion_conectiva& definicion(conectiva c) {
    return conectivas[indice(c)];
}
// Its character in the internal alphabet.
constexpr char interno(conectiva c) {
    return alfabeto::internos[indice(c)];
}
constexpr bool es_binaria(conectiva c) {
    return c != conectiva::negacion;
}
// The operator of an internal character; false for any other character.
constexpr bool conectiva_de_interno(char ch, conectiva& c) {
    for (int k = 0; k < num_conectivas; ++k)
        if (alfabeto::internos[k] == ch) {
            c = static_cast<conectiva>(k);
            return true;
        }
    return false;
}

// The operator applied to 64 rows at once: each bit of the result from the same bit of the
// operands. With the truth table known at compile time the compiler folds it to one or two
// instructions per word.
constexpr std::uint64_t aplicar_verdad(unsigned verdad, std::uint64_t izquierda,
                                       std::uint64_t derecha) {
    return ((verdad & 8u) ? izquierda & derecha : 0) | ((verdad & 4u) ? izquierda & ~derecha : 0) |
           ((verdad & 2u) ? ~izquierda & derecha : 0) | ((verdad & 1u) ? ~izquierda & ~derecha : 0);
}
constexpr bool valor_de(conectiva c, bool izquierda, bool derecha = false) {
    return (definicion(c).verdad >> (2 * izquierda + derecha)) & 1u;
}

// The operator as a type: its meaning known at compile time.
template <conectiva C> struct operador_fijo {
    static constexpr conectiva valor = C;
    static constexpr std::uint64_t aplicar(std::uint64_t izquierda, std::uint64_t derecha = 0) {
        return aplicar_verdad(definicion(C).verdad, izquierda, derecha);
    }
};

// Calls f with the operator as a type, f(operador_fijo<c>{}), so that a loop over whole columns
// in f is compiled once per operator with the operation folded into it.
template <class F> decltype(auto) segun_conectiva(conectiva c, F&& f) {
    switch (c) {
    case conectiva::conjuncion:
        return f(operador_fijo<conectiva::conjuncion>{});
    case conectiva::conjuncion_negativa:
        return f(operador_fijo<conectiva::conjuncion_negativa>{});
    case conectiva::disjuncion:
        return f(operador_fijo<conectiva::disjuncion>{});
    case conectiva::disjuncion_negativa:
        return f(operador_fijo<conectiva::disjuncion_negativa>{});
    case conectiva::disjuncion_exclusiva:
        return f(operador_fijo<conectiva::disjuncion_exclusiva>{});
    case conectiva::implicacion:
        return f(operador_fijo<conectiva::implicacion>{});
    case conectiva::bicondicional:
        return f(operador_fijo<conectiva::bicondicional>{});
    case conectiva::negacion:
        break;
    }
    return f(operador_fijo<conectiva::negacion>{});
}

// The variable columns of a truth table, 64 rows to a word. A variable whose value flips every
// 2^s rows, true first: within a word for s < 6, whole words for the others. Row r (from 0) is
// bit r % 64 of word r / 64.
inline constexpr std::uint64_t patron_de_variable[6] = {
    0x5555555555555555ull, 0x3333333333333333ull, 0x0F0F0F0F0F0F0F0Full,
    0x00FF00FF00FF00FFull, 0x0000FFFF0000FFFFull, 0x00000000FFFFFFFFull,
};
constexpr std::uint64_t palabra_de_variable(int s, std::uint64_t palabra) {
    return s < 6 ? patron_de_variable[s] : (((palabra >> (s - 6)) & 1u) ? 0 : ~std::uint64_t{0});
}
// How many 64-bit words hold 2^n bits (at least one).
constexpr std::uint64_t palabras_para_filas(int num_variables) {
    return num_variables <= 6 ? 1 : std::uint64_t{1} << (num_variables - 6);
}
