// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis report shown in an HTML view: the stock wxHtmlWindow against the view readied by
// preparar_vista_informe, side by side in one run, from LoadPage to the page painted; the whole
// " Hacer " road for 16 variables; and jumps to the end of an 8000-row report.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/report/report_bench
//
// The stock cases run first, before anything readies a view: the file handler that readies
// report pages serves every view in the process once it is registered.
//
// Memory: pico_MB is the peak resident size during one iteration above the resident size of the
// idle program just before it (freed heap returned first).
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/sizer.h>

#include "engine/sentencia.h"
#include "tests/gui_report/generador_informe.h"
#include "ui/main/eventos.h"
#include "ui/report/vista_informe.h"

namespace {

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

// Waits until `vista` has painted what it shows now; GTK paints from the event loop.
bool pintar(wxWindow* vista, const int& pintadas) {
    const int antes = pintadas;
    vista->Refresh();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (pintadas == antes && std::chrono::steady_clock::now() < limite)
        wxTheApp->Yield(true);
    return pintadas != antes;
}

// A frame with one HTML view, shown, as the main window holds it.
class ventana {
public:
    explicit ventana(bool preparada) {
        marco_ = new wxFrame(nullptr, wxID_ANY, "VeritabulA", wxDefaultPosition, wxSize(1000, 700));
        vista_ = new wxHtmlWindow(marco_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxHW_SCROLLBAR_AUTO);
        auto* caja = new wxBoxSizer(wxVERTICAL);
        caja->Add(vista_, 1, wxEXPAND);
        marco_->SetSizer(caja);
        if (preparada)
            preparar_vista_informe(vista_);
        vista_->Bind(wxEVT_PAINT, [this](wxPaintEvent& ev) {
            ++pintadas_;
            ev.Skip();
        });
        marco_->Show();
        vista_->SetPage("<html><body>VeritabulA 1.5</body></html>");
        pintar();
    }
    ~ventana() {
        marco_->Destroy();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    wxHtmlWindow* vista() const { return vista_; }

    bool pintar() { return ::pintar(vista_, pintadas_); }

private:
    wxFrame* marco_;
    wxHtmlWindow* vista_;
    int pintadas_ = 0;
};

forma_informe forma_de(long filas) {
    forma_informe f;
    f.variables = 16;
    f.subexpresiones = subexpresiones_de_prueba(26, 16);
    f.filas = filas;
    return f;
}

void cargar(benchmark::State& estado, bool preparada) {
    const long filas = estado.range(0);
    if (!escribir_archivo("anafile.html", generar_informe(forma_de(filas)))) {
        estado.SkipWithError("cannot write anafile.html");
        return;
    }
    ventana v(preparada);
    double pico = 0, carga_ms = 0, pintado_ms = 0;
    using reloj = std::chrono::steady_clock;
    for (auto _ : estado) {
        const long base = empezar_pico();
        const auto inicio = reloj::now();
        v.vista()->LoadPage("anafile.html");
        const auto cargada = reloj::now();
        if (!v.pintar()) {
            estado.SkipWithError("the view was not painted");
            return;
        }
        const auto pintada = reloj::now();
        estado.PauseTiming();
        carga_ms += std::chrono::duration<double, std::milli>(cargada - inicio).count();
        pintado_ms += std::chrono::duration<double, std::milli>(pintada - cargada).count();
        pico = std::max(pico, pico_mib(base));
        const bool comun = v.vista()->GetParser()->GetSource()->Find("<table") != wxNOT_FOUND;
        if (comun == preparada) {
            estado.SkipWithError(comun ? "the report was not compacted"
                                       : "the stock view was served a compacted report: run "
                                         "the stock cases first");
            return;
        }
        v.vista()->SetPage("<html><body></body></html>");
        estado.ResumeTiming();
    }
    estado.counters["filas"] = static_cast<double>(filas);
    estado.counters["pico_MB"] = pico;
    // LoadPage (reading, parsing, layout) and then the paint, each per iteration
    estado.counters["carga_ms"] = benchmark::Counter(carga_ms, benchmark::Counter::kAvgIterations);
    estado.counters["pintado_ms"] =
        benchmark::Counter(pintado_ms, benchmark::Counter::kAvgIterations);
}

void carga_comun(benchmark::State& estado) {
    cargar(estado, false);
}
void carga_preparada(benchmark::State& estado) {
    cargar(estado, true);
}

// Answers the start-up symbol selector of the main window as if "Listo!" kept the file.
class selector_aceptado : public wxModalDialogHook {
public:
    selector_aceptado() { Register(); }
    ~selector_aceptado() override { Unregister(); }

protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

// " Hacer " in the real main window on a 16-variable sentence with 26 sub-expressions: the
// checks, the analysis, "anafile.html" written, loaded and painted.
void hacer_16_variables(benchmark::State& estado) {
    const char* const texto =
        "(-(-(a.b)|-(c#d)).-(-(e|f)@-(g?h)))|(-(-(i@j)>-(k>l))#(-(m%n)%-(o.p)))";
    std::ofstream("simbologia") << ".\n#\n|\n?\n@\n>\n%\n-\n0\n";
    eventos* principal = nullptr;
    {
        selector_aceptado aceptar;
        principal = new eventos();
    }
    int pintadas = 0;
    principal->vista_html->Bind(wxEVT_PAINT, [&pintadas](wxPaintEvent& ev) {
        ++pintadas;
        ev.Skip();
    });
    pintar(principal->vista_html, pintadas);
    double pico = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        principal->campo_sentencia->ChangeValue(texto);
        const long base = empezar_pico();
        estado.ResumeTiming();
        wxCommandEvent pulsado(wxEVT_BUTTON, principal->boton_hacer->GetId());
        pulsado.SetEventObject(principal->boton_hacer);
        principal->boton_hacer->ProcessWindowEvent(pulsado);
        if (principal->sentencia_actual.num_columnas != 42 ||
            principal->barra_estado->GetStatusText() != "listo!") {
            estado.SkipWithError("the sentence does not have the intended shape");
            break;
        }
        if (!pintar(principal->vista_html, pintadas)) {
            estado.SkipWithError("the view was not painted");
            break;
        }
        estado.PauseTiming();
        pico = std::max(pico, pico_mib(base));
        estado.ResumeTiming();
    }
    estado.counters["pico_MB"] = pico;
    principal->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

// Jumps between the top and the end of the 8000-row report, each painted.
void salto_al_final(benchmark::State& estado) {
    if (!escribir_archivo("anafile.html", generar_informe(forma_de(8000)))) {
        estado.SkipWithError("cannot write anafile.html");
        return;
    }
    ventana v(true);
    v.vista()->LoadPage("anafile.html");
    v.pintar();
    int fin_x = 0, fin_y = 0;
    v.vista()->GetVirtualSize(&fin_x, &fin_y);
    int unidad = 1;
    v.vista()->GetScrollPixelsPerUnit(nullptr, &unidad);
    bool al_final = false;
    for (auto _ : estado) {
        al_final = !al_final;
        v.vista()->Scroll(0, al_final ? fin_y / unidad : 0);
        if (!v.pintar()) {
            estado.SkipWithError("the view was not painted");
            return;
        }
    }
}

} // namespace

BENCHMARK(carga_comun)
    ->Arg(1000)
    ->Arg(8000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(carga_preparada)
    ->Arg(1000)
    ->Arg(8000)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(hacer_16_variables)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(salto_al_final)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {
class aplicacion_bench : public wxApp {
public:
    bool OnInit() override { return true; }
};
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxApp::SetInstance(new aplicacion_bench);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start wxWidgets: no DISPLAY? (run under xvfb-run)\n");
        return 2;
    }
    // The reports and "simbologia" are written into the working folder: use a fresh one.
    char carpeta[] = "/tmp/veritabula_bench_XXXXXX";
    if (!mkdtemp(carpeta) || chdir(carpeta) != 0) {
        std::fprintf(stderr, "cannot make a working folder\n");
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
