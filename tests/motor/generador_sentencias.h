// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random sentences that know their own meaning, for the cross-checks: each is built as a tree,
// evaluated from the tree, and written out as text in one of two shapes. What a test expects
// then never depends on the engine's reading of the text.
#include <array>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/logica/formula.h"
#include "engine/logica/sentencia.h"

struct nodo_sentencia {
    int operador = -1; // -1 a variable, 0..6 a binary slot, 7 negation
    char variable = 0;
    std::unique_ptr<nodo_sentencia> izquierdo, derecho;

    // valores[v - 'a'] is the value of variable v.
    bool valor(const std::array<bool, 26>& valores) const {
        if (operador < 0)
            return valores[static_cast<std::size_t>(variable - 'a')];
        const bool l = izquierdo->valor(valores);
        if (operador == 7)
            return !l;
        const bool r = derecho->valor(valores);
        switch (operador) {
        case 0:
            return l && r; // conjuncion
        case 1:
            return !l && !r; // conjuncion negativa
        case 2:
            return l || r; // disjuncion
        case 3:
            return !(l && r); // disjuncion negativa
        case 4:
            return l != r; // disjuncion exclusiva
        case 5:
            return !l || r; // implicacion
        default:
            return l == r; // bicondicional
        }
    }
    // The value where variable v has bit (v - 'a') of fila.
    bool valor(unsigned fila) const {
        std::array<bool, 26> v{};
        for (int i = 0; i < 26; ++i)
            v[static_cast<std::size_t>(i)] = (fila >> i) & 1u;
        return valor(v);
    }
    int operadores() const {
        if (operador < 0)
            return 0;
        return 1 + izquierdo->operadores() + (derecho ? derecho->operadores() : 0);
    }
    void variables(std::set<char>& vistas) const {
        if (operador < 0)
            vistas.insert(variable);
        if (izquierdo)
            izquierdo->variables(vistas);
        if (derecho)
            derecho->variables(vistas);
    }
};

// The generator's tree as the engine's formula.
inline formula formula_de(const nodo_sentencia& n) {
    if (n.operador < 0)
        return formula::variable(n.variable);
    if (n.operador == 7)
        return formula::negacion(formula_de(*n.izquierdo));
    return formula::binaria(static_cast<conectiva>(n.operador), formula_de(*n.izquierdo),
                            formula_de(*n.derecho));
}

// A sentence as typed and as the working text must show it: fully parenthesised, with now and
// then a variable wrapped in parentheses of its own, which the working text does not keep.
struct sentencia_escrita {
    std::string tecleada, trabajo;
};

class generador_sentencias {
public:
    explicit generador_sentencias(unsigned semilla) : azar_(semilla) {}

    // A tree of at most `profundidad` levels over the first `variables` letters. Out of ten
    // draws, `hojas` end the branch in a variable and `negaciones` put a negator; the rest a
    // binary operator.
    std::unique_ptr<nodo_sentencia> arbol(int profundidad, int variables, unsigned hojas = 2,
                                          unsigned negaciones = 2) {
        auto n = std::make_unique<nodo_sentencia>();
        const unsigned t = azar_() % 10;
        if (profundidad == 0 || t < hojas) {
            n->variable = static_cast<char>('a' + azar_() % static_cast<unsigned>(variables));
        } else if (t < hojas + negaciones) {
            n->operador = 7;
            n->izquierdo = arbol(profundidad - 1, variables, hojas, negaciones);
        } else {
            n->operador = static_cast<int>(azar_() % 7);
            n->izquierdo = arbol(profundidad - 1, variables, hojas, negaciones);
            n->derecho = arbol(profundidad - 1, variables, hojas, negaciones);
        }
        return n;
    }

    // n in the internal alphabet with the parentheses its place needs under the grammar
    // (negation tightest, then ".#|?@>%", equal operators from the left), and now and then
    // some it does not need.
    std::string escribir_minimo(const nodo_sentencia& n) { return minimo(n, 7, false, false); }

    // n fully parenthesised in the symbols s.
    sentencia_escrita escribir_completo(const nodo_sentencia& n, const simbolos_usuario& s) {
        if (n.operador < 0) {
            const std::string v(1, n.variable);
            const unsigned envolturas = azar_() % 6 == 0 ? 1 + azar_() % 2 : 0;
            return {std::string(envolturas, '(') + v + std::string(envolturas, ')'), v};
        }
        const sentencia_escrita l = escribir_completo(*n.izquierdo, s);
        if (n.operador == 7)
            return {s[7] + l.tecleada, s[7] + l.trabajo};
        const sentencia_escrita r = escribir_completo(*n.derecho, s);
        const std::string& op = s[static_cast<std::size_t>(n.operador)];
        return {"(" + l.tecleada + op + r.tecleada + ")", "(" + l.trabajo + op + r.trabajo + ")"};
    }

    // The same meaning in another shape: commutative operands swapped, "x->y" as "~x|y", a
    // variable doubly negated, each now and then.
    std::unique_ptr<nodo_sentencia> reescribir(const nodo_sentencia& n) {
        auto r = std::make_unique<nodo_sentencia>();
        r->operador = n.operador;
        r->variable = n.variable;
        if (n.operador < 0) {
            if (azar_() % 5 != 0)
                return r;
            return negar(negar(std::move(r)));
        }
        r->izquierdo = reescribir(*n.izquierdo);
        if (n.operador == 7)
            return r;
        r->derecho = reescribir(*n.derecho);
        if (n.operador == 5 && azar_() % 2 == 0) {
            r->izquierdo = negar(std::move(r->izquierdo));
            r->operador = 2;
        } else if (n.operador != 5 && azar_() % 2 == 0) {
            std::swap(r->izquierdo, r->derecho);
        }
        return r;
    }

    static std::unique_ptr<nodo_sentencia> negar(std::unique_ptr<nodo_sentencia> n) {
        auto negado = std::make_unique<nodo_sentencia>();
        negado->operador = 7;
        negado->izquierdo = std::move(n);
        return negado;
    }

    unsigned tirada(unsigned caras) { return azar_() % caras; }

private:
    // contexto is the rank of the operator above (7 when nothing binds it) and derecho says
    // whether n is that operator's right operand; bajo_negador means a negator stands above.
    std::string minimo(const nodo_sentencia& n, int contexto, bool derecho, bool bajo_negador) {
        static const char internos[] = ".#|?@>%-";
        std::string t;
        bool necesita = false;
        if (n.operador == 7) {
            t = "-" + minimo(*n.izquierdo, 7, false, true);
        } else if (n.operador >= 0) {
            const int r = n.operador;
            t = minimo(*n.izquierdo, r, false, false) + internos[r] +
                minimo(*n.derecho, r, true, false);
            necesita = bajo_negador || r > contexto || (r == contexto && derecho);
        } else {
            t = std::string(1, n.variable);
        }
        if (necesita || azar_() % 6 == 0)
            t = "(" + t + ")";
        if (azar_() % 15 == 0)
            t = "(" + t + ")";
        return t;
    }

    std::mt19937 azar_;
};

// The values of the variables in row f (1-based) of a table over these variables.
inline std::array<bool, 26> valores_de_fila(const std::vector<char>& variables, int f) {
    std::array<bool, 26> v{};
    const int n = static_cast<int>(variables.size());
    for (int c = 0; c < n; ++c)
        v[static_cast<std::size_t>(variables[static_cast<std::size_t>(c)] - 'a')] =
            (((f - 1) >> (n - 1 - c)) & 1) == 0;
    return v;
}
