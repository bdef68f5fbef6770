// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An argument as the student types it, and its check.
//
// An argument is a list of premises, one per row, and an optional conclusion, each a sentence in
// the user's symbols. Each is taken the way the main window takes its sentence field: every
// blank (" ", code 32) is removed first, then the text goes through the same symbol check,
// translation and syntax check (engine/logica/lectura_formula.h), with the same messages.
//
// Blank rows: a premise row that holds nothing once its blanks are gone is no premise at all; it
// is skipped, and the rows after it keep their own numbers, so that "Premisa 3" is always the
// third row the student sees. A conclusion that holds nothing but blanks means "no conclusion".
//
// With a conclusion the question is validity: do the premises entail it. Without one it is
// consistency: can every premise be true at once. An argument may have no premises at all (its
// conclusion is then valid when it is a tautology), but not be empty altogether. There is no
// limit on the number of premises or on their length.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/logica/formula.h"
#include "engine/logica/sentencia.h"

struct razonamiento {
    std::vector<std::string> premisas; // one per row, as typed; blank rows are ignored
    std::string conclusion;            // as typed; blank when the argument has none
};

// The argument with every sentence written in `ahora` instead of `antes` (cambiar_simbolos).
razonamiento en_simbolos(const razonamiento& r, const simbolos_usuario& antes,
                         const simbolos_usuario& ahora);

enum class lugar_sentencia { premisa, conclusion };

// A sentence of the argument that passed its check.
struct sentencia_razonamiento {
    lugar_sentencia lugar = lugar_sentencia::premisa;
    int numero = 0;                         // the premise's row, from 1; 0 for the conclusion
    std::string texto;                      // as checked: the typed text without its blanks
    formula arbol = formula::variable('a'); // the sentence read as a tree

    // "Premisa 2" or "Conclusion": how the messages, the table and the exports name it.
    std::string nombre() const;
    bool es_conclusion() const { return lugar == lugar_sentencia::conclusion; }
};

struct revision_razonamiento {
    // Every problem, each prefixed with where it stands ("Premisa 2: faltan variables {} ",
    // "Conclusion: Falta cerrar un parentesis"): the premises in row order, then the conclusion.
    // Empty when the argument can be decided.
    std::vector<std::string> mensajes;
    // Only when mensajes is empty: the premises in row order, then the conclusion if there is
    // one. This order is the order of the table's columns and of the short table's assumptions.
    std::vector<sentencia_razonamiento> sentencias;

    bool correcta() const { return mensajes.empty(); }
    bool tiene_conclusion() const {
        return !sentencias.empty() && sentencias.back().es_conclusion();
    }
    int num_premisas() const {
        return static_cast<int>(sentencias.size()) - (tiene_conclusion() ? 1 : 0);
    }
    // The distinct variables in the order they first appear: through the premises in row order,
    // then the conclusion. The main window orders its table's variables the same way within one
    // sentence, so an argument of one sentence gets that sentence's table.
    std::vector<char> variables() const;
};

// The message for an argument with neither a premise nor a conclusion.
extern const char* const mensaje_razonamiento_vacio;

// True when the text holds nothing but blanks: a row that the argument ignores.
bool fila_en_blanco(const std::string& texto);

// Checks every sentence of the argument in the user's symbols.
revision_razonamiento revisar_razonamiento(const razonamiento& r, const simbolos_usuario& simbolos);

// "V"/"F", or "1"/"0" with ceros_y_unos: how every text of this layer writes a truth value.
char letra_de_valor(bool valor, bool ceros_y_unos);
