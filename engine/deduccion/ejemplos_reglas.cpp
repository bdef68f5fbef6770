// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deduccion/ejemplos_reglas.h"

#include <initializer_list>

namespace {

using R = regla_deduccion;

// Builds a proof whose goal is a copy of its last line's sentence, so each list must end with the
// sentence the example proves, back at depth 0. The list can't be empty, since back() needs an
// element. All rules are allowed, so an example doesn't depend on the default set.
demostracion con_lineas(std::initializer_list<linea_demostracion> lineas) {
    demostracion d;
    d.lineas = lineas;
    d.reglas = reglas_permitidas::todas();
    d.conclusion = d.lineas.back().sentencia;
    return d;
}

} // namespace

// Citations are plain text counting lines from 1 within the same list, so adding or moving a line
// means renumbering those that cite it.
demostracion ejemplo_de_regla(regla_deduccion r) {
    switch (r) {
    case R::premisa:
        return con_lineas({{0, "p", "Pr", ""}});
    case R::supuesto:
        // An assumption is no use until its subproof closes.
        return ejemplo_de_regla(R::intro_condicional);
    case R::reiteracion:
        return con_lineas({{0, "p", "Pr", ""}, {0, "p", "R", "1"}});
    case R::intro_conjuncion:
        return con_lineas({{0, "p", "Pr", ""}, {0, "q", "Pr", ""}, {0, "p.q", "IC", "1, 2"}});
    case R::elim_conjuncion:
        return con_lineas({{0, "p.q", "Pr", ""}, {0, "q", "EC", "1"}});
    case R::intro_disjuncion:
        return con_lineas({{0, "p", "Pr", ""}, {0, "p|q", "ID", "1"}});
    case R::elim_disjuncion:
        return con_lineas({{0, "p|q", "Pr", ""},
                           {1, "p", "Sup", ""},
                           {1, "q|p", "ID", "2"},
                           {1, "q", "Sup", ""},
                           {1, "q|p", "ID", "4"},
                           {0, "q|p", "ED", "1, 2-3, 4-5"}});
    case R::intro_condicional:
        return con_lineas(
            {{0, "q", "Pr", ""}, {1, "p", "Sup", ""}, {1, "q", "R", "1"}, {0, "p>q", "IO", "2-3"}});
    case R::modus_ponens:
        return con_lineas({{0, "p>q", "Pr", ""}, {0, "p", "Pr", ""}, {0, "q", "MP", "1, 2"}});
    case R::intro_bicondicional:
        return con_lineas({{0, "p>q", "Pr", ""},
                           {0, "q>p", "Pr", ""},
                           {1, "p", "Sup", ""},
                           {1, "q", "MP", "1, 3"},
                           {1, "q", "Sup", ""},
                           {1, "p", "MP", "2, 5"},
                           {0, "p%q", "IB", "3-4, 5-6"}});
    case R::elim_bicondicional:
        return con_lineas({{0, "p%q", "Pr", ""}, {0, "p", "Pr", ""}, {0, "q", "EB", "1, 2"}});
    // The contradiction is a single line, q.-q, which must close the subproof before -p can cite
    // 3-5.
    case R::intro_negacion:
        return con_lineas({{0, "p>q", "Pr", ""},
                           {0, "-q", "Pr", ""},
                           {1, "p", "Sup", ""},
                           {1, "q", "MP", "1, 3"},
                           {1, "q.-q", "EN", "4, 2"},
                           {0, "-p", "IN", "3-5"}});
    case R::elim_negacion:
        return con_lineas({{0, "p", "Pr", ""}, {0, "-p", "Pr", ""}, {0, "p.-p", "EN", "1, 2"}});
    case R::ex_falso:
        return con_lineas({{0, "p.-p", "Pr", ""}, {0, "q", "EFQ", "1"}});
    // Here the assumption is the negation, and the result is p itself; IN on the same subproof
    // would give --p.
    case R::reduccion_al_absurdo:
        return con_lineas({{0, "p", "Pr", ""},
                           {1, "-p", "Sup", ""},
                           {1, "p.-p", "EN", "1, 2"},
                           {0, "p", "RAA", "2-3"}});
    case R::doble_negacion:
        return con_lineas({{0, "--p", "Pr", ""}, {0, "p", "DN", "1"}});
    case R::modus_tollens:
        return con_lineas({{0, "p>q", "Pr", ""}, {0, "-q", "Pr", ""}, {0, "-p", "MT", "1, 2"}});
    case R::silogismo_disyuntivo:
        return con_lineas({{0, "p|q", "Pr", ""}, {0, "-p", "Pr", ""}, {0, "q", "SD", "1, 2"}});
    case R::silogismo_hipotetico:
        return con_lineas({{0, "p>q", "Pr", ""}, {0, "q>r", "Pr", ""}, {0, "p>r", "SH", "1, 2"}});
    case R::de_morgan:
        return con_lineas({{0, "-(p.q)", "Pr", ""}, {0, "-p|-q", "DM", "1"}});
    case R::contraposicion:
        return con_lineas({{0, "p>q", "Pr", ""}, {0, "-q>-p", "CP", "1"}});
    case R::tercero_excluido:
        return con_lineas({{0, "p|-p", "TND", ""}});
    case R::definicion:
        return con_lineas({{0, "p@q", "Pr", ""}, {0, "-(p%q)", "Def", "1"}});
    }
    // A value with no case above gives a proof with no lines and an empty goal.
    return {};
}

demostracion ejemplo_de_regla(regla_deduccion r, const simbolos_usuario& simbolos) {
    demostracion d = ejemplo_de_regla(r);
    for (linea_demostracion& l : d.lineas)
        l.sentencia = a_simbolos_usuario(l.sentencia, simbolos);
    // The goal is a separate string, so translating the last line doesn't change it; left alone,
    // the two could differ under other symbols.
    d.conclusion = a_simbolos_usuario(d.conclusion, simbolos);
    return d;
}
