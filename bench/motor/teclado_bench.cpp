// SPDX-License-Identifier: GPL-3.0-or-later
// What a keystroke and a change of symbols cost in a sentence field: the keyboard sequence turned
// into the textbook's symbol at the end of a 60,000-character sentence (a field's whole; bound:
// 1 ms, well under a frame), and the whole sentence read and written again in other symbols, as
// every open window does at a change (bound: 20 ms).
#include "engine/logica/cambio_de_simbolos.h"
#include "engine/logica/escritura_con_teclado.h"

#include <benchmark/benchmark.h>

namespace {

// "(a->b)&~(c|d)&..." with the keyboard set's sequences, as long as a field holds.
std::string larga_en_teclado() {
    std::string s = "p";
    for (int k = 0; s.size() < 60000; ++k) {
        const char v = static_cast<char>('a' + k % 26);
        s += "&~(" + std::string(1, v) + "->" +
             std::string(1, static_cast<char>('a' + (k + 7) % 26)) + ")";
    }
    return s;
}

void tecla_al_final(benchmark::State& estado) {
    const std::string antes =
        cambiar_simbolos(larga_en_teclado(), simbolos_de_teclado(), simbolos_de_libro()) + "|q-";
    const std::string tecleado = antes + ">";
    const std::size_t cursor = tecleado.size(); // ASCII at the end, so bytes count characters
    for (auto _ : estado) {
        auto r = convertir_lo_tecleado(tecleado, cursor, simbolos_de_libro());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(tecla_al_final)->Unit(benchmark::kMicrosecond);

void cambio_de_simbolos(benchmark::State& estado) {
    const std::string s = larga_en_teclado();
    for (auto _ : estado) {
        std::string r = cambiar_simbolos(s, simbolos_de_teclado(), simbolos_de_libro());
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(cambio_de_simbolos)->Unit(benchmark::kMillisecond);

} // namespace
