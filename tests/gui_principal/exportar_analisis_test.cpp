// SPDX-License-Identifier: GPL-3.0-or-later
// HTML and CSV exports through the real window.
#include <fstream>
#include <sstream>

#include "tests/support/dialogos.h"
#include "tests/support/prueba_principal.h"

namespace {

// Runs the HTML and CSV exports from their menu items, answers the file selector with a path in
// the fixture's folder, and then reads the written file and the status bar. The export analyses
// the sentence in the field when that is needed, so the tests set the field and leave the analysis
// to it. The tests cover how the final name is formed, when an existing file is kept or replaced,
// and that a failed analysis, an empty field or an unwritable path gives no file.
bool contiene(const std::string& texto, const std::string& parte) {
    return texto.find(parte) != std::string::npos;
}

} // namespace

class exportar_analisis : public ventana_principal {
protected:
    // Expects the file selector and nothing else: wxTEST_DIALOG reports a failure both for a
    // dialog that was not expected and for one that never came.
    void exportar(wxMenuItem* item, const wxString& nombre) {
        wxTEST_DIALOG(elegir_menu(ventana, item), esperar_archivo(carpeta.archivo(nombre)));
    }
};

TEST_F(exportar_analisis, csv_analiza_si_hace_falta_y_no_pisa_un_archivo_existente) {
    ventana->campo_sentencia->ChangeValue("a . b");
    exportar(ventana->item_exportar_csv, "t");
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "a.b") << "the export ran the analysis";
    // A header and one row for each of the four values of a and b, with a comma after each field,
    // the last included. "a.b" is V only in the row V,V.
    EXPECT_EQ(leer_archivo(carpeta.archivo("t.csv")), "a,b,a.b,\nV,V,V,\nV,F,F,\nF,V,F,\nF,F,F,\n");
    EXPECT_EQ(estado(), "Archivo Exportado con exito!");

    ventana->campo_sentencia->ChangeValue("a|b");
    // "t" leads to t.csv again, which now exists, so the table of "a|b" must not reach the disk.
    exportar(ventana->item_exportar_csv, "t");
    EXPECT_EQ(leer_archivo(carpeta.archivo("t.csv")), "a,b,a.b,\nV,V,V,\nV,F,F,\nF,V,F,\nF,F,F,\n");
    EXPECT_EQ(estado(), eventos::no_exportado_existe);
}

TEST_F(exportar_analisis, un_nombre_con_su_extension_no_la_recibe_otra_vez) {
    ventana->campo_sentencia->ChangeValue("a|b");
    exportar(ventana->item_exportar_csv, "tabla.csv");
    exportar(ventana->item_exportar_web, "Informe.HTML");
    EXPECT_TRUE(wxFileExists(carpeta.archivo("tabla.csv")));
    EXPECT_TRUE(wxFileExists(carpeta.archivo("Informe.HTML")));
    // Another extension is not the type's: the type's is added to it.
    exportar(ventana->item_exportar_web, "tabla.csv");
    EXPECT_TRUE(wxFileExists(carpeta.archivo("tabla.csv.html")));
    // rfind from position 0 tries only the start of the text, so this asks whether the file still
    // begins as a table and was not replaced by the page.
    EXPECT_EQ(leer_archivo(carpeta.archivo("tabla.csv")).rfind("a,b,", 0), 0u);
    for (const char* doble : {"tabla.csv.csv", "Informe.HTML.html", "tabla.csv.html.html"})
        EXPECT_FALSE(wxFileExists(carpeta.archivo(doble))) << doble;
}

TEST_F(exportar_analisis, html_sobreescribe_y_lleva_la_sentencia_del_campo) {
    // Far longer than the page, so if the file were not emptied first, a tail of x would remain
    // after the new text.
    std::ofstream(carpeta.archivo("p.html").utf8_string()) << std::string(100000, 'x');
    ventana->campo_sentencia->ChangeValue("a>b");
    exportar(ventana->item_exportar_web, "p");
    const std::string pagina = leer_archivo(carpeta.archivo("p.html"));
    EXPECT_EQ(pagina.rfind("<html>", 0), 0u);
    // The ">" of the sentence has to be escaped, or it would go into the page as markup.
    EXPECT_TRUE(contiene(pagina, "Sentencia logica: a&gt;b"));
    EXPECT_TRUE(contiene(pagina, "Cantidad de operadores binarios: 1"));
    EXPECT_EQ(pagina.find('x'), std::string::npos) << "the old content is gone";
}

TEST_F(exportar_analisis, nunca_exporta_la_tabla_de_otra_sentencia) {
    // Leaves a finished table for "a.b" in the window, which a careless export could write under
    // another sentence.
    hacer("a.b");
    ASSERT_TRUE(ventana->sentencia_actual.analizada);

    struct caso {
        const char* sentencia;
        // A pointer to member, so the table names the menu item and the loop finds it in the
        // current window.
        wxMenuItem* eventos::*item;
        const char* archivo;
    };
    // Two operators in a row, two letters with no operator, and parentheses equal in number but
    // closed before they are opened.
    const caso casos[] = {
        {"a..b", &eventos::item_exportar_web, "e.html"},
        {"ab", &eventos::item_exportar_csv, "e.csv"},
        {"b)>(a", &eventos::item_exportar_web, "e.html"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.sentencia);
        ventana->campo_sentencia->ChangeValue(c.sentencia);
        // ChangeValue sends no text event, so the flag is cleared by hand; the export then has to
        // analyse the new sentence and stop when that fails.
        ventana->sentencia_actual.analizada = false;
        exportar(ventana->*c.item, "e");
        EXPECT_FALSE(wxFileExists(carpeta.archivo(c.archivo)));
        EXPECT_EQ(estado(), eventos::no_exportado_sin_analisis);
    }
}

TEST_F(exportar_analisis, un_archivo_que_no_se_puede_escribir_se_dice) {
    ventana->campo_sentencia->ChangeValue("a");
    // A folder already holds the name that "d" becomes, so the write fails whatever the
    // permissions of the user running the test.
    wxMkdir(carpeta.archivo("d.html"));
    mensaje_visto visto;
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_web),
                  esperar_archivo(carpeta.archivo("d")), esperar_mensaje(&visto));
    EXPECT_EQ(estado(), eventos::no_escrito);
    EXPECT_EQ(visto.mensaje, "No se pudo escribir el archivo \"" +
                                 carpeta.archivo("d.html").utf8_string() +
                                 "\": hay una carpeta con ese nombre");
}

TEST_F(exportar_analisis, campo_vacio_pide_una_sentencia_en_cada_exportacion) {
    for (wxMenuItem* item : {ventana->item_exportar_web, ventana->item_exportar_csv}) {
        mensaje_visto visto;
        // Only the message is expected, so it must come without the file selector being shown.
        wxTEST_DIALOG(elegir_menu(ventana, item), esperar_mensaje(&visto));
        EXPECT_EQ(visto.mensaje, "Escriba una sentencia logica");
        EXPECT_EQ(visto.titulo, "Message");
    }
}

TEST_F(exportar_analisis, con_666_en_el_campo_la_exportacion_ejecuta_la_palabra_oculta) {
    ventana->campo_sentencia->ChangeValue("666");
    // Declared outside the block because the recorder is destroyed with it. The total expected is
    // 2 * 666 = 1332 boxes.
    size_t cuadros = 0;
    // The box recorder registers inside, so it answers the boxes before wxTEST_DIALOG's hook.
    wxTEST_DIALOG(
        {
            registro_mensajes registro;
            elegir_menu(ventana, ventana->item_exportar_csv);
            cuadros = registro.vistos.size();
        },
        esperar_archivo(carpeta.archivo("s")));
    // Once before the file selector and once more after it, as the analysis runs again.
    EXPECT_EQ(cuadros, 2u * 666u);
    EXPECT_FALSE(wxFileExists(carpeta.archivo("s.csv")));
    EXPECT_EQ(estado(), eventos::no_exportado_sin_analisis);
}
