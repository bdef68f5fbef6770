// SPDX-License-Identifier: GPL-3.0-or-later
// " Hacer " in the real main window on a sentence of 16 variables and 26 sub-expressions (42
// columns, 65,536 rows), from the click to the table painted, against writing "anafile.html"
// alone for the same sentence, in one run; and a jump to the last row of that table. Each
// timed action comes after the window has rested (reposar), as a user's does.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' build/bench/principal/report_bench
//
// Counters: pico_MB is the peak resident size of one " Hacer " to the painted table above the
// resident size of the idle program just before it, showing the start page after " Borrar ";
// the largest of three measured after the timed ones. Only they return the freed heap first:
// the timed iterations run as the program does, on the heap the previous one left, and so does
// the writer in escribir_informe/16_variables.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "engine/informes/escritura_informes.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/simbolos_usuario.h"
#include "tests/support/bancos_de_ventanas.h"
#include "tests/support/gui.h"
#include "tests/support/ventana_principal.h"
#include "ui/principal/eventos.h"

namespace {

const char* const dieciseis_variables =
    "(-(-(a.b)|-(c#d)).-(-(e|f)@-(g?h)))|(-(-(i@j)>-(k>l))#(-(m%n)%-(o.p)))";

long leer_kib(const char* clave) {
    std::ifstream estado("/proc/self/status");
    std::string linea;
    const std::string prefijo = std::string(clave) + ":";
    while (std::getline(estado, linea))
        if (linea.compare(0, prefijo.size(), prefijo) == 0)
            return std::stol(linea.substr(prefijo.size()));
    return 0;
}

// Starts a peak measurement: returns the resident size (KiB) the peak is measured against.
long empezar_pico() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    return leer_kib("VmRSS");
}

double pico_mib(long base) {
    return static_cast<double>(leer_kib("VmHWM") - base) / 1024;
}

// The main window with the sentence in its field, shown and painted.
class ventana {
public:
    ventana() : principal_(abrir_ventana_principal()) {
        principal_->campo_sentencia->ChangeValue(dieciseis_variables);
        dejar_correr_eventos();
        contador_pintadas(principal_->vista_html).pintar();
    }
    ~ventana() {
        principal_->Destroy();
        dejar_correr_eventos();
    }
    eventos* principal() const { return principal_; }
    // " Hacer ", and whether it gave the intended table.
    bool hacer() {
        pulsar(principal_->boton_hacer);
        return principal_->sentencia_actual.num_columnas == 42 &&
               principal_->sentencia_actual.num_combinaciones == 65536 &&
               principal_->barra_estado->GetStatusText() == "listo!";
    }

private:
    eventos* principal_;
};

void hacer(benchmark::State& estado) {
    ventana v;
    vista_tabla* tabla = v.principal()->vista_analisis->tabla;
    contador_pintadas pintadas(tabla);
    auto hacer_y_pintar = [&] {
        const int antes = pintadas.cuantas();
        if (!v.hacer()) {
            estado.SkipWithError("the sentence does not have the intended shape");
            return false;
        }
        if (!pintadas.esperar(antes)) {
            estado.SkipWithError("the table was not painted");
            return false;
        }
        return true;
    };
    for (auto _ : estado) {
        estado.PauseTiming();
        reposar(25);
        estado.ResumeTiming();
        if (!hacer_y_pintar())
            return;
    }
    double pico = 0;
    for (int i = 0; i < 3; ++i) {
        pulsar(v.principal()->boton_borrar); // idle on the start page, holding no analysis
        v.principal()->campo_sentencia->ChangeValue(dieciseis_variables);
        reposar(25);
        const long base = empezar_pico();
        if (!hacer_y_pintar())
            return;
        pico = std::max(pico, pico_mib(base));
    }
    estado.counters["pico_MB"] = pico;
}

void escribir_anafile(benchmark::State& estado) {
    const resultado_analisis r =
        analizar_texto(dieciseis_variables, simbolos_del_programa(), false);
    if (r.registro.num_columnas != 42) {
        estado.SkipWithError("the sentence does not have the intended shape");
        return;
    }
    for (auto _ : estado)
        if (!escribir_informe("anafile.html", r.registro).ok()) {
            estado.SkipWithError("cannot write anafile.html");
            break;
        }
}

// End pressed in the table showing row 1, until the last row is painted.
void salto_a_la_ultima_fila(benchmark::State& estado) {
    ventana v;
    if (!v.hacer()) {
        estado.SkipWithError("the sentence does not have the intended shape");
        return;
    }
    vista_tabla* tabla = v.principal()->vista_analisis->tabla;
    contador_pintadas pintadas(tabla);
    tabla->SetFocus();
    for (auto _ : estado) {
        estado.PauseTiming();
        pulsar_tecla(tabla, WXK_HOME);
        pintadas.pintar();
        reposar(25);
        const int antes = pintadas.cuantas();
        estado.ResumeTiming();
        pulsar_tecla(tabla, WXK_END);
        if (!pintadas.esperar(antes) || tabla->ultima_fila_visible() != 65536) {
            estado.SkipWithError("the last row was not painted");
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // The reports and "simbologia" are written into the working folder, a fresh one.
    return correr_bancos_de_ventanas(argc, argv, [] {
        for (const char* nombre : {"hacer/16_variables", "escribir_informe/16_variables"})
            benchmark::RegisterBenchmark(nombre, nombre[0] == 'h' ? hacer : escribir_anafile)
                ->Repetitions(5)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        benchmark::RegisterBenchmark("salto_a_la_ultima_fila/16_variables", salto_a_la_ultima_fila)
            ->Repetitions(5)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    });
}
