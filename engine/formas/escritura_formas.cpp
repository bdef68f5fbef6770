// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/escritura_formas.h"

#include "engine/logica/escritura_formula.h"
#include "engine/logica/texto_utf8.h"

#include <cstddef>

namespace {

constexpr std::size_t conjuncion = 0;
constexpr std::size_t disyuncion = 2;
constexpr std::size_t negacion = 7;

// The form as a tree: each term (clause) its literals joined from the left, the terms joined
// from the left. The writer then puts in exactly the parentheses that grouping needs: none in a
// disjunctive form, one pair around each clause of two or more literals in a conjunctive one.
std::optional<formula> formula_de_forma(const forma_normal& forma) {
    const bool disyuntiva = forma.tipo == tipo_forma::disyuntiva;
    const conectiva dentro = disyuntiva ? conectiva::conjuncion : conectiva::disjuncion;
    const conectiva entre = disyuntiva ? conectiva::disjuncion : conectiva::conjuncion;
    constructor_formula f;
    f.reservar(static_cast<std::size_t>(forma.num_literales()) * 3);
    for (std::size_t k = 0; k < forma.terminos.size(); ++k) {
        const termino& t = forma.terminos[k];
        bool primero = true;
        for (std::size_t c = 0; c < forma.variables.size(); ++c) {
            if (!t.tiene(static_cast<int>(c)))
                continue;
            f.variable(forma.variables[c]);
            if (t.negada(static_cast<int>(c)))
                f.operacion(conectiva::negacion);
            if (!primero)
                f.operacion(dentro);
            primero = false;
        }
        if (k > 0)
            f.operacion(entre);
    }
    return f.terminar(); // nothing for a form without terms, or a term without literals
}

} // namespace

int operaciones_de(const forma_normal& forma) {
    if (!forma.existe() || forma.terminos.empty())
        return 0;
    int negadas = 0;
    for (const termino& t : forma.terminos)
        negadas += termino{t.variables & ~t.afirmadas, 0}.literales();
    return forma.num_literales() - 1 + negadas;
}

forma_escrita escribir_forma(const forma_normal& forma, const simbolos_usuario& simbolos) {
    forma_escrita r;
    if (!forma.existe())
        return r;
    const std::string& y = simbolos[conjuncion];
    const std::string& o = simbolos[disyuncion];
    const std::string& no = simbolos[negacion];
    if (y.empty() || o.empty() || !utf8::un_caracter(no)) {
        r.estado = estado_escritura::simbolos_incompletos;
        return r;
    }
    const std::optional<formula> f = formula_de_forma(forma);
    if (!f)
        return r;
    r.texto = escribir_formula(*f, simbolos);
    r.estado = estado_escritura::escrita;
    r.operaciones = operaciones_de(forma);
    return r;
}
