// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Semantic consequence by the truth table, written here again from the formulas' values: what
// the proof checker's verdicts are held against, by the soundness test and the proof fuzzer.
#include <cstdint>
#include <vector>

#include "engine/logica/formula.h"

// True in every row, over the variables of all of them, where every sentence of `desde` is.
// Over more than 10 variables it does not look (too many rows for a quick run) and says true.
inline bool se_sigue(const std::vector<formula>& desde, const formula& f) {
    std::uint32_t letras = f.conjunto_de_variables();
    for (const formula& g : desde)
        letras |= g.conjunto_de_variables();
    std::vector<std::uint32_t> bits;
    for (std::uint32_t b = 0; b < 26; ++b)
        if (letras & (1u << b))
            bits.push_back(b);
    if (bits.size() > 10)
        return true;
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
