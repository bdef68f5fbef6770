// SPDX-License-Identifier: GPL-3.0-or-later
// How long making sudoku puzzles takes: "Nuevo" runs on the GUI thread, so a puzzle must come
// back at once. One iteration makes 1,000 puzzles (solution and givens), each from its own seed
// as a window would get from the clock.
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/sudoku/tablero_de_sudoku.h"

namespace {

void mil_puzzles(benchmark::State& estado) {
    unsigned semilla = 0;
    tablero_de_sudoku tablero{};
    for (auto _ : estado) {
        for (int i = 0; i < 1000; ++i) {
            std::srand(semilla++);
            sudoku::generar_solucion(tablero, 0, 0);
            sudoku::elegir_fijas(tablero);
            benchmark::DoNotOptimize(tablero);
        }
    }
    estado.counters["puzzles"] =
        benchmark::Counter(1000.0 * estado.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(mil_puzzles)->Unit(benchmark::kMillisecond);

// The slowest single solution among many seeds: backtracking could, for an unlucky seed, take far
// longer than the average, and that one "Nuevo" would freeze the window. Reports the worst time
// and its seed.
void peor_solucion(benchmark::State& estado) {
    const unsigned semillas = static_cast<unsigned>(estado.range(0));
    tablero_de_sudoku tablero{};
    double peor_us = 0;
    unsigned peor_semilla = 0;
    for (auto _ : estado) {
        for (unsigned s = 0; s < semillas; ++s) {
            const auto inicio = std::chrono::steady_clock::now();
            std::srand(s);
            sudoku::generar_solucion(tablero, 0, 0);
            benchmark::DoNotOptimize(tablero);
            const std::chrono::duration<double, std::micro> tiempo =
                std::chrono::steady_clock::now() - inicio;
            if (tiempo.count() > peor_us) {
                peor_us = tiempo.count();
                peor_semilla = s;
            }
        }
    }
    estado.counters["peor_us"] = peor_us;
    estado.counters["peor_semilla"] = peor_semilla;
}
BENCHMARK(peor_solucion)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
