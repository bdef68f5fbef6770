// SPDX-License-Identifier: GPL-3.0-or-later
// Real keys and clicks sent through the X server, as a student's keyboard and mouse: what is
// typed after a click on a button lands in the sentence, Enter analyses it, Enter or Escape in
// the confirmation leaves the proposition file as it was, and Tab and Escape find their way
// through the comparison dialogs. These tests share the display's pointer and keyboard, so they
// run one at a time.
#include <fstream>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "tests/support/mando_arboles.h"
#include "tests/support/mando_comparacion.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/prueba_comparacion.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/teclas_reales.h"
#include "ui/principal/confirmar_bin.h"

class teclado : public ventana_principal {
protected:
    void SetUp() override {
        ventana_principal::SetUp();
        esperar_a_la_vista(ventana);
        ventana->Raise();
        // Without a window manager the keyboard goes to the window under the pointer.
        llevar_el_raton(ventana->vista_html);
    }
    wxTextCtrl* campo() const { return ventana->campo_sentencia; }
};

TEST_F(teclado, al_arrancar_se_escribe_en_la_sentencia) {
    teclear("a|b");
    EXPECT_EQ(campo()->GetValue(), "a|b");
    pulsar_tecla(WXK_RETURN);
    EXPECT_EQ(ventana->barra_estado->GetStatusText(), "listo!");
}

TEST_F(teclado, tras_cada_boton_lo_tecleado_sigue_en_la_sentencia) {
    hacer_clic(ventana->boton_abre);
    teclear("a");
    hacer_clic(ventana->boton_conjuncion);
    teclear("b)");
    hacer_clic(ventana->boton_letra);
    EXPECT_EQ(campo()->GetValue(), "(a.b)a");
    // Enter analyses the sentence: it does not press the last button again.
    pulsar_tecla(WXK_BACK);
    pulsar_tecla(WXK_RETURN);
    EXPECT_EQ(campo()->GetValue(), "(a.b)");
    EXPECT_EQ(ventana->barra_estado->GetStatusText(), "listo!");
}

// In either comparison dialog a student types the first sentence, presses Tab and types the
// second: it lands in the second field. Tab then goes on through the pickers and the buttons to
// the result, and Escape closes the dialog.
TEST_F(teclado, en_las_comparaciones_tab_lleva_a_la_otra_sentencia_y_escape_cierra) {
    en_cada_comparacion(ventana, [](disposicion_comparacion* d) {
        esperar_a_la_vista(d);
        llevar_el_raton(d->area_resultado);
        EXPECT_TRUE(tiene_el_foco(d->campo_sentencia1));
        teclear("a|b");
        pulsar_tecla(WXK_TAB);
        teclear("b|a");
        EXPECT_EQ(d->campo_sentencia1->GetValue(), "a|b");
        EXPECT_EQ(d->campo_sentencia2->GetValue(), "b|a");
        // On through the pickers and the buttons to the result.
        const std::vector<wxWindow*> orden = mando_comparacion{d}.orden_de_tab();
        for (auto siguiente = orden.begin() + 2; siguiente != orden.end(); ++siguiente) {
            pulsar_tecla(WXK_TAB);
            EXPECT_TRUE(tiene_el_foco(*siguiente))
                << (*siguiente)->GetClassInfo()->GetClassName() << " " << (*siguiente)->GetLabel();
        }
        // Round to the first sentence again, and back out of a picker with Shift+Tab.
        pulsar_tecla(WXK_TAB);
        EXPECT_TRUE(tiene_el_foco(d->campo_sentencia1));
        pulsar_tecla(WXK_TAB);
        pulsar_tecla(WXK_TAB);
        EXPECT_TRUE(tiene_el_foco(d->archivo_sentencia1));
        pulsar_tecla(WXK_TAB, wxMOD_SHIFT);
        EXPECT_TRUE(tiene_el_foco(d->campo_sentencia2));

        // Alt and the underlined letter: "Borrar" empties both sentences, once GTK has shown
        // the button pressed for a moment.
        pulsar_tecla('b', wxMOD_ALT);
        dejar_correr(300);
        EXPECT_EQ(d->campo_sentencia1->GetValue(), "");
        EXPECT_EQ(d->campo_sentencia2->GetValue(), "");

        pulsar_tecla(WXK_ESCAPE);
        if (d->IsModal()) {
            ADD_FAILURE() << "Escape did not end the dialog";
            d->EndModal(0);
        }
    });
}

TEST_F(teclado, enter_o_escape_en_la_confirmacion_no_tocan_el_archivo) {
    const std::string tres = "{a.b}{c|d}{e>f}";
    std::ofstream("tres.vpl", std::ios::binary) << tres;
    campo()->ChangeValue("x");
    for (int tecla : {WXK_RETURN, WXK_ESCAPE}) {
        SCOPED_TRACE(tecla);
        dialogo_en_vivo<eventos_confirmar_bin> en_vivo([&](eventos_confirmar_bin* d) {
            esperar_a_la_vista(d);
            llevar_el_raton(d->texto_aviso);
            pulsar_tecla(tecla);
            if (d->IsModal()) {
                ADD_FAILURE() << "the key did not end the dialog";
                d->EndModal(wxID_CANCEL);
            }
        });
        responder_archivos selector(carpeta.archivo("tres.vpl"));
        elegir_menu(ventana, ventana->item_exportar_binario);
        EXPECT_TRUE(en_vivo.usado);
        EXPECT_EQ(leer_archivo(carpeta.archivo("tres.vpl")), tres);
        EXPECT_EQ(ventana->barra_estado->GetStatusText(), eventos::no_exportado_cancelado);
    }
}

// The guide's key, as the "Ayuda" menu lists it, opens it, and Escape closes it again.
TEST_F(teclado, f1_abre_la_guia_y_escape_la_cierra) {
    pulsar_tecla(WXK_F1);
    ASSERT_TRUE(ventana->guia);
    esperar_a_la_vista(ventana->guia);
    ventana->guia->Raise();
    llevar_el_raton(ventana->guia->vista_guia);
    pulsar_tecla(WXK_ESCAPE);
    EXPECT_TRUE(!ventana->guia || !ventana->guia->IsShown());
}

// In the truth tree window, real keys: after a click on the tree, the arrows walk its lines and
// Ctrl with "+", "-" and "0" zoom; Tab leaves the tree for the next control.
TEST_F(teclado, las_teclas_del_arbol_semantico) {
    ventana_arbol* arbol = mando_arboles::abrir(ventana, "p>q");
    ASSERT_NE(arbol, nullptr);
    esperar_a_la_vista(arbol);
    arbol->Raise();
    lienzo_arbol* lienzo = arbol->lienzo;
    const wxRect primera = lienzo->rectangulo(0);
    wxUIActionSimulator simulador;
    const wxPoint en_pantalla = lienzo->ClientToScreen(primera.GetTopLeft() + wxPoint(3, 3));
    simulador.MouseMove(en_pantalla);
    dejar_correr(100);
    simulador.MouseClick();
    dejar_correr(150);
    ASSERT_TRUE(tiene_el_foco(lienzo));
    EXPECT_EQ(lienzo->seleccionado(), 0);
    pulsar_tecla(WXK_DOWN);
    EXPECT_EQ(lienzo->seleccionado(), 1);
    EXPECT_TRUE(arbol->texto_linea->GetValue().StartsWith("2. "));
    pulsar_tecla(WXK_HOME);
    EXPECT_EQ(lienzo->seleccionado(), 0);
    pulsar_tecla('+', wxMOD_CONTROL);
    EXPECT_GT(lienzo->escala(), 1.0);
    pulsar_tecla('0', wxMOD_CONTROL);
    EXPECT_DOUBLE_EQ(lienzo->escala(), 1.0);
    pulsar_tecla('-', wxMOD_CONTROL);
    EXPECT_LT(lienzo->escala(), 1.0);
    pulsar_tecla(WXK_TAB);
    EXPECT_FALSE(tiene_el_foco(lienzo));
    arbol->Destroy();
}

// In the natural deduction window, real keys only: a proof of p>r from p>q and q>r written
// field by field with Tab, Enter for each new line, Ctrl+Right to open the subproof and
// Ctrl+Left to close it, and Ctrl+Z to undo the last edit.
TEST_F(teclado, una_demostracion_escrita_con_el_teclado) {
    ventana_deduccion* d = mando_deduccion::abrir(ventana);
    ASSERT_NE(d, nullptr);
    esperar_a_la_vista(d);
    d->Raise();
    hacer_clic(d->campo_conclusion);
    ASSERT_TRUE(tiene_el_foco(d->campo_conclusion));
    teclear("p>r");
    hacer_clic(d->filas()[0].sentencia);
    // Each line: its sentence, Tab, its rule, Tab, its citations, and Enter for the next one.
    const struct {
        const char* sentencia;
        const char* regla;
        const char* citas;
        int antes; // a key before the line is typed: Ctrl+Right or Ctrl+Left, or 0
    } lineas[] = {
        {"p>q", "Pr", "", 0},  {"q>r", "Pr", "", 0},  {"p", "", "", WXK_RIGHT},
        {"q", "MP", "1,3", 0}, {"r", "MP", "2,4", 0}, {"p>r", "IO", "3-5", WXK_LEFT},
    };
    for (std::size_t k = 0; k < std::size(lineas); ++k) {
        SCOPED_TRACE(lineas[k].sentencia);
        if (k > 0)
            pulsar_tecla(WXK_RETURN);
        ASSERT_EQ(d->filas().size(), k + 1);
        ASSERT_TRUE(tiene_el_foco(d->filas()[k].sentencia));
        if (lineas[k].antes)
            pulsar_tecla(lineas[k].antes, wxMOD_CONTROL);
        teclear(lineas[k].sentencia);
        pulsar_tecla(WXK_TAB);
        if (*lineas[k].regla)
            teclear(lineas[k].regla);
        pulsar_tecla(WXK_TAB);
        teclear(lineas[k].citas);
    }
    EXPECT_EQ(d->filas()[2].regla->GetValue(), "Sup");
    EXPECT_EQ(d->texto_estado->GetLabel(), texto_demostracion_completa);
    pulsar_tecla('Z', wxMOD_CONTROL);
    EXPECT_EQ(d->filas()[5].citas->GetValue(), "");
    EXPECT_NE(d->texto_estado->GetLabel(), texto_demostracion_completa);
    d->Destroy();
}
