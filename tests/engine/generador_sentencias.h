#pragma once
// Random sentences of the internal alphabet that know their own meaning: a tree is drawn, then
// written with the parentheses its place needs and now and then some it does not need. Tests
// check the engine against the tree's value, which never goes through the engine's reading of
// the text.
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct nodo {
    char tipo; // a variable, '-', or a binary character
    std::unique_ptr<nodo> izquierdo, derecho;
};

inline const std::string binarios_generador = ".#|?@>%";

inline int rango_generado(char op) {
    return static_cast<int>(binarios_generador.find(op));
}

class generador {
public:
    explicit generador(unsigned semilla) : azar_(semilla) {}

    std::unique_ptr<nodo> arbol(int profundidad, int variables) {
        auto n = std::make_unique<nodo>();
        const unsigned tirada = azar_() % 10;
        if (profundidad == 0 || tirada < 2) {
            n->tipo = static_cast<char>('a' + azar_() % static_cast<unsigned>(variables));
        } else if (tirada < 4) {
            n->tipo = '-';
            n->izquierdo = arbol(profundidad - 1, variables);
        } else {
            n->tipo = binarios_generador[azar_() % binarios_generador.size()];
            n->izquierdo = arbol(profundidad - 1, variables);
            n->derecho = arbol(profundidad - 1, variables);
        }
        return n;
    }

    // Writes n with the parentheses its place needs, and now and then some it does not need.
    // contexto is the rank of the operator above (7 when nothing binds it) and derecho says
    // whether n is that operator's right operand; bajo_negador means a negator stands above.
    std::string escribir(const nodo& n, int contexto, bool derecho, bool bajo_negador) {
        std::string t;
        bool necesita = false;
        if (n.tipo == '-') {
            t = "-" + escribir(*n.izquierdo, 7, false, true);
        } else if (rango_generado(n.tipo) >= 0) {
            const int r = rango_generado(n.tipo);
            t = escribir(*n.izquierdo, r, false, false) + n.tipo +
                escribir(*n.derecho, r, true, false);
            necesita = bajo_negador || r > contexto || (r == contexto && derecho);
        } else {
            t = std::string(1, n.tipo);
        }
        if (necesita || azar_() % 6 == 0)
            t = "(" + t + ")";
        if (azar_() % 15 == 0)
            t = "(" + t + ")";
        return t;
    }

private:
    std::mt19937 azar_;
};

// The value of the tree when variable x has the value v[x - 'a'].
inline bool valor_de_arbol(const nodo& n, const std::array<bool, 26>& v) {
    const bool l = n.izquierdo ? valor_de_arbol(*n.izquierdo, v) : false;
    const bool r = n.derecho ? valor_de_arbol(*n.derecho, v) : false;
    switch (n.tipo) {
    case '-':
        return !l;
    case '.':
        return l && r;
    case '#':
        return !l && !r;
    case '|':
        return l || r;
    case '?':
        return !(l && r);
    case '@':
        return l != r;
    case '>':
        return !l || r;
    case '%':
        return l == r;
    default:
        return v[static_cast<std::size_t>(n.tipo - 'a')];
    }
}

// The values of the variables in row f (1-based) of a table over these variables.
inline std::array<bool, 26> valores_de_fila(const std::vector<char>& variables, int f) {
    std::array<bool, 26> v{};
    const int n = static_cast<int>(variables.size());
    for (int c = 0; c < n; ++c)
        v[static_cast<std::size_t>(variables[static_cast<std::size_t>(c)] - 'a')] =
            (((f - 1) >> (n - 1 - c)) & 1) == 0;
    return v;
}
