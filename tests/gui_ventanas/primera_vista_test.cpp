// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as it first appears on a student's desktop: whole (its client area holds all its
// rows), within reach (the main window never shrinks below its controls), and with Tab going
// the way the eye reads (in the comparison dialogs, from one sentence to the other first). These
// tests also run under a window manager (bajo_openbox.sh), which frames and sizes windows only
// after they are shown; each test then runs in a fresh process, as the first window a program shows
// is the one a window manager gets wrong.
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/mando_comparacion.h"
#include "tests/support/prueba_comparacion.h"
#include "tests/support/prueba_principal.h"
#include "ui/ayuda/ventana_guia.h"
#include "ui/principal/confirmar_bin.h"
#include "ui/sudoku/eventos_sudoku.h"

namespace {

const char* const simbologia_valida = "&\n#\n|\n?\n@\n->\n%\n~\n0\n";

// Waits for a dialog running modally to settle, then checks it whole and in Tab order.
template <class D> void comprobar_dialogo(D* d) {
    esperar_a_la_vista(d);
    comprobar_entera(d);
    comprobar_orden_de_tabulacion(d);
}

} // namespace

class primera_vista : public arranque_en_vivo {
protected:
    // `en_el_selector` looks at the start-up selector before "Listo!" saves valid symbols.
    void arrancar(std::function<void(eventos_selector*)> en_el_selector) {
        arrancar_con([&](eventos_selector* d) {
            en_el_selector(d);
            const char* simbolos[8] = {"&", "#", "|", "?", "@", "->", "%", "~"};
            for (int k = 0; k < 8; ++k)
                d->campos()[k]->ChangeValue(simbolos[k]);
            pulsar(d->boton_listo);
        });
    }
};

TEST_F(primera_vista, el_selector_de_arranque_muestra_todas_sus_filas) {
    arrancar([](eventos_selector* d) {
        comprobar_dialogo(d);
        EXPECT_TRUE(d->casilla_ceros_y_unos->IsShownOnScreen());
        EXPECT_GE(d->GetClientSize().x, 393 - 2) << "the original size is kept where it fits";
    });
}

TEST_F(primera_vista, la_ventana_principal_nunca_corta_sus_controles) {
    arrancar([](eventos_selector*) {});
    comprobar_entera(ventana);
    comprobar_orden_de_tabulacion(ventana);
    // On a screen wide enough for them, the operator buttons stand in one row.
    const wxRect primero = ventana->boton_abre->GetRect();
    for (wxWindow* w : {static_cast<wxWindow*>(ventana->boton_bicondicional),
                        static_cast<wxWindow*>(ventana->selector_letras),
                        static_cast<wxWindow*>(ventana->boton_letra)}) {
        const wxRect r = w->GetRect();
        EXPECT_TRUE(r.GetTop() < primero.GetBottom() && primero.GetTop() < r.GetBottom())
            << w->GetLabel().utf8_string() << " on another row";
    }

    // Asked to be narrower and lower than its controls, it stops at their size.
    ventana->SetSize(700, 300);
    esperar_a_la_vista(ventana);
    comprobar_entera(ventana);
    for (wxWindow* w : {static_cast<wxWindow*>(ventana->boton_implicacion),
                        static_cast<wxWindow*>(ventana->boton_bicondicional),
                        static_cast<wxWindow*>(ventana->selector_letras),
                        static_cast<wxWindow*>(ventana->boton_letra),
                        static_cast<wxWindow*>(ventana->boton_borrar)})
        EXPECT_TRUE(w->IsShownOnScreen());

    // Long symbols widen the operator row, and the window's minimum with it.
    std::ofstream("simbologia") << "&&&&&&\n######\n||||||\n??????\n@@@@@@\n>>>>>>\n%%%%%%\n~\n0\n";
    dialogo_en_vivo<eventos_selector> en_vivo([](eventos_selector* d) { d->Close(); });
    elegir_menu(ventana, ventana->item_modificar_simbologia);
    ventana->SetSize(700, 300);
    esperar_a_la_vista(ventana);
    comprobar_entera(ventana);
}

TEST_F(primera_vista, el_selector_de_modificar_simbologia_tambien) {
    std::ofstream("simbologia") << simbologia_valida;
    arrancar([](eventos_selector*) {});
    dialogo_en_vivo<eventos_selector> en_vivo([](eventos_selector* d) {
        comprobar_dialogo(d);
        d->Close();
    });
    elegir_menu(ventana, ventana->item_modificar_simbologia);
    EXPECT_TRUE(en_vivo.usado);
}

TEST_F(primera_vista, los_dialogos_de_comparacion_crecen_con_la_ventana) {
    arrancar([](eventos_selector*) {});
    en_cada_comparacion(ventana, [](disposicion_comparacion* d) {
        esperar_a_la_vista(d);
        comprobar_entera(d);
        // Tab leaves reading order on purpose: from one sentence to the other, then the
        // pickers, the buttons and the result.
        EXPECT_EQ(orden_de_tabulacion(d), mando_comparacion{d}.orden_de_tab());
        EXPECT_TRUE(d->HasFlag(wxRESIZE_BORDER));
        // Room for a sentence of forty characters and a verdict of three lines and more.
        EXPECT_GE(d->campo_sentencia1->GetSize().x, 40 * d->campo_sentencia1->GetCharWidth());
        EXPECT_GE(d->area_resultado->GetSize().y, 6 * d->area_resultado->GetCharHeight());

        const wxSize campo = d->campo_sentencia2->GetSize();
        const wxSize area = d->area_resultado->GetSize();
        d->SetSize(d->GetSize() + wxSize(200, 150));
        esperar_a_la_vista(d);
        comprobar_entera(d);
        EXPECT_GE(d->campo_sentencia2->GetSize().x, campo.x + 150);
        EXPECT_GE(d->area_resultado->GetSize().y, area.y + 100);
        pulsar(d->boton_cerrar);
    });
}

TEST_F(primera_vista, la_confirmacion_propone_cancelar) {
    arrancar([](eventos_selector*) {});
    eventos_confirmar_bin* visto = nullptr;
    dialogo_en_vivo<eventos_confirmar_bin> en_vivo([&](eventos_confirmar_bin* d) {
        visto = d;
        comprobar_dialogo(d);
        EXPECT_TRUE(tiene_el_foco(d->boton_cancelar)) << "Enter presses the focused button";
        EXPECT_EQ(d->GetDefaultItem(), d->boton_cancelar);
        // Escape presses "cancelar".
        pulsar_tecla_en_la_ventana(d, WXK_ESCAPE);
    });
    eventos_confirmar_bin confirmar(ventana);
    EXPECT_EQ(confirmar.ShowModal(), respuesta_cancelar);
    EXPECT_TRUE(en_vivo.usado);
}

TEST_F(primera_vista, la_guia_y_el_sudoku_quedan_delante_de_la_ventana_principal) {
    arrancar([](eventos_selector*) {});
    ventana->abrir_guia();
    auto* sudoku = new eventos_sudoku(ventana);
    sudoku->Show(true);
    for (wxTopLevelWindow* hija : {static_cast<wxTopLevelWindow*>(ventana->guia.get()),
                                   static_cast<wxTopLevelWindow*>(sudoku)}) {
        esperar_a_la_vista(hija);
        comprobar_entera(hija);
        comprobar_orden_de_tabulacion(hija);
        EXPECT_EQ(delante_de(hija), ventana) << hija->GetTitle();
        EXPECT_FALSE(hija->IsKindOf(wxCLASSINFO(wxDialog))) << "not modal: the main window works";
    }
    EXPECT_TRUE(ventana->IsEnabled());
    if (hay_gestor_de_ventanas()) {
        // A click on the main window raises it; its children stay in front.
        ventana->Raise();
        dejar_correr(300);
        EXPECT_TRUE(encima_de(sudoku, ventana));
        EXPECT_TRUE(encima_de(ventana->guia.get(), ventana));
    }
}
