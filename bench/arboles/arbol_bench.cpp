// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the truth tree window for a tree of 518 lines (eight disjunctions of fresh
// letters: 256 open branches), from the tree to the pixels: the layout measured in the canvas's
// font, then the paint into a bitmap the size of a large window: fitted ("Ajustar", every line
// drawn, too small to read: as bars), at natural size (only the lines in sight), and every line
// laid out as text whether in sight or not.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' build/bench/arboles/arbol_bench
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "engine/arboles/arbol_semantico.h"
#include "engine/logica/lectura_formula.h"
#include "engine/logica/simbolos_usuario.h"
#include "tests/support/bancos_de_ventanas.h"
#include "tests/support/gui.h"
#include "ui/arboles/lienzo_arbol.h"

namespace {

arbol_semantico arbol_de_518_lineas() {
    std::vector<formula> disyunciones;
    for (char c = 'a'; c < 'q'; c += 2)
        disyunciones.push_back(
            *formula_de_interna(std::string(1, c) + "|" + std::string(1, c + 1)));
    return construir_arbol(clase_arbol::conjunto, raices_de_conjunto(disyunciones),
                           simbolos_del_programa(), {});
}

enum class modo { ajustado, natural, todo_en_texto };

void fotograma(benchmark::State& estado, modo m) {
    const arbol_semantico arbol = arbol_de_518_lineas();
    if (arbol.nodos.size() != 518 || arbol.estado != estado_arbol::completo) {
        estado.SkipWithError("the tree does not have the intended shape");
        return;
    }
    auto* marco = new wxFrame(nullptr, wxID_ANY, "arbol", wxDefaultPosition, wxSize(1280, 800));
    auto* lienzo = new lienzo_arbol(marco);
    marco->Show();
    dejar_correr_eventos();
    wxBitmap imagen(1280, 800, 24);
    for (auto _ : estado) {
        const dibujo_arbol d = dibujar_arbol(arbol, lienzo->opciones());
        const double escala = m == modo::ajustado ? escala_para_ajustar(d, 1280, 800) : 1.0;
        wxMemoryDC dc(imagen);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetUserScale(escala, escala);
        // todo_en_texto: every line laid out as text, in sight or not (the worst a frame could
        // cost if a screen were wide enough to show them all readable).
        const wxRect area = m == modo::todo_en_texto
                                ? wxRect()
                                : wxRect(0, 0, static_cast<int>(1280 / escala) + 1,
                                         static_cast<int>(800 / escala) + 1);
        lienzo_arbol::pintar(dc, d, lienzo->GetFont(), 0, true, area);
        dc.SelectObject(wxNullBitmap);
        benchmark::DoNotOptimize(d.elementos.data());
    }
    estado.counters["lineas"] = static_cast<double>(arbol.nodos.size());
    marco->Destroy();
    dejar_correr_eventos();
}

} // namespace

int main(int argc, char** argv) {
    return correr_bancos_de_ventanas(argc, argv, [] {
        const std::pair<const char*, modo> casos[] = {
            {"fotograma_ajustado/518_lineas", modo::ajustado},
            {"fotograma_a_tamano_natural/518_lineas", modo::natural},
            {"fotograma_todo_en_texto/518_lineas", modo::todo_en_texto},
        };
        for (const auto& [nombre, m] : casos)
            benchmark::RegisterBenchmark(nombre, [m = m](benchmark::State& e) { fotograma(e, m); })
                ->Repetitions(5)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    });
}
