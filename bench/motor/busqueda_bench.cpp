// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own proofs: "Demostrar" from the premises alone, and "Sugerir un paso" with half
// of that proof already written, on arguments of up to six premises over six letters whose
// textbook proofs are short (chains, dilemmas, reduction to absurdity, the definitions), and on
// generated valid ones of the same size. Bounds: a suggestion within 100 ms, a whole proof within
// 1 s. The counter "lineas" is the length of the proof found. Run pinned, taskset -c 0,1, with
// --benchmark_repetitions=5 for the medians: measured 0.04 to 0.4 ms for the textbook ones (11
// to 30 lines, the suggestion as fast) and 0.02 to 1.6 ms for the generated ones (5 to 52
// lines); where the search gives up and the cases on six letters take over, tens of ms.
#include "engine/deduccion/busqueda_demostracion.h"
#include "engine/logica/escritura_formula.h"
#include "engine/logica/simbolos_usuario.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();

struct argumento_bench {
    std::vector<std::string> premisas;
    std::string conclusion;
};

const argumento_bench de_libro[] = {
    {{"p>q", "q>r", "r>s", "s>t", "t>u", "p"}, "u"},
    {{"p|q", "p>r", "q>s", "r>t", "s>t", "t>u"}, "u"},
    {{"p.q", "q>r", "r>(s|t)", "-s", "t>u", "u>p"}, "u"},
    {{"p%q", "q%r", "r%s", "s%t", "t%u", "p"}, "u"},
    {{"p>q", "q>r", "r>s", "s>t", "t>u", "-u"}, "-p"},
    {{"p.q>r", "s>p", "s>q", "t>s", "u>t", "u"}, "r"},
    {{"p@q", "p", "q|r", "r>s", "s>t", "t>u"}, "u.-q"},
    {{"p>(q>r)", "p.q", "r>s.t", "t>u", "s", "-u>-p"}, "u.s"},
    {{"p?q", "p", "q|r", "r>s", "s>t", "t>u"}, "u"},
    {{"p>q", "q>r", "r>s", "s>t", "t>u"}, "-p|u"},
    {{"-(p|q)", "r>p", "s>q", "t>r|s", "u>t", "u|t"}, "p"},
    {{"p#q", "r>p|q", "s>r", "t>s", "u>t", "u|-t"}, "-u"},
};
constexpr int num_de_libro = static_cast<int>(sizeof de_libro / sizeof de_libro[0]);

// A random sentence over the six letters p..u, every operator drawn.
std::string al_azar(std::mt19937& azar, int profundidad) {
    if (profundidad == 0 || azar() % 4 == 0)
        return std::string(1, static_cast<char>('p' + azar() % 6));
    const unsigned op = azar() % 9;
    if (op >= 7)
        return "-" + al_azar(azar, profundidad - 1);
    static const char ops[] = ".#|?@>%";
    return "(" + al_azar(azar, profundidad - 1) + ops[op] + al_azar(azar, profundidad - 1) + ")";
}

// Generated valid arguments: up to six premises over six letters.
std::vector<argumento_bench> generados() {
    std::vector<argumento_bench> r;
    std::mt19937 azar(2027);
    while (r.size() < 12) {
        argumento_bench a;
        const unsigned n = 3 + azar() % 4;
        for (unsigned k = 0; k < n; ++k)
            a.premisas.push_back(al_azar(azar, 2));
        a.conclusion = al_azar(azar, 2);
        demostracion d;
        d.conclusion = a.conclusion;
        for (const std::string& p : a.premisas)
            d.lineas.push_back({0, p, "Pr", ""});
        const razonamiento_resuelto v = validez_de(d, internos);
        if (v.veredicto.valido() && v.veredicto.clase == clase_veredicto::valido)
            r.push_back(a);
    }
    return r;
}

demostracion de_premisas(const argumento_bench& a) {
    demostracion d;
    d.conclusion = a.conclusion;
    for (const std::string& p : a.premisas)
        d.lineas.push_back({0, p, "Pr", ""});
    return d;
}

void medir(benchmark::State& estado, const argumento_bench& a, bool sugerencia) {
    demostracion d = de_premisas(a);
    const resultado_busqueda entera = buscar_demostracion(d, internos);
    if (entera.desenlace != desenlace_busqueda::demostrada) {
        estado.SkipWithError("no proof");
        return;
    }
    if (sugerencia) // half of the proof written, the student asks for the next line
        d.lineas.assign(
            entera.completa.lineas.begin(),
            entera.completa.lineas.begin() +
                static_cast<std::ptrdiff_t>((d.lineas.size() + entera.completa.lineas.size()) / 2));
    std::size_t lineas = 0;
    for (auto _ : estado) {
        const resultado_busqueda r = buscar_demostracion(d, internos);
        lineas = r.completa.lineas.size();
        benchmark::DoNotOptimize(r);
    }
    estado.counters["lineas"] = static_cast<double>(lineas);
}

void demostrar_de_libro(benchmark::State& estado) {
    medir(estado, de_libro[estado.range(0)], false);
}
void sugerir_de_libro(benchmark::State& estado) {
    medir(estado, de_libro[estado.range(0)], true);
}
BENCHMARK(demostrar_de_libro)->DenseRange(0, num_de_libro - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(sugerir_de_libro)->DenseRange(0, num_de_libro - 1)->Unit(benchmark::kMillisecond);

void demostrar_generado(benchmark::State& estado) {
    static const std::vector<argumento_bench> g = generados();
    medir(estado, g[static_cast<std::size_t>(estado.range(0))], false);
}
void sugerir_generado(benchmark::State& estado) {
    static const std::vector<argumento_bench> g = generados();
    medir(estado, g[static_cast<std::size_t>(estado.range(0))], true);
}
BENCHMARK(demostrar_generado)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);
BENCHMARK(sugerir_generado)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

} // namespace
