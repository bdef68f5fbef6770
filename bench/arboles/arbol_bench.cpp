// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the truth tree window, from the tree to the pixels.
//
// A tree of 518 lines (eight disjunctions of fresh letters: 256 open branches): the layout
// measured in the canvas's font, then the paint into a bitmap the size of a large window:
// fitted to the window at any scale (every line drawn, as bars), at natural size (only the
// lines in sight), and every line laid out as text whether in sight or not; the last for the
// largest tree too, the most a frame could cost if a screen showed all of it readable.
//
// The largest tree the window shows: four disjunctions of three fresh letters and five of two
// (3^4 * 2^5 branches), stopped by the window's budget at 4,999 lines, laid out once as the
// window does when it opens. Each frame is then what a student's gesture costs on the canvas
// of a large window, from the event to the painted view (the canvas's own paint, into a bitmap
// the size of its client area): a pan (one step of the horizontal scroll bar, back and forth
// along the row of the root) and a zoom (one step of "+" or "-", in and out), at natural size,
// at the scale "Ajustar" gives it, and at the smallest scale.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' taskset -c 0,1 build/bench/arboles/arbol_bench
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "engine/arboles/arbol_semantico.h"
#include "engine/logica/lectura_formula.h"
#include "engine/logica/simbolos_usuario.h"
#include "tests/support/arranque_wx.h"
#include "tests/support/gui.h"
#include "ui/arboles/lienzo_arbol.h"
#include "ui/arboles/ventana_arbol.h"

namespace {

// Disjunctions of fresh letters, "a|b", "c|d|e" and so on, of these many letters each: every
// one multiplies the branches by its letters. The tree must come to `lineas`, ended as `final`.
struct arbol_de_prueba {
    std::vector<int> letras;
    std::size_t max_lineas;
    std::size_t lineas;
    estado_arbol final;
};
const arbol_de_prueba de_518_lineas{std::vector<int>(8, 2), opciones_arbol().max_lineas, 518,
                                    estado_arbol::completo};
const arbol_de_prueba de_4999_lineas{
    {3, 3, 3, 3, 2, 2, 2, 2, 2}, ventana_arbol::max_lineas, 4999, estado_arbol::sin_lineas};

// The tree, or nothing and the benchmark skipped when it does not have the intended shape.
std::optional<arbol_semantico> construir(benchmark::State& estado, const arbol_de_prueba& p) {
    std::vector<formula> disyunciones;
    char siguiente = 'a';
    for (int n : p.letras) {
        std::string texto(1, siguiente++);
        for (int k = 1; k < n; ++k)
            texto += std::string("|") + siguiente++;
        disyunciones.push_back(*formula_de_interna(texto));
    }
    opciones_arbol o;
    o.max_lineas = p.max_lineas;
    arbol_semantico arbol = construir_arbol(clase_arbol::conjunto, raices_de_conjunto(disyunciones),
                                            simbolos_del_programa(), o);
    if (arbol.nodos.size() == p.lineas && arbol.estado == p.final)
        return arbol;
    estado.SkipWithError("the tree does not have the intended shape");
    return std::nullopt;
}

// The tree, and the canvas of a large window on screen, while the benchmark runs.
struct banco_de_arbol {
    std::optional<arbol_semantico> arbol;
    wxFrame* marco = new wxFrame(nullptr, wxID_ANY, "arbol", wxDefaultPosition, wxSize(1280, 800));
    lienzo_arbol* lienzo = new lienzo_arbol(marco);
    banco_de_arbol(benchmark::State& estado, const arbol_de_prueba& de)
        : arbol(construir(estado, de)) {
        marco->Show();
        dejar_correr_eventos();
    }
    ~banco_de_arbol() {
        marco->Destroy();
        dejar_correr_eventos();
    }
};

enum class modo { ajustado, natural, todo_en_texto };

void fotograma(benchmark::State& estado, modo m, const arbol_de_prueba& de) {
    const banco_de_arbol banco(estado, de);
    if (!banco.arbol)
        return;
    const arbol_semantico& arbol = *banco.arbol;
    lienzo_arbol* lienzo = banco.lienzo;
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
}

enum class gesto { desplazar, acercar_y_alejar };
enum class escala_de_partida { natural, ajustada, minima };

// The canvas's own frame for the view it shows now, as GTK would ask for it whole.
void pintar_la_vista(lienzo_arbol* lienzo, wxBitmap& imagen) {
    wxMemoryDC dc(imagen);
    lienzo->pintar_vista(dc, wxRect(lienzo->GetClientSize()));
    dc.SelectObject(wxNullBitmap);
}

void fotograma_grande(benchmark::State& estado, gesto g, escala_de_partida e) {
    const banco_de_arbol banco(estado, de_4999_lineas);
    if (!banco.arbol)
        return;
    const arbol_semantico& arbol = *banco.arbol;
    lienzo_arbol* lienzo = banco.lienzo;
    lienzo->mostrar(dibujar_arbol(arbol, lienzo->opciones()), arbol.nodos);
    if (e == escala_de_partida::ajustada)
        lienzo->ajustar();
    else if (e == escala_de_partida::minima)
        lienzo->poner_escala(escala_minima);
    dejar_correr_eventos();
    const double escala = lienzo->escala();
    wxBitmap imagen(lienzo->GetClientSize().x, lienzo->GetClientSize().y, 24);
    int sentido = 1;
    bool acercado = false;
    for (auto _ : estado) {
        if (g == gesto::desplazar) {
            // One step of the scroll bar, turning back at either end.
            const int antes = lienzo->GetScrollPos(wxHORIZONTAL);
            wxScrollWinEvent paso(sentido > 0 ? wxEVT_SCROLLWIN_LINEDOWN : wxEVT_SCROLLWIN_LINEUP,
                                  antes, wxHORIZONTAL);
            paso.SetEventObject(lienzo);
            lienzo->ProcessWindowEvent(paso);
            if (lienzo->GetScrollPos(wxHORIZONTAL) == antes)
                sentido = -sentido;
        } else {
            if (acercado)
                lienzo->poner_escala(escala);
            else
                lienzo->acercar();
            acercado = !acercado;
        }
        pintar_la_vista(lienzo, imagen);
    }
    estado.counters["lineas"] = static_cast<double>(arbol.nodos.size());
    estado.counters["escala"] = escala;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!arrancar_wx(argc, argv))
        return 2;
    const std::tuple<const char*, modo, const arbol_de_prueba*> casos[] = {
        {"fotograma_ajustado/518_lineas", modo::ajustado, &de_518_lineas},
        {"fotograma_a_tamano_natural/518_lineas", modo::natural, &de_518_lineas},
        {"fotograma_todo_en_texto/518_lineas", modo::todo_en_texto, &de_518_lineas},
        {"fotograma_todo_en_texto/4999_lineas", modo::todo_en_texto, &de_4999_lineas},
    };
    for (const auto& [nombre, m, de] : casos)
        benchmark::RegisterBenchmark(
            nombre, [m = m, de = de](benchmark::State& e) { fotograma(e, m, *de); })
            ->Repetitions(5)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    const std::pair<const char*, gesto> gestos[] = {{"desplazar", gesto::desplazar},
                                                    {"acercar", gesto::acercar_y_alejar}};
    const std::pair<const char*, escala_de_partida> escalas[] = {
        {"a_tamano_natural", escala_de_partida::natural},
        {"ajustado", escala_de_partida::ajustada},
        {"a_la_escala_minima", escala_de_partida::minima}};
    for (const auto& [nombre_gesto, g] : gestos)
        for (const auto& [nombre_escala, e] : escalas)
            benchmark::RegisterBenchmark(
                (std::string(nombre_gesto) + "_" + nombre_escala + "/4999_lineas").c_str(),
                [g = g, e = e](benchmark::State& s) { fotograma_grande(s, g, e); })
                ->Repetitions(5)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    terminar_wx();
    return 0;
}
