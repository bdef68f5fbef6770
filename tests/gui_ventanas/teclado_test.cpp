// SPDX-License-Identifier: GPL-3.0-or-later
// Real keys and clicks sent through the X server, as a student's keyboard and mouse: what is
// typed after a click on a button lands in the sentence, Enter analyses it, and Enter or Escape
// in the confirmation leaves the proposition file as it was. These tests share the display's
// pointer and keyboard, so they run one at a time.
#include <fstream>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "tests/gui_main/ventana_principal.h"
#include "tests/support/ventanas.h"
#include "ui/main/confirmar_bin.h"

namespace {

void llevar_el_raton(wxWindow* w) {
    wxUIActionSimulator simulador;
    const wxRect r = w->GetScreenRect();
    simulador.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
    dejar_correr(100);
}

void hacer_clic(wxWindow* w) {
    llevar_el_raton(w);
    wxUIActionSimulator().MouseClick();
    dejar_correr(150);
}

void teclear(const char* texto) {
    wxUIActionSimulator().Text(texto);
    dejar_correr(150);
}

void pulsar_tecla(int tecla) {
    wxUIActionSimulator().Char(tecla);
    dejar_correr(150);
}

} // namespace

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
