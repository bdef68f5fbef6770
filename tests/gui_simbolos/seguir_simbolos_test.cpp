// SPDX-License-Identifier: GPL-3.0-or-later
// The open windows follow a change of symbols: with every tool window open, the symbols changed
// through "Modificar simbologia" (the selector running for real) or by another program; each
// window's sentences, results, tree and proof in the new symbols; sentences handed from one
// window to another read where they arrive; the student's tree keeps its moves; ".vrz" and
// ".vdn" files written in one set opened in another.
#include <string>
#include <vector>

#include "engine/formas/calculo_formas.h"
#include "engine/logica/simbolos_usuario.h"
#include "tests/support/mando_arboles.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/mando_formas.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"
#include "ui/comun/sigue_simbolos.h"
#include "ui/comun/texto_gui.h"
#include "ui/comun/trabajo_sin_guardar.h"

namespace {

class seguir_simbolos_prueba : public ventana_principal {
protected:
    // "Modificar simbologia", the selector filled with `simbolos` and "Listo!" pressed in it.
    void cambiar_a(const simbolos_usuario& simbolos, bool ceros_y_unos) {
        dialogo_en_vivo<eventos_selector> en_vivo([&](eventos_selector* d) {
            for (std::size_t k = 0; k < simbolos.size(); ++k)
                d->campos()[k]->ChangeValue(desde_texto_motor(simbolos[k]));
            d->casilla_ceros_y_unos->SetValue(ceros_y_unos);
            pulsar(d->boton_listo);
        });
        elegir_menu(ventana, ventana->item_modificar_simbologia);
        ASSERT_TRUE(en_vivo.usado);
        ASSERT_EQ(ventana->tabla_simbolos.simbolos, simbolos);
    }
};

// A sentence in the internal alphabet written in a set, for the fields.
wxString en(const simbolos_usuario& s, const char* interna) {
    return desde_texto_motor(a_simbolos_usuario(interna, s));
}

} // namespace

TEST_F(seguir_simbolos_prueba, con_todas_las_ventanas_abiertas) {
    mando_razonamientos r = mando_razonamientos::abrir(ventana);
    ASSERT_NE(r.ventana, nullptr);
    r.escribir({"p>q", "q>r"}, "p>r");
    r.hacer();
    mando_deduccion d = r.abrir_demostracion();
    ASSERT_NE(d.ventana, nullptr);
    ventana_arbol* arbol = r.abrir_arbol();
    ASSERT_NE(arbol, nullptr);
    arbol->ir_al_paso(1);
    mando_formas f = mando_formas::abrir(ventana, "p>q");
    ASSERT_NE(f.ventana, nullptr);
    f.esperar();

    // Three sets in turn: the keyboard's (symbols of two characters), the textbook's (several
    // bytes each), and back to the program's own.
    const simbolos_usuario* juegos[] = {&simbolos_de_teclado(), &simbolos_de_libro(),
                                        &simbolos_del_programa()};
    for (const simbolos_usuario* s : juegos) {
        const bool unos = s != &simbolos_del_programa();
        SCOPED_TRACE(a_simbolos_usuario(">", *s));
        cambiar_a(*s, unos);

        // The argument: its fields and its result, table and short table, in the new symbols.
        EXPECT_EQ(r->fila(0).campo->GetValue(), en(*s, "p>q"));
        EXPECT_EQ(r->fila(1).campo->GetValue(), en(*s, "q>r"));
        EXPECT_EQ(r->campo_conclusion->GetValue(), en(*s, "p>r"));
        ASSERT_TRUE(r->resultado().has_value());
        EXPECT_EQ(r.lineas_del_resultado().front(), texto_valido);
        ASSERT_TRUE(r->resultado()->tabla);
        const tabla_razonamiento& t = r->resultado()->tabla->tabla;
        EXPECT_EQ(t.titulo_de_columna(t.columna_de_sentencia(0)),
                  "Premisa 1: " + a_simbolos_usuario("p>q", *s));
        EXPECT_EQ(t.ceros_y_unos(), unos);
        EXPECT_TRUE(r->texto_abreviada->GetValue().Contains(en(*s, "p>r")))
            << r->texto_abreviada->GetValue();

        // The proof: its lines and goal, checked again in the new symbols.
        EXPECT_EQ(d->campo_conclusion->GetValue(), en(*s, "p>r"));
        EXPECT_EQ(d->fila(1)->sentencia->GetValue(), en(*s, "q>r"));
        EXPECT_EQ(d.marcas()[0], ventana_deduccion::texto_correcta);
        EXPECT_TRUE(d->area_validez->GetValue().StartsWith(texto_valido))
            << d->area_validez->GetValue();

        // The tree: its lines at the step it was at.
        ASSERT_TRUE(arbol->arbol().has_value());
        EXPECT_EQ(arbol->pasos_dados(), 1);
        EXPECT_EQ(arbol->arbol()->nodos[0].texto, a_simbolos_usuario("p>q", *s));
        EXPECT_EQ(arbol->arbol()->nodos[2].texto, a_simbolos_usuario("-(p>r)", *s));

        // The forms: the sentence and its forms worked out again.
        f.esperar();
        EXPECT_EQ(f->etiqueta_sentencia->GetLabelText(), "Sentencia: " + en(*s, "p>q"));
        const forma_calculada* minima = f->forma(cual_forma::minima_disyuntiva);
        ASSERT_NE(minima, nullptr);
        EXPECT_EQ(minima->escrita.texto, a_simbolos_usuario("q|-p", *s));

        // What the student types next is read in the new symbols.
        r->campo_conclusion->SetValue(en(*s, "r>p"));
        r.hacer();
        EXPECT_EQ(r.lineas_del_resultado().front(), texto_no_valido);
        r->campo_conclusion->SetValue(en(*s, "p>r"));
        r.hacer();
    }
}

// "Analizar en la ventana principal" and "Usar en la ventana principal" hand over sentences that
// the main window reads, even when the symbols changed under the program in between: the main
// window reads "simbologia" again before it takes them.
TEST_F(seguir_simbolos_prueba, lo_que_una_ventana_pasa_a_otra_llega_en_sus_simbolos) {
    mando_razonamientos r = mando_razonamientos::abrir(ventana);
    ASSERT_NE(r.ventana, nullptr);
    cambiar_a(simbolos_de_teclado(), false);
    r.escribir({"p->q", "p"}, "q");
    r->fila(0).campo->SetFocus();
    // Another instance of the program chooses the textbook's symbols.
    std::ofstream("simbologia", std::ios::binary)
        << "\xEF\xBB\xBF\xE2\x88\xA7\n\xE2\x86\x93\n\xE2\x88\xA8\n\xE2\x86\x91\n\xE2\x8A\x95\n"
           "\xE2\x86\x92\n\xE2\x86\x94\n\xC2\xAC\n0\n";
    pulsar(r->boton_analizar);
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), en(simbolos_de_libro(), "p>q"));
    EXPECT_TRUE(ventana->sentencia_actual.analizada) << estado();
    EXPECT_EQ(r->fila(0).campo->GetValue(), en(simbolos_de_libro(), "p>q"));

    mando_formas f = mando_formas::abrir(ventana, en(simbolos_de_libro(), "-(p.q)"));
    ASSERT_NE(f.ventana, nullptr);
    f.esperar();
    cambiar_a(simbolos_de_teclado(), false);
    f.esperar();
    pulsar(f->bloques[static_cast<std::size_t>(cual_forma::minima_disyuntiva)].boton_usar);
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), en(simbolos_de_teclado(), "-q|-p"));
    pulsar(ventana->boton_hacer);
    EXPECT_TRUE(ventana->sentencia_actual.analizada) << estado();
}

// A ".vrz" and a ".vdn" written in one set open in another with their sentences in the
// symbols in use, and say so; a file written before files said their symbols opens as it did.
TEST_F(seguir_simbolos_prueba, archivos_escritos_con_otros_simbolos) {
    mando_razonamientos r = mando_razonamientos::abrir(ventana);
    ASSERT_NE(r.ventana, nullptr);
    cambiar_a(simbolos_de_libro(), false);
    // The driver types narrow text, which cannot hold the textbook's arrow.
    r.escribir({"", "p"}, "q");
    r->fila(0).campo->SetValue(en(simbolos_de_libro(), "p>q"));
    const wxString vrz = carpeta.archivo("libro.vrz");
    wxTEST_DIALOG(elegir_menu(r, r->item_guardar), esperar_archivo(vrz));
    mando_deduccion d = r.abrir_demostracion();
    ASSERT_NE(d.ventana, nullptr);
    d.escribir(2, {"q", "MP", "1, 2"});
    EXPECT_EQ(d->texto_estado->GetLabel(), texto_demostracion_completa);
    const wxString vdn = carpeta.archivo("libro.vdn");
    wxTEST_DIALOG(elegir_menu(d, d->item_guardar), esperar_archivo(vdn));

    for (const simbolos_usuario* s : {&simbolos_de_teclado(), &simbolos_del_programa()}) {
        SCOPED_TRACE(a_simbolos_usuario(">", *s));
        cambiar_a(*s, false);
        pulsar(r->boton_borrar);
        wxTEST_DIALOG(elegir_menu(r, r->item_abrir), esperar_archivo(vrz));
        EXPECT_EQ(r->fila(0).campo->GetValue(), en(*s, "p>q"));
        EXPECT_EQ(r->GetStatusBar()->GetStatusText(),
                  "Razonamiento abierto: " + vrz + aviso_otros_simbolos);
        r.hacer();
        EXPECT_EQ(r.lineas_del_resultado().front(), texto_valido);

        d->poner_demostracion({});
        wxTEST_DIALOG(elegir_menu(d, d->item_abrir), esperar_archivo(vdn));
        EXPECT_EQ(d->fila(0)->sentencia->GetValue(), en(*s, "p>q"));
        EXPECT_EQ(d->texto_estado->GetLabel(), texto_demostracion_completa);
        EXPECT_EQ(d->GetStatusBar()->GetStatusText(),
                  "Demostracion abierta: " + vdn + aviso_otros_simbolos);
    }

    const wxString antiguo = carpeta.archivo("antiguo.vrz");
    std::ofstream(antiguo.utf8_string()) << "VeritabulA razonamiento 1\nPremisa: p>q\n";
    wxTEST_DIALOG(elegir_menu(r, r->item_abrir), esperar_archivo(antiguo));
    EXPECT_EQ(r->fila(0).campo->GetValue(), "p>q");
    EXPECT_EQ(r->GetStatusBar()->GetStatusText(), "Razonamiento abierto: " + antiguo);
}

// The student's own tree is the student's work: a change of symbols keeps every move and writes
// its lines, and what is being typed, in the new symbols.
TEST_F(seguir_simbolos_prueba, el_arbol_del_alumno_conserva_sus_movimientos) {
    mando_arboles a = mando_arboles::abrir(ventana, "p>q");
    ASSERT_NE(a.ventana, nullptr);
    a->hacer_yo_el_arbol(true);
    a.desarrollar(1, "p, -q", "");
    ASSERT_EQ(a->alumno()->nodos().size(), 3u);
    a->campo_izquierda->ChangeValue("-(p>q");
    cambiar_a(simbolos_de_teclado(), true);
    ASSERT_NE(a->alumno(), nullptr);
    ASSERT_EQ(a->alumno()->nodos().size(), 3u);
    EXPECT_EQ(a->alumno()->nodos()[0].texto, "~(p->q)");
    EXPECT_EQ(a->alumno()->nodos()[2].texto, "~q");
    EXPECT_EQ(a->campo_izquierda->GetValue(), "~(p->q");
    EXPECT_EQ(a->arbol()->nodos[0].texto, "~(p->q)");
}

// A change of symbols reaches the undo steps too, and is no change of the work: a saved argument
// or proof stays saved, and an unsaved one stays marked.
TEST_F(seguir_simbolos_prueba, deshacer_y_lo_guardado_siguen_el_cambio) {
    mando_razonamientos r = mando_razonamientos::abrir(ventana);
    ASSERT_NE(r.ventana, nullptr);
    r.escribir({"p>q", "-p"}, "p.q");
    r->fila(0).campo->SetValue("p>q|r");
    const wxString vrz = carpeta.archivo("a.vrz");
    wxTEST_DIALOG(elegir_menu(r, r->item_guardar), esperar_archivo(vrz));
    mando_deduccion d = mando_deduccion::abrir(ventana);
    ASSERT_NE(d.ventana, nullptr);
    d.escribir_todo("q", {{"p>q", "Pr", ""}, {"p", "Pr", ""}, {"q", "MP", "1,2"}});
    ASSERT_TRUE(d->sin_guardar());

    cambiar_a(simbolos_de_teclado(), false);
    EXPECT_FALSE(r->sin_guardar()) << "the argument saved before the change is saved after it";
    EXPECT_FALSE(r->GetTitle().StartsWith(trabajo_sin_guardar::marca));
    EXPECT_TRUE(d->sin_guardar());
    EXPECT_TRUE(d->GetTitle().StartsWith(trabajo_sin_guardar::marca));

    r->deshacer();
    EXPECT_EQ(r->fila(0).campo->GetValue(), en(simbolos_de_teclado(), "p>q"));
    EXPECT_EQ(r->fila(1).campo->GetValue(), en(simbolos_de_teclado(), "-p"));
    EXPECT_EQ(r->campo_conclusion->GetValue(), en(simbolos_de_teclado(), "p.q"));
    r.hacer();
    EXPECT_EQ(r.lineas_del_resultado().front(), texto_no_valido);
}

// The main window's own sentence follows too, and is analysed again before an export.
TEST_F(seguir_simbolos_prueba, la_sentencia_de_la_ventana_principal_tambien) {
    cambiar_a(simbolos_de_libro(), false);
    ventana->campo_sentencia->SetValue(en(simbolos_de_libro(), "(p.q)|-r%s"));
    pulsar(ventana->boton_hacer);
    ASSERT_TRUE(ventana->sentencia_actual.analizada) << estado();
    cambiar_a(simbolos_de_teclado(), false);
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), en(simbolos_de_teclado(), "(p.q)|-r%s"));
    EXPECT_FALSE(ventana->sentencia_actual.analizada) << "the record is of the sentence as it was";
    pulsar(ventana->boton_hacer);
    EXPECT_TRUE(ventana->sentencia_actual.analizada) << estado();
}
