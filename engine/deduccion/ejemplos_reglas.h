// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small complete proof for each rule, as the syntax guide shows it: the fewest lines that set
// out what the rule cites, and the rule used on the last line (an assumption, on the line that
// opens the subproof the last line closes). Written in the program's own symbols, with every
// rule allowed.
#include "engine/deduccion/demostracion.h"

// The example of `r`; its goal is its last line's sentence.
demostracion ejemplo_de_regla(regla_deduccion r);
// The same written in the user's symbols, as the checker reads it for that user.
demostracion ejemplo_de_regla(regla_deduccion r, const simbolos_usuario& simbolos);
