// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The road of one typed sentence through the engine, as one call that returns what happened:
// the symbol check, the translation into the internal alphabet, the syntax check, and then
// either the analysis (analizar_texto) or the decomposition check alone (revisar_texto). Every
// window, export, benchmark and fuzz target goes through these instead of calling the record's
// steps itself.
#include <string>
#include <vector>

#include "engine/logica/sentencia.h"

// How the road ended. The error outcomes come with their messages; the others with a table or,
// for demasiadas_variables, with nothing.
enum class desenlace {
    analizada,                // complete table: the last column is the whole sentence
    demasiadas_combinaciones, // a table of the first 26 sub-expressions only (desbordada)
    demasiadas_variables,     // more than 16 distinct variables: no table
    errores_de_simbolos,      // the symbol check (phase 1) refused the typed text
    errores_de_sintaxis,      // the syntax check (phase 2) refused the translated text
    irreducible,              // both checks passed, the decomposition got stuck ("b)>(a")
    correcta,                 // revisar_texto only: every check passed; no table was built
};

// The words the user gets for the two incomplete analyses, in every window.
extern const char* const texto_demasiadas_variables;
extern const char* const texto_demasiadas_combinaciones;

struct resultado_analisis {
    desenlace final = desenlace::errores_de_simbolos;
    // The messages of the error report, in the order the checks appended them; for irreducible
    // the one line mensaje_irreducible. Empty for the other outcomes.
    std::vector<std::string> mensajes;
    // The record after its last step: what the report writers and exports read. With a table
    // (analizada, demasiadas_combinaciones) it is ready for the analysis report; after an error
    // outcome the error report lists mensajes (engine/informes/escritura_informes.h).
    sentencia registro;

    bool tiene_tabla() const {
        return final == desenlace::analizada || final == desenlace::demasiadas_combinaciones;
    }
    bool con_errores() const {
        return final == desenlace::errores_de_simbolos || final == desenlace::errores_de_sintaxis ||
               final == desenlace::irreducible;
    }
    // The words of an incomplete analysis (the two constants above), or "" for any other end.
    const char* aviso_incompleto() const;
};

// The text with every blank (" ", code 32) removed; tabs and every other character stay. The
// road of a typed sentence starts here: students space their sentences out, and a blank means
// nothing in one, so every call below reads the text without its blanks, and the record holds it
// so.
std::string quitar_blancos_de(const std::string& texto);

// Checks and analyses `texto` as typed, in the user's symbols; with ceros_y_unos the table is
// written as 1/0, without it as V/F.
resultado_analisis analizar_texto(const std::string& texto, const simbolos_usuario& simbolos,
                                  bool ceros_y_unos);
// The option was once a text ("1"); a text would turn into true without a word.
resultado_analisis analizar_texto(const std::string&, const simbolos_usuario&,
                                  const char*) = delete;

// The syntax check without an analysis: both phases, then whether the sentence can be
// decomposed at all (whatever its number of variables). Ends in correcta or an error outcome;
// the record holds no table.
resultado_analisis revisar_texto(const std::string& texto, const simbolos_usuario& simbolos);
