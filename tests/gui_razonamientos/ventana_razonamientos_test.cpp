// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments window through the real main window: opened from "Herramientas"; the verdicts
// with their deciding rows marked in the table; the messages of sentences that do not read;
// premise rows added and removed; the filter, the jumps and a copy of what is shown; the short
// table's text; ".vrz" files saved, opened and refused; the exports; the worker for many variables;
// the window's size.
#include <algorithm>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "engine/razonamientos/archivo_razonamiento.h"
#include "engine/razonamientos/exportacion_razonamiento.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/ventanas.h"
#include "ui/arboles/ventana_arbol.h"
#include "ui/comun/limite_de_campo.h"
#include "ui/comun/texto_gui.h"
#include "ui/deduccion/ventana_deduccion.h"

class razonamientos : public ventana_principal {};

TEST_F(razonamientos, se_abre_desde_herramientas_sin_ser_modal) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    EXPECT_EQ(w->GetTitle(), "VeritabulA::Razonamientos");
    EXPECT_TRUE(w->IsShown());
    EXPECT_TRUE(w->HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(w->GetParent(), ventana);
    ASSERT_EQ(w->num_premisas(), 2u);
    EXPECT_EQ(w->fila(0).etiqueta->GetLabel(), "Premisa 1:");
    EXPECT_EQ(w->fila(1).etiqueta->GetLabel(), "Premisa 2:");
    EXPECT_EQ(w->libro->GetPageText(1), "Tabla abreviada");
    // The main window stays usable beside it.
    EXPECT_TRUE(ventana->IsEnabled());
}

TEST_F(razonamientos, cabe_en_una_pantalla_de_1024_por_600) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"p>q", "q"}, "p");
    w.hacer();
    comprobar_en_1024_por_600(w);
    EXPECT_GT(w->vista->GetClientSize().y, 100);
    EXPECT_GT(w->panel_premisas->GetClientSize().y, 40);
}

TEST_F(razonamientos, veredictos_y_filas_que_deciden) {
    struct caso {
        std::vector<const char*> premisas;
        const char* conclusion;
        bool con_enter; // Enter in the conclusion instead of the button
        const char* primera_linea;
        std::vector<int> marcadas;
        const char* boton;
    };
    const caso casos[] = {
        // Modus ponens.
        {{"p>q", "p"}, "q", false, texto_valido, {}, "Siguiente contraejemplo"},
        // Affirming the consequent: p false, q true makes both premises true.
        {{"p>q", "q"}, "p", true, texto_no_valido, {3}, "Siguiente contraejemplo"},
        // Premises never true together.
        {{"p", "-p"}, "q", false, texto_valido, {}, "Siguiente contraejemplo"},
        // No conclusion: the models of the premises.
        {{"p|q", "-p"}, "", false, texto_consistentes, {3}, "Siguiente modelo"},
        {{"p.q", "-q"}, "", true, texto_inconsistentes, {}, "Siguiente modelo"},
    };
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    for (const caso& c : casos) {
        SCOPED_TRACE(std::string(c.premisas[0]) + " / " + c.conclusion);
        w.escribir(c.premisas, c.conclusion);
        if (c.con_enter)
            pulsar_enter(w->campo_conclusion);
        else
            w.hacer();
        ASSERT_TRUE(w->resultado().has_value());
        const std::vector<wxString> lineas = w.lineas_del_resultado();
        ASSERT_FALSE(lineas.empty());
        EXPECT_EQ(lineas.front(), c.primera_linea);
        EXPECT_TRUE(lineas.back().StartsWith(texto_por_tabla)) << lineas.back();
        EXPECT_EQ(w.filas_marcadas(), c.marcadas);
        EXPECT_EQ(w->vista->filas(), 4);
        EXPECT_EQ(w->boton_siguiente->GetLabelText(), c.boton);
        EXPECT_EQ(w->boton_siguiente->IsEnabled(), !c.marcadas.empty());
    }
    // Inconsistent premises say so, beside the verdict.
    w.escribir({"p", "-p"}, "q");
    w.hacer();
    EXPECT_TRUE(w->area_resultado->GetValue().Contains(texto_premisas_inconsistentes));
    // The sentence columns are headed by their names and the text without blanks.
    w.escribir({" p > q ", "q"}, "p");
    w.hacer();
    EXPECT_EQ(w->vista->texto(0, 2), "Premisa 1: p>q");
    EXPECT_EQ(w->vista->texto(0, 4), "Conclusion: p");
}

TEST_F(razonamientos, mensajes_con_el_lugar_de_cada_sentencia) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    // The blank second row is no premise, and the third keeps its number.
    w.escribir({"p>q", "  ", "p>"}, "(q");
    w.hacer();
    const std::vector<wxString> lineas = w.lineas_del_resultado();
    ASSERT_GE(lineas.size(), 2u);
    for (const wxString& l : lineas)
        EXPECT_TRUE(l.StartsWith("Premisa 3: ") || l.StartsWith("Conclusion: ")) << l;
    EXPECT_TRUE(lineas.front().StartsWith("Premisa 3: "));
    EXPECT_TRUE(lineas.back().StartsWith("Conclusion: "));
    EXPECT_EQ(w->vista->filas(), 0) << "no table for an argument that does not read";
    EXPECT_EQ(w->texto_abreviada->GetValue(), "");
    // Nothing at all to decide.
    w.escribir({"", ""}, " ");
    w.hacer();
    EXPECT_EQ(w->area_resultado->GetValue(), mensaje_razonamiento_vacio);
}

TEST_F(razonamientos, filas_de_premisas_anadidas_y_quitadas) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    // Twenty-one premises, a chain of conditionals: a>b, b>c, ... and a; so the last letter.
    std::vector<std::string> textos;
    for (char v = 'a'; v < 'a' + 20; ++v)
        textos.push_back(std::string(1, v) + ">" + std::string(1, static_cast<char>(v + 1)));
    textos.push_back("a");
    std::vector<const char*> premisas;
    for (const std::string& t : textos)
        premisas.push_back(t.c_str());
    w.escribir(premisas, "u");
    ASSERT_EQ(w->num_premisas(), 21u);
    EXPECT_EQ(w->fila(20).etiqueta->GetLabel(), "Premisa 21:");
    w.hacer();
    esperar_a([w] { return !w->calculando(); });
    ASSERT_TRUE(w->resultado().has_value());
    EXPECT_EQ(w.lineas_del_resultado().front(), texto_valido);
    // Past 16 variables there is no table: the short table decided.
    EXPECT_EQ(w->vista->filas(), 0);
    EXPECT_TRUE(w->area_resultado->GetValue().Contains(texto_por_tabla_abreviada));

    // Removing the second row renumbers the ones after it.
    pulsar(w->fila(1).quitar);
    ASSERT_EQ(w->num_premisas(), 20u);
    EXPECT_EQ(w->fila(1).campo->GetValue(), "c>d");
    EXPECT_EQ(w->fila(1).etiqueta->GetLabel(), "Premisa 2:");
    EXPECT_EQ(w->fila(19).etiqueta->GetLabel(), "Premisa 20:");
    EXPECT_EQ(w->argumento().premisas[1], "c>d");
    // The last row cannot go.
    while (w->num_premisas() > 1)
        pulsar(w->fila(w->num_premisas() - 1).quitar);
    EXPECT_FALSE(w->fila(0).quitar->IsEnabled());
    // "Borrar" leaves two empty rows and no conclusion.
    pulsar(w->boton_borrar);
    EXPECT_EQ(w->num_premisas(), 2u);
    EXPECT_EQ(w->campo_conclusion->GetValue(), "");
    EXPECT_EQ(w->area_resultado->GetValue(), "");
}

TEST_F(razonamientos, filtro_y_siguiente_contraejemplo) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    // Denying the antecedent over three variables: p false, q true, any r.
    w.escribir({"p>q", "-p", "r|-r"}, "-q");
    w.hacer();
    EXPECT_EQ(w.filas_marcadas(), (std::vector<int>{5, 6}));
    EXPECT_EQ(w->vista->filas_mostradas(), 8);
    EXPECT_EQ(w->vista->marcas(), tipo_marca::contraejemplo);
    pulsar(w->boton_siguiente);
    EXPECT_EQ(w->vista->cursor().fila, 5);
    pulsar(w->boton_siguiente);
    EXPECT_EQ(w->vista->cursor().fila, 6);
    pulsar(w->boton_siguiente);
    EXPECT_EQ(w->vista->cursor().fila, 5) << "round to the first";

    marcar(w->casilla_solo_que_deciden, true);
    EXPECT_EQ(w->vista->filas_mostradas(), 2);
    // The filter stays for the next argument.
    w.escribir({"p>q"}, "p");
    w.hacer();
    EXPECT_EQ(w->vista->filas_mostradas(), 2);
    EXPECT_EQ(w.filas_marcadas(), (std::vector<int>{3, 4}));
    // A copy of the filtered view holds the rows shown, with their marks in words.
    w->vista->seleccionar_todo();
    w->vista->copiar();
    EXPECT_EQ(texto_del_portapapeles(), "contraejemplo\tp\tq\tPremisa 1: p>q\tConclusion: p\n"
                                        "si\tF\tV\tV\tF\n"
                                        "si\tF\tF\tV\tF\n");
}

TEST_F(razonamientos, subexpresiones_a_peticion) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"-p>q"}, "q");
    w.hacer();
    const int sin = w->vista->columnas();
    marcar(w->casilla_subexpresiones, true);
    EXPECT_EQ(w->vista->columnas(), sin + 1);
    EXPECT_EQ(w->vista->texto(0, 2), "-p");
}

TEST_F(razonamientos, tabla_abreviada_paso_a_paso) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"p>q", "p"}, "q");
    w.hacer();
    wxString texto = w->texto_abreviada->GetValue();
    EXPECT_TRUE(texto.Contains("q es F: se supone falsa la conclusion")) << texto;
    EXPECT_TRUE(texto.Contains("Contradiccion")) << texto;
    EXPECT_TRUE(texto.Contains("cerrada")) << texto;
    EXPECT_TRUE(texto.Contains(wxString("Decidio: ") + texto_por_tabla)) << texto;

    w.escribir({"p>q", "q"}, "p");
    w.hacer();
    texto = w->texto_abreviada->GetValue();
    EXPECT_TRUE(texto.Contains("abierta, contraejemplo p=F, q=V")) << texto;
    EXPECT_FALSE(texto.Contains("Contradiccion")) << texto;
}

TEST_F(razonamientos, guardar_y_abrir_un_vrz) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"p>q", "q>r", "p"}, "r");
    const wxString ruta = carpeta.archivo("silogismo");
    wxTEST_DIALOG(elegir_menu(w, w->item_guardar), esperar_archivo(ruta));
    EXPECT_EQ(leer_archivo(ruta + ".vrz"), "VeritabulA razonamiento 2\n"
                                           "Simbolos: [.] [#] [|] [?] [@] [>] [%] [-]\n"
                                           "Premisa: p>q\n"
                                           "Premisa: q>r\n"
                                           "Premisa: p\n"
                                           "Conclusion: r\n"
                                           "Fin\n");
    pulsar(w->boton_borrar);
    w->campo_conclusion->SetValue("s");
    wxTEST_DIALOG(elegir_menu(w, w->item_abrir), esperar_archivo(ruta + ".vrz"),
                  esperar_mensaje(nullptr, wxID_NO));
    ASSERT_EQ(w->num_premisas(), 3u);
    EXPECT_EQ(w->fila(1).campo->GetValue(), "q>r");
    EXPECT_EQ(w->campo_conclusion->GetValue(), "r");
    EXPECT_FALSE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca)) << "as the file holds it";
    // What the file replaced is not lost: Ctrl+Z brings it back.
    elegir_menu(w, w->item_deshacer);
    EXPECT_EQ(w->campo_conclusion->GetValue(), "s");
    EXPECT_TRUE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca));
    elegir_menu(w, w->item_rehacer);
    w.hacer();
    EXPECT_EQ(w.lineas_del_resultado().front(), texto_valido);

    // A sentence longer than a field holds comes in cut, and the student is told.
    std::string larga = "p";
    for (int k = 0; k < 40000; ++k)
        larga += "|p";
    const wxString ruta_larga = carpeta.archivo("larga.vrz");
    {
        std::ofstream(ruta_larga.utf8_string())
            << "VeritabulA razonamiento 1\nPremisa: " << larga << "\nConclusion: p\n";
    }
    wxTEST_DIALOG(elegir_menu(w, w->item_abrir), esperar_archivo(ruta_larga));
    const wxString puesta = w->fila(0).campo->GetValue();
    EXPECT_GT(puesta.length(), 60000u);
    EXPECT_LE(puesta.length(), static_cast<std::size_t>(max_caracteres_sentencia));
    EXPECT_TRUE(wxString(larga).StartsWith(puesta));
    EXPECT_EQ(w->campo_conclusion->GetValue(), "p");
    EXPECT_EQ(w->GetStatusBar()->GetStatusText(), ventana_razonamientos::aviso_cortadas);
}

TEST_F(razonamientos, un_archivo_malo_no_cambia_nada) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"p"}, "p");
    const wxString ruta = carpeta.archivo("malo.vrz");
    { std::ofstream(ruta.utf8_string()) << "VeritabulA razonamiento 1\nHola: p\n"; }
    const std::string esperado = leer_archivo_razonamiento(ruta.utf8_string()).mensaje;
    ASSERT_FALSE(esperado.empty());
    mensaje_visto visto;
    wxTEST_DIALOG(elegir_menu(w, w->item_abrir), esperar_archivo(ruta), esperar_mensaje(&visto));
    EXPECT_EQ(visto.mensaje, desde_texto_motor(esperado));
    EXPECT_EQ(visto.titulo, "Razonamiento no abierto");
    EXPECT_TRUE(visto.estilo & wxICON_ERROR);
    EXPECT_EQ(w->fila(0).campo->GetValue(), "p");
    EXPECT_EQ(w->campo_conclusion->GetValue(), "p");
}

TEST_F(razonamientos, premisas_de_un_vpl_y_exportaciones) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"", ""}, "q");
    const wxString vpl = carpeta.archivo("frases.vpl");
    { std::ofstream(vpl.utf8_string()) << "{p>q}{p}"; }
    wxTEST_DIALOG(elegir_menu(w, w->item_premisas_vpl), esperar_archivo(vpl));
    ASSERT_EQ(w->num_premisas(), 2u);
    EXPECT_EQ(w->fila(0).campo->GetValue(), "p>q");
    EXPECT_EQ(w->fila(1).campo->GetValue(), "p");
    EXPECT_EQ(w->campo_conclusion->GetValue(), "q") << "the conclusion is kept";

    w.escribir({"p>q", "q"}, "p");
    w.hacer();
    const wxString csv = carpeta.archivo("tabla.csv");
    wxTEST_DIALOG(elegir_menu(w, w->item_exportar_csv), esperar_archivo(csv));
    const std::string texto = leer_archivo(csv);
    EXPECT_NE(texto.find("Contraejemplo"), std::string::npos) << texto;
    EXPECT_NE(texto.find("3,F,V,V,V,F,si"), std::string::npos) << texto;
    const wxString html = carpeta.archivo("tabla.html");
    wxTEST_DIALOG(elegir_menu(w, w->item_exportar_html), esperar_archivo(html));
    EXPECT_NE(leer_archivo(html).find(texto_no_valido), std::string::npos);
}

// A name typed without an extension gets its type's: the HTML table and the CSV table exported
// under one name are two files. The selector never saw the name with its extension, so the
// window asks before it replaces that file.
TEST_F(razonamientos, una_tabla_exportada_sin_extension_lleva_la_de_su_tipo) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"p>q", "q"}, "p");
    w.hacer();
    const wxString tabla = carpeta.archivo("tabla");
    wxTEST_DIALOG(elegir_menu(w, w->item_exportar_html), esperar_archivo(tabla));
    EXPECT_NE(leer_archivo(tabla + ".html").find(texto_no_valido), std::string::npos);
    EXPECT_EQ(w->GetStatusBar()->GetStatusText(), "Tabla exportada: " + tabla + ".html");
    // No other dialog comes: the guard of the test run would fail on one.
    wxTEST_DIALOG(elegir_menu(w, w->item_exportar_csv), esperar_archivo(tabla));
    EXPECT_NE(leer_archivo(tabla + ".csv").find("3,F,V,V,V,F,si"), std::string::npos);
    EXPECT_FALSE(wxFileExists(tabla));

    { std::ofstream((tabla + ".csv").utf8_string()) << "mio"; }
    for (int respuesta : {wxID_NO, wxID_YES}) {
        mensaje_visto visto;
        wxTEST_DIALOG(elegir_menu(w, w->item_exportar_csv), esperar_archivo(tabla),
                      esperar_mensaje(&visto, respuesta));
        EXPECT_EQ(visto.mensaje, "El archivo \"" + tabla + ".csv\" ya existe. Reemplazarlo?");
        EXPECT_EQ(visto.titulo, "Confirmar accion");
        EXPECT_EQ(leer_archivo(tabla + ".csv") == "mio", respuesta == wxID_NO);
    }
    // A name with its extension is the selector's to ask about, and is written as typed.
    wxTEST_DIALOG(elegir_menu(w, w->item_exportar_html), esperar_archivo(tabla + ".HTML"));
    EXPECT_NE(leer_archivo(tabla + ".HTML").find(texto_no_valido), std::string::npos);
    EXPECT_FALSE(wxFileExists(tabla + ".HTML.html"));
}

TEST_F(razonamientos, muchas_variables_en_otro_hilo) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    // Fourteen variables: the table (16,384 rows) is built off the GUI thread.
    w.escribir({"a.b.c.d.e.f.g>h", "h|i|j|k|l|m|n"}, "a>n");
    w.hacer();
    EXPECT_TRUE(w->calculando());
    EXPECT_TRUE(w->boton_cancelar->IsEnabled());
    esperar_a([w] { return !w->calculando(); });
    EXPECT_FALSE(w->boton_cancelar->IsEnabled());
    EXPECT_EQ(w->vista->filas(), 16384);
    EXPECT_EQ(w.lineas_del_resultado().front(), texto_no_valido);
    // "Cancelar" raises the engine's flag: the window ends up idle, with a verdict or without.
    w.hacer();
    ASSERT_TRUE(w->calculando());
    pulsar(w->boton_cancelar);
    EXPECT_FALSE(w->boton_cancelar->IsEnabled());
    esperar_a([w] { return !w->calculando(); });
    ASSERT_TRUE(w->resultado().has_value());
    EXPECT_FALSE(w->area_resultado->GetValue().empty());
    // Closing the window while it works stops the worker.
    w.hacer();
    w->Destroy();
    dejar_correr_eventos();
}

TEST_F(razonamientos, analizar_una_sentencia_en_la_ventana_principal) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"p > q", "q"}, "r | - r");
    // With no field visited yet, the first premise.
    pulsar(w->boton_analizar);
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "p>q");
    EXPECT_EQ(w->GetStatusBar()->GetStatusText(), "Premisa 1 analizada en la ventana principal");
    // The field the keyboard was in last.
    wxFocusEvent foco(wxEVT_SET_FOCUS, w->campo_conclusion->GetId());
    foco.SetEventObject(w->campo_conclusion);
    w->campo_conclusion->ProcessWindowEvent(foco);
    pulsar(w->boton_analizar);
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "r|-r");
    // A blank one is not sent.
    w->fila(1).campo->SetValue("  ");
    wxFocusEvent otro(wxEVT_SET_FOCUS, w->fila(1).campo->GetId());
    otro.SetEventObject(w->fila(1).campo);
    w->fila(1).campo->ProcessWindowEvent(otro);
    pulsar(w->boton_analizar);
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "r|-r");
    EXPECT_EQ(w->GetStatusBar()->GetStatusText(), "Escriba una sentencia en Premisa 2");
}

// Escape never closes the window, which holds the student's argument, nor the tree and the proof
// it opened; other keys go on to the field.
TEST_F(razonamientos, escape_no_cierra_la_ventana_ni_las_que_abrio) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"p>q", "q"}, "p");
    wxWeakRef<ventana_arbol> arbol = w.abrir_arbol();
    wxWeakRef<ventana_deduccion> prueba = w.abrir_demostracion();
    ASSERT_TRUE(arbol && prueba);
    marcar(arbol->casilla_alumno, true);
    wxWeakRef<ventana_razonamientos> razonamientos = w.ventana;
    // The key as GTK delivers it: to the focused control, before the control sees it.
    pulsar_tecla_en_la_ventana(w->campo_conclusion, 'A');
    for (wxWindow* foco :
         {static_cast<wxWindow*>(w->fila(1).campo), static_cast<wxWindow*>(w->campo_conclusion),
          static_cast<wxWindow*>(arbol->lienzo), static_cast<wxWindow*>(arbol->campo_izquierda),
          static_cast<wxWindow*>(prueba->fila(prueba->prueba().lineas.size() - 1)->sentencia)})
        pulsar_tecla_en_la_ventana(foco, WXK_ESCAPE);
    dejar_correr_eventos();
    ASSERT_TRUE(razonamientos && arbol && prueba);
    EXPECT_TRUE(razonamientos->IsShown() && arbol->IsShown() && prueba->IsShown());
    EXPECT_EQ(w->fila(1).campo->GetValue(), "q");
    EXPECT_NE(arbol->alumno(), nullptr);
}

// Every change to the fields can be undone and redone, by the keys in any field or by the
// "Editar" menu: "Borrar" above all, whose fields come back as they were, with their rows.
TEST_F(razonamientos, borrar_y_los_demas_cambios_se_deshacen) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"p>q", "q>r", "p"}, "r");
    w.hacer();
    const razonamiento escrito = w->argumento();
    pulsar(w->boton_borrar);
    ASSERT_EQ(w->num_premisas(), 2u);
    pulsar_tecla_en_la_ventana(w->fila(0).campo, 'Z', wxMOD_CONTROL);
    ASSERT_EQ(w->num_premisas(), 3u);
    EXPECT_EQ(w->argumento().premisas, escrito.premisas);
    EXPECT_EQ(w->campo_conclusion->GetValue(), "r");
    EXPECT_FALSE(w->resultado().has_value()) << "no verdict of other sentences stays on";
    pulsar_tecla_en_la_ventana(w->campo_conclusion, 'Y', wxMOD_CONTROL);
    EXPECT_EQ(w->argumento().conclusion, "");
    elegir_menu(w, w->item_deshacer);
    EXPECT_EQ(w->argumento().conclusion, "r");

    // A row removed comes back; typing on in one field is one step.
    pulsar(w->fila(1).quitar);
    ASSERT_EQ(w->num_premisas(), 2u);
    w->campo_conclusion->SetValue("r|");
    w->campo_conclusion->SetValue("r|s");
    elegir_menu(w, w->item_deshacer);
    EXPECT_EQ(w->campo_conclusion->GetValue(), "r");
    EXPECT_EQ(w->num_premisas(), 2u);
    elegir_menu(w, w->item_deshacer);
    EXPECT_EQ(w->argumento().premisas, escrito.premisas);
    elegir_menu(w, w->item_rehacer);
    EXPECT_EQ(w->num_premisas(), 2u);
    // Undone to the start, and past it.
    for (int k = 0; k < 20; ++k)
        elegir_menu(w, w->item_deshacer);
    EXPECT_EQ(w->argumento().premisas, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(estado_de(w), "No hay nada que deshacer");
    EXPECT_FALSE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca))
        << "back to the window as it opened";
}

// Tab goes through each part in reading order: the premise rows, the rest of the left column
// and then the table's page on the right.
TEST_F(razonamientos, tab_recorre_la_ventana_en_orden_de_lectura) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    pulsar(w->boton_anadir);
    esperar_a_la_vista(w);
    std::vector<wxWindow*> orden;
    // Each premise's row holds its own label, field and button; the list goes from row to row.
    wxWindow* const partes[] = {w->panel_premisas->GetParent(), w->fila(0).campo->GetParent(),
                                w->fila(1).campo->GetParent(), w->fila(2).campo->GetParent(),
                                w->vista->GetParent()};
    for (wxWindow* parte : partes) {
        SCOPED_TRACE(parte->GetName().utf8_string());
        comprobar_orden_de_tabulacion(parte);
        const std::vector<wxWindow*> suyo = orden_de_tabulacion(parte);
        orden.insert(orden.end(), suyo.begin(), suyo.end());
    }
    for (wxWindow* c : std::vector<wxWindow*>{w->fila(0).campo, w->fila(2).quitar, w->boton_anadir,
                                              w->campo_conclusion, w->boton_hacer, w->libro,
                                              w->casilla_solo_que_deciden, w->vista})
        EXPECT_NE(std::find(orden.begin(), orden.end(), c), orden.end())
            << c->GetLabel().utf8_string();
}
