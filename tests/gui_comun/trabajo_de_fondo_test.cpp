// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' background work: what the job sends comes to the GUI thread, in order, and its end
// after it; "Cancelar" stops the job and still lets it end; a stopped job, a job replaced by a new
// one and a job whose window has gone deliver nothing more.
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "tests/support/gui.h"
#include "ui/comun/trabajo_de_fondo.h"

namespace {

// Lets the queued calls run for a while, as the program's loop would.
void dejar_pasar(std::chrono::milliseconds tiempo) {
    const auto hasta = std::chrono::steady_clock::now() + tiempo;
    while (std::chrono::steady_clock::now() < hasta) {
        dejar_correr_eventos();
        wxYield();
        wxMilliSleep(1);
    }
}

using enlace = trabajo_de_fondo::enlace;

// A job that works until it is asked to stop, telling how far it is every millisecond.
void hasta_que_lo_cancelen(const enlace& e, std::function<void(int)> avisar) {
    for (int k = 1; !e.cancelado(); ++k) {
        e.entregar([avisar, k] { avisar(k); });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A window whose job writes its progress into a label, as the tool windows do theirs.
class ventana_con_trabajo : public wxFrame {
public:
    explicit ventana_con_trabajo(bool* acabado)
        : wxFrame(nullptr, wxID_ANY, "trabajo"), etiqueta(new wxStaticText(this, wxID_ANY, "")) {
        calculo_.empezar(
            [this](const enlace& e) {
                hasta_que_lo_cancelen(e, [this](int k) { etiqueta->SetLabel(wxString() << k); });
            },
            [this, acabado] {
                *acabado = true;
                etiqueta->SetLabel("acabado");
            });
    }
    wxStaticText* etiqueta;

private:
    trabajo_de_fondo calculo_;
};

} // namespace

TEST(trabajo_de_fondo, lo_que_envia_y_su_resultado_llegan_al_hilo_de_la_ventana) {
    const std::thread::id principal = std::this_thread::get_id();
    trabajo_de_fondo trabajo;
    std::vector<int> avisos;
    std::vector<bool> en_el_principal;
    std::optional<std::thread::id> hilo_del_trabajo;
    std::size_t avisos_al_acabar = 0;
    bool en_curso_al_acabar = true;
    trabajo.calcular<std::thread::id>(
        [&avisos, &en_el_principal, principal](const enlace& e) {
            for (int k = 1; k <= 3; ++k)
                e.entregar([&avisos, &en_el_principal, principal, k] {
                    avisos.push_back(k);
                    en_el_principal.push_back(std::this_thread::get_id() == principal);
                });
            return std::this_thread::get_id();
        },
        [&](std::thread::id hilo) {
            hilo_del_trabajo = hilo;
            en_el_principal.push_back(std::this_thread::get_id() == principal);
            avisos_al_acabar = avisos.size();
            en_curso_al_acabar = trabajo.en_curso();
        });
    // Nothing comes back but through the loop of events.
    EXPECT_TRUE(trabajo.en_curso());
    EXPECT_TRUE(avisos.empty());
    esperar_a([&] { return !trabajo.en_curso(); });
    EXPECT_EQ(avisos, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(en_el_principal, (std::vector<bool>{true, true, true, true}));
    ASSERT_TRUE(hilo_del_trabajo.has_value());
    EXPECT_NE(*hilo_del_trabajo, principal) << "the job ran on a worker";
    EXPECT_EQ(avisos_al_acabar, 3u) << "the end comes after all the job sent";
    EXPECT_FALSE(en_curso_al_acabar) << "the worker is joined when the end comes";
    EXPECT_FALSE(trabajo.cancelado());
}

TEST(trabajo_de_fondo, cancelar_para_el_trabajo_y_lo_deja_acabar) {
    trabajo_de_fondo trabajo;
    int ultimo_aviso = 0;
    bool acabado = false;
    bool cancelado_al_acabar = false;
    trabajo.empezar(
        [&](const enlace& e) { hasta_que_lo_cancelen(e, [&](int k) { ultimo_aviso = k; }); },
        [&] {
            acabado = true;
            cancelado_al_acabar = trabajo.cancelado();
        });
    esperar_a([&] { return ultimo_aviso > 0; });
    EXPECT_FALSE(trabajo.cancelado());
    trabajo.cancelar();
    EXPECT_TRUE(trabajo.cancelado());
    esperar_a([&] { return !trabajo.en_curso(); });
    EXPECT_TRUE(acabado);
    EXPECT_TRUE(cancelado_al_acabar);
}

TEST(trabajo_de_fondo, un_trabajo_detenido_o_sustituido_no_entrega_nada_mas) {
    trabajo_de_fondo trabajo;
    int ultimo_aviso = 0;
    bool acabado = false;
    trabajo.empezar(
        [&](const enlace& e) { hasta_que_lo_cancelen(e, [&](int k) { ultimo_aviso = k; }); },
        [&] { acabado = true; });
    esperar_a([&] { return ultimo_aviso > 0; });
    trabajo.detener();
    EXPECT_FALSE(trabajo.en_curso()) << "stopped and joined at once";
    const int visto = ultimo_aviso;
    dejar_pasar(std::chrono::milliseconds(30));
    EXPECT_EQ(ultimo_aviso, visto) << "what it had queued is dropped";
    EXPECT_FALSE(acabado);

    // A job that has sent all it had, but whose calls have not run yet, gives way to a new one.
    std::vector<char> llegados;
    trabajo.empezar([&](const enlace& e) { e.entregar([&] { llegados.push_back('a'); }); },
                    [&] { llegados.push_back('A'); });
    trabajo.empezar([&](const enlace& e) { e.entregar([&] { llegados.push_back('b'); }); },
                    [&] { llegados.push_back('B'); });
    esperar_a([&] { return !trabajo.en_curso(); });
    dejar_pasar(std::chrono::milliseconds(10));
    EXPECT_EQ(llegados, (std::vector<char>{'b', 'B'}));
}

// The window goes while its job runs and keeps sending: the job stops with it, and what it had
// queued for the window finds it gone (under the sanitizers, a call that reached it would fail).
TEST(trabajo_de_fondo, la_ventana_se_cierra_a_mitad_del_trabajo) {
    bool acabado = false;
    auto* ventana = new ventana_con_trabajo(&acabado);
    ventana->Show();
    wxWeakRef<ventana_con_trabajo> viva = ventana;
    esperar_a([&] { return !viva->etiqueta->GetLabel().empty(); });
    ventana->Destroy();
    dejar_correr_eventos();
    EXPECT_FALSE(viva) << "destroyed";
    dejar_pasar(std::chrono::milliseconds(30));
    EXPECT_FALSE(acabado) << "its end never came";
}
