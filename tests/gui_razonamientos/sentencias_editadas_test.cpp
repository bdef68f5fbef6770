// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments window after " Hacer ", as a student goes on editing: what it shows always
// belongs to what its fields hold. A small argument that reads is worked out again at every
// edit, and its verdict is held to a truth table worked out apart; one that does not read yet,
// or one for the worker, keeps its result under a line, in the theme's text colour, that says it
// is of the earlier sentences, and the status bar drops its "Hecho", until " Hacer ".
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/support/argumentos_al_azar.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/ventanas.h"
#include "ui/comun/colores_tema.h"

namespace {

const wxString aviso = aviso_resultado_anterior::texto_sentencias;

// The result is the current one: no line over it, nothing for a screen reader to add.
void comprobar_al_dia(ventana_razonamientos* w) {
    EXPECT_FALSE(w->aviso_anterior->IsShown());
    EXPECT_EQ(descripcion_accesible(w->area_resultado), "");
}

// The result is of earlier sentences, and says so on screen and to a screen reader; the status
// bar has no verdict's word.
void comprobar_anterior(ventana_razonamientos* w) {
    EXPECT_TRUE(w->aviso_anterior->IsShown());
    EXPECT_EQ(w->aviso_anterior->texto(), aviso);
    EXPECT_EQ(descripcion_accesible(w->area_resultado), aviso);
    EXPECT_EQ(descripcion_accesible(w->texto_abreviada), aviso);
    EXPECT_EQ(estado_de(w), "");
}

// The header of the table's last column: the conclusion it was worked out for.
wxString columna_de_la_conclusion(ventana_razonamientos* w) {
    return w->vista->texto(0, w->vista->columnas() - 1);
}

} // namespace

class sentencias_editadas : public ventana_principal {
protected:
    void SetUp() override {
        ventana_principal::SetUp();
        w = mando_razonamientos::abrir(ventana);
        ASSERT_NE(w.ventana, nullptr);
    }
    mando_razonamientos w;
};

// The issue's own case, a field at a time: modus ponens decided, then its second premise and its
// conclusion rewritten into an argument that is not valid. Every state on the way that reads is
// shown at once, verdict, table and short table; the one that does not read keeps the last
// verdict, marked.
TEST_F(sentencias_editadas, un_argumento_pequeno_se_rehace_a_cada_cambio) {
    w.escribir({"p>q", "p"}, "q");
    w.hacer();
    ASSERT_EQ(w.lineas_del_resultado().front(), texto_valido);
    EXPECT_EQ(estado_de(w), "Hecho");
    comprobar_al_dia(w);

    struct paso {
        int campo; // the premise row, or -1 for the conclusion
        const char* texto;
        const char* veredicto; // what the result's first line says after it
        bool al_dia;
        const char* conclusion_de_la_tabla;
    };
    const paso pasos[] = {
        {1, "", texto_no_valido, true, "Conclusion: q"},
        {1, "q", texto_valido, true, "Conclusion: q"},
        {-1, "", texto_consistentes, true, "Premisa 2: q"},
        {-1, "p", texto_no_valido, true, "Conclusion: p"},
        // Half typed: it does not read, and is not worked out while typed.
        {-1, "p>", texto_no_valido, false, "Conclusion: p"},
        {-1, "p>(q", texto_no_valido, false, "Conclusion: p"},
        {-1, "p>(q|r)", texto_valido, true, "Conclusion: p>(q|r)"},
    };
    for (const paso& p : pasos) {
        SCOPED_TRACE(p.texto);
        wxTextCtrl* campo =
            p.campo < 0 ? w->campo_conclusion : w->fila(static_cast<std::size_t>(p.campo)).campo;
        campo->SetFocus();
        campo->SetValue(p.texto);
        ASSERT_FALSE(w.lineas_del_resultado().empty());
        EXPECT_EQ(w.lineas_del_resultado().front(), p.veredicto);
        EXPECT_EQ(columna_de_la_conclusion(w), p.conclusion_de_la_tabla);
        if (p.al_dia) {
            comprobar_al_dia(w);
            EXPECT_EQ(estado_de(w), "Hecho");
            // The short table is the new argument's too.
            EXPECT_TRUE(w->texto_abreviada->GetValue().Contains(p.veredicto))
                << w->texto_abreviada->GetValue();
        } else {
            comprobar_anterior(w);
        }
    }
    // Affirming the consequent, as at the start, marks its counterexample again.
    w->campo_conclusion->SetValue("p");
    EXPECT_EQ(w.filas_marcadas(), (std::vector<int>{3}));
    EXPECT_EQ(estado_de(w), "Hecho");
}

// The line is in the theme's colour for text, not a verdict's, and goes with " Hacer ",
// "Borrar", or the fields brought back to what the result is of.
TEST_F(sentencias_editadas, la_linea_de_resultado_anterior_y_lo_que_la_quita) {
    w.escribir({"p>q", "q"}, "p");
    w.hacer();
    w->fila(0).campo->SetValue("p>");
    comprobar_anterior(w);
    const wxStaticText otra(w->aviso_anterior->GetParent(), wxID_ANY, "otra");
    const wxColour color = w->aviso_anterior->GetForegroundColour();
    EXPECT_EQ(color, otra.GetForegroundColour()) << color.GetAsString();
    EXPECT_NE(color, color_correcto(w->aviso_anterior->GetParent()));
    EXPECT_NE(color, color_incorrecto(w->aviso_anterior->GetParent()));
    // As GTK draws it: no pixel of it leans to green or red.
    const std::vector<wxColour> dibujados = colores_dibujados(w->aviso_anterior);
    ASSERT_FALSE(dibujados.empty());
    for (const wxColour& c : dibujados) {
        const int mayor = std::max({c.Red(), c.Green(), c.Blue()});
        const int menor = std::min({c.Red(), c.Green(), c.Blue()});
        ASSERT_LT(mayor - menor, 40) << c.GetAsString();
    }
    comprobar_en_1024_por_600(w);

    // Back to what it was: the result is the current one again, and so is its "Hecho".
    w->fila(0).campo->SetValue("p>q");
    comprobar_al_dia(w);
    EXPECT_EQ(estado_de(w), "Hecho");

    // " Hacer " on a sentence that does not read: its messages are the result, and are marked
    // once the sentence changes and still does not read.
    w->fila(0).campo->SetValue("p>");
    w.hacer();
    comprobar_al_dia(w);
    EXPECT_EQ(estado_de(w), "Errores!");
    const wxString mensajes = w->area_resultado->GetValue();
    w->fila(0).campo->SetValue("p>(");
    comprobar_anterior(w);
    EXPECT_EQ(w->area_resultado->GetValue(), mensajes);
    // Mended, it is worked out at once.
    w->fila(0).campo->SetValue("p>(q)");
    comprobar_al_dia(w);
    EXPECT_EQ(w.lineas_del_resultado().front(), texto_no_valido);

    w->fila(0).campo->SetValue("p>");
    pulsar(w->boton_borrar);
    comprobar_al_dia(w);
    EXPECT_EQ(w->area_resultado->GetValue(), "");
    // With nothing shown, typing works nothing out.
    w.escribir({"p>q", "p"}, "q");
    EXPECT_FALSE(w->resultado().has_value());
    EXPECT_EQ(w->area_resultado->GetValue(), "");
}

// Premise rows added or taken away change the argument as typing does: an empty row added
// changes nothing, a row taken away is worked out again.
TEST_F(sentencias_editadas, filas_anadidas_y_quitadas) {
    w.escribir({"p>q", "p", "r"}, "q");
    w.hacer();
    ASSERT_EQ(w.lineas_del_resultado().front(), texto_valido);
    pulsar(w->boton_anadir);
    comprobar_al_dia(w);
    EXPECT_EQ(w.lineas_del_resultado().front(), texto_valido);
    pulsar(w->fila(1).quitar);
    comprobar_al_dia(w);
    EXPECT_EQ(w.lineas_del_resultado().front(), texto_no_valido);
    EXPECT_EQ(w->vista->texto(0, w->vista->columnas() - 2), "Premisa 2: r");
}

// An argument for the worker is not worked out while it is typed: its result stays, marked, as
// does one that comes back from the worker after the fields changed.
TEST_F(sentencias_editadas, un_argumento_para_el_otro_hilo_queda_marcado) {
    // Fourteen variables.
    w.escribir({"a.b.c.d.e.f.g>h", "h|i|j|k|l|m|n"}, "a>n");
    w.hacer();
    esperar_a([this] { return !w->calculando(); });
    ASSERT_EQ(w.lineas_del_resultado().front(), texto_no_valido);
    EXPECT_EQ(estado_de(w), "Hecho");
    comprobar_al_dia(w);

    const char* otra = "a.b.c.d.e.f.g>h|i";
    w->campo_conclusion->SetValue(otra);
    EXPECT_FALSE(w->calculando()) << "nothing worked out while typing";
    comprobar_anterior(w);
    EXPECT_EQ(w.lineas_del_resultado().front(), texto_no_valido);
    EXPECT_EQ(columna_de_la_conclusion(w), "Conclusion: a>n");

    w.hacer();
    w->campo_conclusion->SetValue("a>n"); // while the worker works on the other one
    esperar_a([this] { return !w->calculando(); });
    EXPECT_EQ(w.lineas_del_resultado().front(), texto_valido);
    EXPECT_EQ(columna_de_la_conclusion(w), wxString("Conclusion: ") + otra);
    comprobar_anterior(w);

    w.hacer();
    esperar_a([this] { return !w->calculando(); });
    EXPECT_EQ(w.lineas_del_resultado().front(), texto_no_valido);
    comprobar_al_dia(w);
    EXPECT_EQ(estado_de(w), "Hecho");
}

// Random small arguments, each typed over the one before a field at a time after a single
// " Hacer ": after every field the verdict is the one a truth table worked out apart gives for
// what the fields hold then.
TEST_F(sentencias_editadas, cada_veredicto_rehecho_es_el_de_la_tabla) {
    w.escribir({"p", "p"}, "p");
    w.hacer();
    teclear_argumentos_al_azar(
        40,
        [this](int campo, const std::string& texto) {
            (campo < 0 ? w->campo_conclusion : w->fila(static_cast<std::size_t>(campo)).campo)
                ->SetValue(texto);
        },
        [this](bool valido) {
            ASSERT_FALSE(w.lineas_del_resultado().empty());
            EXPECT_EQ(w.lineas_del_resultado().front(), valido ? texto_valido : texto_no_valido);
            EXPECT_EQ(columna_de_la_conclusion(w),
                      "Conclusion: " + w->campo_conclusion->GetValue());
            EXPECT_FALSE(w->aviso_anterior->IsShown());
        });
}
