// SPDX-License-Identifier: GPL-3.0-or-later
// The report writers at the largest analysis: 16 variables and 26 sub-expressions, 42 columns.
// The analysis report writes its first 8,000 rows (about 7 MB), the CSV all 65,536 (about
// 5.5 MB). Each writes a real file in a temporary folder. Run with --benchmark_repetitions=10
// for the medians.
#include "engine/informes/escritura_informes.h"
#include "engine/logica/sentencia.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const simbolos_usuario simbolos = {"&", "#", "||", "?", "@", "->", "<->", "~"};

// 16 variables, 15 binary operations and 11 negations, in the user's symbols.
const std::string dieciseis =
    "(~(~(a&b)||~(c#d))&~(~(e||f)@~(g?h)))||(~(~(i@j)->~(k->l))#(~(m<->n)<->~(o&p)))";

const sentencia& analizada() {
    static const sentencia s = [] {
        sentencia r(dieciseis);
        r.traducir(simbolos);
        r.analizar(false);
        return r;
    }();
    return s;
}

fs::path carpeta() {
    static const fs::path c = [] {
        fs::path p = fs::temp_directory_path() / ("veritabula_bench_" + std::to_string(getpid()));
        fs::create_directories(p);
        return p;
    }();
    return c;
}

void medir(benchmark::State& estado,
           const std::function<bool(const sentencia&, const std::string&)>& escribir,
           bool borrar_antes) {
    const sentencia& s = analizada();
    if (s.num_variables != 16 || s.num_subexpresiones != 26 || s.desbordada) {
        estado.SkipWithError("the sentence does not have the intended shape");
        return;
    }
    const fs::path archivo = carpeta() / "salida";
    for (auto _ : estado) {
        if (borrar_antes) { // the CSV is only created: start each round from an empty folder
            estado.PauseTiming();
            fs::remove(archivo);
            estado.ResumeTiming();
        }
        if (!escribir(s, archivo.string())) {
            estado.SkipWithError("the writer failed");
            break;
        }
    }
    estado.counters["MB"] = static_cast<double>(fs::file_size(archivo)) / 1e6;
    fs::remove(archivo);
}

} // namespace

BENCHMARK_CAPTURE(
    medir, informe_16_variables,
    [](const sentencia& s, const std::string& r) { return escribir_informe(r, s).ok(); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    medir, exportar_html_16_variables,
    [](const sentencia& s, const std::string& r) { return exportar_html(r, s).ok(); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    medir, csv_16_variables,
    [](const sentencia& s, const std::string& r) { return escribir_csv(r, s).ok(); }, true)
    ->Unit(benchmark::kMillisecond);

// Every sub-expression of the 26 written out in full, as the report header asks for them.
static void expandir_26(benchmark::State& estado) {
    const sentencia& s = analizada();
    for (auto _ : estado)
        for (int k = 0; k < s.num_subexpresiones; ++k)
            benchmark::DoNotOptimize(
                s.expandir(s.subexpresiones[static_cast<std::size_t>(k)].letra));
}
BENCHMARK(expandir_26)->Unit(benchmark::kMicrosecond);
