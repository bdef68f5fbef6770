// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The truth tree ("arbol semantico") of a set of sentences: the premises of an argument with its
// conclusion denied, a set whose consistency is asked, or the denial of one sentence to test
// whether it is a tautology.
//
// The roots are written one under the other, lines 1, 2, ... Then, one rule at a time (a step),
// a line that is not a literal is developed: what its rule gives (engine/arboles/reglas_arbol.h)
// is written at the foot of every open branch that passes through it, one list under the
// branch for a stacking rule, the branch split in two for a branching one. Stacking rules go
// first: the next step develops the first line, in line order, with a stacking rule that still
// has an open branch under it, and only when there is none the first such line with a branching
// rule. Every line written gets the next number, so a line is one node of the tree and its
// number names it everywhere (justifications, closures, the student's moves).
//
// A branch closes as soon as it holds a sentence and its negation (any sentence, not only a
// letter): the two lines are kept. The tree is complete when no open branch has a line left to
// develop; each open branch then gives a valuation that makes every root true: its letters true,
// its negated letters false. A variable of the roots that the branch does not mention may take
// either value.
//
// Nothing here walks the tree by recursion and there is no limit on the number of variables: the
// size is bounded by the budget of lines in opciones_arbol; when it is reached, or the window
// cancels, the tree stops where it is and says so.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/arboles/reglas_arbol.h"
#include "engine/logica/formula.h"
#include "engine/logica/sentencia.h"

// What the tree is asked about: it decides how the result is told.
enum class clase_arbol {
    razonamiento, // premises and the denied conclusion: closed means valid
    conjunto,     // the sentences themselves: closed means inconsistent
    tautologia,   // one denied sentence: closed means it is a tautology
};

// A root: the sentence as written on the tree (already denied where it must be) and where it
// comes from, as its justification shows it: "premisa 1", "conclusion negada".
struct raiz_arbol {
    formula sentencia = formula::variable('a');
    std::string origen;
};

struct nodo_arbol {
    int linea = 0; // from 1: its index + 1
    formula sentencia = formula::variable('a');
    std::string texto; // the sentence in the user's symbols
    int padre = -1;    // index of the node above; -1 for the first root
    std::vector<int> hijos;
    // Where it comes from: a root's origen, or the line developed (desde) and its rule.
    std::string origen;
    int desde = 0; // 0 for a root
    regla_arbol regla = regla_arbol::doble_negacion;
    int paso = -1;       // the step that wrote it; -1 for a root
    int desarrollo = -1; // the step that developed it; -1 when it was not developed
    // On the leaf of a closed branch: the two lines that contradict each other (the earlier
    // first). 0 on every other node.
    int cierre_a = 0, cierre_b = 0;

    bool es_raiz() const { return desde == 0; }
    bool cierra() const { return cierre_a != 0; }
};

// One rule application: the line developed, the nodes it wrote (nodos[primer_nodo] to
// nodos[fin_nodo - 1]) and the branches that closed with them.
struct paso_arbol {
    int nodo = 0; // index of the node developed
    regla_arbol regla = regla_arbol::doble_negacion;
    int primer_nodo = 0;
    int fin_nodo = 0;
    std::vector<int> cerradas; // the leaves, indices in nodos, whose branch closed
};

enum class final_rama_arbol {
    cerrada,     // holds a sentence and its negation
    abierta,     // complete and open: a valuation that makes every root true
    sin_terminar // the tree stopped (budget or cancellation) before it was complete
};

struct rama_arbol {
    int hoja = 0; // index in nodos of the node it ends in
    final_rama_arbol final = final_rama_arbol::sin_terminar;
    // For an open branch: the variables its literals give a value (bit v - 'a' in valoradas)
    // and which are true.
    std::uint32_t valoradas = 0;
    std::uint32_t verdaderas = 0;
};

enum class estado_arbol {
    completo,   // every branch closed or complete
    sin_lineas, // the budget of lines ran out
    cancelado,
};

struct opciones_arbol {
    std::size_t max_lineas = 100000;
    bool ceros_y_unos = false; // values written "1"/"0" instead of "V"/"F"
    // Read before every step; when it turns true the tree stops where it is.
    const std::atomic<bool>* cancelar = nullptr;
};

class arbol_semantico {
public:
    clase_arbol clase = clase_arbol::conjunto;
    estado_arbol estado = estado_arbol::completo;
    std::vector<nodo_arbol> nodos; // in line order; a node's parent comes before it
    std::vector<paso_arbol> pasos;
    std::vector<rama_arbol> ramas; // in the order their leaves stand, left to right
    std::vector<char> variables;   // of the roots, in the order they first appear
    int num_raices = 0;

    // Every branch closed (and the tree finished): valid, inconsistent, a tautology.
    bool cerrado() const;
    // The index of the first open branch, or -1.
    int primera_abierta() const;

    // "(3, condicional)"; for a root its origin: "(premisa 1)".
    std::string justificacion(int nodo) const;
    // "3. p>q  (1, condicional)": a line as a list or a screen reader shows it.
    std::string texto_de_linea(int nodo) const;
    // "cerrada: 2 y 5"; "abierta: p=V, q=F; r puede ser V o F"; "sin terminar".
    std::string texto_de_rama(int rama) const;
    // The valuation of an open branch: "p=V, q=F", then the free variables, "r puede ser V o F"
    // or "r, s pueden ser V o F", after "; ". "" for a branch that is not open.
    std::string texto_de_valuacion(int rama) const;
    // What the tree shows, in one sentence: "Todas las ramas se cierran: el razonamiento es
    // valido." / "...: el razonamiento no es valido; contraejemplo: p=V, q=F." and the like;
    // or why it stopped.
    std::string conclusion() const;
    // Indices in nodos of the branch ending at hoja, from the first root down.
    std::vector<int> camino(int hoja) const;
    // How many nodes show after the first `pasos_dados` steps (0: the roots only): the nodes
    // are written in step order, so the tree at that moment is nodos[0] to nodos[n - 1].
    int nodos_tras(int pasos_dados) const;
    // The whole tree as lines, in line order, and how each branch ended.
    std::vector<std::string> lineas() const;

private:
    friend arbol_semantico construir_arbol(clase_arbol, const std::vector<raiz_arbol>&,
                                           const simbolos_usuario&, const opciones_arbol&);
    bool ceros_y_unos_ = false;
};

// The tree of these roots, as they stand. With no roots the tree is empty and has no branch.
arbol_semantico construir_arbol(clase_arbol clase, const std::vector<raiz_arbol>& raices,
                                const simbolos_usuario& simbolos, const opciones_arbol& opciones);

// The roots for each question: the premises in order ("premisa 1", ...) and the conclusion
// denied ("conclusion negada"); the sentences of a set ("sentencia 1", ...); the denial of one
// sentence ("sentencia negada").
std::vector<raiz_arbol> raices_de_razonamiento(const std::vector<formula>& premisas,
                                               const std::optional<formula>& conclusion);
std::vector<raiz_arbol> raices_de_conjunto(const std::vector<formula>& sentencias);
std::vector<raiz_arbol> raices_de_tautologia(const formula& sentencia);

// What the program's tree and the student's are built from alike.
// The variables of the roots, in the order they first appear.
std::vector<char> variables_de(const std::vector<raiz_arbol>& raices);
// Writes a node for f at the end of `nodos`, under the node `padre` (-1 for none: the first
// root), in the user's symbols; returns its index.
int anadir_nodo(std::vector<nodo_arbol>& nodos, const formula& f, int padre,
                const simbolos_usuario& simbolos);
// The leaves, left to right, by index.
std::vector<int> hojas_en_orden(const std::vector<nodo_arbol>& nodos);
// "(premisa 1)" for a root, "(3, <rule>)" for a line a rule wrote from line 3.
std::string justificacion_de(const nodo_arbol& n);

// The literals of a branch give a valuation: bit v - 'a' of valoradas for each variable they
// mention, set in verdaderas when it appears unnegated. Used for the tree and the student's.
void valuacion_de_literales(const std::vector<formula>& sentencias, std::uint32_t& valoradas,
                            std::uint32_t& verdaderas);
// "p=V, q=F; r puede ser V o F" for these variables.
std::string texto_valuacion(const std::vector<char>& variables, std::uint32_t valoradas,
                            std::uint32_t verdaderas, bool ceros_y_unos);
// What a finished tree shows, by its kind, whether every branch closed, and the valuation of an
// open branch (texto_valuacion's text).
std::string texto_conclusion(clase_arbol clase, bool cerrado, const std::string& valuacion);
