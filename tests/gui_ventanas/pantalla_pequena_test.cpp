// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on a small screen (a netbook's 1024x600, an old projector's 800x600): no window
// larger than the screen's free area, and every control a student needs in sight, or, where the
// content is longer than the window, within reach by scrolling. The program runs on an Xvfb
// screen of that size (VERITABULA_PANTALLA says which, and the first test checks that the screen
// is it), bare and under openbox; then in a dark and a high-contrast theme, and with large
// text (GDK_SCALE=2 and a large font, VERITABULA_LETRA points), which the first test checks too.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/weakref.h>

#include "tests/support/mando_arboles.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/mando_formas.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"
#include "ui/ayuda/ventana_guia.h"
#include "ui/comun/tamano.h"
#include "ui/principal/confirmar_bin.h"
#include "ui/sudoku/eventos_sudoku.h"

namespace {

const char* const simbologia_corta = "&\n#\n|\n?\n@\n->\n%\n~\n0\n";

// A symbol file, and a sentence that analyses with it.
struct simbologia {
    const char* archivo;
    const char* sentencia;
};
const simbologia corta = {simbologia_corta, "(a&b)->~c"};
// Long symbols make every operator button wider: more rows of them.
const simbologia larga = {"&&&&&&\n######\n||||||\n??????\n@@@@@@\n>>>>>>\n%%%%%%\n~\n0\n",
                          "(a&&&&&&b)>>>>>>~c"};

std::string nombre_de(wxWindow* w) {
    return wxString(w->GetClassInfo()->GetClassName()).utf8_string() + " \"" +
           w->GetLabel().utf8_string() + "\"";
}

// The rectangle a GTK window takes on the screen, with the frame the window manager drew.
wxRect marco_en_pantalla(GtkWidget* ventana) {
    GdkRectangle r{};
    gdk_window_get_frame_extents(gtk_widget_get_window(ventana), &r);
    return {r.x, r.y, r.width, r.height};
}

// The window, its frame included, lies within the screen's free area.
void comprobar_en_la_pantalla(wxTopLevelWindow* ventana) {
    SCOPED_TRACE(ventana->GetTitle().utf8_string());
    const wxRect area = area_de_pantalla(ventana);
    const wxRect marco = marco_en_pantalla(GTK_WIDGET(ventana->GetHandle()));
    EXPECT_TRUE(area.Contains(marco))
        << "window " << marco.x << "," << marco.y << " " << marco.width << "x" << marco.height
        << ", screen " << area.width << "x" << area.height;
    EXPECT_LE(ventana->GetSize().x, area.width);
    EXPECT_LE(ventana->GetSize().y, area.height);
}

// The control is on screen whole: inside the visible part of every window around it (a
// scrolled page shows only part of its content) and inside the screen.
void comprobar_a_la_vista(wxWindow* control) {
    SCOPED_TRACE(nombre_de(control));
    EXPECT_TRUE(control->IsShownOnScreen());
    const wxRect r = control->GetScreenRect();
    EXPECT_GT(r.height, 5);
    for (wxWindow* p = control->GetParent(); p; p = p->GetParent()) {
        const wxRect visible(p->ClientToScreen(wxPoint(0, 0)), p->GetClientSize());
        EXPECT_TRUE(visible.Contains(r)) << "cut off by " << nombre_de(p);
        if (p->IsTopLevel())
            break;
    }
    EXPECT_TRUE(area_de_pantalla(control).Contains(r)) << "off the screen";
}

// A label that wraps shows its whole text: no words lost, and room for all its lines.
void comprobar_entera(etiqueta_ajustable* e) {
    SCOPED_TRACE(e->texto().utf8_string());
    wxString visto = e->GetLabelText();
    visto.Replace("\n", " ");
    EXPECT_EQ(visto, e->texto());
    EXPECT_GE(e->GetSize().y, e->GetBestSize().y) << "a line cut off at the bottom";
    EXPECT_LE(e->GetBestSize().x, e->GetSize().x) << "a line cut off at the right";
}

// Scrolls `pagina` until the top of the highest of `controles` is at the top of the view, as the
// student would with the scroll bar.
void desplazar_hasta(wxScrolledWindow* pagina, std::initializer_list<wxWindow*> controles) {
    int por_unidad = 1;
    pagina->GetScrollPixelsPerUnit(nullptr, &por_unidad);
    int arriba = pagina->GetVirtualSize().y;
    for (wxWindow* c : controles)
        arriba = std::min(arriba, pagina->CalcUnscrolledPosition(c->GetPosition()).y);
    pagina->Scroll(0, arriba / std::max(1, por_unidad));
    dejar_correr(50);
}

} // namespace

class pantalla_pequena : public arranque_en_vivo {
protected:
    // The start-up selector on this "simbologia" fits the screen too.
    void arrancar(const char* simbologia) {
        std::ofstream("simbologia") << simbologia;
        arrancar_con([](eventos_selector* d) {
            esperar_a_la_vista(d);
            comprobar_en_la_pantalla(d);
            pulsar(d->boton_listo);
        });
    }
};

// The screen is the one the test is meant for (a test on a large screen would prove nothing).
TEST_F(pantalla_pequena, la_pantalla_es_la_pedida) {
    const char* pedida = std::getenv("VERITABULA_PANTALLA");
    if (!pedida)
        return; // run by hand: any screen, the other tests still hold
    int ancho = 0, alto = 0;
    ASSERT_EQ(std::sscanf(pedida, "%dx%d", &ancho, &alto), 2) << pedida;
    EXPECT_EQ(wxDisplay(0u).GetGeometry().GetSize(), wxSize(ancho, alto));
    // And the look asked for is the one the windows get: a dark theme, everything drawn twice
    // as large, a large font.
    const std::string tema = std::getenv("GTK_THEME") ? std::getenv("GTK_THEME") : "";
    if (tema.size() > 5 && tema.substr(tema.size() - 5) == ":dark") {
        const wxColour fondo = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        EXPECT_LT(fondo.Red() + fondo.Green() + fondo.Blue(), 3 * 128) << "not a dark theme";
    }
    if (const char* escala = std::getenv("GDK_SCALE")) {
        wxFrame marco(nullptr, wxID_ANY, "escala");
        marco.Show();
        dejar_correr_eventos();
        EXPECT_EQ(marco.GetContentScaleFactor(), std::atof(escala));
    }
    if (const char* letra = std::getenv("VERITABULA_LETRA")) {
        EXPECT_EQ(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize(),
                  std::atoi(letra));
    }
}

// The main window fits, its operator buttons wrapping onto more rows in their order, with every
// control in sight; so does the analysis that replaces the start page; and made as small as it
// goes, it still shows them all.
TEST_F(pantalla_pequena, la_ventana_principal_muestra_todos_sus_controles) {
    for (const simbologia& s : {corta, larga}) {
        SCOPED_TRACE(s.sentencia);
        arrancar(s.archivo);
        const std::vector<wxWindow*> operadores = {ventana->boton_abre,
                                                   ventana->boton_cierra,
                                                   ventana->boton_negacion,
                                                   ventana->boton_conjuncion,
                                                   ventana->boton_conjuncion_negativa,
                                                   ventana->boton_disjuncion,
                                                   ventana->boton_disjuncion_negativa,
                                                   ventana->boton_disjuncion_exclusiva,
                                                   ventana->boton_implicacion,
                                                   ventana->boton_bicondicional,
                                                   ventana->selector_letras,
                                                   ventana->boton_letra};
        std::vector<wxWindow*> todos = operadores;
        for (wxWindow* w : {static_cast<wxWindow*>(ventana->campo_sentencia),
                            static_cast<wxWindow*>(ventana->boton_hacer),
                            static_cast<wxWindow*>(ventana->boton_borrar)})
            todos.push_back(w);

        auto comprobar = [&](wxWindow* vista) {
            comprobar_en_la_pantalla(ventana);
            for (wxWindow* w : todos)
                comprobar_a_la_vista(w);
            comprobar_a_la_vista(vista);
            EXPECT_GE(vista->GetSize().y, 100) << "room for the report";
            // Reading order, row by row, is the order of the buttons in one row.
            for (std::size_t k = 1; k < operadores.size(); ++k) {
                const wxRect a = operadores[k - 1]->GetScreenRect();
                const wxRect b = operadores[k]->GetScreenRect();
                EXPECT_TRUE(b.y >= a.GetBottom() || (b.x > a.x && b.y < a.GetBottom()))
                    << nombre_de(operadores[k]) << " before " << nombre_de(operadores[k - 1]);
            }
        };
        comprobar(ventana->vista_html);

        ventana->campo_sentencia->SetValue(s.sentencia);
        pulsar(ventana->boton_hacer);
        ASSERT_TRUE(ventana->vista_analisis->IsShown());
        esperar_a_la_vista(ventana);
        comprobar(ventana->vista_analisis);

        // Asked for less than its controls need, it stops where they fit.
        ventana->SetSize(300, 200);
        esperar_a_la_vista(ventana);
        comprobar(ventana->vista_analisis);

        ventana->Destroy();
        ventana = nullptr;
        dejar_correr_eventos();
    }
}

// The normal forms window fits the screen with "Cerrar" in sight; its four forms, each with its
// heading, buttons and check, are all reached by scrolling the page, their headings whole; the
// Karnaugh maps of six variables are reached by scrolling the map.
TEST_F(pantalla_pequena, la_ventana_de_formas_normales) {
    arrancar(simbologia_corta);
    struct caso {
        const char* sentencia;
        int mapas;
    };
    for (const caso& c : {caso{"(a->b)&(b->c)|~a&d", 1}, caso{"a&b|c&d|e&~f", 4}}) {
        SCOPED_TRACE(c.sentencia);
        const mando_formas formas = mando_formas::abrir(ventana, c.sentencia);
        wxWeakRef<ventana_formas> f = formas.ventana;
        ASSERT_TRUE(f);
        formas.esperar();
        esperar_a_la_vista(f.get());
        dejar_correr(100);

        comprobar_en_la_pantalla(f.get());
        comprobar_a_la_vista(f->boton_cerrar);
        comprobar_a_la_vista(f->boton_cancelar);
        comprobar_a_la_vista(f->etiqueta_sentencia);

        for (const ventana_formas::bloque_forma& b : f->bloques) {
            desplazar_hasta(f->pagina_formas, {b.titulo, b.boton_copiar, b.boton_usar});
            for (wxWindow* w :
                 {static_cast<wxWindow*>(b.titulo), static_cast<wxWindow*>(b.texto),
                  static_cast<wxWindow*>(b.boton_copiar), static_cast<wxWindow*>(b.boton_usar)})
                comprobar_a_la_vista(w);
            EXPECT_GE(b.texto->GetSize().y, 2 * b.texto->GetCharHeight()) << "room for a form";
            comprobar_entera(b.titulo);
            desplazar_hasta(f->pagina_formas, {b.comprobacion});
            comprobar_a_la_vista(b.comprobacion);
            comprobar_entera(b.comprobacion);
        }

        f->libro->SetSelection(1);
        dejar_correr(100);
        comprobar_a_la_vista(f->etiqueta_mapa);
        comprobar_entera(f->etiqueta_mapa);
        comprobar_a_la_vista(f->mapa);
        comprobar_a_la_vista(f->boton_cerrar);
        ASSERT_EQ(f->mapa->dibujo().rejillas.size(), static_cast<std::size_t>(c.mapas));
        // Scrolled to its far corner, the map shows its last cells and the end of its legend.
        f->mapa->Scroll(f->mapa->GetVirtualSize().x, f->mapa->GetVirtualSize().y);
        dejar_correr(50);
        int x = 0, y = 0, por_x = 1, por_y = 1;
        f->mapa->GetViewStart(&x, &y);
        f->mapa->GetScrollPixelsPerUnit(&por_x, &por_y);
        const wxSize cliente = f->mapa->GetClientSize();
        EXPECT_GE(x * por_x + cliente.x, f->mapa->dibujo().ancho);
        EXPECT_GE(y * por_y + cliente.y, f->mapa->dibujo().alto);

        f->Destroy();
        dejar_correr_eventos();
    }
}

// The arguments window with a verdict and its table: every control within reach, on both pages.
TEST_F(pantalla_pequena, la_ventana_de_razonamientos) {
    arrancar(simbologia_corta);
    const mando_razonamientos razonamientos = mando_razonamientos::abrir(ventana);
    wxWeakRef<ventana_razonamientos> r = razonamientos.ventana;
    ASSERT_TRUE(r);
    razonamientos.escribir({"p->q", "q", "r|~r"}, "p");
    razonamientos.hacer();
    esperar_a_la_vista(r.get());
    dejar_correr(100);

    comprobar_en_la_pantalla(r.get());
    for (wxWindow* w : std::initializer_list<wxWindow*>{
             r->boton_anadir, r->campo_conclusion, r->boton_hacer, r->boton_borrar,
             r->boton_cancelar, r->boton_analizar, r->area_resultado, r->casilla_solo_que_deciden,
             r->casilla_subexpresiones, r->boton_siguiente})
        comprobar_a_la_vista(w);
    EXPECT_GE(r->vista->GetClientSize().y, 4 * r->vista->GetCharHeight()) << "rows of the table";
    EXPECT_GE(r->area_resultado->GetSize().y, 2 * r->area_resultado->GetCharHeight());
    for (std::size_t k = 0; k < r->num_premisas(); ++k) {
        const ventana_razonamientos::fila_premisa f = r->fila(k); // the list scrolls to it
        dejar_correr(50);
        comprobar_a_la_vista(f.campo);
        comprobar_a_la_vista(f.quitar);
    }
    r->libro->SetSelection(1);
    dejar_correr(100);
    comprobar_a_la_vista(r->texto_abreviada);
    r->Destroy();
    dejar_correr_eventos();
}

// The truth tree window, with the program's tree and with the student's: every control in sight
// and room for the tree.
TEST_F(pantalla_pequena, la_ventana_del_arbol_semantico) {
    arrancar(simbologia_corta);
    wxWeakRef<ventana_arbol> a = mando_arboles::abrir(ventana, "(a->b)&(b->c)->(a->c)").ventana;
    ASSERT_TRUE(a);
    for (bool alumno : {false, true}) {
        SCOPED_TRACE(alumno ? "student" : "program");
        a->hacer_yo_el_arbol(alumno);
        esperar_a_la_vista(a.get());
        dejar_correr(100);
        comprobar_en_la_pantalla(a.get());
        std::vector<wxWindow*> controles = {
            a->eleccion_pregunta, a->boton_alejar,   a->boton_acercar,
            a->boton_ajustar,     a->boton_exportar, a->boton_copiar,
            a->boton_cancelar,    a->casilla_alumno, a->texto_linea};
        if (alumno)
            for (wxWindow* w : std::initializer_list<wxWindow*>{
                     a->campo_izquierda, a->campo_derecha, a->boton_desarrollar, a->linea_a,
                     a->linea_b, a->boton_cerrar_rama, a->boton_rama_abierta, a->boton_terminar,
                     a->boton_siguiente_paso, a->area_mensajes})
                controles.push_back(w);
        else
            for (wxWindow* w : std::initializer_list<wxWindow*>{
                     a->boton_paso_a_paso, a->boton_anterior, a->boton_siguiente, a->boton_completo,
                     a->texto_conclusion})
                controles.push_back(w);
        for (wxWindow* w : controles)
            comprobar_a_la_vista(w);
        EXPECT_GE(a->lienzo->GetClientSize().y, 5 * a->lienzo->GetCharHeight()) << "the tree";
    }
    a->Destroy();
    dejar_correr_eventos();
}

// The other windows: the syntax guide, the sudoku, the file confirmation and the about box.
// The natural deduction window with a proof longer than it shows and a wrong line: its fields,
// the verdict and the state in sight, and every row within reach by scrolling.
TEST_F(pantalla_pequena, la_ventana_de_deduccion_natural) {
    arrancar(simbologia_corta);
    wxWeakRef<ventana_deduccion> d = mando_deduccion::abrir(ventana).ventana;
    ASSERT_TRUE(d);
    demostracion prueba;
    prueba.conclusion = "q";
    for (int k = 0; k < 14; ++k)
        prueba.lineas.push_back({0, "p->q", "Pr", ""});
    prueba.lineas.push_back({0, "q", "MP", "1, 1"});
    d->poner_demostracion(prueba);
    esperar_a_la_vista(d.get());
    dejar_correr(100);

    comprobar_en_la_pantalla(d.get());
    for (wxWindow* w : std::initializer_list<wxWindow*>{d->campo_conclusion, d->area_validez,
                                                        d->panel_lineas, d->texto_estado})
        comprobar_a_la_vista(w);
    EXPECT_GE(d->panel_lineas->GetClientSize().y, 4 * d->panel_lineas->GetCharHeight());
    // The rows scrolled to one by one, as the student would with the scroll bar.
    const std::size_t n = prueba.lineas.size();
    for (std::size_t k = 0; k < n; ++k) {
        d->panel_lineas->mostrar(k);
        dejar_correr(50);
        const ventana_deduccion::fila_linea* f = d->fila(k);
        ASSERT_NE(f, nullptr);
        for (wxWindow* w :
             std::initializer_list<wxWindow*>{f->sentencia, f->regla, f->citas, f->marca})
            comprobar_a_la_vista(w);
    }
    ASSERT_NE(d->fila(n - 1)->mensaje, nullptr);
    comprobar_a_la_vista(d->fila(n - 1)->mensaje);
    d->Destroy();
    dejar_correr_eventos();
}

TEST_F(pantalla_pequena, las_demas_ventanas) {
    arrancar(simbologia_corta);

    ventana->abrir_guia();
    auto* sudoku = new eventos_sudoku(ventana);
    sudoku->Show(true);
    struct caso {
        wxTopLevelWindow* ventana;
        std::vector<wxWindow*> controles;
    };
    const caso casos[] = {
        {ventana->guia.get(), {ventana->guia->vista_guia, ventana->guia->boton_cerrar}},
        {sudoku,
         {sudoku->rejilla_sudoku, sudoku->boton_limpiar, sudoku->boton_comprobar,
          sudoku->boton_nuevo, sudoku->boton_salir, sudoku->boton_felicitacion}},
    };
    for (const caso& c : casos) {
        esperar_a_la_vista(c.ventana);
        comprobar_en_la_pantalla(c.ventana);
        for (wxWindow* w : c.controles)
            comprobar_a_la_vista(w);
    }

    dialogo_en_vivo<eventos_confirmar_bin> confirmar_en_vivo([](eventos_confirmar_bin* d) {
        esperar_a_la_vista(d);
        comprobar_en_la_pantalla(d);
        for (wxWindow* w : {d->boton_sobreescribir, d->boton_anadir, d->boton_cancelar})
            comprobar_a_la_vista(w);
        pulsar(d->boton_cancelar);
    });
    eventos_confirmar_bin confirmar(ventana);
    confirmar.ShowModal();
    EXPECT_TRUE(confirmar_en_vivo.usado);

    // The about box is GTK's own dialog.
    elegir_menu(ventana, ventana->item_acerca_de);
    GtkWidget* acerca = esperar_acerca_de();
    ASSERT_NE(acerca, nullptr);
    dejar_correr(300);
    const wxRect area = area_de_pantalla(ventana);
    const wxRect marco = marco_en_pantalla(acerca);
    EXPECT_TRUE(area.Contains(marco))
        << "about box " << marco.x << "," << marco.y << " " << marco.width << "x" << marco.height;
    gtk_widget_destroy(acerca);
}
