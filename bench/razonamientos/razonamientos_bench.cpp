// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments window at the sizes a student's file may reach, each action timed from the
// window at rest to the window painted again:
//   - abrir/10000_premisas: a ".vrz" of 10,000 premises (0.2 MB) opened, to the premises painted
//     (bound: 1 s); abrir/887249_premisas, the largest such file under the 16 MiB limit;
//   - tecla/10000_premisas: one character typed into a premise of that argument, to the window
//     done with it (the field's own painting is GTK's and tells no paint); and in the largest;
//   - hacer/200_premisas: " Hacer " on 200 premises over 12 variables (the window's own thread);
//   - tabla_abreviada/26_variables_40_premisas: " Hacer " past the joint table's 16 variables,
//     on the worker, to the verdict painted (bound: 100 ms past the engine's answer);
//     for both, motor_ms is the engine alone on the same argument in the same run and
//     ventana_menos_motor_ms what the window adds to it;
//   - deshacer_y_rehacer/1000: a thousand undos, then a thousand redos, of a thousand edits of
//     different premises of the 10,000.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' taskset -c 0,1
//       build/bench/razonamientos/razonamientos_ventana_bench
#include <chrono>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "engine/razonamientos/archivo_razonamiento.h"
#include "engine/razonamientos/resolucion_razonamiento.h"
#include "tests/support/bancos_de_ventanas.h"
#include "tests/support/gui.h"
#include "tests/support/ventana_principal.h"
#include "ui/razonamientos/ventana_razonamientos.h"

namespace {

char letra(std::size_t k) {
    return static_cast<char>('a' + k % 26);
}

// Premise k of the long arguments: three variables of the 26, each premise another three.
std::string premisa_larga(std::size_t k) {
    return std::string("(") + letra(k) + ">" + letra(k + 7) + ")|-" + letra(k + 13);
}

razonamiento argumento_de(std::size_t n) {
    razonamiento r;
    for (std::size_t k = 0; k < n; ++k)
        r.premisas.push_back(premisa_larga(k));
    r.conclusion = "a|-a";
    return r;
}

// 200 premises over the 12 letters a to l: a chain of conditionals and disjunctions, valid.
razonamiento doscientas_premisas() {
    razonamiento r;
    for (std::size_t k = 0; k < 200; ++k) {
        const char p = static_cast<char>('a' + k % 12);
        const char q = static_cast<char>('a' + (k + 1) % 12);
        r.premisas.push_back(k % 2 ? std::string(1, p) + ">" + q : std::string(1, p) + "|" + q);
    }
    r.conclusion = "a>a";
    return r;
}

// 40 premises over all 26 letters, each the letters from another one on, joined by "|" and ">";
// the conclusion a contradiction. The short table finds a row where every premise holds.
razonamiento veintiseis_variables() {
    razonamiento r;
    for (std::size_t k = 0; k < 40; ++k) {
        std::string p(1, letra(k));
        for (std::size_t j = 1; j < 26; ++j)
            p += std::string(j % 3 ? "|" : ">") + letra(j + k);
        r.premisas.push_back(p);
    }
    r.conclusion = "a.-a";
    return r;
}

// The window shown and at rest, on its own (no main window).
using ventana = ventana_de_banco<ventana_razonamientos>;

const std::string ruta_10000 = "diez_mil.vrz";
// 887,249 premises of three characters: 11 MB, under the files' limit of 16 MiB.
const std::string ruta_887249 = "grande.vrz";
constexpr std::size_t premisas_grande = 887249;

bool escribir_argumentos() {
    razonamiento grande;
    grande.premisas.assign(premisas_grande, "a>b");
    return guardar_razonamiento(argumento_de(10000), ruta_10000).ok() &&
           guardar_razonamiento(grande, ruta_887249).ok();
}

wxTextCtrl* campo_de(ventana_razonamientos* w, std::size_t k) {
    return w->fila(k).campo;
}

void abrir(benchmark::State& estado, const std::string& ruta, std::size_t premisas) {
    ventana w;
    contador_pintadas pintadas(w->panel_premisas);
    for (auto _ : estado) {
        estado.PauseTiming();
        reposar(25);
        const int antes = pintadas.cuantas();
        estado.ResumeTiming();
        if (!w->abrir(ruta) || w->num_premisas() != premisas || !pintadas.esperar(antes)) {
            estado.SkipWithError("the argument was not opened and painted");
            return;
        }
    }
}

void tecla(benchmark::State& estado, const std::string& ruta) {
    ventana w;
    if (!w->abrir(ruta)) {
        estado.SkipWithError("the argument was not opened");
        return;
    }
    wxTextCtrl* campo = campo_de(w.get(), 5000);
    campo->SetFocus();
    campo->SetInsertionPointEnd();
    // GTK's fields tell no paint: the edit is timed to the window done with it.
    for (auto _ : estado) {
        estado.PauseTiming();
        campo->SetValue(wxEmptyString);
        reposar(25);
        estado.ResumeTiming();
        campo->WriteText("a");
        dejar_correr_eventos();
        if (w->argumento().premisas[5000] != "a") {
            estado.SkipWithError("the premise did not take the key");
            return;
        }
    }
}

bool resuelto(const razonamiento& r) {
    const razonamiento_resuelto x = resolver_razonamiento(r, simbolos_del_programa(), {});
    benchmark::DoNotOptimize(x.lineas.data());
    return x.veredicto.decidido();
}

using reloj = std::chrono::steady_clock;

double ms_desde(reloj::time_point t) {
    return std::chrono::duration<double, std::milli>(reloj::now() - t).count();
}

// " Hacer " to the verdict painted; then the engine alone on the same argument, in the same run:
// motor_ms, and ventana_menos_motor_ms what the window adds to it.
void hacer_y_esperar(benchmark::State& estado, const razonamiento& r) {
    ventana w;
    w->poner_argumento(r);
    // The status bar's "Hecho" is painted with the verdict (the text areas are GTK's own, and
    // tell no paint).
    contador_pintadas pintadas(w->GetStatusBar());
    double ventana_ms = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        w->SetStatusText(wxEmptyString);
        reposar(25);
        const int antes = pintadas.cuantas();
        estado.ResumeTiming();
        const reloj::time_point inicio = reloj::now();
        pulsar(w->boton_hacer);
        esperar_a([&] { return w->resultado().has_value(); });
        if (!w->resultado() || !w->resultado()->veredicto.decidido() || !pintadas.esperar(antes)) {
            estado.SkipWithError("no verdict painted");
            return;
        }
        ventana_ms += ms_desde(inicio);
    }
    constexpr int veces = 50;
    const reloj::time_point inicio = reloj::now();
    for (int k = 0; k < veces; ++k)
        if (!resuelto(r)) {
            estado.SkipWithError("no verdict from the engine");
            return;
        }
    const double motor_ms = ms_desde(inicio) / veces;
    estado.counters["motor_ms"] = motor_ms;
    estado.counters["ventana_menos_motor_ms"] =
        ventana_ms / static_cast<double>(estado.iterations()) - motor_ms;
}

void deshacer_y_rehacer(benchmark::State& estado) {
    ventana w;
    if (!w->abrir(ruta_10000)) {
        estado.SkipWithError("the argument was not opened");
        return;
    }
    for (std::size_t k = 0; k < 1000; ++k)
        campo_de(w.get(), k * 10)->SetValue("p");
    contador_pintadas pintadas(w->panel_premisas);
    for (auto _ : estado) {
        estado.PauseTiming();
        reposar(25);
        estado.ResumeTiming();
        for (int k = 0; k < 1000; ++k)
            w->deshacer();
        for (int k = 0; k < 1000; ++k)
            w->rehacer();
        const int antes = pintadas.cuantas();
        if (!pintadas.esperar(antes) || campo_de(w.get(), 9990)->GetValue() != "p") {
            estado.SkipWithError("the edits did not come back");
            return;
        }
    }
}

void registrar_todos() {
    const auto registrar = [](const char* nombre, auto f) {
        return benchmark::RegisterBenchmark(nombre, f)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(3);
    };
    registrar("abrir/10000_premisas", [](benchmark::State& e) { abrir(e, ruta_10000, 10000); });
    registrar("tecla/10000_premisas", [](benchmark::State& e) { tecla(e, ruta_10000); });
    registrar("hacer/200_premisas",
              [](benchmark::State& e) { hacer_y_esperar(e, doscientas_premisas()); });
    registrar("tabla_abreviada/26_variables_40_premisas",
              [](benchmark::State& e) { hacer_y_esperar(e, veintiseis_variables()); });
    registrar("deshacer_y_rehacer/1000", deshacer_y_rehacer)->Iterations(1);
    // No bound: it must answer.
    registrar("abrir/887249_premisas", [](benchmark::State& e) {
        abrir(e, ruta_887249, premisas_grande);
    })->Iterations(1);
    registrar("tecla/887249_premisas", [](benchmark::State& e) { tecla(e, ruta_887249); });
}

} // namespace

int main(int argc, char** argv) {
    // The arguments' files are written into the fresh working folder.
    return correr_bancos_de_ventanas(argc, argv, [] {
        if (!escribir_argumentos()) {
            std::fprintf(stderr, "cannot write the arguments into the working folder\n");
            return;
        }
        registrar_todos();
    });
}
