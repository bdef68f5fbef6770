// SPDX-License-Identifier: GPL-3.0-or-later
// A list of ten thousand items where only the rows in sight exist: it builds a few dozen rows,
// shows in each the item its place says, scrolls to any item whole, by the bar, the wheel and
// the keyboard's focus, and keeps the keyboard in the item it was in (with its caret) while the
// item stays in sight, waiting for it while it is out of sight. Clicks and Tab are real, sent
// through the X server: these tests run one at a time.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "tests/support/gui.h"
#include "tests/support/teclas_reales.h"
#include "tests/support/ventanas.h"
#include "ui/comun/filas_visibles.h"

namespace {

// Items of two heights: every third one shows a note under its field.
struct fila_de_prueba : wxPanel {
    wxStaticText* numero;
    wxTextCtrl* campo;
    wxStaticText* nota;
    explicit fila_de_prueba(wxWindow* padre) : wxPanel(padre) {
        numero = new wxStaticText(this, wxID_ANY, "");
        campo = new wxTextCtrl(this, wxID_ANY);
        nota = new wxStaticText(this, wxID_ANY, "nota");
        auto* linea = new wxBoxSizer(wxHORIZONTAL);
        linea->Add(numero, 0, wxALIGN_CENTER_VERTICAL);
        linea->Add(campo, 1);
        auto* caja = new wxBoxSizer(wxVERTICAL);
        caja->Add(linea, 0, wxEXPAND);
        caja->Add(nota);
        SetSizer(caja);
    }
};

class lista : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k < 10000; ++k)
            textos.push_back("item " + std::to_string(k));
        marco = new wxFrame(nullptr, wxID_ANY, "filas", wxDefaultPosition, wxSize(400, 300));
        filas = new filas_visibles(
            marco, [](wxWindow* padre) { return new fila_de_prueba(padre); },
            [this](wxWindow* w, std::size_t item) {
                auto* f = static_cast<fila_de_prueba*>(w);
                f->numero->SetLabel(std::to_string(item + 1) + ".");
                filas_visibles::poner_si_cambia(f->campo, textos[item]);
                f->nota->Show(item % 3 == 0);
            });
        auto* caja = new wxBoxSizer(wxVERTICAL);
        caja->Add(filas, 1, wxEXPAND);
        marco->SetSizer(caja);
        marco->Show();
        filas->poner_cuantos(textos.size());
        esperar_a_la_vista(marco);
    }
    void TearDown() override {
        marco->Destroy();
        dejar_correr_eventos();
    }
    fila_de_prueba* fila(std::size_t item) const {
        return static_cast<fila_de_prueba*>(filas->fila(item));
    }
    // The item whose field holds the keyboard, or -1.
    long item_con_foco() const {
        const auto item = filas->item_de(wxWindow::FindFocus());
        return item ? static_cast<long>(*item) : -1;
    }
    void girar_rueda(wxWindow* sobre, int vueltas) {
        wxMouseEvent ev(wxEVT_MOUSEWHEEL);
        ev.m_wheelRotation = -120 * vueltas;
        ev.m_wheelDelta = 120;
        ev.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        ev.SetEventObject(sobre);
        sobre->GetEventHandler()->ProcessEvent(ev);
        dejar_correr_eventos();
    }
    // Every item in sight is whole and shows its own text, in order down the list.
    void comprobar_vista() {
        ASSERT_GT(filas->en_vista(), 2u);
        int y = -1;
        for (std::size_t i = filas->primero(); i < filas->primero() + filas->en_vista(); ++i) {
            ASSERT_NE(fila(i), nullptr) << i;
            EXPECT_EQ(fila(i)->campo->GetValue(), textos[i]);
            EXPECT_EQ(fila(i)->nota->IsShown(), i % 3 == 0) << i;
            EXPECT_GT(fila(i)->GetPosition().y, y) << i;
            y = fila(i)->GetPosition().y;
            EXPECT_LE(y + fila(i)->GetSize().y, filas->GetClientSize().y) << i;
        }
    }

    std::vector<std::string> textos;
    wxFrame* marco = nullptr;
    filas_visibles* filas = nullptr;
};

} // namespace

TEST_F(lista, construye_solo_las_filas_que_se_ven_y_llega_a_cualquiera) {
    comprobar_vista();
    EXPECT_EQ(filas->primero(), 0u);
    for (const std::size_t item : {9999u, 5000u, 0u, 7777u, 9998u}) {
        filas->mostrar(item);
        comprobar_vista();
        EXPECT_GE(item, filas->primero()) << item;
        EXPECT_LT(item, filas->primero() + filas->en_vista()) << item;
    }
    // The end of the list stays full: the last item is the last row, not a gap.
    filas->mostrar(9999);
    EXPECT_EQ(filas->primero() + filas->en_vista(), 10000u);
    std::size_t filas_hechas = 0;
    for (wxWindow* w : filas->GetChildren())
        for (wxWindow* f : w->GetChildren())
            filas_hechas += dynamic_cast<fila_de_prueba*>(f) != nullptr;
    EXPECT_LT(filas_hechas, 4 * filas->en_vista() + 4);
}

TEST_F(lista, la_rueda_desplaza_y_los_cambios_se_ven) {
    girar_rueda(fila(1)->campo, 2);
    EXPECT_EQ(filas->primero(), 6u);
    comprobar_vista();
    girar_rueda(filas, -10);
    EXPECT_EQ(filas->primero(), 0u);
    textos[1] = "cambiado";
    filas->rellenar(1);
    EXPECT_EQ(fila(1)->campo->GetValue(), "cambiado");
    textos.resize(3);
    filas->poner_cuantos(3);
    EXPECT_EQ(filas->en_vista(), 3u);
    EXPECT_EQ(filas->fila(3), nullptr);
    comprobar_vista();
}

TEST_F(lista, el_teclado_sigue_en_su_item_y_espera_mientras_no_se_ve) {
    hacer_clic(fila(5)->campo);
    ASSERT_EQ(item_con_foco(), 5);
    ASSERT_TRUE(tiene_el_foco(fila(5)->campo));
    fila(5)->campo->SetSelection(2, 4);
    girar_rueda(fila(5)->campo, 1); // three items: 5 is still in sight
    ASSERT_EQ(filas->primero(), 3u);
    EXPECT_EQ(item_con_foco(), 5);
    long desde = 0, hasta = 0;
    fila(5)->campo->GetSelection(&desde, &hasta);
    EXPECT_EQ(desde, 2);
    EXPECT_EQ(hasta, 4);

    filas->mostrar(6000);
    dejar_correr_eventos();
    EXPECT_EQ(item_con_foco(), -1);
    EXPECT_TRUE(filas->IsDescendant(wxWindow::FindFocus())); // waiting on the list
    filas->mostrar(5);
    dejar_correr_eventos();
    EXPECT_EQ(item_con_foco(), 5);
    EXPECT_TRUE(tiene_el_foco(fila(5)->campo));
    fila(5)->campo->GetSelection(&desde, &hasta);
    EXPECT_EQ(desde, 2);
    EXPECT_EQ(hasta, 4);
    filas->enfocar(7, 0);
    dejar_correr_eventos();
    EXPECT_TRUE(tiene_el_foco(fila(7)->campo));

    // A key typed while the field is out of sight brings it back and goes into it.
    fila(7)->campo->SetSelection(2, 4);
    filas->mostrar(6000);
    dejar_correr_eventos();
    ASSERT_EQ(item_con_foco(), -1);
    teclear("z");
    EXPECT_EQ(item_con_foco(), 7);
    EXPECT_EQ(fila(7)->campo->GetValue(), "itz 7");
    pulsar_tecla(WXK_BACK);
    EXPECT_EQ(fila(7)->campo->GetValue(), "it 7");
}

TEST_F(lista, tab_y_mayusculas_tab_pasan_a_los_items_que_no_se_ven) {
    const std::size_t ultimo = filas->primero() + filas->en_vista() - 1;
    hacer_clic(fila(ultimo)->campo);
    ASSERT_EQ(item_con_foco(), static_cast<long>(ultimo));
    for (int k = 1; k <= 3; ++k) {
        pulsar_tecla(WXK_TAB);
        ASSERT_EQ(item_con_foco(), static_cast<long>(ultimo + k));
        EXPECT_LT(ultimo + k, filas->primero() + filas->en_vista());
    }
    filas->mostrar(100);
    const std::size_t primero = filas->primero();
    hacer_clic(fila(primero)->campo);
    ASSERT_EQ(item_con_foco(), static_cast<long>(primero));
    pulsar_tecla(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(item_con_foco(), static_cast<long>(primero - 1));
    EXPECT_EQ(filas->primero(), primero - 1);
    comprobar_vista();
}
