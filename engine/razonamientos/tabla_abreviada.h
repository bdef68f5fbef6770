// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The short truth table ("Tabla abreviada"): reduction to absurdity, step by step.
//
// With a conclusion, the conclusion is supposed false and every premise true; without one, every
// premise true. From those values the method writes down, one step at a time, the values they
// force on the parts of the sentences, each with its reason in Spanish:
//   "p>q es F: se supone falsa la conclusion"
//   "q debe ser F: la conclusion p>q es F"
//   "q debe ser V: la premisa 1 p>q es V y p es V"
// Values flow both ways: down from an operation to its parts ("p.q es V" forces p and q), and up
// from the parts to the operation ("p es F" forces "p.q" F). A variable has one value in the
// whole argument; an operation's value is that of its place in one sentence. A step that would
// give a place the value opposite to the one it has is a contradiction: the branch closes, and
// the two places that clash are kept (the step that gave the first value, and the place and
// reason of the second).
//
// When nothing more is forced and the supposed values are not yet settled by the variables, the
// method branches, only there: it takes an operation whose value is known but whose parts are
// not all fixed, and tries its first part not yet valued, V in one branch and F in the other.
// Branches are searched depth first; a branch that ends without contradiction, with every
// supposed value settled by the variables, is a counterexample (or, without a conclusion, a
// model), and the search stops there: one is enough. The variables it left free may take any
// value; the counterexample gives them V, and is one of the table's deciding rows. When every
// branch closes the argument is valid (or the premises inconsistent).
//
// No limit on the number of variables: each step is constant work, and the branching is bounded
// by the budget in opciones_abreviada. When the budget runs out, or the window cancels, the
// verdict is sin_decidir and says why.
//
// Places are (sentence, node): the index of the sentence in the checked argument and the
// position of the node in its formula's postfix node array (formula::nodos), so a window can
// point at the part of the sentence a step is about.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/razonamientos/razonamiento.h"
#include "engine/razonamientos/veredicto.h"

struct lugar_abreviada {
    int sentencia = -1; // index in the checked argument's sentences
    int nodo = -1;      // index in that sentence's formula::nodos()
};

enum class clase_paso {
    supuesto, // a whole sentence takes the value the method supposes
    forzado,  // the values in fuentes leave one possible value
    eleccion, // a branch tries one value of a part that nothing forces
};

struct paso_abreviado {
    int rama = 0; // index in ramas of the branch the step belongs to
    clase_paso clase = clase_paso::supuesto;
    lugar_abreviada lugar; // what takes the value
    bool valor = false;
    // What forced it (forzado: one or two places with their values), or, for a choice, the
    // operation whose parts were left open. Unused entries past num_fuentes.
    int num_fuentes = 0;
    std::array<lugar_abreviada, 2> fuentes{};
    std::array<bool, 2> valores_fuentes{};
    bool segundo_caso = false; // a choice: the branch tries the second value
};

enum class final_rama {
    cerrada,     // ended in a contradiction
    abierta,     // ended with every supposed value settled: a counterexample or a model
    dividida,    // went on in two branches, one for each value of a part left open
    sin_terminar // the search stopped (budget or cancellation) while in it
};

// A contradiction: the place of the step `paso_anterior` already holds !valor, and the demand
// (lugar, valor, for the reason in `demanda`) asks for valor. For a variable the two places may
// be two different occurrences of it.
struct choque_abreviado {
    paso_abreviado demanda; // the step that could not be taken, with its reason
    int paso_anterior = -1; // index in pasos of the step that gave the place its value
};

struct rama_abreviada {
    std::string nombre; // "1", "1.2", "1.2.1": the first branch and the cases taken since
    int padre = -1;     // index in ramas; -1 for the first branch
    int profundidad = 0;
    // Its own steps: pasos[primer_paso] to pasos[fin_pasos - 1]. The steps of its ancestors
    // come before, on the same path.
    int primer_paso = 0;
    int fin_pasos = 0;
    final_rama final = final_rama::sin_terminar;
    choque_abreviado choque; // for a closed branch
};

struct opciones_abreviada {
    std::size_t max_pasos = 200000;
    std::size_t max_ramas = 20000;
    bool ceros_y_unos = false; // values written "1"/"0" instead of "V"/"F"
    // Read every few steps; when it turns true the search stops, undecided.
    const std::atomic<bool>* cancelar = nullptr;
};

enum class estado_abreviada {
    todas_cerradas, // valid, or inconsistent premises without a conclusion
    abierta,        // a counterexample, or a model without a conclusion
    sin_pasos,      // the budget ran out
    cancelada,
};

class resultado_abreviada {
public:
    estado_abreviada estado = estado_abreviada::todas_cerradas;
    bool con_conclusion = false;
    std::vector<paso_abreviado> pasos;
    std::vector<rama_abreviada> ramas; // in the order they were opened
    int rama_abierta = -1;             // the branch that ended open, or -1

    // For an open branch: the variables it valued (bit v - 'a' in valoradas), their values
    // (bit set in verdaderas when true); the free ones are true in the counterexample.
    std::uint32_t valoradas = 0;
    std::uint32_t verdaderas = 0;
    // The argument's variables, in the table's order.
    std::vector<char> variables;
    // The counterexample's row in the table, when the argument has at most 16 variables; 0
    // otherwise or when there is none.
    int fila_en_la_tabla = 0;

    // With a conclusion and every branch closed: whether the premises alone are inconsistent,
    // asked of a second search that supposes only them true. Meaningless otherwise, and false
    // when that search did not finish.
    bool premisas_inconsistentes = false;

    veredicto_razonamiento veredicto;

    // The Spanish text of a step: "q debe ser F: la conclusion p>q es F". A part of a sentence
    // says where it stands: "-g en la premisa 3 debe ser F: g es V".
    std::string texto_de_paso(int paso) const;
    // The contradiction that closed a branch: "Contradiccion: q debe ser F (la conclusion p>q
    // es F), pero ya es V desde el paso 4"; "" for a branch that did not close.
    std::string texto_de_choque(int rama) const;
    // How a branch ended: "Rama 1.2: cerrada, contradiccion en q", "Rama 1.1: abierta,
    // contraejemplo p=V, q=F", "Rama 1: se divide en dos casos segun p", "Rama 1: sin terminar".
    std::string texto_de_final(int rama) const;
    // What a place holds: a variable's letter, a whole sentence as checked, or a part of one in
    // the user's symbols.
    std::string texto_de_lugar(const lugar_abreviada& l) const;
    // The steps on the path of a branch, its ancestors' first: indices in pasos.
    std::vector<int> camino(int rama) const;
    // The whole search as lines: every branch's steps, numbered, and how it ended.
    std::vector<std::string> lineas() const;
    // "p=V, q=F, r=V": the counterexample (or model) with the free variables true; "" when no
    // branch ended open.
    std::string texto_de_asignacion() const;
    // "sin fijar, valen V o F (se toma V): r, s": the variables the open branch left free; ""
    // when it fixed them all.
    std::string texto_de_libres() const;

    const std::vector<sentencia_razonamiento>& sentencias() const { return sentencias_; }

private:
    friend resultado_abreviada tabla_abreviada(const revision_razonamiento&,
                                               const simbolos_usuario&, const opciones_abreviada&);
    std::vector<sentencia_razonamiento> sentencias_;
    simbolos_usuario simbolos_{};
    bool ceros_y_unos_ = false;
};

// Runs the short table on a checked argument (revision.correcta()).
resultado_abreviada tabla_abreviada(const revision_razonamiento& revision,
                                    const simbolos_usuario& simbolos,
                                    const opciones_abreviada& opciones);
