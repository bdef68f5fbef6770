// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A truth function of at most 16 variables, and the terms and clauses normal forms are made of.
//
// Two numberings of the combinations meet here. The truth table numbers its rows from 1: row 1
// is all true, the last row all false, the first variable changes slowest
// (engine/logica/tabla_de_verdad.h). The normal forms number a combination by its minterm m
// instead: bit c of m is the value of variable c, the variables in the order of the sentence (first
// appearance first). So row 1 is minterm 2^n - 1 and the last row minterm 0; fila_de and
// minterm_de convert.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/logica/operadores.h"

class sentencia;

// A term (a conjunction of literals, in a disjunctive form) or a clause (a disjunction of
// literals, in a conjunctive form). Bit c stands for variable c of the function.
struct termino {
    std::uint32_t variables = 0; // the variables that appear
    std::uint32_t afirmadas = 0; // those that appear without the negator; a subset of variables

    int literales() const;
    bool tiene(int c) const { return (variables >> c) & 1u; }
    bool negada(int c) const { return tiene(c) && !((afirmadas >> c) & 1u); }
    // As a term: true on minterm m. As a clause it is false exactly where the term of the
    // opposite literals is true (see opuesto).
    bool contiene(std::uint32_t m) const { return (m & variables) == afirmadas; }
    // The same variables with every literal negated: a clause is false where its opuesto is true.
    termino opuesto() const { return {variables, variables & ~afirmadas}; }

    friend bool operator==(const termino& a, const termino& b) {
        return a.variables == b.variables && a.afirmadas == b.afirmadas;
    }
    friend bool operator!=(const termino& a, const termino& b) { return !(a == b); }
};

class funcion_booleana {
public:
    static constexpr int max_variables = 16;

    funcion_booleana() = default;
    // From a column in the table's layout (tabla_de_verdad::bits): row r is bit (r - 1) % 64 of
    // word (r - 1) / 64, set for true. variables are the letters of the table's variable columns,
    // at most 16 of them; the column has 2^n rows.
    funcion_booleana(std::vector<char> variables, const std::uint64_t* columna);
    // From the value of each minterm: valor(m) for m = 0 .. 2^n - 1.
    template <class F>
    static funcion_booleana desde_minterminos(std::vector<char> variables, F valor) {
        funcion_booleana f(std::move(variables));
        for (std::uint32_t m = 0; m < f.combinaciones(); ++m)
            if (valor(m))
                f.bits_[m >> 6] |= std::uint64_t{1} << (m & 63);
        return f;
    }

    int num_variables() const { return static_cast<int>(variables_.size()); }
    const std::vector<char>& variables() const { return variables_; }
    std::uint32_t combinaciones() const { return std::uint32_t{1} << num_variables(); }
    // One bit per minterm, packed 64 to a word; bits past the last minterm are zero.
    const std::vector<std::uint64_t>& bits() const { return bits_; }
    bool valor(std::uint32_t m) const { return (bits_[m >> 6] >> (m & 63)) & 1u; }
    std::uint32_t unos() const; // minterms where the function is true

    bool es_tautologia() const { return unos() == combinaciones(); }
    bool es_contradiccion() const { return unos() == 0; }

    // Bit c set when the value depends on variable c.
    std::uint32_t dependencias() const;

    funcion_booleana negada() const;

    // The truth-table row (1-based) of a minterm, and back.
    std::uint32_t fila_de(std::uint32_t minterm) const;
    std::uint32_t minterm_de(std::uint32_t fila) const;

    // The function back in the table's layout, 2^n rows.
    std::vector<std::uint64_t> columna() const;

    friend bool operator==(const funcion_booleana& a, const funcion_booleana& b) {
        return a.variables_ == b.variables_ && a.bits_ == b.bits_;
    }

private:
    explicit funcion_booleana(std::vector<char> variables);

    std::vector<char> variables_;
    std::vector<std::uint64_t> bits_ = std::vector<std::uint64_t>(1, 0);
};

// The function of an analysed sentence, over its variables in their table order: the last column
// of its table, or, when the analysis ran out of letters (desbordada) and the last column is not
// the whole sentence, a direct evaluation of its internal form. Nothing when the record holds no
// table.
std::optional<funcion_booleana> funcion_de_sentencia(const sentencia& s);

// Whether g, whose variables are among f's (in any order), has f's value on every row: the
// same function, g perhaps not depending on some of f's variables.
bool misma_funcion(const funcion_booleana& g, const funcion_booleana& f);

// How many 64-bit words hold 2^n bits (at least one).
inline std::size_t palabras_para(int num_variables) {
    return static_cast<std::size_t>(palabras_para_filas(num_variables));
}
