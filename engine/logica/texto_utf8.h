// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Engine text is UTF-8, so that a student may use the symbols of their textbook (¬ ∧ ∨ → ↔)
// beside the keyboard's. Every check that speaks of "a character" reads the text through these
// functions, never byte by byte.
//
// A byte that starts no valid sequence (a stray continuation byte, an overlong or truncated
// sequence, an encoded surrogate) is a character of its own, coded 0xDC00 + byte as Python's
// "surrogateescape" does: no text is ever refused or changed by being read by characters, and
// such a character equals no valid one.
#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t base_de_bytes_sueltos = 0xDC00;

// Byte length of the character that starts at p (p < t.size()): that of a valid sequence, or 1.
std::size_t largo_en(std::string_view t, std::size_t p);
// Code of the character that starts at p, whose length largo_en gave.
char32_t codigo_en(std::string_view t, std::size_t p, std::size_t largo);

// Calls visita(codigo, inicio, largo) for every character of t, in order.
template <class F> void recorrer(std::string_view t, F visita) {
    for (std::size_t p = 0; p < t.size();) {
        const std::size_t n = largo_en(t, p);
        visita(codigo_en(t, p, n), p, n);
        p += n;
    }
}

std::size_t contar_caracteres(std::string_view t);
// True when t is exactly one character, in one or more bytes.
bool un_caracter(std::string_view t);

// The bytes of one character; a stray byte's code gives that byte back.
std::string codificar(char32_t codigo);

// A byte that reads as a stray byte stands for the Latin-1 character of its value: that is what
// such bytes were before engine text became UTF-8.
inline char32_t como_latin1(char32_t codigo) {
    return codigo >= base_de_bytes_sueltos && codigo < base_de_bytes_sueltos + 0x100
               ? codigo - base_de_bytes_sueltos
               : codigo;
}

// True when t holds no stray byte: every byte belongs to a valid sequence.
bool valido(std::string_view t);

// Every character is below 256 once stray bytes are taken as Latin-1.
bool cabe_en_latin1(std::string_view t);
// One byte per character; only for texts of which cabe_en_latin1 holds.
std::string a_latin1(std::string_view t);
// Latin-1 bytes (every byte a character) as UTF-8.
std::string desde_latin1(std::string_view bytes);
// The text with every stray byte written as the UTF-8 of its Latin-1 character: valid UTF-8.
std::string normalizado(std::string_view t);

} // namespace utf8
