// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own proof of an argument, for "Sugerir un paso" and "Demostrar": from the
// student's lines and the allowed rules, a complete proof that the checker accepts, or why there
// is none.
//
// Two ways, the first one tried first:
//   - a goal-directed search, the way a textbook proof is found: eliminations forward from the
//     lines at hand (and Modus tollens and Silogismo disyuntivo when allowed), introductions
//     backward from the goal (a subproof for '>', '%' and '-'; Tercero excluido for A|-A when
//     allowed), a conditional or biconditional at hand that gives the goal once its other part
//     is proved, cases on a disjunction at hand, and reduction to absurdity last, one nested
//     move deeper each round while its budget lasts. It finds the short proofs;
//   - when that fails, a construction that always succeeds for a valid argument with the basic
//     rules and the definitions alone: excluded middle for each letter, cases on the letters
//     one inside another, and in each case every sentence needed, or its negation, derived
//     from the letters assumed (a false premise then refutes the case by Ex falso quodlibet).
//     It is long (two cases for each letter) but it always ends.
//
// The student's lines are kept as the proof's start up to the first wrong one (the proof goes on
// from there, in its place); when that would leave a premise out, only the premises are kept.
// When the last kept line stands inside subproofs still open, each is finished the way a teacher
// would finish it, with A its assumption and G what the level outside it needs (the goal, for
// the outermost; for the others, what the one around them ends in), chosen from the outside in
// and written from the inside out: an assumption -G ends in a contradiction and gives G by
// Reduccion al absurdo; a G that is -A, or a contradiction, is reached by one that gives -A by
// Introduccion de la negacion; a G that is A>B ends in B (Introduccion del condicional); a G that
// is A%B or B%A ends in B, beside a subproof from B to A (Introduccion del bicondicional); and
// an assumption that is one side of a disjunction at hand is a case, ending in G beside the
// other case (Eliminacion de la disjuncion). The other subproof is the student's own when one
// just before it, in the same subproof, fits; a new one otherwise. A subproof none of these
// fits, and those inside it, the proof does not need: it is left as it stands, and the next
// line comes out of it.
//
// The lines the goal does not stand on are dropped before the proof is given (never the
// student's), so the search's tries leave nothing behind.
//
// Runs on a worker thread like the other long engine jobs: it touches nothing shared and stops
// when the cancellation flag is raised.
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/deduccion/demostracion.h"

struct opciones_busqueda {
    // Lines written and moves tried, both searches together, before giving up.
    std::size_t max_pasos = 2000000;
    // Of those, the most the goal-directed search may spend on each part it proves (the goal,
    // and the end of each open subproof it finishes) before the construction takes over.
    std::size_t max_pasos_dirigida = 20000;
    const std::atomic<bool>* cancelar = nullptr;
};

enum class desenlace_busqueda {
    demostrada,      // `completa` is a proof the checker accepts whole
    no_valida,       // the argument is not valid: `validez` shows why, with its counterexample
    sin_decidir,     // the argument does not read, or its validity could not be decided
    falta_regla,     // valid, but a basic rule the proof needs is not allowed: `mensaje` names it
    sin_presupuesto, // the budget was spent first, or a sentence is nested more than 500 deep
    cancelada,
};

struct resultado_busqueda {
    desenlace_busqueda desenlace = desenlace_busqueda::sin_decidir;
    // The argument's check and verdict, as the proof window shows them today.
    razonamiento_resuelto validez;
    // For no_valida: the counterexample's values, "p=V, q=F" (primer_contraejemplo).
    std::string contraejemplo;
    // For demostrada: the whole proof, the student's goal and rules, in the user's symbols.
    demostracion completa;
    // How many of the student's lines `completa` starts with, unchanged.
    std::size_t conservadas = 0;
    // The suggestion: the first line `completa` adds after those (in place of the student's
    // line conservadas + 1, when that one was wrong). Nothing when the proof was complete.
    std::optional<linea_demostracion> sugerencia;
    // For falta_regla: "hace falta Reduccion al absurdo (RAA), que no esta entre las reglas
    // permitidas" (the first one the construction needed).
    std::string mensaje;
    // Whether the goal-directed search gave up on some part of it, which the construction on
    // the letters then proved.
    bool por_casos_de_las_letras = false;
    // Lines written and moves tried.
    std::size_t pasos = 0;
};

resultado_busqueda buscar_demostracion(const demostracion& d, const simbolos_usuario& simbolos,
                                       const opciones_busqueda& opciones = {});
