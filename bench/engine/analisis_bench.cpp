// analizar on sentences of 3, 10 and 16 variables, on a record already checked and translated,
// as the main window holds it. Run with --benchmark_repetitions=10 for the medians.
#include "engine/sentencia.h"

#include <benchmark/benchmark.h>

namespace {

const simbolos_usuario internos = {".", "#", "|", "?", "@", ">", "%", "-"};

sentencia traducida(const std::string& t) {
    sentencia s(t);
    s.traducir(internos);
    return s;
}

void medir(benchmark::State& estado, const std::string& t, int variables, int subexpresiones) {
    const sentencia prototipo = traducida(t);
    {
        sentencia s = prototipo;
        s.analizar("");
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
        benchmark::DoNotOptimize(s.analizar(""));
        benchmark::DoNotOptimize(s.tabla.bits(s.num_columnas - 1));
    }
}

// 16 variables, 15 binary operations and 11 negations: 26 sub-expressions, 42 columns.
const std::string dieciseis =
    "(-(-(a.b)|-(c#d)).-(-(e|f)@-(g?h)))|(-(-(i@j)>-(k>l))#(-(m%n)%-(o.p)))";
const std::string diez = "(a.b)|(c#d)>(e@f)%(g?h)@(i>j)";
const std::string tres = "(a>b).(b>c)>(a>c)";

} // namespace

BENCHMARK_CAPTURE(medir, 16_variables_26_subexpresiones, dieciseis, 16, 26)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(medir, 10_variables, diez, 10, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(medir, 3_variables, tres, 3, 5)->Unit(benchmark::kMicrosecond);
