// SPDX-License-Identifier: GPL-3.0-or-later
// analizar on sentences of 3, 10 and 16 variables, on a record already checked and translated,
// as the main window holds it. Run with --benchmark_repetitions=10 for the medians.
#include "bench/motor/sentencias_bench.h"
#include "engine/logica/sentencia.h"
#include "engine/logica/simbolos_usuario.h"

#include <benchmark/benchmark.h>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();

sentencia traducida(const std::string& t) {
    sentencia s(t);
    s.traducir(internos);
    return s;
}

void medir(benchmark::State& estado, const std::string& t, int variables, int subexpresiones) {
    const sentencia prototipo = traducida(t);
    {
        sentencia s = prototipo;
        s.analizar(false);
        if (s.num_variables != variables || s.num_subexpresiones != subexpresiones ||
            s.desbordada || s.irreducible) {
            estado.SkipWithError("the sentence does not have the intended shape");
            return;
        }
        const double palabras =
            static_cast<double>(s.tabla.palabras_por_columna()) * s.tabla.columnas();
        estado.counters["tabla_KiB"] = palabras * 8 / 1024;
    }
    for (auto _ : estado) {
        sentencia s = prototipo;
        benchmark::DoNotOptimize(s.analizar(false));
        benchmark::DoNotOptimize(s.tabla.bits(s.num_columnas - 1));
    }
}

const std::string& dieciseis = sentencia_de_16_variables;
const std::string diez = "(a.b)|(c#d)>(e@f)%(g?h)@(i>j)";
const std::string tres = "(a>b).(b>c)>(a>c)";

} // namespace

// Reading a whole 65,536-row table cell by cell, as a report writer would: one text with a
// separator after every cell and a line end after every row.
void leer_tabla(benchmark::State& estado) {
    sentencia s = traducida(dieciseis);
    s.analizar(true);
    const tabla_de_verdad& t = s.tabla;
    std::string salida;
    for (auto _ : estado) {
        salida.clear();
        for (int f = 0; f <= t.filas(); ++f) {
            for (int c = 0; c < t.columnas(); ++c) {
                salida += t.caracter(f, c);
                salida += ';';
            }
            salida += '\n';
        }
        benchmark::DoNotOptimize(salida.data());
    }
    estado.counters["bytes"] = static_cast<double>(salida.size());
}
BENCHMARK(leer_tabla)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(medir, 16_variables_26_subexpresiones, dieciseis, 16, 26)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(medir, 10_variables, diez, 10, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(medir, 3_variables, tres, 3, 5)->Unit(benchmark::kMicrosecond);
