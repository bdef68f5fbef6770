// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A natural deduction proof as the student writes it, Fitch style, and its check line by line.
//
// A proof is a goal (the conclusion to reach) and a list of lines. Each line has
//   - a depth: 0 on the main level, one more inside each open subproof;
//   - a sentence, in the user's symbols, taken as the main window takes one: blanks removed,
//     then the same symbol, translation and syntax checks with the same messages;
//   - a rule, by its abbreviation or name (engine/deduccion/reglas_deduccion.h);
//   - the lines it cites: numbers ("3") and subproofs ("3-5", from the assumption to the last
//     line), separated by commas or blanks.
//
// The structure is read from the depths and the assumptions: only a Supuesto line goes deeper,
// exactly one level deeper than the subproofs it sits in, and it opens a subproof of its own;
// a Supuesto at the depth of a subproof just ended opens the next one beside it. Any other line
// stays at the depth of the line before it or comes out of one or more subproofs, closing them.
// Premises come first, on the main level.
//
// A line may cite a line above it that is still within reach: on the main level, or inside a
// subproof that is still open where the citing line stands. It may cite a closed subproof
// "i-j" whose own place is within reach, i being its assumption and j its last line.
//
// Every line gets a verdict of its own: whether it follows by its rule from what it cites, and
// if not exactly one Spanish message naming the line and what is wrong, with its sentences in
// the user's symbols. A line that cites a wrong line is wrong itself, so a line marked correct
// always follows from the premises and the assumptions open where it stands. (A wrong premise
// or assumption still opens or holds its place, so the lines under it are checked too; none of
// them can stand on it.)
//
// The proof is complete when every line is correct, the last one is on the main level (every
// subproof closed) and it is the goal.
//
// Checking is linear in the proof's length, and a line's verdict depends only on the lines
// above it: after an edit the window checks again from the first changed line on and keeps the
// verdicts above it (see `revisar_demostracion`). So a check may also stop at a line and go on
// later, from where it stopped: a window checks the lines in sight at once and the rest while it
// waits for keys (`seguir_revision`).
#include <atomic>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/deduccion/reglas_deduccion.h"
#include "engine/logica/formula.h"
#include "engine/logica/sentencia.h"
#include "engine/razonamientos/razonamiento.h"
#include "engine/razonamientos/resolucion_razonamiento.h"

struct linea_demostracion {
    int profundidad = 0;
    std::string sentencia; // as typed, in the user's symbols
    std::string regla;     // as typed: abbreviation or name
    std::string citas;     // as typed: "1, 3-5"

    friend bool operator==(const linea_demostracion& a, const linea_demostracion& b) {
        return a.profundidad == b.profundidad && a.sentencia == b.sentencia && a.regla == b.regla &&
               a.citas == b.citas;
    }
    friend bool operator!=(const linea_demostracion& a, const linea_demostracion& b) {
        return !(a == b);
    }
};

struct demostracion {
    std::string conclusion; // the goal, as typed
    std::vector<linea_demostracion> lineas;
    reglas_permitidas reglas = reglas_permitidas::por_defecto();
};

// The proof with its goal and every line's sentence written in `ahora` instead of `antes`
// (cambiar_simbolos); rules and citations stay.
demostracion en_simbolos(const demostracion& d, const simbolos_usuario& antes,
                         const simbolos_usuario& ahora);

// One cited item: a line (desde == hasta, rango false) or a subproof "desde-hasta".
struct cita_demostracion {
    int desde = 0;
    int hasta = 0;
    bool rango = false;
};

// The citations in a typed text ("1, 3-5", "1 3 - 5"); nothing, with the piece not understood
// in `error`, when the text holds anything else.
std::optional<std::vector<cita_demostracion>> leer_citas(const std::string& texto,
                                                         std::string* error = nullptr);
// The citations as the program writes them: "1, 3-5".
std::string escribir_citas(const std::vector<cita_demostracion>& citas);

struct revision_linea {
    bool correcta = false;
    std::string mensaje;                  // "" when correct; otherwise the one thing wrong
    std::optional<formula> arbol;         // the sentence, when it reads
    std::optional<regla_deduccion> regla; // the rule, when it is one (known for every line)
    std::vector<cita_demostracion> citas; // as read, when they read
    // The depth the structure gives the line: its own, or, when that breaks the rules above,
    // the nearest one that does not (the line is then wrong).
    int profundidad = 0;
    bool abre_supuesto = false; // a Supuesto line: the first line of its subproof
    // The line numbers (from 1) of the assumptions whose subproofs hold this line, the outermost
    // first: one for each scope bar to the left of the line. A Supuesto line is in its own.
    std::vector<int> supuestos;
};

struct revision_demostracion {
    std::vector<revision_linea> lineas;          // one for each line of the proof, in order
    std::optional<formula> conclusion;           // the goal, when it reads
    std::vector<std::string> errores_conclusion; // why the goal does not read, as the main window
    bool completa = false;
    // "La demostracion esta completa", or why it is not yet: the goal's problem, the first wrong
    // line, the subproof not closed, the last line that is not the goal. While lines are left
    // to check (`revisadas` short of them all), it is said only once the lines checked decide
    // it (the goal does not read, a checked line is wrong), and is "" until then.
    std::string estado;
    // How many of the first lines have their verdict; the lines under them wait for theirs
    // (the depth, `profundidad` and `supuestos` are known for every line all the same).
    std::size_t revisadas = 0;

    bool terminada() const { return revisadas >= lineas.size(); }
    // The number (from 1) of the first wrong line among those checked; 0 when none is wrong.
    int primera_incorrecta() const;
};

extern const char* const texto_demostracion_completa; // "La demostracion esta completa"

// Checks the whole proof. With `anterior`, the check of an earlier version of the same proof
// under the same symbols and rules, and `sin_cambios`, how many of its first lines are
// unchanged since, those lines keep the verdicts they had (those that had one): only the rest
// is read and checked. With `hasta`, the check stops after that many lines, the rest waiting
// (`revisadas`, and `seguir_revision` to go on).
revision_demostracion
revisar_demostracion(const demostracion& d, const simbolos_usuario& simbolos,
                     const revision_demostracion* anterior = nullptr, std::size_t sin_cambios = 0,
                     std::size_t hasta = std::numeric_limits<std::size_t>::max());
// The check `r` of the proof `d`, stopped early, goes on to the first `hasta` lines (all of
// them by default), with the verdicts it has kept: the same verdicts, and in the end the same
// state, as checking them all at once. After an edit (the symbols and rules the same), `r` with
// `revisadas` lowered to the lines unchanged is a check of the edited proof stopped there: so a
// window goes on from its own check without copying the verdicts it keeps.
void seguir_revision(const demostracion& d, const simbolos_usuario& simbolos,
                     revision_demostracion& r,
                     std::size_t hasta = std::numeric_limits<std::size_t>::max());

// The argument the proof sets out to prove: its Premisa lines, in order, and its goal. With the
// proof's check, even one stopped early, its rules are not read again.
razonamiento argumento_de(const demostracion& d);
razonamiento argumento_de(const demostracion& d, const revision_demostracion& r);
// The start of a proof of an argument, as "Demostrar" opens it from the arguments window: one
// Premisa line for each premise that is not a blank row, in order, and the conclusion as the
// goal.
demostracion demostracion_de(const razonamiento& r);
// Whether that argument is valid, before any proof of it is tried: the arguments window's own
// check, table and verdict (engine/razonamientos/resolucion_razonamiento.h), whose lines say
// "El razonamiento no es valido" with a counterexample row when it is not.
razonamiento_resuelto validez_de(const demostracion& d, const simbolos_usuario& simbolos,
                                 const std::atomic<bool>* cancelar = nullptr);
// The first counterexample that check found, as the values of its row: "p=F, q=V" (or "1"/"0"
// as the table writes them), the variables in the table's order. "" when there is none: the
// argument is valid, did not read, has no conclusion, or was decided without the full table.
std::string primer_contraejemplo(const razonamiento_resuelto& r);
