// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sentence in the internal alphabet evaluated over every combination of its variables, with no
// limit on its length or on the number of its operations. The analysis names at most 26
// sub-expressions; forms and sentences with more operations are checked and read through here.
//
// It follows the grammar by which the decomposition (engine/logica/descomposicion.cpp) groups a
// sentence:
//   sentencia := operando { binario operando }   the binary operators bind in the order
//                                                 ".#|?@>%" ('.' tightest, '%' loosest); a run
//                                                 of operators of the same rank groups from the
//                                                 left: "a>b>c" is "(a>b)>c"
//   operando  := "-" operando | "(" sentencia ")" | a variable a..z
// so the negator binds tighter than any binary operator: "-a.b" is "(-a).b".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The column of the sentence in the table's layout (engine/logica/tabla_de_verdad.h) over the given
// variables, in their order: 2^n rows, row 1 all true, the first variable slowest. Nothing when
// the text is not a sentence of the grammar, or uses a variable missing from the list, or the
// list holds more than 16 variables.
std::optional<std::vector<std::uint64_t>> evaluar_interna(const std::string& interna,
                                                          const std::vector<char>& variables);
