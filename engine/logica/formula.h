// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sentence as a tree of operations: what the reasoning tools (arguments, truth trees, proofs)
// take apart, compare, evaluate and write back in the user's symbols.
//
// A formula is a value. Its nodes are kept in one array in postfix order (operands before their
// operator), each with the size of the subtree it heads, so
//   - the main operator is the last node, and every subtree is a contiguous run ending at its
//     head: a part is copied out in one block, with nothing to rebase;
//   - structural equality is equality of the arrays, and the hash is computed once, when the
//     formula is made;
//   - nothing walks the tree by recursion: a sentence nested a million deep is read, evaluated,
//     compared, written and destroyed like a flat one.
//
// Variables are the letters 'a' to 'z'. A formula has no limit on its number of variables or
// operations: the 16 variables and 26 sub-expressions are limits of the truth table, not of
// sentences. To read one from text see engine/logica/lectura_formula.h; to write one,
// engine/logica/escritura_formula.h.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/logica/operadores.h"

struct nodo_formula {
    char variable = 0;                        // 'a'..'z' for a variable; 0 for an operation
    conectiva operador = conectiva::negacion; // the operation's; unused for a variable
    std::uint32_t tamano = 1;                 // nodes of the subtree this node heads

    friend bool operator==(const nodo_formula& a, const nodo_formula& b) {
        return a.variable == b.variable && (a.variable != 0 || a.operador == b.operador) &&
               a.tamano == b.tamano;
    }
    friend bool operator!=(const nodo_formula& a, const nodo_formula& b) { return !(a == b); }
};

class formula {
public:
    // letra must be 'a'..'z'.
    static formula variable(char letra);
    static formula negacion(const formula& operando);
    // operador must be one of the seven binary operators.
    static formula binaria(conectiva operador, const formula& izquierda, const formula& derecha);
    // The formula of nodes already in postfix order with their sizes (a parser's output); nothing
    // when they do not make exactly one well-formed tree.
    static std::optional<formula> de_nodos(std::vector<nodo_formula> nodos);

    bool es_variable() const { return raiz().variable != 0; }
    char letra() const { return raiz().variable; } // the variable; 0 for an operation
    // The main operator. Meaningless for a variable: ask es_variable first.
    conectiva principal() const { return raiz().operador; }
    bool es_negacion() const { return !es_variable() && principal() == conectiva::negacion; }
    bool es_binaria() const { return !es_variable() && principal() != conectiva::negacion; }

    // The immediate parts: the operand of a negation; the two sides of a binary operation. Each
    // is only defined for that kind of formula.
    formula operando() const;
    formula izquierda() const;
    formula derecha() const;
    // All immediate parts, left first: none for a variable.
    std::vector<formula> partes() const;

    std::size_t tamano() const { return nodos_.size(); } // variables and operations
    std::size_t operaciones() const;                     // operations (negations included)
    // The distinct variables, in the order they first appear when the formula is written.
    std::vector<char> variables() const;
    // Bit (v - 'a') set for each variable v that appears.
    std::uint32_t conjunto_de_variables() const;

    // The value where variable v is true when bit (v - 'a') of verdaderas is set.
    bool valor(std::uint32_t verdaderas) const;
    // The formula's column in a truth table over these variables, in the table's layout
    // (engine/logica/tabla_de_verdad.h): 2^n rows, row 1 all true, the first variable slowest;
    // row r is bit (r - 1) % 64 of word (r - 1) / 64 and bits past the last row are zero.
    // Nothing when the list holds more than 16 variables, holds something that is not a
    // variable, or lacks one of the formula's variables.
    std::optional<std::vector<std::uint64_t>> columna(const std::vector<char>& variables) const;

    const std::vector<nodo_formula>& nodos() const { return nodos_; } // postfix order
    std::size_t hash() const { return hash_; }

    friend bool operator==(const formula& a, const formula& b) {
        return a.hash_ == b.hash_ && a.nodos_ == b.nodos_;
    }
    friend bool operator!=(const formula& a, const formula& b) { return !(a == b); }

private:
    friend class constructor_formula;
    explicit formula(std::vector<nodo_formula> nodos);
    const nodo_formula& raiz() const { return nodos_.back(); }
    // The subtree headed by node i.
    formula subformula(std::size_t i) const;

    std::vector<nodo_formula> nodos_;
    std::size_t hash_ = 0;
};

// Builds a formula node by node in postfix order: operands first, then their operator. Linear in
// the size of the result, where nesting binaria copies the parts at every level: a form of
// thousands of terms is built here.
class constructor_formula {
public:
    void reservar(std::size_t nodos) { nodos_.reserve(nodos); }
    void variable(char letra);
    // Takes the last one (negation) or two (binary operator) subtrees built as its operands.
    void operacion(conectiva operador);
    // The formula, when exactly one tree was built and every operation had its operands.
    std::optional<formula> terminar();

private:
    std::vector<nodo_formula> nodos_;
    std::vector<std::uint32_t> tamanos_; // sizes of the subtrees not yet taken as operands
    bool roto_ = false;
};

namespace std {
template <> struct hash<formula> {
    std::size_t operator()(const formula& f) const noexcept { return f.hash(); }
};
} // namespace std
