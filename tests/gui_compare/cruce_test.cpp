// Both verdicts against the meaning of the two sentences, on generated pairs. The generator
// builds each sentence as a tree and knows its value in every row, so the expected lines never
// depend on the engine's reading of the text.
#include <memory>
#include <random>
#include <set>

#include "tests/gui_compare/dialogo_comparacion.h"

namespace {

struct nodo {
    int operador; // -1 variable, 0..6 a binary slot, 7 negation
    char variable = 0;
    std::unique_ptr<nodo> izquierdo, derecho;

    bool valor(unsigned fila) const {
        if (operador < 0)
            return (fila >> (variable - 'a')) & 1u;
        const bool l = izquierdo->valor(fila);
        if (operador == 7)
            return !l;
        const bool r = derecho->valor(fila);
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
    int operadores() const {
        if (operador < 0)
            return 0;
        return 1 + izquierdo->operadores() + (derecho ? derecho->operadores() : 0);
    }
    std::unique_ptr<nodo> clonar() const {
        auto copia = std::make_unique<nodo>();
        copia->operador = operador;
        copia->variable = variable;
        if (izquierdo)
            copia->izquierdo = izquierdo->clonar();
        if (derecho)
            copia->derecho = derecho->clonar();
        return copia;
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

// A sentence as typed and as the working text must show it: fully parenthesised, with now and
// then a variable wrapped in parentheses of its own, which the working text does not keep.
struct escrita {
    std::string tecleada, trabajo;
};

class generador {
public:
    explicit generador(unsigned semilla) : azar_(semilla) {}

    std::unique_ptr<nodo> arbol(int profundidad, int variables) {
        auto n = std::make_unique<nodo>();
        const unsigned tirada = azar_() % 10;
        if (profundidad == 0 || tirada < 3) {
            n->operador = -1;
            n->variable = static_cast<char>('a' + azar_() % static_cast<unsigned>(variables));
        } else if (tirada < 5) {
            n->operador = 7;
            n->izquierdo = arbol(profundidad - 1, variables);
        } else {
            n->operador = static_cast<int>(azar_() % 7);
            n->izquierdo = arbol(profundidad - 1, variables);
            n->derecho = arbol(profundidad - 1, variables);
        }
        return n;
    }

    escrita escribir(const nodo& n, const simbolos_usuario& s) {
        if (n.operador < 0) {
            const std::string v(1, n.variable);
            const unsigned envolturas = azar_() % 6 == 0 ? 1 + azar_() % 2 : 0;
            return {std::string(envolturas, '(') + v + std::string(envolturas, ')'), v};
        }
        const escrita l = escribir(*n.izquierdo, s);
        if (n.operador == 7)
            return {s[7] + l.tecleada, s[7] + l.trabajo};
        const escrita r = escribir(*n.derecho, s);
        const std::string& op = s[static_cast<std::size_t>(n.operador)];
        return {"(" + l.tecleada + op + r.tecleada + ")", "(" + l.trabajo + op + r.trabajo + ")"};
    }

    // The same meaning in another shape: commutative operands swapped, "x->y" as "~x|y", a
    // variable doubly negated, each now and then.
    std::unique_ptr<nodo> reescribir(const nodo& n) {
        auto r = std::make_unique<nodo>();
        r->operador = n.operador;
        r->variable = n.variable;
        if (n.operador < 0) {
            if (azar_() % 5 != 0)
                return r;
            auto una = std::make_unique<nodo>();
            una->operador = 7;
            una->izquierdo = std::move(r);
            auto dos = std::make_unique<nodo>();
            dos->operador = 7;
            dos->izquierdo = std::move(una);
            return dos;
        }
        r->izquierdo = reescribir(*n.izquierdo);
        if (n.operador == 7)
            return r;
        r->derecho = reescribir(*n.derecho);
        if (n.operador == 5 && azar_() % 2 == 0) {
            auto negado = std::make_unique<nodo>();
            negado->operador = 7;
            negado->izquierdo = std::move(r->izquierdo);
            r->izquierdo = std::move(negado);
            r->operador = 2;
        } else if (n.operador != 5 && azar_() % 2 == 0) {
            std::swap(r->izquierdo, r->derecho);
        }
        return r;
    }

    unsigned tirada(unsigned caras) { return azar_() % caras; }

private:
    std::mt19937 azar_;
};

std::string clase(const nodo& n) {
    bool alguna_v = false, alguna_f = false;
    for (unsigned fila = 0; fila < 8; ++fila)
        (n.valor(fila) ? alguna_v : alguna_f) = true;
    return alguna_v && alguna_f ? "contingencia" : alguna_v ? "tautologia" : "contradiccion";
}

struct par_generado {
    std::unique_ptr<nodo> a, b;
    escrita ta, tb;
};

// Second sentences are often the first one rewritten, or its negation rewritten, so that both
// verdicts come up often enough. Their biconditional stays within the engine's 26
// sub-expressions.
par_generado generar_par(generador& g, const simbolos_usuario& s) {
    par_generado p;
    const int variables = 2 + static_cast<int>(g.tirada(2));
    do
        p.a = g.arbol(3, variables);
    while (p.a->operadores() > 11);
    do {
        switch (g.tirada(3)) {
        case 0:
            p.b = g.reescribir(*p.a);
            break;
        case 1:
            p.b = std::make_unique<nodo>();
            p.b->operador = 7;
            p.b->izquierdo = g.reescribir(*p.a);
            break;
        default:
            p.b = g.arbol(3, variables);
        }
    } while (p.a->operadores() + p.b->operadores() > 25);
    p.ta = g.escribir(*p.a, s);
    p.tb = g.escribir(*p.b, s);
    return p;
}

} // namespace

template <class D> using cruce = comparacion<D>;
TYPED_TEST_SUITE(cruce, gemelos, nombre_gemelo);

TYPED_TEST(cruce, el_veredicto_coincide_con_la_evaluacion_directa) {
    constexpr bool es_equivalencia = std::is_same_v<TypeParam, eventos_equiva>;
    generador g(20240611u);
    int con_veredicto = 0, sin_veredicto = 0;
    for (int k = 0; k < 400; ++k) {
        const par_generado p = generar_par(g, this->simbolos);
        SCOPED_TRACE(p.ta.tecleada + "  |  " + p.tb.tecleada);

        std::set<char> va, vb;
        p.a->variables(va);
        p.b->variables(vb);
        std::vector<std::string> esperadas;
        if (va != vb) {
            esperadas = {"Utilice las mismas variables en ambas proposiciones"};
        } else {
            bool iguales = true, opuestas = true;
            for (unsigned fila = 0; fila < 8; ++fila) {
                const bool x = p.a->valor(fila), y = p.b->valor(fila);
                iguales = iguales && x == y;
                opuestas = opuestas && x != y;
            }
            const std::string ca = clase(*p.a), cb = clase(*p.b);
            if (es_equivalencia && iguales)
                esperadas = {"Son logicamente Equivalentes", "ambos son " + ca};
            else if (!es_equivalencia && opuestas)
                esperadas = {"Valor logico inverso", "la primera es " + ca + " y la segunda " + cb};
            else
                esperadas = {"Distinto valor logico", p.ta.trabajo + " -->> " + ca,
                             p.tb.trabajo + " -->> " + cb};
            ++(esperadas.size() == 2 ? con_veredicto : sin_veredicto);
        }
        EXPECT_EQ(this->probar(p.ta.tecleada, p.tb.tecleada), esperadas);
    }
    // The generated pairs must reach both outcomes often, or the check proves little.
    EXPECT_GT(con_veredicto, 40);
    EXPECT_GT(sin_veredicto, 40);
}
