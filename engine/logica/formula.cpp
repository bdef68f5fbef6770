// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/formula.h"

#include "engine/logica/alfabeto.h"

#include <array>
#include <limits>

namespace {

// FNV-1a over what each node is. Postfix order with fixed arities already fixes the shape, so
// the sizes need not be hashed.
std::size_t hash_de(const std::vector<nodo_formula>& nodos) {
    std::uint64_t h = 14695981039346656037ull;
    for (const nodo_formula& n : nodos) {
        // A lower-case letter stays below 0x80 and an operator has that bit set, so a variable and
        // an operator never feed the same value into the hash.
        const unsigned b = n.variable != 0 ? static_cast<unsigned char>(n.variable)
                                           : 0x80u | static_cast<unsigned>(indice(n.operador));
        h = (h ^ b) * 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

nodo_formula nodo_de_operacion(conectiva c, std::size_t tamano) {
    nodo_formula n;
    n.operador = c;
    n.tamano = static_cast<std::uint32_t>(tamano);
    return n;
}

} // namespace

formula::formula(std::vector<nodo_formula> nodos) : nodos_(std::move(nodos)) {
    // Reads the member, because the parameter has already been moved from.
    hash_ = hash_de(nodos_);
}

// The letter is not checked here. The variable sets below shift by its distance from 'a', so the
// caller must pass 'a' to 'z'.
formula formula::variable(char letra) {
    nodo_formula n;
    n.variable = letra;
    return formula({n});
}

formula formula::negacion(const formula& operando) {
    std::vector<nodo_formula> nodos;
    nodos.reserve(operando.tamano() + 1);
    nodos.insert(nodos.end(), operando.nodos_.begin(), operando.nodos_.end());
    // The size counts the operator itself, which is not in the vector yet: negating a three-node
    // operand gives a root of size 4.
    nodos.push_back(nodo_de_operacion(conectiva::negacion, nodos.size() + 1));
    return formula(std::move(nodos));
}

// Left operand, right operand, operator: izquierda() and derecha() find the operands by this
// order. The copied nodes keep their sizes, since a size counts only the nodes of its own subtree.
formula formula::binaria(conectiva operador, const formula& izquierda, const formula& derecha) {
    std::vector<nodo_formula> nodos;
    nodos.reserve(izquierda.tamano() + derecha.tamano() + 1);
    nodos.insert(nodos.end(), izquierda.nodos_.begin(), izquierda.nodos_.end());
    nodos.insert(nodos.end(), derecha.nodos_.begin(), derecha.nodos_.end());
    nodos.push_back(nodo_de_operacion(operador, nodos.size() + 1));
    return formula(std::move(nodos));
}

// Accepts outside nodes only after replaying them as a postfix expression, recomputing each size
// on the way. The limit on the count also keeps the 32-bit sums below from wrapping.
std::optional<formula> formula::de_nodos(std::vector<nodo_formula> nodos) {
    if (nodos.empty() || nodos.size() > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    // The sizes of the subtrees still waiting for their operator.
    std::vector<std::uint32_t> pendientes;
    for (const nodo_formula& n : nodos) {
        std::uint32_t tamano = 1;
        if (n.variable != 0) {
            if (!alfabeto::es_minuscula(n.variable))
                return std::nullopt;
        } else if (indice(n.operador) < 0 || indice(n.operador) >= num_conectivas) {
            return std::nullopt;
        } else {
            const std::size_t aridad = ::es_binaria(n.operador) ? 2 : 1;
            // An operator with too few finished subtrees before it has no operands to take.
            if (pendientes.size() < aridad)
                return std::nullopt;
            for (std::size_t k = 0; k < aridad; ++k) {
                tamano += pendientes.back();
                pendientes.pop_back();
            }
        }
        // A wrong stored size must be refused, because subformula() and izquierda() jump through
        // the vector by it.
        if (n.tamano != tamano)
            return std::nullopt;
        pendientes.push_back(tamano);
    }
    // More than one size left means separate trees side by side, such as two variables with no
    // operator after them.
    if (pendientes.size() != 1)
        return std::nullopt;
    return formula(std::move(nodos));
}

// A subtree is the run of tamano nodes that ends at its root i. In the nodes p q . r > the sizes
// are 1 1 3 1 5, so i = 2 starts at 2 + 1 - 3 = 0 and copies p q .
formula formula::subformula(std::size_t i) const {
    const std::size_t desde = i + 1 - nodos_[i].tamano;
    return formula(std::vector<nodo_formula>(nodos_.begin() + static_cast<std::ptrdiff_t>(desde),
                                             nodos_.begin() + static_cast<std::ptrdiff_t>(i + 1)));
}

// The root is the last node and its operand ends just before it. A variable has no such node, so
// this must be called on a negation only.
formula formula::operando() const {
    return subformula(nodos_.size() - 2);
}

formula formula::derecha() const {
    return subformula(nodos_.size() - 2);
}

// Steps over the whole right operand to reach the root of the left one: in p q . r > the right
// root is at 3 with size 1, so the left root is at 2.
formula formula::izquierda() const {
    const std::size_t derecha = nodos_.size() - 2;
    return subformula(derecha - nodos_[derecha].tamano);
}

std::vector<formula> formula::partes() const {
    if (es_variable())
        return {};
    if (es_negacion())
        return {operando()};
    return {izquierda(), derecha()};
}

std::size_t formula::operaciones() const {
    std::size_t n = 0;
    // Negations count as well as binary operators.
    for (const nodo_formula& nodo : nodos_)
        n += nodo.variable == 0;
    return n;
}

std::vector<char> formula::variables() const {
    // Postfix order keeps the variables in the order they are written.
    std::vector<char> r;
    std::uint32_t vistas = 0;
    for (const nodo_formula& n : nodos_) {
        if (n.variable == 0)
            continue;
        const std::uint32_t bit = std::uint32_t{1} << (n.variable - 'a');
        if (!(vistas & bit)) {
            vistas |= bit;
            r.push_back(n.variable);
        }
    }
    return r;
}

// Bit 0 stands for 'a', so a formula over a and c gives binary 101, which is 5. valor() reads its
// argument in the same layout.
std::uint32_t formula::conjunto_de_variables() const {
    std::uint32_t r = 0;
    for (const nodo_formula& n : nodos_)
        if (n.variable != 0)
            r |= std::uint32_t{1} << (n.variable - 'a');
    return r;
}

bool formula::valor(std::uint32_t verdaderas) const {
    std::vector<bool> pila;
    pila.reserve(nodos_.size());
    for (const nodo_formula& n : nodos_) {
        if (n.variable != 0) {
            pila.push_back((verdaderas >> (n.variable - 'a')) & 1u);
        } else if (n.operador == conectiva::negacion) {
            pila.back() = !pila.back();
        } else {
            // The right operand was pushed last, so it comes off first; swapping the two would
            // change an operator that is not symmetric, such as the conditional.
            const bool derecha = pila.back();
            pila.pop_back();
            pila.back() = valor_de(n.operador, pila.back(), derecha);
        }
    }
    return pila.back();
}

// Runs the postfix nodes on a stack whose entries are whole columns, so one word operation settles
// 64 rows at once. The list may hold variables the formula does not use, and they still double the
// rows.
std::optional<std::vector<std::uint64_t>>
formula::columna(const std::vector<char>& variables) const {
    const int n = static_cast<int>(variables.size());
    if (n > 16)
        return std::nullopt;
    std::array<int, 26> posicion;
    posicion.fill(-1);
    for (int c = 0; c < n; ++c) {
        const char v = variables[static_cast<std::size_t>(c)];
        if (!alfabeto::es_minuscula(v))
            return std::nullopt;
        // A letter listed twice keeps its last position.
        posicion[static_cast<std::size_t>(v - 'a')] = c;
    }
    // Past this check each variable of the formula has a position of 0 or more, so the lookups in
    // the main loop need no test.
    for (const nodo_formula& nodo : nodos_)
        if (nodo.variable != 0 && posicion[static_cast<std::size_t>(nodo.variable - 'a')] < 0)
            return std::nullopt;

    const std::size_t palabras = static_cast<std::size_t>(palabras_para_filas(n));
    std::vector<std::vector<std::uint64_t>> de_variable, de_negada;
    for (int c = 0; c < n; ++c) {
        de_variable.emplace_back(palabras);
        de_negada.emplace_back(palabras);
        for (std::size_t w = 0; w < palabras; ++w) {
            // The last variable gets index 0 and the first gets n - 1, which makes the first the
            // slowest to change: with n = 3 the indices are 2, 1, 0.
            de_variable.back()[w] = palabra_de_variable(n - 1 - c, w);
            de_negada.back()[w] = ~de_variable.back()[w];
        }
    }

    // A stack entry reads a variable's column (or its negation) in place or owns a buffer; the
    // buffers are recycled, so a long form of short terms needs only a few of them.
    struct entrada {
        const std::uint64_t* datos;
        int buffer; // -1: not owned
    };
    std::vector<std::vector<std::uint64_t>> buffers;
    std::vector<int> libres;
    auto nuevo = [&]() {
        if (libres.empty()) {
            // Growing the outer vector moves the inner ones without moving their storage, so the
            // pointers already held in pila stay valid.
            buffers.emplace_back(palabras);
            return static_cast<int>(buffers.size()) - 1;
        }
        const int b = libres.back();
        libres.pop_back();
        return b;
    };
    std::vector<entrada> pila;
    for (std::size_t i = 0; i < nodos_.size(); ++i) {
        const nodo_formula& nodo = nodos_[i];
        if (nodo.variable != 0) {
            const std::size_t c =
                static_cast<std::size_t>(posicion[static_cast<std::size_t>(nodo.variable - 'a')]);
            // In postfix order a negation right after a variable can only apply to that variable,
            // so the pair is read from the ready negated column and the negation node is skipped.
            const bool negada = i + 1 < nodos_.size() && nodos_[i + 1].variable == 0 &&
                                nodos_[i + 1].operador == conectiva::negacion;
            pila.push_back({negada ? de_negada[c].data() : de_variable[c].data(), -1});
            i += negada;
        } else if (nodo.operador == conectiva::negacion) {
            entrada& e = pila.back();
            // A variable's column is shared by all its occurrences and must not be overwritten, so
            // an entry without a buffer takes one; an owned buffer is negated in place.
            const int b = e.buffer >= 0 ? e.buffer : nuevo();
            std::uint64_t* d = buffers[static_cast<std::size_t>(b)].data();
            for (std::size_t w = 0; w < palabras; ++w)
                d[w] = ~e.datos[w];
            e = {d, b};
        } else {
            const entrada r = pila.back();
            pila.pop_back();
            const entrada l = pila.back();
            pila.pop_back();
            // The result may overwrite an operand's buffer, since word w of both operands is read
            // before word w is written.
            const int b = l.buffer >= 0 ? l.buffer : r.buffer >= 0 ? r.buffer : nuevo();
            std::uint64_t* d = buffers[static_cast<std::size_t>(b)].data();
            // The operator is picked once, outside the loop over the words.
            segun_conectiva(nodo.operador, [&](auto op) {
                for (std::size_t w = 0; w < palabras; ++w)
                    d[w] = op.aplicar(l.datos[w], r.datos[w]);
            });
            // The result went into the left buffer, so the right one is free for a later
            // operation.
            if (l.buffer >= 0 && r.buffer >= 0)
                libres.push_back(r.buffer);
            pila.push_back({d, b});
        }
    }
    std::vector<std::uint64_t> r(pila.back().datos, pila.back().datos + palabras);
    // Below six variables the table fills only part of the word, and the negations set bits past
    // its end. With n = 2 the mask is 15, keeping four rows. At n = 6 the shift would be by 64,
    // which is undefined, hence the condition.
    if (n < 6)
        r[0] &= (std::uint64_t{1} << (std::size_t{1} << n)) - 1;
    return r;
}

void constructor_formula::variable(char letra) {
    nodo_formula n;
    n.variable = letra;
    nodos_.push_back(n);
    tamanos_.push_back(1);
}

// tamanos_ holds the sizes of the subtrees still without an operator. Once roto_ is set nothing
// here clears it, so a single bad step makes terminar() refuse the whole formula.
void constructor_formula::operacion(conectiva operador) {
    const std::size_t aridad = es_binaria(operador) ? 2 : 1;
    if (tamanos_.size() < aridad) {
        roto_ = true;
        return;
    }
    // Summed in 64 bits so that the check below sees the true size before it is narrowed.
    std::uint64_t tamano = 1;
    for (std::size_t k = 0; k < aridad; ++k) {
        tamano += tamanos_.back();
        tamanos_.pop_back();
    }
    if (tamano > std::numeric_limits<std::uint32_t>::max()) {
        roto_ = true;
        return;
    }
    nodos_.push_back(nodo_de_operacion(operador, static_cast<std::size_t>(tamano)));
    tamanos_.push_back(static_cast<std::uint32_t>(tamano));
}

// Hands the nodes over to the formula, so it yields a result once: a second call with nothing
// added finds no pending size and returns nullopt.
std::optional<formula> constructor_formula::terminar() {
    if (roto_ || tamanos_.size() != 1)
        return std::nullopt;
    // Every operation took exactly its operands, and one tree is left: the nodes are well formed.
    tamanos_.clear();
    return formula(std::move(nodos_));
}
