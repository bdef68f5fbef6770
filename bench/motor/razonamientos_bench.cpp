// SPDX-License-Identifier: GPL-3.0-or-later
// Arguments, from the typed sentences to what a window shows: the verdict and the marked rows of
// ten premises over 16 variables (bound: 50 ms), the short table of a chain of 40 conditionals
// over all 26 letters (bound: 50 ms), and the CSV of a whole 65,536-row table. Run with
// --benchmark_repetitions=10 for the medians.
#include "engine/logica/simbolos_usuario.h"
#include "engine/razonamientos/exportacion_razonamiento.h"
#include "engine/razonamientos/tabla_abreviada.h"
#include "engine/razonamientos/tabla_razonamiento.h"

#include <benchmark/benchmark.h>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();

// Ten premises over the sixteen letters a..p, every operator among them; invalid, with some
// thousands of counterexamples to mark.
const razonamiento diez_premisas = {{"a>b", "b|c>d", "-(d.e)|f", "f%g>h", "(h@i)|j", "j>k.l",
                                     "-l|m", "m#n>o", "o?p|a", "(c.e)|(g.i)|(k.m)"},
                                    "a>p"};

// p1>p2, ..., p40>p41 therefore p1>p41, the p's 41 different literals: a..z, then -a..-o.
razonamiento cadena_de_40(bool rota) {
    std::vector<std::string> literales;
    for (char v = 'a'; v <= 'z'; ++v)
        literales.push_back(std::string(1, v));
    for (char v = 'a'; v <= 'o'; ++v)
        literales.push_back(std::string("-") + v);
    razonamiento r;
    for (std::size_t k = 0; k + 1 < literales.size(); ++k)
        if (!rota || k != 20)
            r.premisas.push_back(literales[k] + ">" + literales[k + 1]);
    r.conclusion = "a>-o";
    return r;
}

void tabla_de_diez_premisas(benchmark::State& estado, bool subexpresiones) {
    opciones_tabla o;
    o.subexpresiones = subexpresiones;
    {
        const revision_razonamiento r = revisar_razonamiento(diez_premisas, internos);
        const resultado_tabla t = calcular_tabla(r, internos, o);
        if (!r.correcta() || t.tabla.num_variables() != 16 ||
            t.veredicto.clase != clase_veredicto::no_valido) {
            estado.SkipWithError("the argument does not have the intended shape");
            return;
        }
        estado.counters["contraejemplos"] = static_cast<double>(t.veredicto.filas_que_deciden);
        estado.counters["columnas"] = t.tabla.columnas();
    }
    for (auto _ : estado) {
        const revision_razonamiento r = revisar_razonamiento(diez_premisas, internos);
        const resultado_tabla t = calcular_tabla(r, internos, o);
        benchmark::DoNotOptimize(t.tabla.filas_que_deciden().data());
        benchmark::DoNotOptimize(t.veredicto.lineas.data());
    }
}
BENCHMARK_CAPTURE(tabla_de_diez_premisas, veredicto_y_filas_marcadas, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tabla_de_diez_premisas, con_subexpresiones, true)->Unit(benchmark::kMillisecond);

void abreviada_de_la_cadena(benchmark::State& estado, bool rota, bool con_textos) {
    const razonamiento a = cadena_de_40(rota);
    {
        const revision_razonamiento r = revisar_razonamiento(a, internos);
        const resultado_abreviada t = tabla_abreviada(r, internos, {});
        if (r.variables().size() != 26 ||
            t.veredicto.clase != (rota ? clase_veredicto::no_valido : clase_veredicto::valido)) {
            estado.SkipWithError("the chain does not have the intended shape");
            return;
        }
        estado.counters["pasos"] = static_cast<double>(t.pasos.size());
        estado.counters["ramas"] = static_cast<double>(t.ramas.size());
    }
    for (auto _ : estado) {
        const revision_razonamiento r = revisar_razonamiento(a, internos);
        const resultado_abreviada t = tabla_abreviada(r, internos, {});
        benchmark::DoNotOptimize(t.veredicto.lineas.data());
        if (con_textos)
            benchmark::DoNotOptimize(t.lineas().data());
    }
}
BENCHMARK_CAPTURE(abreviada_de_la_cadena, cadena_de_40_valida, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(abreviada_de_la_cadena, cadena_de_40_valida_con_textos, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(abreviada_de_la_cadena, cadena_rota_con_contraejemplo, true, false)
    ->Unit(benchmark::kMillisecond);

void csv_de_65536_filas(benchmark::State& estado) {
    const revision_razonamiento r = revisar_razonamiento(diez_premisas, internos);
    const resultado_tabla t = calcular_tabla(r, internos, {});
    for (auto _ : estado)
        benchmark::DoNotOptimize(texto_csv_razonamiento(t.tabla).data());
}
BENCHMARK(csv_de_65536_filas)->Unit(benchmark::kMillisecond);

} // namespace
