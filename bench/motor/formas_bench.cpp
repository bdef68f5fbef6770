// SPDX-License-Identifier: GPL-3.0-or-later
// Normal forms of 16 variables: canonical forms (built, written and checked) and minimal forms
// within the default 2-second budget. The minimal ones report their size and whether the search
// proved them minimal in time (counter demostrada: 1 or 0; demasiado_grande: 1 when part of the
// problem was too large to search and got a greedy cover).
#include "bench/motor/sentencias_bench.h"
#include "engine/formas/comprobacion_formas.h"
#include "engine/formas/escritura_formas.h"
#include "engine/formas/formas_normales.h"
#include "engine/logica/sentencia.h"
#include "engine/logica/simbolos_usuario.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();

std::vector<char> dieciseis_letras() {
    std::vector<char> v;
    for (char c = 'a'; c <= 'p'; ++c)
        v.push_back(c);
    return v;
}

funcion_booleana de_la_sentencia() {
    sentencia s(sentencia_de_16_variables);
    s.traducir(internos);
    s.analizar(false);
    return *funcion_de_sentencia(s);
}

// Each row true with probability one half.
funcion_booleana al_azar() {
    std::mt19937 azar(16);
    return funcion_booleana::desde_minterminos(dieciseis_letras(),
                                               [&](std::uint32_t) { return azar() & 1u; });
}

// a@b@...@p: no two true rows are neighbours, so every minterm is a prime implicant (32,768 of
// them) and each is essential: the cover is forced.
funcion_booleana paridad() {
    return funcion_booleana::desde_minterminos(
        dieciseis_letras(), [](std::uint32_t m) { return __builtin_popcount(m) % 2 == 1; });
}

funcion_booleana de_nombre(int cual) {
    return cual == 0 ? de_la_sentencia() : cual == 1 ? al_azar() : paridad();
}

void minima(benchmark::State& estado, int cual, bool conjuntiva) {
    const funcion_booleana f = de_nombre(cual);
    forma_normal r;
    for (auto _ : estado) {
        r = conjuntiva ? forma_minima_conjuntiva(f) : forma_minima_disyuntiva(f);
        benchmark::DoNotOptimize(r.terminos.data());
    }
    estado.counters["terminos"] = r.num_terminos();
    estado.counters["literales"] = r.num_literales();
    estado.counters["demostrada"] = r.minima_demostrada;
    estado.counters["demasiado_grande"] = r.demasiado_grande;
    estado.counters["filas_verdaderas"] = f.unos();
}

void canonicas(benchmark::State& estado, int cual) {
    const funcion_booleana f = de_nombre(cual);
    std::size_t terminos = 0;
    for (auto _ : estado) {
        const forma_normal d = forma_canonica_disyuntiva(f);
        const forma_normal c = forma_canonica_conjuntiva(f);
        terminos = d.terminos.size() + c.terminos.size();
        benchmark::DoNotOptimize(terminos);
    }
    estado.counters["terminos"] = static_cast<double>(terminos);
}

// Both canonical forms built and written out as text.
void canonicas_escritas(benchmark::State& estado, int cual) {
    const funcion_booleana f = de_nombre(cual);
    std::size_t caracteres = 0;
    for (auto _ : estado) {
        const forma_escrita d = escribir_forma(forma_canonica_disyuntiva(f), internos);
        const forma_escrita c = escribir_forma(forma_canonica_conjuntiva(f), internos);
        caracteres = d.texto.size() + c.texto.size();
        benchmark::DoNotOptimize(caracteres);
    }
    estado.counters["caracteres"] = static_cast<double>(caracteres);
}

// The check of a written canonical disjunctive form: the analyser's chain on the whole text,
// then, since it has far more than 26 operations, the direct evaluation.
void comprobar_canonica(benchmark::State& estado, int cual) {
    const funcion_booleana f = de_nombre(cual);
    const forma_escrita e = escribir_forma(forma_canonica_disyuntiva(f), internos);
    for (auto _ : estado) {
        const comprobacion_forma k = comprobar_forma(e.texto, internos, f);
        if (!k.equivalente)
            estado.SkipWithError("the form does not check");
    }
    estado.counters["caracteres"] = static_cast<double>(e.texto.size());
}

} // namespace

BENCHMARK_CAPTURE(minima, fnd_sentencia_16, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(minima, fnc_sentencia_16, 0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(minima, fnd_al_azar_16, 1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(minima, fnc_al_azar_16, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(minima, fnd_paridad_16, 2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(canonicas, sentencia_16, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(canonicas, al_azar_16, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(canonicas_escritas, sentencia_16, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(canonicas_escritas, al_azar_16, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(comprobar_canonica, al_azar_16, 1)->Unit(benchmark::kMillisecond);
