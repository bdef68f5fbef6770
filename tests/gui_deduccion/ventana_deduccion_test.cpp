// SPDX-License-Identifier: GPL-3.0-or-later
// The natural deduction window through the real main window: opened from "Herramientas" and
// from the arguments window's "Demostrar"; proofs written row by row through the fields and
// the keys, each line marked as it is written; the verdict of an argument that cannot be
// proved; undo and redo; ".vdn" files saved, opened and refused; the LaTeX export and the text
// copy; the allowed rules.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "engine/deduccion/archivo_demostracion.h"
#include "engine/deduccion/exportacion_demostracion.h"
#include "tests/support/argumentos_al_azar.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/ventanas.h"
#include "ui/comun/texto_gui.h"

namespace {

// q from p>q and p, as a student writes it.
const std::vector<linea_escrita> modus_ponens = {
    {"p>q", "Pr", ""}, {"p", "Pr", ""}, {"q", "MP", "1, 2"}};

// WCAG's contrast between two colours, from 1 to 21.
double contraste(const wxColour& a, const wxColour& b) {
    const auto luz = [](const wxColour& c) {
        const auto lineal = [](unsigned char v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineal(c.Red()) + 0.7152 * lineal(c.Green()) + 0.0722 * lineal(c.Blue());
    };
    const double x = luz(a), y = luz(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace

class deduccion : public ventana_principal {
protected:
    // The window opened from the menu with this proof written in it, as escribir_todo writes it
    // (null when none opened).
    mando_deduccion abrir_con(const char* conclusion, const std::vector<linea_escrita>& lineas) {
        const mando_deduccion w = mando_deduccion::abrir(ventana);
        if (w.ventana)
            w.escribir_todo(conclusion, lineas);
        return w;
    }
};

TEST_F(deduccion, se_abre_desde_herramientas_sin_ser_modal) {
    mando_deduccion w = mando_deduccion::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    EXPECT_EQ(w->GetTitle(), "VeritabulA::Deduccion natural");
    EXPECT_TRUE(w->IsShown());
    EXPECT_EQ(w->GetParent(), ventana);
    EXPECT_TRUE(ventana->IsEnabled());
    ASSERT_EQ(w->prueba().lineas.size(), 1u) << "one row to write in";
    EXPECT_EQ(w->fila(0)->numero->GetLabel(), "1");
    EXPECT_TRUE(w->campo_conclusion->IsEmpty());
    EXPECT_TRUE(w->area_validez->IsEmpty());
}

TEST_F(deduccion, demostrar_desde_razonamientos_pone_las_premisas_y_la_conclusion) {
    const mando_razonamientos r = mando_razonamientos::abrir(ventana);
    ASSERT_NE(r.ventana, nullptr);
    r.escribir({"p>q", "  ", "p"}, "q");
    const mando_deduccion w{r.abrir_demostracion()};
    ASSERT_NE(w.ventana, nullptr);
    EXPECT_EQ(w->campo_conclusion->GetValue(), "q");
    ASSERT_EQ(w->prueba().lineas.size(), 3u) << "the two premises and a line to go on";
    EXPECT_EQ(w->fila(0)->sentencia->GetValue(), "p>q");
    EXPECT_EQ(w->fila(0)->regla->GetValue(), "Pr");
    EXPECT_EQ(w->fila(1)->sentencia->GetValue(), "p");
    EXPECT_EQ(w->fila(1)->regla->GetValue(), "Pr");
    EXPECT_TRUE(w->fila(2)->sentencia->IsEmpty());
    EXPECT_TRUE(w->area_validez->GetValue().StartsWith("El razonamiento es valido"));

    w.escribir(2, {"q", "MP", "1, 2"});
    EXPECT_EQ(w->texto_estado->GetLabel(), texto_demostracion_completa);
}

// Modus ponens, line by line: each line is marked as it is written, and the proof is complete
// once the goal stands on the main level.
TEST_F(deduccion, modus_ponens_escrito_linea_a_linea) {
    mando_deduccion w = mando_deduccion::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w->campo_conclusion->SetValue("q");
    w.escribir(0, {"p>q", "Pr", ""});
    EXPECT_EQ(w->fila(0)->marca->GetLabel(), "Correcta");
    EXPECT_NE(w->texto_estado->GetLabel(), texto_demostracion_completa);
    pulsar_enter(w->fila(0)->sentencia);
    ASSERT_EQ(w->prueba().lineas.size(), 2u);
    EXPECT_TRUE(tiene_el_foco(w->fila(1)->sentencia) || !w->IsActive());
    EXPECT_EQ(w->fila(1)->numero->GetLabel(), "2");
    w.escribir(1, {"p", "pr", ""});
    pulsar_enter(w->fila(1)->regla);
    w.escribir(2, {"q", "mp", "1,2"});
    EXPECT_EQ(w.marcas(), (std::vector<wxString>{"Correcta", "Correcta", "Correcta"}));
    EXPECT_EQ(w->texto_estado->GetLabel(), texto_demostracion_completa);
    EXPECT_EQ(w->prueba().lineas.size(), 3u);
}

// A conditional proved by a subproof, with the keys: Ctrl+Right makes a line an assumption one
// level in, Ctrl+Left brings a line out and so closes the subproof. The bars show the levels.
TEST_F(deduccion, un_supuesto_se_abre_y_se_cierra_con_las_teclas) {
    mando_deduccion w = abrir_con("p>r", {{"p>q", "Pr", ""}, {"q>r", "Pr", ""}});
    ASSERT_NE(w.ventana, nullptr);
    pulsar_enter(w->fila(1)->sentencia);
    pulsar_tecla_en_la_ventana(w->fila(2)->sentencia, WXK_RIGHT, wxMOD_CONTROL);
    EXPECT_EQ(w->fila(2)->regla->GetValue(), "Sup");
    EXPECT_EQ(w->prueba().lineas[2].profundidad, 1);
    w->fila(2)->sentencia->SetValue("p");
    pulsar_enter(w->fila(2)->sentencia);
    EXPECT_EQ(w->prueba().lineas[3].profundidad, 1) << "a new line stays in the subproof";
    w.escribir(3, {"q", "MP", "1, 3"});
    pulsar_enter(w->fila(3)->citas);
    w.escribir(4, {"r", "MP", "2, 4"});
    pulsar_enter(w->fila(4)->citas);
    pulsar_tecla_en_la_ventana(w->fila(5)->sentencia, WXK_LEFT, wxMOD_CONTROL);
    EXPECT_EQ(w->prueba().lineas[5].profundidad, 0);
    w.escribir(5, {"p>r", "IO", "3-5"});

    EXPECT_EQ(w.barras(), (std::vector<wxString>{"", "", "| ", "| ", "| ", ""}));
    EXPECT_EQ(w.marcas(), std::vector<wxString>(6, "Correcta"));
    EXPECT_EQ(w->texto_estado->GetLabel(), texto_demostracion_completa);

    // Ctrl+Left on the line that closed it, at the main level, changes nothing.
    pulsar_tecla_en_la_ventana(w->fila(5)->citas, WXK_LEFT, wxMOD_CONTROL);
    EXPECT_EQ(w->prueba().lineas[5].profundidad, 0);
    // In the goal's field the keys are the field's own: no line moves.
    pulsar_tecla_en_la_ventana(w->campo_conclusion, WXK_RIGHT, wxMOD_CONTROL);
    for (std::size_t k : {0u, 1u, 5u})
        EXPECT_EQ(w->prueba().lineas[k].profundidad, 0);
}

// A wrong line says exactly why under its row; mended, it is marked correct again.
TEST_F(deduccion, una_linea_mal_dice_su_mensaje) {
    struct caso {
        linea_escrita linea;
        const char* mensaje;
    };
    const caso casos[] = {
        {{"q", "MP", "2, 2"}, "Modus ponens necesita A y A>B: la linea 2 no es un condicional"},
        {{"p", "MP", "1, 2"}, "Modus ponens da el consecuente de la linea 1, q, no p"},
        {{"q", "MT", "1, 2"},
         "la linea 3 usa Modus tollens (MT), que no esta entre las reglas permitidas"},
    };
    mando_deduccion w = abrir_con("q", modus_ponens);
    ASSERT_NE(w.ventana, nullptr);
    for (const caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        w.escribir(2, c.linea);
        const ventana_deduccion::fila_linea& f = w.fila(2);
        EXPECT_EQ(f.marca->GetLabel(), "Incorrecta");
        ASSERT_NE(f.mensaje, nullptr);
        EXPECT_EQ(f.mensaje->GetLabel(), c.mensaje);
        EXPECT_TRUE(f.mensaje->IsShown());
        EXPECT_NE(w->texto_estado->GetLabel(), texto_demostracion_completa);
        EXPECT_EQ(w.marcas()[0], "Correcta") << "the lines above keep their verdict";
        w.escribir(2, {"q", "MP", "1, 2"});
        EXPECT_EQ(f.marca->GetLabel(), "Correcta");
        EXPECT_EQ(f.mensaje, nullptr);
        EXPECT_EQ(w->texto_estado->GetLabel(), texto_demostracion_completa);
    }
}

// The state line's colour says what its words say, whatever the proof went through before: green,
// readable on the window's background, while the proof is complete, and the theme's own text
// colour (that of any label beside it) otherwise. Run in a light and in a dark theme.
TEST_F(deduccion, el_color_de_la_linea_de_estado_es_el_de_sus_palabras) {
    mando_deduccion w = abrir_con("q", modus_ponens);
    ASSERT_NE(w.ventana, nullptr);
    const wxStaticText otra(w->texto_estado->GetParent(), wxID_ANY, "otra");
    const wxColour texto = otra.GetForegroundColour();
    const wxColour fondo = w->texto_estado->GetParent()->GetBackgroundColour();
    if (const char* tema = std::getenv("GTK_THEME"); tema && wxString(tema).EndsWith(":dark")) {
        ASSERT_LT(contraste(fondo, *wxBLACK), contraste(fondo, *wxWHITE)) << "not a dark theme";
    }
    struct paso {
        const char* que;
        std::function<void()> hacer;
        bool completa;
    };
    const paso pasos[] = {
        {"written whole", [] {}, true},
        {"a wrong citation",
         [&] {
             w.escribir(2, {"q", "MP", "2, 2"});
         },
         false},
        {"mended",
         [&] {
             w.escribir(2, {"q", "MP", "1, 2"});
         },
         true},
        {"another goal", [&] { w->campo_conclusion->SetValue("p"); }, false},
        {"undone", [&] { w->deshacer(); }, true},
        {"its last line gone", [&] { w->quitar_linea(2); }, false},
        {"redone", [&] { w->deshacer(); }, true},
        {"a new line under it", [&] { w->nueva_linea_debajo(2); }, false},
    };
    for (const paso& p : pasos) {
        SCOPED_TRACE(p.que);
        p.hacer();
        const wxString palabras = w->texto_estado->GetLabel();
        const wxColour color = w->texto_estado->GetForegroundColour();
        EXPECT_EQ(palabras == texto_demostracion_completa, p.completa) << palabras;
        if (p.completa) {
            EXPECT_GT(color.Green(), std::max(color.Red(), color.Blue())) << color.GetAsString();
            EXPECT_GE(contraste(color, fondo), 4.5)
                << color.GetAsString() << " on " << fondo.GetAsString();
        } else {
            EXPECT_EQ(color, texto) << palabras << " in " << color.GetAsString();
        }
        // And so GTK draws it: every pixel of the words green, or none.
        const std::vector<wxColour> dibujados = colores_dibujados(w->texto_estado);
        ASSERT_FALSE(dibujados.empty());
        const auto verdes = std::count_if(dibujados.begin(), dibujados.end(), [](wxColour c) {
            return c.Green() > std::max(c.Red(), c.Blue()) + 40;
        });
        EXPECT_EQ(static_cast<std::size_t>(verdes), p.completa ? dibujados.size() : 0u);
    }
}

TEST_F(deduccion, un_argumento_no_valido_se_dice_al_momento) {
    mando_deduccion w = abrir_con("p", {{"p>q", "Pr", ""}, {"q", "Pr", ""}});
    ASSERT_NE(w.ventana, nullptr);
    const wxString validez = w->area_validez->GetValue();
    EXPECT_TRUE(validez.StartsWith("El razonamiento no es valido\nContraejemplo: p=F, q=V\n"))
        << validez;
    // Another goal, another verdict, at once.
    w->campo_conclusion->SetValue("q");
    EXPECT_TRUE(w->area_validez->GetValue().StartsWith("El razonamiento es valido"));
}

// The verdict above the proof is always that of the premise lines and the goal as they stand:
// random small arguments typed over one another a field at a time, each verdict held to a truth
// table worked out apart.
TEST_F(deduccion, la_validez_es_la_de_las_premisas_y_la_conclusion_de_ahora) {
    mando_deduccion w = abrir_con("p", {{"p", "Pr", ""}, {"p", "Pr", ""}});
    ASSERT_NE(w.ventana, nullptr);
    teclear_argumentos_al_azar(
        30,
        [&](int campo, const std::string& texto) {
            (campo < 0 ? w->campo_conclusion : w->fila(static_cast<std::size_t>(campo))->sentencia)
                ->SetValue(texto);
        },
        [&](bool valido) {
            EXPECT_EQ(w->area_validez->GetValue().BeforeFirst('\n'),
                      valido ? texto_valido : texto_no_valido);
        });
}

TEST_F(deduccion, deshacer_y_rehacer) {
    mando_deduccion w = mando_deduccion::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    // Typing on in one field is one step.
    w->fila(0)->sentencia->SetFocus();
    for (const char* t : {"p", "p>", "p>q"})
        w->fila(0)->sentencia->SetValue(t);
    w->fila(0)->regla->SetValue("Pr");
    pulsar_enter(w->fila(0)->regla);
    ASSERT_EQ(w->prueba().lineas.size(), 2u);

    pulsar_tecla_en_la_ventana(w->fila(1)->sentencia, 'Z', wxMOD_CONTROL);
    EXPECT_EQ(w->prueba().lineas.size(), 1u) << "the new line undone";
    EXPECT_EQ(w->fila(0)->regla->GetValue(), "Pr");
    elegir_menu(w, w->item_deshacer);
    EXPECT_TRUE(w->fila(0)->regla->GetValue().empty());
    EXPECT_EQ(w->fila(0)->sentencia->GetValue(), "p>q");
    elegir_menu(w, w->item_deshacer);
    EXPECT_TRUE(w->fila(0)->sentencia->IsEmpty());
    elegir_menu(w, w->item_deshacer);
    EXPECT_EQ(w->GetStatusBar()->GetStatusText(), "No hay nada que deshacer");

    pulsar_tecla_en_la_ventana(w->fila(0)->sentencia, 'Y', wxMOD_CONTROL);
    EXPECT_EQ(w->fila(0)->sentencia->GetValue(), "p>q");
    elegir_menu(w, w->item_rehacer);
    elegir_menu(w, w->item_rehacer);
    EXPECT_EQ(w->prueba().lineas.size(), 2u);
    EXPECT_EQ(w->fila(0)->marca->GetLabel(), "Correcta");
    elegir_menu(w, w->item_rehacer);
    EXPECT_EQ(w->GetStatusBar()->GetStatusText(), "No hay nada que rehacer");

    // A new edit after an undo drops what could be redone.
    elegir_menu(w, w->item_deshacer);
    w->fila(0)->citas->SetValue("1");
    elegir_menu(w, w->item_rehacer);
    EXPECT_EQ(w->prueba().lineas.size(), 1u);
}

TEST_F(deduccion, guardar_abrir_y_un_archivo_malo) {
    mando_deduccion w = abrir_con("q", modus_ponens);
    ASSERT_NE(w.ventana, nullptr);
    const wxString ruta = carpeta.archivo("modus");
    wxTEST_DIALOG(elegir_menu(w, w->item_guardar), esperar_archivo(ruta));
    const std::string bytes = leer_archivo(ruta + ".vdn");
    EXPECT_EQ(bytes, "VeritabulA deduccion 2\nSimbolos: [.] [#] [|] [?] [@] [>] [%] [-]\n"
                     "Conclusion: q\n"
                     "Reglas: Pr Sup R IC EC ID ED IO MP IB EB IN EN EFQ RAA DN Def\n"
                     "Linea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] p\nLinea: 0 [MP] [1, 2] q\nFin\n");

    mando_deduccion otra = mando_deduccion::abrir(ventana);
    ASSERT_NE(otra.ventana, nullptr);
    wxTEST_DIALOG(elegir_menu(otra, otra->item_abrir), esperar_archivo(ruta + ".vdn"));
    EXPECT_EQ(otra->campo_conclusion->GetValue(), "q");
    ASSERT_EQ(otra->prueba().lineas.size(), 3u);
    EXPECT_EQ(otra->fila(2)->citas->GetValue(), "1, 2");
    EXPECT_EQ(otra->texto_estado->GetLabel(), texto_demostracion_completa);
    elegir_menu(otra, otra->item_deshacer);
    EXPECT_EQ(otra->prueba().lineas.size(), 3u) << "an opened proof starts a new history";

    const wxString mala = carpeta.archivo("mala.vdn");
    std::ofstream(mala.utf8_string()) << "VeritabulA deduccion 1\nLinea: x [Pr] [] p\n";
    const lectura_demostracion esperada = leer_archivo_demostracion(mala.utf8_string());
    ASSERT_FALSE(esperada.ok);
    mensaje_visto visto;
    wxTEST_DIALOG(elegir_menu(otra, otra->item_abrir), esperar_archivo(mala),
                  esperar_mensaje(&visto));
    EXPECT_EQ(visto.titulo, "Demostracion no abierta");
    EXPECT_EQ(visto.mensaje, desde_texto_motor(esperada.mensaje));
    EXPECT_TRUE(visto.estilo & wxICON_ERROR);
    EXPECT_EQ(otra->prueba().lineas.size(), 3u) << "nothing changed";
    EXPECT_EQ(otra->campo_conclusion->GetValue(), "q");
}

TEST_F(deduccion, exportar_latex_y_copiar_como_texto) {
    mando_deduccion w = abrir_con("q", modus_ponens);
    ASSERT_NE(w.ventana, nullptr);
    const wxString tex = carpeta.archivo("modus.tex");
    wxTEST_DIALOG(elegir_menu(w, w->item_exportar_latex), esperar_archivo(tex));
    const std::string latex = leer_archivo(tex);
    EXPECT_EQ(latex, latex_demostracion(w->prueba(), w->revision()));
    EXPECT_NE(latex.find("\\begin{nd}"), std::string::npos);
    EXPECT_NE(latex.find("\\by{MP}{1, 2}"), std::string::npos) << latex;

    elegir_menu(w, w->item_copiar_texto);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject datos;
    EXPECT_TRUE(wxTheClipboard->GetData(datos));
    wxTheClipboard->Close();
    EXPECT_EQ(datos.GetText(), "Conclusion: q\n"
                               "1  p>q   Pr\n"
                               "2  p     Pr\n"
                               "   ---\n"
                               "3  q     MP 1, 2\n");
}

// Modus tollens is refused until it is allowed, and refused again when it is switched off.
TEST_F(deduccion, las_reglas_permitidas_cambian_el_veredicto) {
    mando_deduccion w =
        abrir_con("-p", {{"p>q", "Pr", ""}, {"-q", "Pr", ""}, {"-p", "MT", "1, 2"}});
    ASSERT_NE(w.ventana, nullptr);
    wxMenuItem* mt = nullptr;
    for (const auto& [regla, item] : w->items_reglas) {
        EXPECT_EQ(item->IsChecked(), w->prueba().reglas.permite(regla));
        if (regla == regla_deduccion::modus_tollens)
            mt = item;
    }
    ASSERT_NE(mt, nullptr);
    EXPECT_EQ(mt->GetItemLabelText(), "Modus tollens (MT)");
    EXPECT_FALSE(mt->IsChecked());
    EXPECT_EQ(w->fila(2)->marca->GetLabel(), "Incorrecta");
    EXPECT_EQ(w->fila(2)->regla->FindString("MT"), wxNOT_FOUND) << "not offered in the list";

    elegir_menu(w, mt);
    EXPECT_TRUE(mt->IsChecked());
    EXPECT_EQ(w->fila(2)->marca->GetLabel(), "Correcta");
    EXPECT_EQ(w->texto_estado->GetLabel(), texto_demostracion_completa);
    EXPECT_NE(w->fila(2)->regla->FindString("MT"), wxNOT_FOUND);
    EXPECT_EQ(w->fila(2)->regla->GetValue(), "MT") << "the typed rule stays";

    elegir_menu(w, w->item_deshacer);
    EXPECT_FALSE(mt->IsChecked());
    EXPECT_EQ(w->fila(2)->marca->GetLabel(), "Incorrecta");
}

TEST_F(deduccion, cabe_en_una_pantalla_de_1024_por_600) {
    mando_deduccion w = abrir_con("q", {{"p>q", "Pr", ""}, {"p", "Pr", ""}, {"q", "MT", "1, 2"}});
    ASSERT_NE(w.ventana, nullptr);
    comprobar_en_1024_por_600(w);
    EXPECT_GT(w->panel_lineas->GetClientSize().y, 100);
}
