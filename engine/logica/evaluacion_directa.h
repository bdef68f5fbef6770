// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sentence in the internal alphabet evaluated over every combination of its variables, with no
// limit on its length or on the number of its operations. The analysis names at most 26
// sub-expressions; forms and sentences with more operations are checked and read through here.
// The text is read as a formula tree (engine/logica/lectura_formula.h, which spells out the
// grammar), with the grouping the analysis gives it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The column of the sentence in the table's layout (engine/logica/tabla_de_verdad.h) over the
// given variables, in their order: 2^n rows, row 1 all true, the first variable slowest. Nothing
// when the text is not a sentence of the grammar, or uses a variable missing from the list, or
// the list holds more than 16 variables.
std::optional<std::vector<std::uint64_t>> evaluar_interna(const std::string& interna,
                                                          const std::vector<char>& variables);
