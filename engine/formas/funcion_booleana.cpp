// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/funcion_booleana.h"

#include "engine/logica/evaluacion_directa.h"
#include "engine/logica/sentencia.h"

#include <algorithm>
#include <bitset>

namespace {

// The low n bits of x in reverse order.
std::uint32_t invertir(std::uint32_t x, int n) {
    // Each step swaps neighbouring groups of twice the size: single bits, pairs, nibbles, bytes,
    // then halves. Together they reverse all 32 bits.
    x = ((x >> 1) & 0x55555555u) | ((x & 0x55555555u) << 1);
    x = ((x >> 2) & 0x33333333u) | ((x & 0x33333333u) << 2);
    x = ((x >> 4) & 0x0F0F0F0Fu) | ((x & 0x0F0F0F0Fu) << 4);
    x = ((x >> 8) & 0x00FF00FFu) | ((x & 0x00FF00FFu) << 8);
    x = (x >> 16) | (x << 16);
    // The n low bits now sit at the top, so they are shifted down: for n = 3, 011 becomes 110.
    // With n = 0 the shift would be by 32, which is undefined, hence the separate case.
    return n == 0 ? 0 : x >> (32 - n);
}

} // namespace

int termino::literales() const {
    return static_cast<int>(std::bitset<32>(variables).count());
}

// bits_ is sized from num_variables(), which reads variables_, so variables_ must stay declared
// before bits_ in the class.
funcion_booleana::funcion_booleana(std::vector<char> variables)
    : variables_(std::move(variables)), bits_(palabras_para(num_variables()), 0) {}

funcion_booleana::funcion_booleana(std::vector<char> variables, const std::uint64_t* columna)
    : funcion_booleana(std::move(variables)) {
    for (std::uint32_t m = 0; m < combinaciones(); ++m) {
        // The column is ordered by row and bits_ by minterm: with two variables, minterm 3 reads
        // column bit 0 and minterm 0 reads bit 3.
        const std::uint32_t i = fila_de(m) - 1;
        if ((columna[i >> 6] >> (i & 63)) & 1u)
            bits_[m >> 6] |= std::uint64_t{1} << (m & 63);
    }
}

std::uint32_t funcion_booleana::unos() const {
    std::uint32_t r = 0;
    for (std::uint64_t w : bits_)
        r += static_cast<std::uint32_t>(std::bitset<64>(w).count());
    return r;
}

std::uint32_t funcion_booleana::dependencias() const {
    // Variable c matters when the function differs from itself with c flipped: within a word
    // for c < 6, between words for the others.
    std::uint32_t r = 0;
    for (int c = 0; c < num_variables(); ++c) {
        std::uint64_t diferencia = 0;
        if (c < 6) {
            const unsigned paso = 1u << c;
            // The shift lines up each minterm that has c set with its partner that has c clear;
            // the mask keeps one comparison per pair and drops the meaningless ones.
            for (std::uint64_t w : bits_)
                diferencia |= (w ^ (w >> paso)) & patron_de_variable[c];
        } else {
            // Flipping variable c flips bit c - 6 of the word index, so w ^ salto stays in range.
            const std::size_t salto = std::size_t{1} << (c - 6);
            for (std::size_t w = 0; w < bits_.size(); ++w)
                diferencia |= bits_[w] ^ bits_[w ^ salto];
        }
        if (diferencia)
            r |= std::uint32_t{1} << c;
    }
    return r;
}

funcion_booleana funcion_booleana::negada() const {
    funcion_booleana f(variables_);
    for (std::size_t w = 0; w < bits_.size(); ++w)
        f.bits_[w] = ~bits_[w];
    // Below six variables the complement also sets bits past the last minterm. They must be
    // cleared, since unos() and operator== read whole words. From six up the word is full, and at
    // six this shift would be by 64.
    if (num_variables() < 6)
        f.bits_[0] &= (std::uint64_t{1} << combinaciones()) - 1;
    return f;
}

std::uint32_t funcion_booleana::fila_de(std::uint32_t minterm) const {
    const int n = num_variables();
    // With n = 3, minterm 011 is complemented to 100, reversed to 001, and gives row 2: only the
    // last variable false.
    return invertir(~minterm & (combinaciones() - 1), n) + 1;
}

std::uint32_t funcion_booleana::minterm_de(std::uint32_t fila) const {
    const int n = num_variables();
    // Undoes fila_de step by step; fila must lie in 1 .. 2^n.
    return ~invertir(fila - 1, n) & (combinaciones() - 1);
}

std::vector<std::uint64_t> funcion_booleana::columna() const {
    std::vector<std::uint64_t> r(bits_.size(), 0);
    for (std::uint32_t m = 0; m < combinaciones(); ++m) {
        if (valor(m)) {
            const std::uint32_t i = fila_de(m) - 1;
            r[i >> 6] |= std::uint64_t{1} << (i & 63);
        }
    }
    return r;
}

std::optional<funcion_booleana> funcion_de_sentencia(const sentencia& s) {
    if (!s.analizada || s.tabla.vacia() || s.num_variables > funcion_booleana::max_variables)
        return std::nullopt;
    const std::vector<char> variables(s.variables.begin(), s.variables.begin() + s.num_variables);
    if (!s.desbordada)
        return funcion_booleana(variables, s.tabla.bits(s.tabla.columnas() - 1));
    // This evaluation can also fail, and then there is no function to return.
    const auto columna = evaluar_interna(s.forma_interna, variables);
    if (!columna)
        return std::nullopt;
    return funcion_booleana(variables, columna->data());
}

bool misma_funcion(const funcion_booleana& g, const funcion_booleana& f) {
    std::vector<int> posicion; // of each variable of g among those of f
    for (char v : g.variables()) {
        const auto i = std::find(f.variables().begin(), f.variables().end(), v);
        if (i == f.variables().end())
            return false;
        posicion.push_back(static_cast<int>(i - f.variables().begin()));
    }
    for (std::uint32_t m = 0; m < f.combinaciones(); ++m) {
        // Gathers g's minterm from m: if f has variables a, b and g only b, posicion is {1} and m
        // = 2 gives mg = 1. Running over every m of f also exposes a dependence on a variable g
        // lacks.
        std::uint32_t mg = 0;
        for (std::size_t j = 0; j < posicion.size(); ++j)
            mg |= ((m >> posicion[j]) & 1u) << j;
        if (g.valor(mg) != f.valor(m))
            return false;
    }
    return true;
}
