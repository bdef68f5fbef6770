// SPDX-License-Identifier: GPL-3.0-or-later
// The normal forms window through the real main window: opened from "Herramientas", its forms
// and checks, the messages of a sentence that does not analyse, the Karnaugh map, the clipboard,
// "Usar en la ventana principal" followed by " Hacer ", and a long search cancelled or cut short
// by closing a window.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "engine/formas/funcion_booleana.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/simbolos_usuario.h"
#include "tests/support/mando_formas.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/ventanas.h"
#include "ui/comun/texto_gui.h"

namespace {

const simbolos_usuario& internos = simbolos_del_programa();
const simbolos_usuario flechas = {"/\\", "#", "\\/", "?", "@", "->", "=", "~"};

void escribir_simbologia(const simbolos_usuario& s, const char* opcion) {
    std::ofstream f("simbologia");
    for (const std::string& x : s)
        f << x << "\n";
    f << opcion << "\n";
}

funcion_booleana al_azar(int n, unsigned semilla) {
    std::vector<char> letras;
    for (int c = 0; c < n; ++c)
        letras.push_back(static_cast<char>('a' + c));
    std::mt19937 azar(semilla);
    return funcion_booleana::desde_minterminos(letras, [&](std::uint32_t) { return azar() & 1u; });
}

wxString n_variables(int n, const char* operador) {
    wxString s = "a";
    for (int i = 1; i < n; ++i)
        s += wxString(operador) + wxString(static_cast<char>('a' + i));
    return s;
}

} // namespace

class formas : public ventana_principal {
protected:
    // Opens the window from the menu on `sentencia` as typed in the main field.
    mando_formas abrir(const wxString& sentencia) {
        const mando_formas f = mando_formas::abrir(ventana, sentencia);
        EXPECT_NE(f.ventana, nullptr);
        return f;
    }
    mando_formas abrir_y_esperar(const wxString& sentencia) {
        const mando_formas f = abrir(sentencia);
        f.esperar();
        return f;
    }
    // A window on f, built the way the menu builds one, with a search that cannot end by
    // itself within the test.
    ventana_formas* abrir_busqueda_larga(const funcion_booleana& f) {
        auto* w = new ventana_formas(ventana);
        w->presupuesto = std::chrono::minutes(10);
        w->Show(true);
        w->mostrar_funcion(f, internos, "0");
        return w;
    }
};

TEST_F(formas, se_abre_desde_herramientas_con_la_sentencia_del_campo) {
    struct caso {
        const simbolos_usuario* simbolos;
        const char* opcion;
        const char* sentencia; // as typed, in the field
        const char* sin_blancos;
        std::array<const char*, num_formas> textos;
        std::array<const char*, num_formas> titulos;
    };
    const caso casos[] = {
        {&internos,
         "0",
         " a . b ",
         "a.b",
         {"a.b", "(-a|b).(a|-b).(a|b)", "a.b", "b.a"},
         {"Forma normal disyuntiva canonica: 1 termino",
          "Forma normal conjuntiva canonica: 3 clausulas",
          "Forma normal disyuntiva minima: 1 termino, 2 literales (minima)",
          "Forma normal conjuntiva minima: 2 clausulas, 2 literales (minima)"}},
        {&flechas,
         "1",
         "a /\\ b",
         "a/\\b",
         {"a/\\b", "(~a\\/b)/\\(a\\/~b)/\\(a\\/b)", "a/\\b", "b/\\a"},
         {"Forma normal disyuntiva canonica: 1 termino",
          "Forma normal conjuntiva canonica: 3 clausulas",
          "Forma normal disyuntiva minima: 1 termino, 2 literales (minima)",
          "Forma normal conjuntiva minima: 2 clausulas, 2 literales (minima)"}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.sentencia);
        escribir_simbologia(*c.simbolos, c.opcion);
        mando_formas f = abrir(c.sentencia);
        ASSERT_NE(f.ventana, nullptr);
        EXPECT_TRUE(f->IsShown());
        EXPECT_EQ(f->GetParent(), ventana);
        EXPECT_EQ(ventana->campo_sentencia->GetValue(), c.sentencia) << "the field is left alone";
        EXPECT_EQ(f->etiqueta_sentencia->GetLabelText(), wxString("Sentencia: ") + c.sin_blancos);
        f.esperar();
        EXPECT_FALSE(f->area_mensajes->IsShown());
        EXPECT_TRUE(f->libro->IsShown());
        for (int k = 0; k < num_formas; ++k) {
            SCOPED_TRACE(k);
            const ventana_formas::bloque_forma& b = f->bloques[static_cast<std::size_t>(k)];
            EXPECT_EQ(b.texto->GetValue(), c.textos[static_cast<std::size_t>(k)]);
            EXPECT_EQ(b.titulo->texto(), c.titulos[static_cast<std::size_t>(k)]);
            EXPECT_EQ(b.comprobacion->texto(),
                      "Comprobada con el analizador: su tabla de verdad es la de la sentencia.");
            EXPECT_TRUE(b.boton_copiar->IsEnabled());
            EXPECT_TRUE(b.boton_usar->IsEnabled());
            ASSERT_NE(f->forma(static_cast<cual_forma>(k)), nullptr);
            EXPECT_TRUE(f->forma(static_cast<cual_forma>(k))->comprobacion.equivalente);
        }
        EXPECT_FALSE(f->boton_cancelar->IsEnabled());
        EXPECT_EQ(f->barra_estado->GetStatusText(), "Formas normales calculadas");
        f->Destroy();
        dejar_correr_eventos();
    }
}

// Where a form would be the constant itself, the field says why, and there is nothing to copy.
TEST_F(formas, tautologia_y_contradiccion) {
    struct caso {
        const char* sentencia;
        const char* palabra;
        std::array<bool, num_formas> existe;
    };
    for (const caso& c : {caso{"(a>b)|a", "tautologia", {true, false, false, false}},
                          caso{"(a>b).a.-b", "contradiccion", {false, true, false, false}}}) {
        SCOPED_TRACE(c.sentencia);
        mando_formas f = abrir_y_esperar(c.sentencia);
        for (int k = 0; k < num_formas; ++k) {
            SCOPED_TRACE(k);
            const ventana_formas::bloque_forma& b = f->bloques[static_cast<std::size_t>(k)];
            const forma_calculada* calculada = f->forma(static_cast<cual_forma>(k));
            ASSERT_NE(calculada, nullptr);
            EXPECT_EQ(b.boton_copiar->IsEnabled(), c.existe[static_cast<std::size_t>(k)]);
            EXPECT_EQ(b.boton_usar->IsEnabled(), c.existe[static_cast<std::size_t>(k)]);
            if (c.existe[static_cast<std::size_t>(k)])
                continue;
            EXPECT_EQ(b.texto->GetValue(), explicacion_de_estado(calculada->forma));
            EXPECT_TRUE(b.texto->GetValue().Contains(c.palabra));
            EXPECT_TRUE(b.titulo->texto().EndsWith(": no existe"));
            EXPECT_EQ(b.comprobacion->texto(), "");
        }
        // The map shows the cells; there is no group to draw, and the sentence says why.
        EXPECT_TRUE(f->mapa->tiene_mapa());
        EXPECT_TRUE(f->mapa->dibujo().trazos.empty());
        EXPECT_EQ(f->etiqueta_mapa->texto(),
                  explicacion_de_estado(f->forma(cual_forma::minima_disyuntiva)->forma));
    }
}

// A sentence that does not analyse gets what " Hacer " gives it, and no forms.
TEST_F(formas, una_sentencia_que_no_se_analiza_recibe_los_mensajes_de_hacer) {
    struct caso {
        wxString sentencia;
        bool con_aviso; // " Hacer " shows a box with the text
    };
    // 27 conjunctions over one variable: more sub-expressions than letters.
    wxString veintisiete = "a";
    for (int i = 0; i < 27; ++i)
        veintisiete += ".a";
    const caso todos[] = {
        {"a$b", false},
        {"", false},
        {"ab", false},
        {"b)>(a", false},
        {n_variables(17, "."), true},
        {veintisiete, true},
    };

    for (const caso& c : todos) {
        SCOPED_TRACE(c.sentencia.utf8_string());
        mando_formas f = abrir(c.sentencia);
        ASSERT_NE(f.ventana, nullptr);
        EXPECT_FALSE(f->calculando());
        EXPECT_TRUE(f->area_mensajes->IsShown());
        EXPECT_FALSE(f->libro->IsShown());
        for (int k = 0; k < num_formas; ++k)
            EXPECT_EQ(f->forma(static_cast<cual_forma>(k)), nullptr);

        const resultado_analisis r = analizar_texto(a_texto_motor(c.sentencia), internos, false);
        wxArrayString lineas = wxSplit(f->area_mensajes->GetValue(), '\n', '\0');
        const wxString estado_formas = f->barra_estado->GetStatusText();
        f->Destroy();
        dejar_correr_eventos();

        // The same sentence through " Hacer ".
        mensaje_visto visto;
        if (c.con_aviso) {
            wxTEST_DIALOG(hacer(c.sentencia), esperar_mensaje(&visto));
            ASSERT_EQ(lineas.size(), 1u);
            EXPECT_EQ(lineas[0], visto.mensaje);
            EXPECT_EQ(estado_formas, visto.mensaje);
        } else {
            hacer(c.sentencia);
            ASSERT_FALSE(r.mensajes.empty());
            ASSERT_EQ(lineas.size(), r.mensajes.size() + 1);
            EXPECT_EQ(lineas[0], ventana_formas::encabezado_errores);
            for (std::size_t k = 0; k < r.mensajes.size(); ++k)
                EXPECT_EQ(lineas[k + 1], desde_texto_motor(r.mensajes[k]));
            EXPECT_EQ(estado_formas, ventana->barra_estado->GetStatusText());
        }
    }
}

// The map of the known function a.b.c | -b.-d: the four corners are one group that wraps both
// ways, a.b.c another; the legend names their terms as the minimal form writes them.
TEST_F(formas, mapa_de_karnaugh) {
    escribir_simbologia(internos, "1");
    mando_formas f = abrir_y_esperar("a.b.c|-b.-d");
    const forma_calculada* minima = f->forma(cual_forma::minima_disyuntiva);
    ASSERT_NE(minima, nullptr);
    ASSERT_TRUE(f->mapa->tiene_mapa());
    const dibujo_karnaugh& d = f->mapa->dibujo();
    ASSERT_EQ(d.rejillas.size(), 1u);
    EXPECT_EQ(d.trazos.size(), 5u) << "four corner pieces and one piece";
    std::set<std::string> terminos;
    for (const fila_leyenda& l : d.leyenda)
        terminos.insert(l.termino.texto);
    EXPECT_EQ(terminos, (std::set<std::string>{"a.b.c", "-b.-d"}));
    EXPECT_EQ(minima->escrita.texto.size(), std::string("a.b.c|-b.-d").size());
    for (const texto_karnaugh& t : d.celdas)
        EXPECT_TRUE(t.texto == "1" || t.texto == "0");
    EXPECT_EQ(f->etiqueta_mapa->texto(),
              "Cada grupo es un termino de la forma normal disyuntiva minima, con su numero en la "
              "lista de terminos.");
    f->Destroy();
    dejar_correr_eventos();

    struct caso {
        wxString sentencia;
        int mapas; // 0: none
        const char* sin_mapa;
    };
    for (const caso& c :
         {caso{"a", 0,
               "No se dibuja el mapa de Karnaugh: se dibuja para sentencias de 2 a 6 "
               "variables, y esta tiene 1 variable."},
          caso{n_variables(7, "|"), 0,
               "No se dibuja el mapa de Karnaugh: se dibuja para sentencias de 2 a 6 "
               "variables, y esta tiene 7 variables."},
          caso{n_variables(5, "|"), 2, ""}, caso{n_variables(6, "."), 4, ""}}) {
        SCOPED_TRACE(c.sentencia.utf8_string());
        mando_formas g = abrir_y_esperar(c.sentencia);
        EXPECT_EQ(g->mapa->tiene_mapa(), c.mapas > 0);
        EXPECT_EQ(g->mapa->dibujo().rejillas.size(), static_cast<std::size_t>(c.mapas));
        if (c.mapas == 0)
            EXPECT_EQ(g->etiqueta_mapa->texto(), c.sin_mapa);
        else
            EXPECT_FALSE(g->mapa->dibujo().trazos.empty());
        g->Destroy();
        dejar_correr_eventos();
    }
}

// "Copiar" puts the whole form on the clipboard, in the student's symbols, also when the field
// shows only its beginning; a form longer than the main field cannot be used there.
TEST_F(formas, copiar_pone_la_forma_entera_en_el_portapapeles) {
    escribir_simbologia(flechas, "0");
    mando_formas f = abrir_y_esperar("(a->b)/\\c");
    for (int k = 0; k < num_formas; ++k) {
        SCOPED_TRACE(k);
        pulsar(f->bloques[static_cast<std::size_t>(k)].boton_copiar);
        EXPECT_EQ(texto_del_portapapeles(),
                  desde_texto_motor(f->forma(static_cast<cual_forma>(k))->escrita.texto));
        EXPECT_TRUE(f->barra_estado->GetStatusText().EndsWith("copiada al portapapeles"));
    }
    EXPECT_TRUE(texto_del_portapapeles().Contains("/\\"));
    f->Destroy();
    dejar_correr_eventos();

    // Thirteen-variable parity: 4096 terms of 13 literals, some 120,000 characters.
    escribir_simbologia(internos, "0");
    mando_formas larga = abrir_y_esperar(n_variables(13, "@"));
    const forma_calculada* canonica = larga->forma(cual_forma::canonica_disyuntiva);
    ASSERT_GT(canonica->escrita.texto.size(),
              static_cast<std::size_t>(wxprincipal::max_caracteres_campo));
    const ventana_formas::bloque_forma& b = larga->bloques[0];
    EXPECT_LE(b.texto->GetValue().length(), ventana_formas::max_caracteres_mostrados + 40);
    EXPECT_TRUE(b.texto->GetValue().EndsWith("\n... (4096 terminos)"));
    EXPECT_TRUE(b.comprobacion->texto().StartsWith("Comprobada por evaluacion directa"));
    EXPECT_TRUE(b.comprobacion->texto().EndsWith(" operaciones, mas de 26)."));
    EXPECT_FALSE(b.boton_usar->IsEnabled());
    pulsar(b.boton_copiar);
    EXPECT_EQ(texto_del_portapapeles(), desde_texto_motor(canonica->escrita.texto));
}

// Each form put into the main field analyses with " Hacer " to the sentence's own table; one of
// more than 26 operations gets the analyser's own warning.
TEST_F(formas, usar_en_la_ventana_principal_y_hacer) {
    int largas = 0, analizables = 0;
    for (const simbolos_usuario* simbolos : {&internos, &flechas}) {
        escribir_simbologia(*simbolos, "0");
        const wxString sentencia = simbolos == &internos ? "(a>b).(b>c)|-a.d" : "(a->b)/\\(b->c)";
        SCOPED_TRACE(sentencia.utf8_string());
        mando_formas f = abrir_y_esperar(sentencia);
        ASSERT_TRUE(f->funcion());
        for (int k = 0; k < num_formas; ++k) {
            SCOPED_TRACE(k);
            const forma_calculada* c = f->forma(static_cast<cual_forma>(k));
            pulsar(f->bloques[static_cast<std::size_t>(k)].boton_usar);
            EXPECT_EQ(ventana->campo_sentencia->GetValue(), desde_texto_motor(c->escrita.texto));
            EXPECT_FALSE(ventana->sentencia_actual.analizada);
            if (c->escrita.demasiado_larga()) {
                ++largas;
                mensaje_visto visto;
                wxTEST_DIALOG(pulsar(ventana->boton_hacer), esperar_mensaje(&visto));
                EXPECT_EQ(visto.mensaje, texto_demasiadas_combinaciones);
                continue;
            }
            ++analizables;
            pulsar(ventana->boton_hacer);
            EXPECT_EQ(ventana->barra_estado->GetStatusText(), "listo!");
            ASSERT_TRUE(ventana->sentencia_actual.analizada);
            EXPECT_FALSE(ventana->sentencia_actual.desbordada);
            const auto g = funcion_de_sentencia(ventana->sentencia_actual);
            ASSERT_TRUE(g);
            EXPECT_TRUE(misma_funcion(*g, *f->funcion()));
        }
        f->Destroy();
        dejar_correr_eventos();
    }
    // Both roads were taken: the canonical forms of the first sentence are long.
    EXPECT_GT(largas, 0);
    EXPECT_GT(analizables, num_formas);
}

// A search that would run for minutes shows its progress and stops at "Cancelar": the minimal
// forms are then the best found, still checked, and said not to be proven.
TEST_F(formas, cancelar_una_busqueda_larga) {
    const mando_formas f{abrir_busqueda_larga(al_azar(12, 16))};
    // The minimal disjunctive form is the first one searched for.
    esperar_a([f] {
        return f->indicador_progreso->IsShown() &&
               f->texto_progreso->texto().StartsWith("buscando la forma minima");
    });
    EXPECT_EQ(f->forma(cual_forma::minima_disyuntiva), nullptr);
    EXPECT_TRUE(f->boton_cancelar->IsEnabled());
    ASSERT_NE(f->forma(cual_forma::canonica_conjuntiva), nullptr) << "shown before the search";
    EXPECT_TRUE(f->bloques[1].boton_copiar->IsEnabled());
    pulsar(f->boton_cancelar);
    EXPECT_FALSE(f->boton_cancelar->IsEnabled());
    f.esperar();
    for (cual_forma cual : {cual_forma::minima_disyuntiva, cual_forma::minima_conjuntiva}) {
        const forma_calculada* c = f->forma(cual);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->forma.cancelada);
        EXPECT_TRUE(c->comprobacion.equivalente);
        const ventana_formas::bloque_forma& b = f->bloques[static_cast<std::size_t>(cual)];
        EXPECT_TRUE(b.titulo->texto().EndsWith("(no necesariamente minima: busqueda cancelada)"));
        EXPECT_TRUE(b.comprobacion->texto().StartsWith("Comprobada"));
    }
    EXPECT_FALSE(f->indicador_progreso->IsShown());
    EXPECT_TRUE(f->barra_estado->GetStatusText().StartsWith("Busqueda cancelada"));
}

// Closing the forms window, or the main window with it, in the middle of a search stops the
// worker; what it had queued finds the window gone.
TEST_F(formas, cerrar_durante_el_trabajo) {
    wxWeakRef<ventana_formas> cerrada = abrir_busqueda_larga(al_azar(12, 16));
    esperar_a([&] { return cerrada->forma(cual_forma::canonica_disyuntiva) != nullptr; });
    pulsar(cerrada->boton_cerrar);
    dejar_correr_eventos();
    EXPECT_FALSE(cerrada) << "closed and destroyed";
    for (int i = 0; i < 20; ++i)
        wxYield();

    wxWeakRef<ventana_formas> hija = abrir_busqueda_larga(al_azar(12, 17));
    esperar_a([&] { return hija->calculando() && hija->forma(cual_forma::canonica_conjuntiva); });
    ventana->Destroy();
    ventana = nullptr;
    dejar_correr_eventos();
    EXPECT_FALSE(hija) << "destroyed with the main window";
    for (int i = 0; i < 20; ++i)
        wxYield();
}

// Escape closes the window, wherever the focus is, and a search in course stops with it.
TEST_F(formas, escape_cierra_la_ventana) {
    wxWeakRef<ventana_formas> f = abrir_y_esperar("a.b|c").ventana;
    wxWeakRef<ventana_formas> buscando = abrir_busqueda_larga(al_azar(12, 18));
    esperar_a(
        [&] { return buscando->calculando() && buscando->forma(cual_forma::canonica_conjuntiva); });
    for (wxWeakRef<ventana_formas>* w : {&f, &buscando}) {
        // The key as GTK delivers it: to the focused control, before the control sees it.
        wxWindow* foco = (*w)->bloques[0].texto;
        foco->SetFocus();
        pulsar_tecla_en_la_ventana(foco, WXK_ESCAPE);
        dejar_correr_eventos();
        EXPECT_FALSE(*w) << "closed and destroyed";
    }

    // Other keys go on to the control.
    mando_formas abierta = abrir_y_esperar("a|b");
    pulsar_tecla_en_la_ventana(abierta->bloques[0].texto, 'A');
    dejar_correr_eventos();
    EXPECT_TRUE(abierta->IsShown());
}
