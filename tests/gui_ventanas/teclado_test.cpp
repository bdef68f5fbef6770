// SPDX-License-Identifier: GPL-3.0-or-later
// Real keys and clicks sent through the X server, as a student's keyboard and mouse: what is
// typed after a click on a button lands in the sentence, Enter analyses it, Enter or Escape in
// the confirmation leaves the proposition file as it was, and Tab and Escape find their way
// through the comparison dialogs; an argument edited after " Hacer " shows the verdict of what
// is typed; Escape closes no window that holds a student's work, and the keys that close one ask
// about it first. These tests share the display's pointer and keyboard, so they
// run one at a time.
#include <fstream>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "engine/deduccion/archivo_demostracion.h"
#include "tests/support/demostraciones_grandes.h"
#include "tests/support/mando_arboles.h"
#include "tests/support/mando_comparacion.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/mando_razonamientos.h"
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
    hacer_clic(d->fila(0)->sentencia);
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
        ASSERT_EQ(d->prueba().lineas.size(), k + 1);
        ASSERT_TRUE(tiene_el_foco(d->fila(k)->sentencia));
        if (lineas[k].antes)
            pulsar_tecla(lineas[k].antes, wxMOD_CONTROL);
        teclear(lineas[k].sentencia);
        pulsar_tecla(WXK_TAB);
        if (*lineas[k].regla)
            teclear(lineas[k].regla);
        pulsar_tecla(WXK_TAB);
        teclear(lineas[k].citas);
    }
    EXPECT_EQ(d->fila(2)->regla->GetValue(), "Sup");
    EXPECT_EQ(d->texto_estado->GetLabel(), texto_demostracion_completa);
    pulsar_tecla('Z', wxMOD_CONTROL);
    EXPECT_EQ(d->fila(5)->citas->GetValue(), "");
    EXPECT_NE(d->texto_estado->GetLabel(), texto_demostracion_completa);
    d->Destroy();
}

// The 5,000-line proof with the keyboard: Tab goes on from the last row in sight into the rows
// under it, which come into sight with the keyboard in the same field; a key typed there marks
// its line, Ctrl+Z takes it back, and Enter adds a line under it.
TEST_F(teclado, tab_y_teclas_en_una_demostracion_de_5000_lineas) {
    ventana_deduccion* d = mando_deduccion::abrir(ventana);
    ASSERT_NE(d, nullptr);
    esperar_a_la_vista(d);
    d->Raise();
    d->poner_demostracion(demostracion_de_5000_lineas());
    dejar_correr_eventos();
    const std::size_t vistas = d->panel_lineas->en_vista();
    ASSERT_GT(vistas, 2u);
    ASSERT_LT(vistas, 100u);
    hacer_clic(d->fila(0)->sentencia);
    ASSERT_TRUE(tiene_el_foco(d->fila(0)->sentencia));
    // Sentence, rule, citations: three Tabs a line, past the rows in sight.
    const std::size_t destino = vistas + 3;
    for (std::size_t k = 0; k < 3 * destino; ++k)
        pulsar_tecla(WXK_TAB);
    ASSERT_NE(d->fila(destino), nullptr);
    ASSERT_TRUE(tiene_el_foco(d->fila(destino)->sentencia));
    EXPECT_EQ(d->linea_actual(), destino);
    EXPECT_EQ(d->fila(destino)->numero->GetLabel(), wxString::Format("%zu", destino + 1));

    const linea_demostracion antes = d->prueba().lineas[destino];
    pulsar_tecla(WXK_END);
    teclear("r");
    EXPECT_EQ(d->prueba().lineas[destino].sentencia, antes.sentencia + "r");
    EXPECT_EQ(d->fila(destino)->marca->GetLabel(), "Incorrecta");
    pulsar_tecla('Z', wxMOD_CONTROL);
    EXPECT_EQ(d->prueba().lineas[destino], antes);
    EXPECT_EQ(d->fila(destino)->marca->GetLabel(), "Correcta");

    pulsar_tecla(WXK_RETURN);
    ASSERT_EQ(d->prueba().lineas.size(), 5001u);
    ASSERT_NE(d->fila(destino + 1), nullptr);
    EXPECT_TRUE(tiene_el_foco(d->fila(destino + 1)->sentencia));
    EXPECT_EQ(d->fila(destino + 1)->sentencia->GetValue(), "");
    esperar_a([&] { return !d->revisando(); });
    EXPECT_EQ(d->texto_estado->GetLabel(),
              "la linea " + std::to_string(destino + 2) + " no es correcta");

    // The keyboard in line 1's sentence, the list scrolled far from it (its row now shows
    // another line): an operator clicked goes into line 1, at its caret, not into that line.
    d->panel_lineas->mostrar(0);
    dejar_correr_eventos();
    ASSERT_NE(d->fila(0), nullptr);
    hacer_clic(d->fila(0)->sentencia);
    pulsar_tecla(WXK_END);
    d->panel_lineas->mostrar(4000);
    dejar_correr_eventos();
    ASSERT_EQ(d->fila(0), nullptr);
    const linea_demostracion lejana = d->prueba().lineas[4000];
    hacer_clic(d->operadores->botones()[0]);
    EXPECT_EQ(d->prueba().lineas[0].sentencia, "p>q.");
    EXPECT_EQ(d->prueba().lineas[4000], lejana);
    d->Destroy();
}

// In the arguments window, after " Hacer ", the conclusion is typed over key by key: each key
// that leaves an argument that reads shows its verdict at once, and the key that leaves it half
// written keeps the last verdict under the line that says it is of the earlier sentences.
TEST_F(teclado, un_razonamiento_tecleado_tras_hacer_da_el_veredicto_de_lo_escrito) {
    const mando_razonamientos r = mando_razonamientos::abrir(ventana);
    ASSERT_NE(r.ventana, nullptr);
    esperar_a_la_vista(r);
    r->Raise();
    r.escribir({"p>q", "q"}, "q");
    r.hacer();
    hacer_clic(r->campo_conclusion);
    ASSERT_TRUE(tiene_el_foco(r->campo_conclusion));
    const struct {
        int tecla;         // a key, or 0
        const char* texto; // or characters typed
        const char* campo; // what the field holds then
        const char* veredicto;
        bool anterior;
    } pasos[] = {
        {0, "", "q", texto_valido, false},     {WXK_BACK, "", "", texto_consistentes, false},
        {0, "p", "p", texto_no_valido, false}, {0, ">", "p>", texto_no_valido, true},
        {0, "q", "p>q", texto_valido, false},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.campo);
        if (p.tecla)
            pulsar_tecla(p.tecla);
        else if (*p.texto)
            teclear(p.texto);
        ASSERT_EQ(r->campo_conclusion->GetValue(), p.campo);
        ASSERT_FALSE(r.lineas_del_resultado().empty());
        EXPECT_EQ(r.lineas_del_resultado().front(), p.veredicto);
        EXPECT_EQ(r->aviso_anterior->IsShown(), p.anterior);
        EXPECT_EQ(estado_de(r), p.anterior ? "" : "Hecho");
    }
    r->Destroy();
}

// Escape leaves the "Archivo" menu of the natural deduction window and goes no further: the
// window stays open with the proof typed in it; nor does Escape in one of its rows close it.
TEST_F(teclado, escape_sale_del_menu_sin_cerrar_la_demostracion) {
    wxWeakRef<ventana_deduccion> d = mando_deduccion::abrir(ventana).ventana;
    ASSERT_TRUE(d);
    esperar_a_la_vista(d);
    d->Raise();
    hacer_clic(d->fila(0)->sentencia);
    teclear("p>q");
    int abiertos = 0;
    d->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& ev) {
        ++abiertos;
        ev.Skip();
    });
    pulsar_tecla('a', wxMOD_ALT);
    ASSERT_GT(abiertos, 0) << "Alt+A opened the \"Archivo\" menu";
    pulsar_tecla(WXK_ESCAPE);
    dejar_correr_eventos();
    ASSERT_TRUE(d) << "the Escape that left the menu closed the window";
    pulsar_tecla(WXK_ESCAPE);
    dejar_correr_eventos();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(d->fila(0)->sentencia->GetValue(), "p>q");
    d->Destroy();
}

// In the arguments window, real keys: Escape in a premise keeps the window and what was typed;
// Ctrl+N and Ctrl+W ask about it first, and each answer is kept to.
TEST_F(teclado, escape_ctrl_n_y_ctrl_w_en_los_razonamientos) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    wxWeakRef<ventana_razonamientos> abierta = w.ventana;
    ASSERT_TRUE(abierta);
    esperar_a_la_vista(w);
    w->Raise();
    hacer_clic(w->fila(0).campo);
    teclear("p>q");
    pulsar_tecla(WXK_ESCAPE);
    dejar_correr_eventos();
    ASSERT_TRUE(abierta) << "Escape in a premise closed the window";
    EXPECT_EQ(w->fila(0).campo->GetValue(), "p>q");
    EXPECT_TRUE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca));

    wxTEST_DIALOG(pulsar_tecla('n', wxMOD_CONTROL), esperar_mensaje(nullptr, wxID_CANCEL));
    EXPECT_EQ(w->fila(0).campo->GetValue(), "p>q");
    wxTEST_DIALOG(pulsar_tecla('n', wxMOD_CONTROL), esperar_mensaje(nullptr, wxID_NO));
    EXPECT_EQ(w->fila(0).campo->GetValue(), "");
    teclear("q");
    wxTEST_DIALOG(pulsar_tecla('w', wxMOD_CONTROL), esperar_mensaje(nullptr, wxID_CANCEL));
    dejar_correr_eventos();
    ASSERT_TRUE(abierta);
    EXPECT_EQ(w->fila(0).campo->GetValue(), "q");
    wxTEST_DIALOG(pulsar_tecla('w', wxMOD_CONTROL), esperar_mensaje(nullptr, wxID_NO));
    dejar_correr_eventos();
    EXPECT_FALSE(abierta);
}

// Ctrl+Q in the main window asks about the proof left unsaved; "Guardar" writes it, and the
// program ends.
TEST_F(teclado, ctrl_q_guarda_la_demostracion_antes_de_salir) {
    mando_deduccion d = mando_deduccion::abrir(ventana);
    ASSERT_NE(d.ventana, nullptr);
    d.escribir_todo("q", {{"p>q", "Pr", ""}, {"p", "Pr", ""}, {"q", "MP", "1,2"}});
    ventana->Raise();
    llevar_el_raton(ventana->vista_html);
    const wxString ruta = carpeta.archivo("modus_ponens.vdn");
    mensaje_visto visto;
    wxWeakRef<eventos> principal = ventana;
    wxTEST_DIALOG(pulsar_tecla('q', wxMOD_CONTROL), esperar_mensaje(&visto, wxID_YES),
                  esperar_archivo(ruta));
    EXPECT_EQ(visto.mensaje, trabajo_sin_guardar::pregunta("de la demostracion"));
    // Closed, and destroyed once idle: the keys' own event loop may have got there.
    EXPECT_TRUE(!principal || wxPendingDelete.Member(principal)) << "the program ends";
    if (!principal)
        ventana = nullptr;
    const lectura_demostracion leida = leer_archivo_demostracion(ruta.utf8_string());
    ASSERT_TRUE(leida.ok) << leida.mensaje;
    EXPECT_EQ(leida.prueba.conclusion, "q");
    ASSERT_EQ(leida.prueba.lineas.size(), 3u);
    EXPECT_EQ(leida.prueba.lineas[2].citas, "1,2");
}
