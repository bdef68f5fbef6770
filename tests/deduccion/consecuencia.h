// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a sentence follows from others, decided row by row from the formulas alone: the
// soundness tests and the proof fuzzer hold every line the checker accepts to it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/logica/formula.h"

// Whether f is true in every row, over the variables of them all, where every sentence of
// `desde` is; nullopt when they have more than `max_variables` variables between them.
inline std::optional<bool> se_sigue(const std::vector<formula>& desde, const formula& f,
                                    std::size_t max_variables) {
    std::uint32_t letras = f.conjunto_de_variables();
    for (const formula& g : desde)
        letras |= g.conjunto_de_variables();
    std::vector<std::uint32_t> bits;
    for (std::uint32_t b = 0; b < 26; ++b)
        if (letras & (1u << b))
            bits.push_back(b);
    if (bits.size() > max_variables)
        return std::nullopt;
    for (std::uint32_t fila = 0; fila < (1u << bits.size()); ++fila) {
        std::uint32_t verdaderas = 0;
        for (std::size_t k = 0; k < bits.size(); ++k)
            if (fila & (1u << k))
                verdaderas |= 1u << bits[k];
        bool todas = true;
        for (const formula& g : desde)
            todas = todas && g.valor(verdaderas);
        if (todas && !f.valor(verdaderas))
            return false;
    }
    return true;
}
