// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arboles/reglas_arbol.h"

namespace {

// Develops one sentence of a truth tree by one step: aplicar_regla sets an outer negation aside,
// looks at the operator beneath it and returns the rule with the sentences it gives. The names and
// the branching flags live in a constant table indexed by the value of regla_arbol, apart from the
// lists that aplicar_regla builds. The two must agree: a rule flagged as branching returns two
// lists, and any other returns one. Nothing is remembered between calls.
struct datos_regla {
    const char* nombre;
    bool ramifica;
};

// The entries must follow the order of the enumeration, since lookups cast the rule to an index. A
// shorter table would still compile, with a null name in the last places.
constexpr datos_regla datos[num_reglas_arbol] = {
    {"doble negacion", false},
    {"conjuncion", false},
    {"conjuncion negada", true},
    {"disjuncion", true},
    {"disjuncion negada", false},
    {"condicional", true},
    {"condicional negado", false},
    {"bicondicional", true},
    {"bicondicional negado", true},
    {"disjuncion exclusiva", true},
    {"disjuncion exclusiva negada", true},
    {"conjuncion negativa", false},
    {"conjuncion negativa negada", true},
    {"disjuncion negativa", true},
    {"disjuncion negativa negada", false},
};

formula no(const formula& f) {
    return formula::negacion(f);
}

} // namespace

const char* nombre_de_regla(regla_arbol r) {
    return datos[static_cast<int>(r)].nombre;
}
bool regla_ramifica(regla_arbol r) {
    return datos[static_cast<int>(r)].ramifica;
}

bool es_literal(const formula& f) {
    return f.es_variable() || (f.es_negacion() && f.operando().es_variable());
}

// Relies on a negation counting one more in tamano() than its operand, so the sizes rule out most
// pairs before any formula is compared. "--p" and "p" differ by two and are not contradictory
// here, though their truth values agree.
bool contradictorias(const formula& a, const formula& b) {
    if (a.tamano() == b.tamano() + 1 && a.es_negacion())
        return a.operando() == b;
    if (b.tamano() == a.tamano() + 1 && b.es_negacion())
        return b.operando() == a;
    return false;
}

std::optional<aplicacion_regla> aplicar_regla(const formula& f) {
    // Once literals are gone, g below cannot be a letter: it has an operator of its own.
    if (es_literal(f))
        return std::nullopt;
    const bool negada = f.es_negacion();
    const formula g = negada ? f.operando() : f;
    // Must come before the operands are taken: a negation has one operand, not a left and a right
    // one. "--p" gives the single list "p".
    if (negada && g.es_negacion())
        return aplicacion_regla{regla_arbol::doble_negacion, {{g.operando()}}};
    const formula a = g.izquierda();
    const formula b = g.derecha();
    using R = regla_arbol;
    // g has a binary operator by now, with a and b its sides. For "-(p>q)" negada is true and g is
    // "p>q", so the result is one list, "p" and "-q".
    switch (g.principal()) {
    case conectiva::conjuncion:
        if (negada)
            return aplicacion_regla{R::conjuncion_negada, {{no(a)}, {no(b)}}};
        return aplicacion_regla{R::conjuncion, {{a, b}}};
    case conectiva::disjuncion:
        if (negada)
            return aplicacion_regla{R::disjuncion_negada, {{no(a), no(b)}}};
        return aplicacion_regla{R::disjuncion, {{a}, {b}}};
    case conectiva::implicacion:
        if (negada)
            return aplicacion_regla{R::condicional_negado, {{a, no(b)}}};
        return aplicacion_regla{R::condicional, {{no(a)}, {b}}};
    case conectiva::bicondicional:
        if (negada)
            return aplicacion_regla{R::bicondicional_negado, {{a, no(b)}, {no(a), b}}};
        return aplicacion_regla{R::bicondicional, {{a, b}, {no(a), no(b)}}};
    case conectiva::disjuncion_exclusiva:
        // The same lists as a plain biconditional, because both say that the two sides have equal
        // truth values; only the rule reported differs.
        if (negada)
            return aplicacion_regla{R::disjuncion_exclusiva_negada, {{a, b}, {no(a), no(b)}}};
        return aplicacion_regla{R::disjuncion_exclusiva, {{a, no(b)}, {no(a), b}}};
    case conectiva::conjuncion_negativa: // true only when both are false
        if (negada)
            return aplicacion_regla{R::conjuncion_negativa_negada, {{a}, {b}}};
        return aplicacion_regla{R::conjuncion_negativa, {{no(a), no(b)}}};
    case conectiva::disjuncion_negativa: // false only when both are true
        if (negada)
            return aplicacion_regla{R::disjuncion_negativa_negada, {{a, b}}};
        return aplicacion_regla{R::disjuncion_negativa, {{no(a)}, {no(b)}}};
    case conectiva::negacion:
        break;
    }
    return std::nullopt;
}
