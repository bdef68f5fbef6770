// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sub-expression of a decomposed record written out in full, in the internal alphabet.
#include <array>
#include <string>
#include <vector>

class sentencia;

// Computed once in creation order: textos[k] is expresion k with each earlier letter replaced by
// textos of that letter. ranura maps a letter to its sub-expression, -1 for any other character.
// A decomposition consumes each letter once, so all of textos together are at most one sentence
// long per sub-expression.
struct expansiones {
    std::array<int, 256> ranura;
    std::vector<std::string> textos;
};
expansiones expandir_todas(const sentencia& s);
