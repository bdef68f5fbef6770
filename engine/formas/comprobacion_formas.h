// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a written form stands for the function it was made from, checked the way a student
// would check it: by typing it into the program and comparing the last columns.
#include "engine/formas/funcion_booleana.h"
#include "engine/logica/sentencia.h"

#include <string>
#include <vector>

enum class via_comprobacion {
    ninguna,            // the text failed the syntax checks or could not be decomposed
    analizador,         // the last column of the analyser's own table
    evaluacion_directa, // the analysis ran out of letters (more than 26 operations), so the
                        // translated text was evaluated by the analyser's grammar instead
};

struct comprobacion_forma {
    bool equivalente = false; // same value as the function on every row
    via_comprobacion via = via_comprobacion::ninguna;
    // The text needs more sub-expressions than the analyser's 26 letters: typed into the
    // program, its analysis would stop short, so a window should say the form is too long for
    // the analyser even though it is correct.
    bool demasiado_larga = false;
    int operaciones = 0;              // binary operators + negators of the text
    std::vector<std::string> errores; // the syntax messages, when it failed the checks
};

// Runs the text through analizar_texto, as the main window would, and compares its value, variable
// by letter (the text may name fewer variables, or the same in another order), with f on every row.
comprobacion_forma comprobar_forma(const std::string& texto, const simbolos_usuario& simbolos,
                                   const funcion_booleana& f);
