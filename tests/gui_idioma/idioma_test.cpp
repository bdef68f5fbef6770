// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a Spanish desktop and on a C one (the same tests run under LC_ALL=C and
// LC_ALL=es_ES.UTF-8): the toolkit's own words follow the desktop's language, and nothing else
// does. Files keep their bytes, Latin-1 text ("n" with a tilde, accents) stays right in
// sentences, reports and the view, and numbers keep their C format.
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <libintl.h>
#include <wx/html/htmlwin.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include "tests/support/prueba_principal.h"
#include "tests/support/ventanas.h"
#include "ui/comun/idioma.h"
#include "ui/principal/confirmar_bin.h"

namespace {

bool escritorio_en_espanol() {
    const char* idioma = std::getenv("LC_ALL");
    return idioma && std::string(idioma).rfind("es", 0) == 0;
}

// The report with the measured time blanked out: the only part that may differ between runs.
std::string sin_tiempo(const std::string& informe) {
    return std::regex_replace(informe, std::regex("(Tiempo de calculo: +)[0-9]+"), "$1N");
}

} // namespace

class idioma : public ventana_principal {};

TEST_F(idioma, el_conjunto_habla_el_idioma_del_escritorio) {
    ASSERT_TRUE(usar_idioma_del_escritorio());
    const bool es = escritorio_en_espanol();
    // The toolkit's catalogues: wxWidgets' stock buttons, GTK's file selector and buttons.
    EXPECT_EQ(wxGetTranslation("Cancel"), es ? "Cancelar" : "Cancel");
    EXPECT_EQ(wxGetStockLabel(wxID_OK, wxSTOCK_NOFLAGS), es ? "Aceptar" : "OK");
    EXPECT_STREQ(dgettext("gtk30", "(None)"), es ? "(Ninguno)" : "(None)");
    EXPECT_STREQ(dgettext("gtk30", "Other Locations"),
                 es ? "Otras ubicaciones" : "Other Locations");

    // The about box is the toolkit's own, in the same language, with the program's data.
    elegir_menu(ventana, ventana->item_acerca_de);
    GtkWidget* visto = esperar_acerca_de();
    ASSERT_NE(visto, nullptr);
    GtkAboutDialog* acerca = GTK_ABOUT_DIALOG(visto);
    EXPECT_STREQ(gtk_about_dialog_get_program_name(acerca), "VeritabulA");
    EXPECT_STREQ(gtk_about_dialog_get_version(acerca), "1.5");
    EXPECT_NE(std::string(gtk_about_dialog_get_license(acerca)).find("GPL-3.0-or-later"),
              std::string::npos);
    const gchar* const* autores = gtk_about_dialog_get_authors(acerca);
    ASSERT_NE(autores, nullptr);
    EXPECT_STREQ(autores[1], "quenthol");
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(acerca)),
                 es ? "Acerca de VeritabulA" : "About VeritabulA");
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(acerca)), GTK_WINDOW(ventana->GetHandle()));
    gtk_widget_destroy(GTK_WIDGET(acerca));

    // The program's own words stay Spanish, and as they are, on any desktop.
    EXPECT_EQ(ventana->boton_hacer->GetLabelText(), " Hacer ");
    eventos_confirmar_bin confirmar(ventana);
    EXPECT_EQ(confirmar.boton_anadir->GetLabelText(), wxString::FromUTF8("Añadir"));
}

TEST_F(idioma, los_numeros_siguen_escribiendose_como_en_c) {
    ASSERT_TRUE(usar_idioma_del_escritorio());
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(wxString::Format("%.1f %d", 1.5, 65536), "1.5 65536");
    EXPECT_EQ(std::to_string(0.5), "0.500000");
}

TEST_F(idioma, los_archivos_y_los_informes_no_cambian_con_el_idioma) {
    const wxString con_enye = wxString::FromUTF8("a \xC3\xB1 b"); // a, blank, n with tilde, ...
    // Everything the program writes for one sentence with an error, one analysis and the two
    // proposition exports, as bytes.
    auto escribir = [&](const wxString& sufijo) {
        std::vector<std::string> archivos;
        hacer(con_enye);
        archivos.push_back(leer_archivo("anafile.html"));
        // The view shows the report's Latin-1 text as the characters it stands for.
        EXPECT_TRUE(ventana->vista_html->ToText().Contains(wxString::FromUTF8("\xC3\xB1")));

        ventana->campo_sentencia->SetValue(con_enye);
        wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                      esperar_archivo(carpeta.archivo("enye" + sufijo)));
        archivos.push_back(leer_archivo(carpeta.archivo("enye" + sufijo + ".vpl")));

        hacer("a.b.c.d.e.f.g.h.i>j");
        EXPECT_EQ(estado(), "listo!");
        archivos.push_back(sin_tiempo(leer_archivo("anafile.html")));
        wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_csv),
                      esperar_archivo(carpeta.archivo("tabla" + sufijo)));
        archivos.push_back(leer_archivo(carpeta.archivo("tabla" + sufijo + ".csv")));
        return archivos;
    };

    const std::vector<std::string> en_c = escribir("_c");
    ASSERT_TRUE(usar_idioma_del_escritorio());
    EXPECT_EQ(escribir("_escritorio"), en_c);

    // And what they hold is the 8-bit text the student typed.
    EXPECT_NE(en_c[0].find("Simbolo no valido{ \xF1 }"), std::string::npos);
    EXPECT_EQ(en_c[1], "{a \xF1 b}");
    EXPECT_NE(en_c[2].find("1024\n"), std::string::npos) << "no grouping in numbers";
}

TEST_F(idioma, un_archivo_latino_se_importa_con_sus_caracteres) {
    ASSERT_TRUE(usar_idioma_del_escritorio());
    std::ofstream("latino.vpl", std::ios::binary) << "{a\xF1"
                                                     "b}{\xE1}";
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_importar_binario),
                  esperar_archivo(carpeta.archivo("latino.vpl")));
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), wxString::FromUTF8("\xC3\xA1"));
    EXPECT_EQ(ventana->lista_importadas->GetString(0), wxString::FromUTF8("a\xC3\xB1"
                                                                          "b"));
    EXPECT_EQ(ventana->sentencias_importadas[0], "a\xC3\xB1"
                                                 "b");
}
