// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of natural deduction in Fitch style: each with its Spanish name and the abbreviation
// a student types, and the "Reglas permitidas" setting that says which of them a proof may use.
//
// A and B stand for any sentences, written here in the program's own symbols ('.' conjunction,
// '|' disjunction, '>' conditional, '%' biconditional, '-' negation, '@' exclusive disjunction,
// '?' alternative denial (NAND, "Disjuncion Negativa"), '#' joint denial (NOR, "Conjuncion
// Negativa")); the messages write them in the user's symbols. "i-j" cites the subproof that
// opens with the assumption on line i and ends on line j.
//
//   abbr.  name                              cites                  gives
//   Pr     Premisa                           nothing                a premise (main level, first)
//   Sup    Supuesto                          nothing                any sentence; opens a subproof
//   R      Reiteracion                       A                      A
//   IC     Introduccion de la conjuncion     A, B                   A.B
//   EC     Eliminacion de la conjuncion      A.B                    A, or B
//   ID     Introduccion de la disjuncion     A                      A|B, or B|A
//   ED     Eliminacion de la disjuncion      A|B, A-C, B-C          C (proof by cases)
//   IO     Introduccion del condicional      A-B                    A>B
//   MP     Modus ponens (also "EO")          A, A>B                 B
//   IB     Introduccion del bicondicional    A-B, B-A               A%B
//   EB     Eliminacion del bicondicional     A%B, A (or B)          B (or A)
//   IN     Introduccion de la negacion       A-(B.-B)               -A
//   EN     Eliminacion de la negacion        A, -A                  A.-A
//   EFQ    Ex falso quodlibet                A.-A                   any sentence
//   RAA    Reduccion al absurdo              -A-(B.-B)              A
//   DN     Doble negacion                    --A (or A)             A (or --A)
// Derived rules, off unless allowed:
//   MT     Modus tollens                     A>B, -B                -A
//   SD     Silogismo disyuntivo              A|B, -A (or -B)        B (or A)
//   SH     Silogismo hipotetico              A>B, B>C               A>C
//   DM     De Morgan                         -(A.B) / -A|-B, -(A|B) / -A.-B, either way
//   CP     Contraposicion                    A>B (or -B>-A)         -B>-A (or A>B)
//   TND    Tercero excluido                  nothing                A|-A
// The definitions, for the operators courses give no rules for (on unless switched off):
//   Def    Definicion                        a line                 the line with one A@B written
//                                                                   -(A%B), A?B written -(A.B) or
//                                                                   A#B written -(A|B), or back
//
// A contradiction has no symbol of its own in the program's alphabet: it is written as a
// sentence and its negation joined by the conjunction, in either order ("p.-p", "-(q|r).(q|r)").
// Eliminacion de la negacion makes one out of a line and its negation; a subproof that ends in
// one refutes its assumption (Introduccion de la negacion, Reduccion al absurdo); and from one
// anything follows (Ex falso quodlibet).
#include <array>
#include <optional>
#include <string>

#include "engine/logica/formula.h"

enum class regla_deduccion : unsigned char {
    premisa,
    supuesto,
    reiteracion,
    intro_conjuncion,
    elim_conjuncion,
    intro_disjuncion,
    elim_disjuncion,
    intro_condicional,
    modus_ponens,
    intro_bicondicional,
    elim_bicondicional,
    intro_negacion,
    elim_negacion,
    ex_falso,
    reduccion_al_absurdo,
    doble_negacion,
    modus_tollens,
    silogismo_disyuntivo,
    silogismo_hipotetico,
    de_morgan,
    contraposicion,
    tercero_excluido,
    definicion,
};
inline constexpr int num_reglas_deduccion = 23;

enum class clase_regla {
    basica,     // allowed unless switched off
    derivada,   // shortens a proof the basic rules can do: off unless switched on
    definicion, // the only way to work with XOR, NAND and NOR: allowed unless switched off
};

struct datos_regla {
    regla_deduccion regla;
    const char* abreviatura; // what the student types and the file and exports write
    const char* otra;        // another abbreviation courses use ("EO" for "MP"), or ""
    const char* nombre;      // as the messages and the rule list name it
    clase_regla clase;
};

const datos_regla& datos_de(regla_deduccion r);
inline const char* abreviatura_de(regla_deduccion r) {
    return datos_de(r).abreviatura;
}
inline const char* nombre_de(regla_deduccion r) {
    return datos_de(r).nombre;
}

// The rule a student typed: its abbreviation, its other abbreviation or its name, whatever the
// case, the blanks around it or the accents in it ("mp", "Reducción al absurdo"). Nothing for
// any other text.
std::optional<regla_deduccion> regla_de_texto(const std::string& texto);

// Which rules a proof may use. Premisa and Supuesto are always allowed: no proof can do without
// them.
class reglas_permitidas {
public:
    // Only the two that are always allowed.
    reglas_permitidas() {
        si_[static_cast<int>(regla_deduccion::premisa)] = true;
        si_[static_cast<int>(regla_deduccion::supuesto)] = true;
    }
    // The basic rules and the definitions; no derived rule.
    static reglas_permitidas por_defecto();
    static reglas_permitidas todas();

    bool permite(regla_deduccion r) const;
    void permitir(regla_deduccion r, bool si = true);

    // The allowed rules' abbreviations in the table's order, separated by one blank.
    std::string texto() const;
    // The rules of such a text (abbreviations as regla_de_texto reads them, separated by blanks
    // or commas); nothing, with the word not understood in `desconocida`, when one is no rule.
    static std::optional<reglas_permitidas> de_texto(const std::string& texto,
                                                     std::string* desconocida = nullptr);

    friend bool operator==(const reglas_permitidas& a, const reglas_permitidas& b) {
        return a.si_ == b.si_;
    }
    friend bool operator!=(const reglas_permitidas& a, const reglas_permitidas& b) {
        return !(a == b);
    }

private:
    std::array<bool, num_reglas_deduccion> si_{};
};

// A sentence and its negation joined by the conjunction, in either order.
bool es_contradiccion(const formula& f);

// What Def may replace: A@B by -(A%B), A?B by -(A.B), A#B by -(A|B). Nothing for a formula whose
// main operator is none of the three.
std::optional<formula> definicion_de(const formula& f);
// True when `despues` is `antes` with exactly one occurrence of A@B, A?B or A#B replaced by its
// definition, or one occurrence of a definition replaced by its operator.
bool una_definicion_aplicada(const formula& antes, const formula& despues);
