// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis commands through the real window: " Hacer ", Enter, "Comprobar Sintaxis", the
// insert buttons, "Borrar", "Salir" and the hidden words.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <wx/html/htmlwin.h>

#include "engine/logica/sentencia.h"
#include "tests/support/dialogos.h"
#include "tests/support/mando_comparacion.h"
#include "tests/support/prueba_comparacion.h"
#include "tests/support/prueba_principal.h"
#include "ui/sudoku/eventos_sudoku.h"

namespace {

// n distinct variables joined by conjunctions: a.b.c...
wxString conjuncion_de_variables(int n) {
    wxString s;
    for (int i = 0; i < n; ++i) {
        // The separator goes in front of each letter but the first, so 3 gives "a.b.c" with no
        // stray operator at either end, and 0 gives an empty sentence.
        if (i)
            s += ".";
        // Letters are consecutive from 'a': 16 variables end at 'p' and 17 at 'q'. A count above
        // 26 would run past 'z'.
        s += wxString(static_cast<char>('a' + i));
    }
    return s;
}

// A sentence of `operaciones` conjunctions over one variable.
wxString cadena_de_operaciones(int operaciones) {
    wxString s = "a";
    // n operations need n + 1 letters: 2 gives "a.a.a". Repeating one variable keeps the truth
    // table at two rows, so a test can go past the limit on operations without coming near the one
    // on variables.
    for (int i = 0; i < operaciones; ++i)
        s += ".a";
    return s;
}

// "(p.q|-r)" ten times joined by implications: 29 binary operators over three variables, and
// always true; its negation always false. Their tables stop at the 26th sub-expression.
wxString tautologia_larga() {
    wxString s = "(p.q|-r)";
    // The number of copies matters. With X for the group, X>X is true and (X>X)>X is X again, so a
    // chain grouped from the left is always true only for an even count such as ten. Grouped from
    // the right, it is true as well.
    for (int i = 1; i < 10; ++i)
        s += ">(p.q|-r)";
    return s;
}
wxString contradiccion_larga() {
    // The outer parentheses make the negation cover the whole chain. Without them the minus would
    // stand before the first group alone, and the result would no longer be the opposite of the
    // tautology.
    return "-(" + tautologia_larga() + ")";
}

// Recognises the initial page by a text it contains. It looks at what the HTML view holds and not
// at whether that view is visible, so a test that cares about visibility has to check it
// separately.
bool muestra_pagina_inicial(eventos* v) {
    return v->vista_html->ToText().Contains("10052014");
}

} // namespace

// The two helpers exclude each other: an error report needs the HTML view shown, and a drawn
// analysis needs it hidden. Asserting one therefore also rules out the other.
class analisis : public ventana_principal {
protected:
    // An error report, in the HTML view (shown from memory, not from the file).
    bool informe_mostrado() const {
        // Leading blanks are stripped because the text form of a page may begin with white space,
        // which would defeat the comparison with the start of the report.
        return ventana->vista_html->IsShown() &&
               ventana->vista_html->ToText()
                   .Strip(wxString::leading)
                   .StartsWith("Ocurrieron los siguientes errores al analizar:");
    }
    // An analysis, drawn from the record in the HTML view's place.
    bool analisis_mostrado() const {
        return ventana->vista_analisis->IsShown() && !ventana->vista_html->IsShown();
    }
};

TEST_F(analisis, hacer_y_enter_analizan_una_sentencia_correcta) {
    hacer("a.b");
    EXPECT_EQ(estado(), "listo!");
    EXPECT_TRUE(analisis_mostrado());
    EXPECT_TRUE(ventana->sentencia_actual.analizada);
    EXPECT_EQ(ventana->sentencia_actual.texto, "a.b");
    EXPECT_FALSE(leer_archivo("anafile.html").empty());

    ventana->campo_sentencia->SetValue("a|-a");
    // Emptied so that the "listo!" expected below must come from Enter and cannot be left over
    // from the first analysis.
    ventana->barra_estado->SetStatusText("");
    pulsar_enter(ventana->campo_sentencia);
    EXPECT_EQ(estado(), "listo!");
    // "a|-a" is true for both values of a, so the class also proves that the record now holds the
    // second sentence and not "a.b".
    EXPECT_EQ(ventana->sentencia_actual.clasificar(), "tautologia");
}

TEST_F(analisis, los_errores_se_informan_con_su_estado) {
    struct caso {
        const char* sentencia;
        const char* estado;
        const char* mensaje;
    };
    // The status separates two kinds of failure: "Errores!" for an invalid symbol or a lack of
    // variables, "Errores de sintaxis" for letters in a row or parentheses out of order. "Sudoku"
    // with a capital is analysed like any other text; the lower-case word opens a window instead.
    const caso casos[] = {
        {"a$b", "Errores!", "Simbolo no valido{ $ }"},
        {"", "Errores!", "Error de sintaxis, pueden faltar variables"},
        {"Sudoku", "Errores!", "Error de sintaxis, pueden faltar variables"},
        {"ab", "Errores de sintaxis", "variables seguidass { 'ab' }"},
        // Parentheses that balance in number but not in order pass both checks; the
        // decomposition finds them out, and no table is shown.
        {"b)>(a", "Errores de sintaxis", mensaje_irreducible},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.sentencia);
        hacer(c.sentencia);
        EXPECT_EQ(estado(), c.estado);
        EXPECT_TRUE(informe_mostrado());
        EXPECT_FALSE(ventana->sentencia_actual.analizada);
        // The view is checked above and the file here, because the report goes to both and either
        // could go wrong alone.
        EXPECT_NE(leer_archivo("anafile.html").find(c.mensaje), std::string::npos);
    }
}

TEST_F(analisis, un_caracter_fuera_de_latin1_que_no_es_simbolo_se_nombra_como_no_valido) {
    // The literal is split because 'b' is a hexadecimal digit: written together, "\xA7b" would be
    // read as one oversized escape.
    hacer(wxString::FromUTF8("a\xE2\x88\xA7"
                             "b")); // a∧b
    EXPECT_EQ(estado(), "Errores!");
    const std::string informe = leer_archivo("anafile.html");
    // The three bytes are the UTF-8 form of one character. They must be named together, since
    // reporting them one by one would give three broken symbols. The charset checked next lets a
    // browser read them back.
    EXPECT_NE(informe.find("Simbolo no valido{ \xE2\x88\xA7 }"), std::string::npos);
    EXPECT_NE(informe.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_EQ(ventana->sentencia_actual.texto, "a\xE2\x88\xA7"
                                               "b");
}

// Checks both sides of the limit: 17 variables are refused with a box and no table, while 16 are
// still analysed in full.
TEST_F(analisis, diecisiete_variables_avisan_y_dejan_la_pagina_inicial) {
    mensaje_visto visto;
    wxTEST_DIALOG(hacer(conjuncion_de_variables(17)), esperar_mensaje(&visto));
    EXPECT_EQ(visto.mensaje, "ANALISIS NO COMPLETADO, DEMASIADAS VARIABLES DISTINTAS!!");
    EXPECT_EQ(visto.titulo, "Message");
    // The mask compares just these two bits, so other flags in the box's style do not matter.
    EXPECT_EQ(visto.estilo & (wxOK | wxCENTRE), wxOK | wxCENTRE);
    EXPECT_EQ(estado(), "ANALISIS NO COMPLETADO, DEMASIADAS VARIABLES DISTINTAS!!");
    EXPECT_TRUE(muestra_pagina_inicial(ventana));
    EXPECT_FALSE(ventana->sentencia_actual.analizada);

    hacer(conjuncion_de_variables(16));
    EXPECT_EQ(estado(), "listo!");
    // Sixteen variables give 2^16 = 65536 rows, the largest table the limit on variables allows.
    EXPECT_EQ(ventana->sentencia_actual.num_combinaciones, 65536);
}

// Unlike too many variables, too many operations do not stop the analysis: after the box the
// status is "listo!" and a table is drawn. 26 is the last count that passes without a warning.
TEST_F(analisis, veintisiete_subexpresiones_avisan_y_terminan_en_listo) {
    hacer(cadena_de_operaciones(26));
    EXPECT_EQ(estado(), "listo!");
    EXPECT_FALSE(ventana->sentencia_actual.desbordada);

    mensaje_visto visto;
    wxTEST_DIALOG(hacer(cadena_de_operaciones(27)), esperar_mensaje(&visto));
    EXPECT_EQ(visto.mensaje, "ANALISIS NO COMPLETADO, DEMASIADAS COMBINACIONES!!");
    EXPECT_EQ(visto.titulo, "Message");
    EXPECT_EQ(estado(), "listo!");
    EXPECT_TRUE(analisis_mostrado());
}

// The order matters because any change of the field cancels the current analysis. If the text
// without blanks were written back after analysing, the record would end up marked as not
// analysed.
TEST_F(analisis, hacer_quita_los_blancos_y_los_escribe_en_el_campo) {
    hacer(" a | b ");
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "a|b");
    EXPECT_EQ(estado(), "listo!");
    EXPECT_TRUE(ventana->sentencia_actual.analizada) << "the write-back happens before analysing";
}

TEST_F(analisis, una_sentencia_larga_se_analiza_entera) {
    // The length is 41 characters for the chain, one for "|" and 601 for the parenthesised b: 643
    // in all. There are just 21 operations over two variables, so neither limit interferes and
    // length alone is put to the test.
    const wxString larga =
        cadena_de_operaciones(20) + "|" + wxString('(', 300) + "b" + wxString(')', 300);
    ASSERT_GT(larga.length(), 499u);
    hacer(larga);
    EXPECT_EQ(estado(), "listo!");
    // One side counts bytes and the other characters; they can be compared because the sentence is
    // plain ASCII.
    EXPECT_EQ(ventana->sentencia_actual.texto.size(), larga.length());
}

// The field is filled with ChangeValue, which sends no text event. SetValue would send one and
// cancel the analysis of "a.b", and the last checks, that this analysis survives every syntax
// check, would then fail for the wrong reason.
TEST_F(analisis, comprobar_sintaxis_mira_la_sentencia_que_hacer_analizaria) {
    hacer("a.b");
    ASSERT_TRUE(ventana->sentencia_actual.analizada);

    // Without its blanks, as " Hacer " would take it; the field keeps them.
    ventana->campo_sentencia->ChangeValue("a | b");
    mensaje_visto sin_blancos;
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_comprobar_sintaxis),
                  esperar_mensaje(&sin_blancos));
    EXPECT_EQ(sin_blancos.mensaje, "Sintaxis correcta");
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "a | b");
    ventana->campo_sentencia->ChangeValue("a $ b");
    elegir_menu(ventana, ventana->item_comprobar_sintaxis);
    EXPECT_EQ(estado(), "Errores");
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "a $ b");

    ventana->campo_sentencia->ChangeValue("ab");
    elegir_menu(ventana, ventana->item_comprobar_sintaxis);
    EXPECT_EQ(estado(), "Errores de sintaxis");

    // The second sentence has disordered parentheses and 17 distinct variables at once. The syntax
    // error must win: no box about variables is expected, and the report names the parentheses
    // problem.
    for (const wxString& desordenada :
         {wxString("b)>(a"), "b)>(a." + conjuncion_de_variables(17)}) {
        ventana->campo_sentencia->ChangeValue(desordenada);
        elegir_menu(ventana, ventana->item_comprobar_sintaxis);
        EXPECT_EQ(estado(), "Errores de sintaxis");
        EXPECT_NE(leer_archivo("anafile.html").find(mensaje_irreducible), std::string::npos);
    }

    ventana->campo_sentencia->ChangeValue("a>b");
    mensaje_visto visto;
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_comprobar_sintaxis), esperar_mensaje(&visto));
    EXPECT_EQ(visto.mensaje, "Sintaxis correcta");
    EXPECT_EQ(visto.titulo, "info");
    EXPECT_TRUE(visto.estilo & wxICON_INFORMATION);
    EXPECT_EQ(estado(), "Sintaxis correcta");
    EXPECT_TRUE(muestra_pagina_inicial(ventana));

    // The analysis the user saw stays whole for a later export.
    EXPECT_TRUE(ventana->sentencia_actual.analizada);
    // The sentence last checked was "a>b", so finding "a.b" here shows that checking the syntax
    // does not overwrite the record.
    EXPECT_EQ(ventana->sentencia_actual.texto, "a.b");
    EXPECT_EQ(ventana->sentencia_actual.num_subexpresiones, 1);
}

TEST_F(analisis, los_botones_insertan_en_el_punto_de_insercion) {
    ventana->campo_sentencia->SetValue("abcd");
    // Positions 1 to 3 select "bc", which the button's symbol replaces: "abcd" becomes "a.d". The
    // insertion point stays after the dot, so the next insertions build up "-(z>c)" in front of
    // the 'd'.
    ventana->campo_sentencia->SetSelection(1, 3);
    pulsar(ventana->boton_conjuncion);
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "a.d");
    pulsar(ventana->boton_negacion);
    pulsar(ventana->boton_abre);
    // Choosing a letter inserts it at once, with no button to press. Indexes count from 0, so 25
    // is 'z' and 2 is 'c'.
    elegir(ventana->selector_letras, 25);
    pulsar(ventana->boton_implicacion);
    elegir(ventana->selector_letras, 2);
    pulsar(ventana->boton_cierra);
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "a.-(z>c)d");
    EXPECT_EQ(ventana->selector_letras->GetSelection(), 2);

    // Pointers to members let the table name the buttons without a window; each is applied to the
    // current one in the loop.
    const struct {
        wxButton* eventos::*boton;
        const char* simbolo;
    } botones[] = {{&eventos::boton_conjuncion_negativa, "#"},
                   {&eventos::boton_disjuncion, "|"},
                   {&eventos::boton_disjuncion_negativa, "?"},
                   {&eventos::boton_disjuncion_exclusiva, "@"},
                   {&eventos::boton_bicondicional, "%"}};
    for (const auto& b : botones) {
        // Each button starts from an empty field, or the symbols would pile up and the comparison
        // would fail from the second one on.
        ventana->campo_sentencia->Clear();
        pulsar(ventana->*b.boton);
        EXPECT_EQ(ventana->campo_sentencia->GetValue(), b.simbolo);
    }
}

TEST_F(analisis, cualquier_cambio_del_campo_anula_el_analisis) {
    hacer("a.b");
    ASSERT_TRUE(ventana->sentencia_actual.analizada);
    pulsar(ventana->boton_abre);
    EXPECT_FALSE(ventana->sentencia_actual.analizada);

    hacer("a.b");
    // The new text equals the old one, yet the analysis is dropped: what counts is the change
    // event, not a difference in content.
    ventana->campo_sentencia->SetValue("a.b");
    EXPECT_FALSE(ventana->sentencia_actual.analizada);
}

TEST_F(analisis, borrar_vuelve_al_principio) {
    hacer("a.b");
    pulsar(ventana->boton_borrar);
    EXPECT_TRUE(ventana->campo_sentencia->IsEmpty());
    EXPECT_TRUE(muestra_pagina_inicial(ventana));
    EXPECT_EQ(estado(), "VeritabulA 1.5");
}

TEST_F(analisis, salir_cierra_la_ventana) {
    elegir_menu(ventana, ventana->item_salir);
    // wxWidgets does not delete a top-level window at once but puts it on this list until the
    // program is idle, so the pointer can still be compared here.
    EXPECT_TRUE(wxPendingDelete.Member(ventana)) << "closed, and destroyed once idle";
}

TEST_F(analisis, seiscientos_sesenta_y_seis_muestra_666_cuadros) {
    ventana->barra_estado->SetStatusText("antes");
    registro_mensajes registro;
    hacer("6 6 6");
    // Stops the test if the count is wrong, because the checks below index up to 665.
    ASSERT_EQ(registro.vistos.size(), 666u);
    for (size_t i = 0; i < 665; ++i) {
        const mensaje_visto& m = registro.vistos[i];
        // Each of the first 665 texts must come from the window's list, but neither their order
        // nor repeats are checked.
        EXPECT_NE(
            std::find(ventana->lista_titulos.begin(), ventana->lista_titulos.end(), m.mensaje),
            ventana->lista_titulos.end());
        EXPECT_EQ(m.titulo, registro.vistos[0].titulo);
        EXPECT_TRUE(m.titulo.EndsWith(" "));
        EXPECT_TRUE(m.estilo & wxICON_INFORMATION);
    }
    // The title shared by the first 665 boxes ends in a blank. Dropping that last character gives
    // the stem on which the title of the final box is built.
    const wxString lema =
        registro.vistos[0].titulo.substr(0, registro.vistos[0].titulo.length() - 1);
    EXPECT_EQ(registro.vistos[665].titulo, lema + "! 666/666");
    EXPECT_TRUE(registro.vistos[665].mensaje.EndsWith(" \\m/"));
    EXPECT_EQ(estado(), "antes");
    EXPECT_TRUE(muestra_pagina_inicial(ventana));
}

TEST_F(analisis, quenthol_muestra_los_creditos) {
    mensaje_visto visto;
    wxTEST_DIALOG(hacer("quenthol"), esperar_mensaje(&visto));
    EXPECT_EQ(visto.titulo, "info");
    EXPECT_EQ(wxSplit(visto.mensaje, '\n').size(), 3u) << "name, alias and e-mail";
    EXPECT_TRUE(visto.mensaje.Contains("quenthol"));
    EXPECT_TRUE(visto.estilo & wxICON_INFORMATION);
}

TEST_F(analisis, sudoku_abre_una_ventana_mas_cada_vez) {
    auto sudokus = [&] {
        int n = 0;
        // The children include every control of the main window, so the cast picks out the sudoku
        // windows, and the visibility check leaves out hidden ones.
        for (wxWindow* hija : ventana->GetChildren())
            if (dynamic_cast<eventos_sudoku*>(hija) && hija->IsShown())
                ++n;
        return n;
    };
    hacer("sudoku");
    hacer("sudoku");
    EXPECT_EQ(sudokus(), 2);
    // The word never reaches the analyser, so the status keeps its initial text instead of
    // "listo!" or an error.
    EXPECT_EQ(estado(), "VeritabulA 1.5");
}

// The table of the first 26 sub-expressions is not the sentence: the report, the file and the
// exports give the whole sentence's class, and say that the table stops short.
TEST_F(analisis, mas_de_26_operaciones_dan_la_clase_de_la_sentencia_entera) {
    const struct {
        wxString sentencia;
        const char* clase;
    } casos[] = {{tautologia_larga(), "tautologia"}, {contradiccion_larga(), "contradiccion"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clase);
        mensaje_visto visto;
        wxTEST_DIALOG(hacer(c.sentencia), esperar_mensaje(&visto));
        EXPECT_EQ(visto.mensaje, "ANALISIS NO COMPLETADO, DEMASIADAS COMBINACIONES!!");
        EXPECT_EQ(estado(), "listo!");
        ASSERT_TRUE(analisis_mostrado());

        // The closing newline ties the match to the end of the line, so a longer sentence that
        // merely starts with the same words would not pass.
        const std::string clase = std::string("La proposicion logica es una ") + c.clase + "\n";
        const std::string aviso = "La tabla muestra solo las primeras 26 subexpresiones";
        const std::string lineas = ventana->vista_analisis->lineas->GetValue().utf8_string();
        EXPECT_NE(lineas.find(clase), std::string::npos) << lineas;
        // Takes the text after the last newline, so the notice must be the final line and end
        // without a newline of its own.
        EXPECT_EQ(lineas.substr(lineas.rfind('\n') + 1), aviso) << lineas;
        // All eight lines in sight: none is scrolled away above the table.
        int alto_linea = 0;
        ventana->vista_analisis->lineas->GetTextExtent("Xy", nullptr, &alto_linea);
        EXPECT_GE(ventana->vista_analisis->lineas->GetSize().y, 8 * alto_linea);
        // Three columns for p, q and r and 26 for the sub-expressions kept: 29, although the
        // sentence has more operations than that.
        EXPECT_EQ(ventana->vista_analisis->tabla->columnas(), 3 + 26);

        const std::string archivo = leer_archivo("anafile.html");
        EXPECT_NE(archivo.find(clase), std::string::npos);
        EXPECT_NE(archivo.find(aviso + "\n</pre>"), std::string::npos);
        // The class serves as the file name, so the two rounds export to different files and the
        // second cannot pass by reading the first one's.
        wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_web),
                      esperar_archivo(carpeta.archivo(c.clase)));
        const std::string exportado = leer_archivo(carpeta.archivo(wxString(c.clase) + ".html"));
        EXPECT_NE(exportado.find(clase), std::string::npos);
        EXPECT_NE(exportado.find(aviso + "\n</pre>"), std::string::npos);
    }

    // The next sentence that fits gets its seven lines back.
    hacer("p.q");
    const wxString lineas = ventana->vista_analisis->lineas->GetValue();
    EXPECT_FALSE(lineas.Contains("La tabla muestra"));
    // Six newlines separate seven lines, with none after the last. The notice would add a seventh
    // newline.
    EXPECT_EQ(lineas.Freq('\n'), 6);
}

// The comparison dialogs, opened from the menu and run for real, decide on the whole sentences.
TEST_F(analisis, los_dialogos_comparan_sentencias_de_mas_de_26_operaciones) {
    // The verdict the dialog writes for `primera` and another tautology.
    const auto veredicto = [](const wxString& primera, const wxString& esperado) {
        // Captures by copy, so the function returned holds its own strings and does not depend on
        // the arguments of this call.
        return [=](disposicion_comparacion* d) {
            // The second sentence is a tautology over the same three variables with just five
            // binary operators. Only the first one passes the limit of 26, so a verdict based on
            // its shortened table would show here.
            mando_comparacion{d}.escribir(primera, "(p|-p).(q|-q).(r|-r)");
            pulsar(d->boton_hacer);
            EXPECT_EQ(d->area_resultado->GetValue(), esperado);
            pulsar(d->boton_cerrar);
        };
    };
    en_la_comparacion<eventos_equiva>(
        ventana, ventana->item_probar_equivalentes,
        veredicto(tautologia_larga(), "Son logicamente Equivalentes\nambos son tautologia\n"));
    en_la_comparacion<eventos_negacion>(
        ventana, ventana->item_probar_negacion,
        veredicto(contradiccion_larga(),
                  "Valor logico inverso\nla primera es contradiccion y la segunda tautologia\n"));
}

TEST_F(analisis, los_menus_de_herramientas_abren_los_dialogos_con_los_simbolos) {
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_probar_equivalentes),
                  esperar_dialogo<eventos_equiva>([&](eventos_equiva* d) {
                      EXPECT_EQ(d->GetParent(), ventana);
                      // The dialog must read sentences with the symbols the main window is using,
                      // or the same text could mean different things in each.
                      EXPECT_EQ(d->simbolos, ventana->tabla_simbolos.simbolos);
                      return 0;
                  }));
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_probar_negacion),
                  esperar_dialogo<eventos_negacion>([&](eventos_negacion* d) {
                      EXPECT_EQ(d->GetParent(), ventana);
                      EXPECT_EQ(d->simbolos, ventana->tabla_simbolos.simbolos);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(estado(), "VeritabulA 1.5");
}

TEST_F(analisis, cada_analisis_relee_la_simbologia) {
    // Eight symbols, one per line, and then the option. The stream is a temporary, closed at the
    // end of the statement, so the file is complete before the analysis reads it. The window
    // already exists by then, so the new symbols can only come from a fresh read.
    std::ofstream("simbologia") << "&\n#\n|\n?\n@\n->\n%\n~\n1\n";
    hacer("~a->a&a");
    EXPECT_EQ(estado(), "listo!");
    EXPECT_TRUE(ventana->sentencia_actual.tabla.ceros_y_unos());
    EXPECT_EQ(ventana->opcion_ceros_y_unos, "1");
    EXPECT_EQ(ventana->boton_conjuncion->GetLabelText(), "Conjuncion (&)")
        << "the buttons follow the symbols in use";

    // Loaded with the sentence: the symbol buttons insert the new symbols, whole.
    ventana->campo_sentencia->Clear();
    pulsar(ventana->boton_implicacion);
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "->");
}

// The option is the ninth token of a file students may edit by hand: only "1" asks for ones and
// zeros, anything else leaves the table in V and F.
TEST_F(analisis, solo_la_opcion_1_pide_ceros_y_unos) {
    // "11" is the telling case: it begins with '1' but is not "1", so a check of the first
    // character alone would wrongly choose ones and zeros.
    const struct {
        const char* opcion;
        bool ceros_y_unos;
        const char* primera_fila; // "a", "b" and "a&b" in the first row of the table
    } casos[] = {{"1", true, "111"}, {"0", false, "VVV"}, {"11", false, "VVV"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcion);
        std::ofstream("simbologia") << "&\n#\n|\n?\n@\n->\n%\n~\n" << c.opcion << "\n";
        hacer("a&b");
        EXPECT_EQ(estado(), "listo!");
        EXPECT_EQ(ventana->opcion_ceros_y_unos, c.opcion);
        const sentencia& s = ventana->sentencia_actual;
        EXPECT_EQ(s.tabla.ceros_y_unos(), c.ceros_y_unos);
        // Rows count from 1 and columns from 0: columns 0 and 1 are the variables, and 2 is their
        // conjunction. In the first row both are true, hence three equal marks, "111" or "VVV".
        EXPECT_EQ(s.tabla.celda(1, 0) + s.tabla.celda(1, 1) + s.tabla.celda(1, 2), c.primera_fila);
    }
}
