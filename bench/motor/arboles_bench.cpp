// SPDX-License-Identifier: GPL-3.0-or-later
// Truth trees: the tree of a chain of 40 conditionals with its premises and the denied
// conclusion (bound: 20 ms), the same chain broken in the middle (an open tree), and the layout
// of a tree of about 500 lines as a window asks for it on every frame (bound: well under 16 ms),
// with its SVG. Run with --benchmark_repetitions=10 for the medians.
#include "engine/arboles/arbol_semantico.h"
#include "engine/arboles/dibujo_arbol.h"
#include "engine/arboles/exportacion_arbol.h"
#include "engine/logica/lectura_formula.h"
#include "engine/logica/simbolos_usuario.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();

// p1>p2, ..., p40>p41 therefore p1>p41, the p's 41 different literals: a..z, then -a..-o.
std::vector<raiz_arbol> cadena_de_40(bool rota) {
    std::vector<std::string> literales;
    for (char v = 'a'; v <= 'z'; ++v)
        literales.push_back(std::string(1, v));
    for (char v = 'a'; v <= 'o'; ++v)
        literales.push_back(std::string("-") + v);
    std::vector<formula> premisas;
    for (std::size_t k = 0; k + 1 < literales.size(); ++k)
        if (!rota || k != 20)
            premisas.push_back(*formula_de_interna(literales[k] + ">" + literales[k + 1]));
    return raices_de_razonamiento(premisas, *formula_de_interna("a>-o"));
}

void arbol_de_la_cadena(benchmark::State& estado, bool rota) {
    const std::vector<raiz_arbol> raices = cadena_de_40(rota);
    {
        const arbol_semantico a = construir_arbol(clase_arbol::razonamiento, raices, internos, {});
        if (a.estado != estado_arbol::completo || a.cerrado() == rota) {
            estado.SkipWithError("the tree does not have the intended shape");
            return;
        }
        estado.counters["lineas"] = static_cast<double>(a.nodos.size());
        estado.counters["ramas"] = static_cast<double>(a.ramas.size());
    }
    for (auto _ : estado) {
        const arbol_semantico a = construir_arbol(clase_arbol::razonamiento, raices, internos, {});
        benchmark::DoNotOptimize(a.nodos.data());
    }
}
BENCHMARK_CAPTURE(arbol_de_la_cadena, valida, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(arbol_de_la_cadena, rota, true)->Unit(benchmark::kMillisecond);

// Seven biconditionals, no letter shared: 128 open branches, 515 lines.
arbol_semantico arbol_de_500() {
    std::vector<formula> f;
    for (char v = 'a'; v < 'a' + 14; v += 2)
        f.push_back(*formula_de_interna(std::string(1, v) + "%" + static_cast<char>(v + 1)));
    return construir_arbol(clase_arbol::conjunto, raices_de_conjunto(f), internos, {});
}

void dibujo_de_500_lineas(benchmark::State& estado) {
    const arbol_semantico a = arbol_de_500();
    estado.counters["lineas"] = static_cast<double>(a.nodos.size());
    opciones_dibujo o;
    // A proportional font, measured per character as a window's text extent would.
    o.medir = [](const std::string& t) {
        double w = 0;
        for (char c : t)
            w += c == ' ' ? 3.5 : 7.5;
        return w;
    };
    for (auto _ : estado) {
        const dibujo_arbol d = dibujar_arbol(a, o);
        benchmark::DoNotOptimize(d.elementos.data());
    }
}
BENCHMARK(dibujo_de_500_lineas)->Unit(benchmark::kMicrosecond);

void svg_de_500_lineas(benchmark::State& estado) {
    const arbol_semantico a = arbol_de_500();
    for (auto _ : estado) {
        const std::string svg = arbol_a_svg(a);
        benchmark::DoNotOptimize(svg.data());
    }
}
BENCHMARK(svg_de_500_lineas)->Unit(benchmark::kMicrosecond);

} // namespace
