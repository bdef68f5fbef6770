// SPDX-License-Identifier: GPL-3.0-or-later
// The whole chain a user's typing goes through (phase 1, traducir, phase 2, analizar,
// clasificar, contar_operadores) on 100,000-character sentences of awkward shapes: none may
// take long enough to freeze the window.
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/simbolos_usuario.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();
// The cases divide this by the length of their repeated piece, so each text comes out near it, not
// always on it: 7,142 pieces of 14 characters after "a" make 99,989.
constexpr std::size_t largo = 100000;

std::string repetir(const std::string& pieza, std::size_t veces) {
    std::string t;
    t.reserve(pieza.size() * veces);
    for (std::size_t i = 0; i < veces; ++i)
        t += pieza;
    return t;
}

// The result lives inside the loop, so destroying it is timed along with the analysis.
void cadena(benchmark::State& estado, const std::string& t, const simbolos_usuario& simbolos) {
    for (auto _ : estado) {
        const resultado_analisis r = analizar_texto(t, simbolos, true);
        // A text that gets no table skips this step, so its time covers only the analysis and the
        // operator count.
        if (r.tiene_tabla())
            benchmark::DoNotOptimize(r.registro.clasificar());
        benchmark::DoNotOptimize(r.registro.contar_operadores());
        benchmark::DoNotOptimize(r.mensajes.size());
    }
    estado.counters["caracteres"] = static_cast<double>(t.size());
}

// The fixed seed gives the same bytes on every run, which keeps timings comparable; zero bytes may
// occur, so the length must come from size().
std::string basura() {
    std::mt19937 azar(7);
    std::string t(largo, ' ');
    for (char& c : t)
        c = static_cast<char>(azar() & 0xff);
    t[0] = 'a';
    return t;
}

simbolos_usuario simbolos_con_y() {
    return {"&", "#", "|", "?", "@", ">", "%", "-"};
}

// Must stay above largos, which copies it during initialization in order of definition.
const std::string simbolo_largo(1000, '&');
const simbolos_usuario largos = {simbolo_largo, "#", "|", "?", "@", ">", "%", "~"};

} // namespace

// The capture evaluates its arguments on each call of cadena, before the timed loop, so building
// the text is not measured.
#define CADENA(nombre, texto, simbolos)                                                            \
    BENCHMARK_CAPTURE(cadena, nombre, texto, simbolos)->Unit(benchmark::kMillisecond)

CADENA(conjunciones, "a" + repetir(".b", largo / 2 - 1), internos);
CADENA(operadores_mezclados, "a" + repetir(".b#c|d?e@f>g%h", largo / 14), internos);
CADENA(anidada_vacia, repetir("(", largo / 2 - 2) + "a.b" + repetir(")", largo / 2 - 2), internos);
CADENA(anidada_con_operaciones, repetir("(a.", largo / 4) + "b" + repetir(")", largo / 4),
       internos);
CADENA(negadores, repetir("-", largo - 1) + "a", internos);
CADENA(negadores_y_parentesis, repetir("-(", largo / 3) + "a" + repetir(")", largo / 3), internos);
CADENA(parentesis_simples, "(a)" + repetir(".(b)", largo / 4), internos);
// Every ")" comes before its "(", as in "a)>(a)>(a": the counts match but nothing pairs up.
CADENA(irreducible, "a" + repetir(")>(a", largo / 4), internos);
CADENA(variables_seguidas, repetir("ab", largo / 2), internos);
CADENA(operadores_dobles, "a" + repetir("..b", largo / 3), internos);
CADENA(numeros, "a" + repetir("1", largo - 1), internos);
// The text joins its letters with ".", which this symbol set replaces with "&".
CADENA(operador_desconocido, "a" + repetir(".b", largo / 2 - 1), simbolos_con_y());
CADENA(bytes_al_azar, basura(), internos);
// 99 pieces of 1,002 characters after "a": 99,199 in all.
CADENA(simbolo_de_mil_caracteres, "a" + repetir(simbolo_largo + "~b", 99), largos);
CADENA(simbolos_vacios, "a" + repetir(".b", largo / 2 - 1), simbolos_usuario{});
