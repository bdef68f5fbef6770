// SPDX-License-Identifier: GPL-3.0-or-later
// The natural deduction window with large proofs (tests/support/demostraciones_grandes.h):
// opening each ".vdn" until the lines are painted; one keystroke in line 4 of the 5,000-line
// proof, near the top and in sight (every line under it to check again), until its mark is
// painted (trabajo_ms: the part of it before the paint, the window's own work); and 1,000 undos
// and 1,000 redos of typing in it. Each timed action comes after the
// window has rested (reposar), as a user's does.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' build/bench/deduccion/deduccion_ventana_bench
//
// Bounds: opening the 5,000-line proof at most 1 s; a keystroke at most 16 ms, one frame.
// Measured (taskset -c 0,1, medians of 3): opening 9 ms (5,000 lines), 9 ms (1,000 open
// assumptions), 23 ms (the same closed, 2,000 lines); a keystroke 9.6 ms to the paint, 2 ms of
// it the window's own work; 1,000 undos and 1,000 redos 2.4 s. Before the rows were virtual,
// opening the 5,000 lines did not end within 15 minutes.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "engine/archivos/escritura_archivo.h"
#include "engine/deduccion/archivo_demostracion.h"
#include "tests/support/bancos_de_ventanas.h"
#include "tests/support/demostraciones_grandes.h"
#include "tests/support/gui.h"
#include "tests/support/ventana_principal.h"
#include "ui/deduccion/ventana_deduccion.h"

namespace {

// The proof window on its own, shown and painted.
using ventana = ventana_de_banco<ventana_deduccion>;

std::string escribir_vdn(const char* nombre, const demostracion& d) {
    const std::string ruta = std::string(nombre) + ".vdn";
    escribir_entero(ruta, texto_archivo_demostracion(d));
    return ruta;
}

void abrir(benchmark::State& estado, const demostracion& d, const char* nombre) {
    const std::string ruta = escribir_vdn(nombre, d);
    ventana v;
    contador_pintadas pintadas(v->panel_lineas);
    for (auto _ : estado) {
        estado.PauseTiming();
        v->poner_demostracion(demostracion{});
        dejar_correr_eventos();
        reposar(25);
        const int antes = pintadas.cuantas();
        estado.ResumeTiming();
        if (!v->abrir(ruta) || !pintadas.esperar(antes)) {
            estado.SkipWithError("the proof was not opened and painted");
            return;
        }
    }
    if (v->prueba().lineas.size() != d.lineas.size())
        estado.SkipWithError("the proof opened is not the one written");
}

// A keystroke in line 4's sentence, "p" and "q" in turns: its mark goes from right to wrong
// and back, and the lines under it are checked again; timed until the row is painted.
void tecla(benchmark::State& estado) {
    ventana v;
    v->poner_demostracion(demostracion_de_5000_lineas());
    dejar_correr_eventos();
    contador_pintadas pintadas(v->panel_lineas->fila(3));
    int k = 0;
    double hasta_el_dibujo = 0; // the time the window's own work takes, before GTK paints
    for (auto _ : estado) {
        estado.PauseTiming();
        reposar(25);
        const int antes = pintadas.cuantas();
        const wxString valor = k++ % 2 ? "p" : "q";
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        v->fila(3)->sentencia->SetValue(valor);
        hasta_el_dibujo +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                .count();
        if (!pintadas.esperar(antes) ||
            v->fila(3)->marca->GetLabel() != (valor == "p" ? "Correcta" : "Incorrecta")) {
            estado.SkipWithError("the mark was not painted");
            return;
        }
    }
    estado.counters["trabajo_ms"] =
        benchmark::Counter(hasta_el_dibujo, benchmark::Counter::kAvgIterations);
}

// Typing in the first 4 lines of the 5,000-line proof, 1,000 steps, then undoing all of it
// and redoing it.
void deshacer_y_rehacer(benchmark::State& estado) {
    ventana v;
    v->poner_demostracion(demostracion_de_5000_lineas());
    dejar_correr_eventos();
    for (auto _ : estado) {
        estado.PauseTiming();
        for (std::size_t k = 0; k < 1000; ++k)
            v->fila(k % 4)->sentencia->SetValue(k % 8 < 4 ? "r" : "p");
        dejar_correr_eventos();
        estado.ResumeTiming();
        for (int k = 0; k < 1000; ++k)
            v->deshacer();
        for (int k = 0; k < 1000; ++k)
            v->rehacer();
        dejar_correr_eventos();
    }
}

} // namespace

int main(int argc, char** argv) {
    const demostracion cinco_mil = demostracion_de_5000_lineas();
    const demostracion supuestos = demostracion_de_1000_supuestos();
    const demostracion cerrados = demostracion_de_1000_supuestos_cerrados();
    return correr_bancos_de_ventanas(argc, argv, [&] {
        for (auto* b :
             {benchmark::RegisterBenchmark("abrir/5000_lineas", abrir, cinco_mil, "cinco_mil"),
              benchmark::RegisterBenchmark("abrir/1000_supuestos", abrir, supuestos, "supuestos"),
              benchmark::RegisterBenchmark("abrir/1000_supuestos_cerrados", abrir, cerrados,
                                           "cerrados"),
              benchmark::RegisterBenchmark("tecla/5000_lineas", tecla),
              benchmark::RegisterBenchmark("deshacer_y_rehacer_1000/5000_lineas",
                                           deshacer_y_rehacer)})
            b->Unit(benchmark::kMillisecond)->UseRealTime();
    });
}
