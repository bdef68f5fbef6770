// SPDX-License-Identifier: GPL-3.0-or-later
// Natural deduction: checking a proof of 200 lines whole, as on opening a file, and again from
// its last line, as after every keystroke in the window (bound for both: well under a frame,
// 16 ms; measured 1.1 ms whole and 0.02 ms from the last line, most of it reading the sentences
// the way the main window does). And the 5,000-line proof the window opens, checked whole
// (5 ms), and only up to the lines a window shows (its first 40: 0.3 ms, most of it laying out
// the depths of all 5,000), as after a keystroke near its top. Run with
// --benchmark_repetitions=10 for the medians.
#include "engine/deduccion/demostracion.h"
#include "engine/logica/simbolos_usuario.h"
#include "tests/support/demostraciones_grandes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();

// A premise, then 66 subproofs, each assuming a longer sentence, repeating the premise inside
// and closing into a conditional, and a last line: 200 lines, every one correct.
demostracion de_200_lineas() {
    demostracion d;
    d.conclusion = "p";
    d.lineas.push_back({0, "(p>q)|(r.-s)", "Pr", ""});
    std::string supuesto = "a";
    for (int k = 0; k < 66; ++k) {
        supuesto = "(" + supuesto + ">" + std::string(1, static_cast<char>('a' + k % 26)) + ")";
        const int n = static_cast<int>(d.lineas.size()) + 1;
        d.lineas.push_back({1, supuesto, "Sup", ""});
        d.lineas.push_back({1, "(p>q)|(r.-s)", "R", "1"});
        d.lineas.push_back({0, supuesto + ">((p>q)|(r.-s))", "IO",
                            std::to_string(n) + "-" + std::to_string(n + 1)});
    }
    d.lineas.push_back({0, "(p>q)|(r.-s)", "R", "1"});
    return d;
}

void revisar_entera(benchmark::State& estado) {
    const demostracion d = de_200_lineas();
    if (revisar_demostracion(d, internos).primera_incorrecta() != 0) {
        estado.SkipWithError("the proof is not correct");
        return;
    }
    for (auto _ : estado)
        benchmark::DoNotOptimize(revisar_demostracion(d, internos));
}
BENCHMARK(revisar_entera)->Unit(benchmark::kMicrosecond);

void revisar_la_ultima_linea(benchmark::State& estado) {
    const demostracion d = de_200_lineas();
    const revision_demostracion antes = revisar_demostracion(d, internos);
    for (auto _ : estado)
        benchmark::DoNotOptimize(revisar_demostracion(d, internos, &antes, d.lineas.size() - 1));
}
BENCHMARK(revisar_la_ultima_linea)->Unit(benchmark::kMicrosecond);

void revisar_5000_lineas(benchmark::State& estado) {
    const demostracion d = demostracion_de_5000_lineas();
    const std::size_t hasta = static_cast<std::size_t>(estado.range(0));
    for (auto _ : estado)
        benchmark::DoNotOptimize(revisar_demostracion(d, internos, nullptr, 0, hasta));
}
BENCHMARK(revisar_5000_lineas)->Arg(40)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
