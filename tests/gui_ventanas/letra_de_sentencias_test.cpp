// SPDX-License-Identifier: GPL-3.0-or-later
// Every place a window shows a sentence uses the sentences' font, at the interface's size: the
// fields they are typed in, the results and tables that show them, the tree and the proof. The
// buttons and labels around them keep the interface's font.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/settings.h>

#include "engine/logica/letra_de_sentencias.h"
#include "tests/support/mando_arboles.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/mando_formas.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_comparacion.h"
#include "tests/support/prueba_principal.h"

namespace {

using controles = std::vector<std::pair<std::string, wxWindow*>>;

// Takes two lists of name and control. The first must have the sentences' face at the interface's
// size; the second must have the interface's face, and its size is not compared. The checks are
// EXPECT, so one wrong control does not hide the next, and the name in the trace tells which one
// failed.
void comprobar_letra(const controles& en_letra_de_sentencias,
                     const controles& en_la_de_la_interfaz) {
    const wxFont interfaz = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    for (const auto& [nombre, control] : en_letra_de_sentencias) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(control->GetFont().GetFaceName().utf8_string(), cara_de_sentencias);
        // Fractional sizes are compared because whole point sizes are rounded: 10.5 and 11 could
        // pass as equal.
        EXPECT_DOUBLE_EQ(control->GetFont().GetFractionalPointSize(),
                         interfaz.GetFractionalPointSize());
    }
    for (const auto& [nombre, control] : en_la_de_la_interfaz) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(control->GetFont().GetFaceName(), interfaz.GetFaceName());
    }
}

} // namespace

TEST_F(ventana_principal, cada_sentencia_se_escribe_y_se_muestra_en_su_letra) {
    hacer("p|q");
    comprobar_letra({{"Sentencia", ventana->campo_sentencia},
                     {"Tabla de verdad", ventana->vista_analisis->tabla}},
                    {{"Hacer", ventana->boton_hacer}});

    en_cada_comparacion(ventana, [](disposicion_comparacion* d) {
        comprobar_letra({{"Sentencia 1", d->campo_sentencia1},
                         {"Sentencia 2", d->campo_sentencia2},
                         {"Resultado", d->area_resultado}},
                        {{"Etiqueta", d->etiqueta_sentencia1}, {"Hacer", d->boton_hacer}});
        // The verdict's text itself, as the control lays it out.
        ASSERT_FALSE(mando_comparacion{d}.probar("p|q", "q|p").empty());
        // The style is read from a character, not from the control's own font, so the comparison
        // must have written its verdict first; the ASSERT above makes sure there is text.
        wxRichTextAttr estilo;
        ASSERT_TRUE(d->area_resultado->GetStyle(1, estilo));
        EXPECT_EQ(estilo.GetFontFaceName().utf8_string(), cara_de_sentencias);
        pulsar(d->boton_cerrar);
    });

    const mando_razonamientos razonamientos = mando_razonamientos::abrir(ventana);
    ventana_razonamientos* r = razonamientos.ventana;
    ASSERT_NE(r, nullptr);
    pulsar(r->boton_anadir); // a row added later gets it too
    controles de_razonamientos = {{"Conclusion", r->campo_conclusion},
                                  {"Resultado", r->area_resultado},
                                  {"Tabla de verdad conjunta", r->vista},
                                  {"Tabla abreviada", r->texto_abreviada}};
    // Checked after the button is pressed, so the loop below covers premises 0, 1 and 2, the added
    // one included.
    ASSERT_EQ(r->num_premisas(), 3u);
    // Each field is listed under its own window name, which a failure then shows.
    for (std::size_t k = 0; k < r->num_premisas(); ++k)
        de_razonamientos.push_back({r->fila(k).campo->GetName().utf8_string(), r->fila(k).campo});
    comprobar_letra(de_razonamientos, {{"Premisa 1:", r->fila(0).etiqueta}});
    r->Destroy();

    const mando_deduccion deduccion = mando_deduccion::abrir(ventana);
    ventana_deduccion* d = deduccion.ventana;
    ASSERT_NE(d, nullptr);
    // The row is dereferenced in both lists below, so a null one must stop the test here.
    ASSERT_NE(d->fila(0), nullptr);
    // The two fonts meet within one row: the sentence has its own, while the rule and the
    // citations beside it keep the interface's.
    comprobar_letra({{"Conclusion", d->campo_conclusion}, {"linea 1", d->fila(0)->sentencia}},
                    {{"Regla", d->fila(0)->regla}, {"Citas", d->fila(0)->citas}});
    d->Destroy();

    const mando_arboles arbol = mando_arboles::abrir(ventana, "p>q");
    ventana_arbol* a = arbol.ventana;
    ASSERT_NE(a, nullptr);
    // For the canvas this reads the font set on the window, not the drawn text.
    comprobar_letra({{"Arbol", a->lienzo},
                     {"Linea seleccionada", a->texto_linea},
                     {"Resultado", a->campo_izquierda},
                     {"Otra rama", a->campo_derecha}},
                    {{"Exportar", a->boton_exportar}});
    a->Destroy();

    const mando_formas formas = mando_formas::abrir(ventana, "p|q");
    ventana_formas* f = formas.ventana;
    ASSERT_NE(f, nullptr);
    formas.esperar();
    // The list starts with the heading and grows by one entry per block, so it follows however
    // many blocks the window has.
    controles de_formas = {{"Sentencia", f->etiqueta_sentencia}};
    for (const ventana_formas::bloque_forma& b : f->bloques)
        de_formas.push_back({b.titulo->GetLabel().utf8_string(), b.texto});
    comprobar_letra(de_formas, {{"Cerrar", f->boton_cerrar}});
    // The weight is checked apart because comprobar_letra looks only at face and size.
    EXPECT_TRUE(f->etiqueta_sentencia->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
    // Destroy on a top-level window only queues its deletion; letting the events run afterwards
    // gives wxWidgets the chance to carry it out before the test ends.
    f->Destroy();
    dejar_correr_eventos();
}
