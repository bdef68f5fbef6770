// SPDX-License-Identifier: GPL-3.0-or-later
// The formula tree: read from what the student typed, its column over 16 variables, written back,
// and a long sentence (10,000 operations) read and written.
#include "bench/motor/sentencias_bench.h"
#include "engine/logica/escritura_formula.h"
#include "engine/logica/lectura_formula.h"
#include "engine/logica/simbolos_usuario.h"

#include <benchmark/benchmark.h>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();

// Pass i appends operator i % 7, a "-" unless i is a multiple of 3, and letter i % 26, so the text
// starts "a#-b|-c?d". The 10,000 counts binary operators only; 6,667 negations come on top. With
// no parentheses, grouping is left to the reader.
std::string sentencia_larga() {
    std::string t = "a";
    for (int i = 1; i <= 10000; ++i)
        t +=
            std::string(1, ".#|?@>%"[i % 7]) + (i % 3 ? "-" : "") + static_cast<char>('a' + i % 26);
    return t;
}

void leer_de_lo_tecleado(benchmark::State& estado) {
    for (auto _ : estado)
        benchmark::DoNotOptimize(leer_formula(sentencia_de_16_variables, internos));
}
BENCHMARK(leer_de_lo_tecleado)->Unit(benchmark::kMicrosecond);

void columna_de_16_variables(benchmark::State& estado) {
    // Read once outside the loop, so only the column is timed; the dereference needs a sentence
    // that reads correctly.
    const formula f = *formula_de_interna(sentencia_de_16_variables);
    const std::vector<char> variables = f.variables();
    for (auto _ : estado)
        benchmark::DoNotOptimize(f.columna(variables));
}
BENCHMARK(columna_de_16_variables)->Unit(benchmark::kMicrosecond);

void leer_y_escribir_10000_operaciones(benchmark::State& estado) {
    const std::string t = sentencia_larga();
    for (auto _ : estado) {
        // Declared inside the loop, so each round also pays for destroying the tree.
        const formula f = *formula_de_interna(t);
        benchmark::DoNotOptimize(escribir_formula(f, internos));
    }
}
BENCHMARK(leer_y_escribir_10000_operaciones)->Unit(benchmark::kMicrosecond);

void partes_y_comparacion(benchmark::State& estado) {
    const formula f = *formula_de_interna(sentencia_de_16_variables);
    for (auto _ : estado) {
        const formula i = f.izquierda();
        const formula d = f.derecha();
        // The halves already differ at their main operators, "." and "#", whereas the rebuilt
        // formula below has the same operator and parts as f.
        benchmark::DoNotOptimize(i == d);
        benchmark::DoNotOptimize(formula::binaria(f.principal(), i, d) == f);
    }
}
BENCHMARK(partes_y_comparacion)->Unit(benchmark::kNanosecond);

} // namespace
