// The last column of every table against the sentence's meaning, on generated sentences with
// partial and redundant parentheses. The generator knows the meaning of what it writes, so the
// check does not go through the engine's reading of the text.
#include "engine/sentencia.h"
#include "tests/engine/analisis_prueba.h"
#include "tests/engine/evaluador_directo.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>

namespace {

struct nodo {
    char tipo; // a variable, '-', or a binary character
    std::unique_ptr<nodo> izquierdo, derecho;
};

const std::string binarios = ".#|?@>%";

int rango(char op) {
    return static_cast<int>(binarios.find(op));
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
            n->tipo = binarios[azar_() % binarios.size()];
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
        } else if (rango(n.tipo) >= 0) {
            const int r = rango(n.tipo);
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

bool valor(const nodo& n, const std::array<bool, 26>& v) {
    const bool l = n.izquierdo ? valor(*n.izquierdo, v) : false;
    const bool r = n.derecho ? valor(*n.derecho, v) : false;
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
std::array<bool, 26> valores_de_fila(const std::vector<char>& variables, int f) {
    std::array<bool, 26> v{};
    const int n = static_cast<int>(variables.size());
    for (int c = 0; c < n; ++c)
        v[static_cast<std::size_t>(variables[static_cast<std::size_t>(c)] - 'a')] =
            (((f - 1) >> (n - 1 - c)) & 1) == 0;
    return v;
}

} // namespace

TEST(cruce, ultima_columna_contra_el_significado) {
    generador g(10052014);
    int comprobadas = 0;
    for (int caso = 0; caso < 4000; ++caso) {
        const auto arbol = g.arbol(1 + caso % 6, 1 + caso % 9);
        const std::string t = g.escribir(*arbol, 7, false, false);
        SCOPED_TRACE(t);

        sentencia s(t);
        std::vector<std::string> errores;
        ASSERT_FALSE(s.comprobar_simbolos(t, errores, simbolos_internos())) << errores[0];
        s.traducir(simbolos_internos());
        ASSERT_TRUE(s.comprobar_sintaxis(errores)) << errores[0];
        ASSERT_TRUE(s.analizar(""));
        ASSERT_FALSE(s.irreducible);

        std::vector<char> aparicion;
        for (char c : t)
            if (c >= 'a' && c <= 'z' &&
                std::find(aparicion.begin(), aparicion.end(), c) == aparicion.end())
                aparicion.push_back(c);
        ASSERT_EQ(s.variables, aparicion);
        if (s.desbordada)
            continue;
        ++comprobadas;

        evaluador_directo directo;
        ASSERT_TRUE(directo.preparar(t));
        const int ultima = s.tabla.columnas() - 1;
        for (int f = 1; f <= s.tabla.filas(); ++f) {
            const auto v = valores_de_fila(s.variables, f);
            ASSERT_EQ(s.tabla.valor(f, ultima), valor(*arbol, v)) << "fila " << f;
            ASSERT_EQ(directo.valor(v), valor(*arbol, v)) << "fila " << f;
        }
    }
    EXPECT_GT(comprobadas, 3000);
}

TEST(cruce, el_evaluador_rechaza_lo_que_no_es_una_sentencia) {
    evaluador_directo e;
    for (const char* t : {"b)>(a", "a)?(b", "", "a.", "(a", "a)", "ab", "-", "a(b)", "()"})
        EXPECT_FALSE(e.preparar(t)) << t;
    EXPECT_TRUE(e.preparar("--((a)).(b|-c)"));
}
