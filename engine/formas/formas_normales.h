// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Normal forms of a truth function: the canonical disjunctive form (one term per true row), the
// canonical conjunctive form (one clause per false row), and the minimal ones (fewest terms or
// clauses, then fewest literals).
//
// The language has no constants, so some forms cannot be written. An empty disjunction is false
// and an empty conjunction true: a contradiction has no canonical disjunctive form and a
// tautology no canonical conjunctive one. The minimal form of either, of both kinds, is the
// constant itself (a tautology's disjunction "a|-a" would be longer than the constant, and not
// minimal). Those forms come back with estado solo_constante_*, no terms, and nothing to print;
// the window says so in words.
//
// All of it runs on the calling thread and touches no shared state; a window may run it off its
// own thread (the minimal forms take a budget, a cancel flag and a progress callback).
#include "engine/formas/funcion_booleana.h"
#include "engine/formas/limite_busqueda.h"

#include <string>
#include <vector>

enum class tipo_forma {
    disyuntiva, // a disjunction of terms, each a conjunction of literals
    conjuntiva, // a conjunction of clauses, each a disjunction of literals
};

enum class estado_forma {
    existe,
    solo_constante_verdadera, // the only form of this kind is the constant true
    solo_constante_falsa,     // the only form of this kind is the constant false
};

struct forma_normal {
    tipo_forma tipo = tipo_forma::disyuntiva;
    estado_forma estado = estado_forma::existe;
    std::vector<char> variables;   // the function's; bit c of a termino is variables[c]
    std::vector<termino> terminos; // terms or clauses, in the order of their first table row
    bool minima = false;           // a minimal form; otherwise the canonical one
    // Minimal forms only. minima_demostrada: the search proved that no form of this kind has
    // fewer terms, or as many terms and fewer literals. Otherwise the form is the best the
    // search found, still equivalent to the function, and the flags below say why it stopped
    // short: cancelada, tiempo_agotado (the budget ran out), or demasiado_grande (part of the
    // problem was too large to search exhaustively and got a greedy cover, as with random
    // functions of 13 or more variables). Canonical forms leave all four false.
    bool minima_demostrada = false;
    bool cancelada = false;
    bool tiempo_agotado = false;
    bool demasiado_grande = false;

    bool existe() const { return estado == estado_forma::existe; }
    int num_terminos() const { return static_cast<int>(terminos.size()); }
    int num_literales() const;
};

forma_normal forma_canonica_disyuntiva(const funcion_booleana& f);
forma_normal forma_canonica_conjuntiva(const funcion_booleana& f);

// Exact for every function whose search ends within the budget; see opciones_minimizacion.
forma_normal forma_minima_disyuntiva(const funcion_booleana& f,
                                     const opciones_minimizacion& opciones = {});
forma_normal forma_minima_conjuntiva(const funcion_booleana& f,
                                     const opciones_minimizacion& opciones = {});

// The function a form stands for, over its variables (the constant for solo_constante_*).
funcion_booleana funcion_de_forma(const forma_normal& forma);

// A sentence the window can show when the form does not exist, such as "No existe sin
// constantes: la sentencia es una tautologia y su forma normal disyuntiva minima seria la
// constante verdadero." Empty when the form exists.
std::string explicacion_de_estado(const forma_normal& forma);
