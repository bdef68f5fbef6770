// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/evaluacion_directa.h"

#include "engine/logica/lectura_formula.h"

// Parses the text into a formula tree and evaluates that tree over whole table columns; a refusal
// from either step comes back as nullopt.
std::optional<std::vector<std::uint64_t>> evaluar_interna(const std::string& interna,
                                                          const std::vector<char>& variables) {
    const std::optional<formula> f = formula_de_interna(interna);
    if (!f)
        return std::nullopt;
    return f->columna(variables);
}
