// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a student first meets it on Windows, through the real window: the first start
// asks for symbols, a sentence is analysed, the report and the files land with Windows' line
// ending, a ".vpl" is written and read back, the analysis exported (a name given its extension
// keeps it once), no file written hidden, the window closed. And the
// sentences' font, which Windows lacks, loaded from beside the program.
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/msw/wrapwin.h>
#include <wx/stdpaths.h>

#include "engine/logica/letra_de_sentencias.h"
#include "engine/logica/simbolos_usuario.h"
#include "tests/support/dialogos.h"
#include "tests/support/glifos.h"
#include "tests/support/gui.h"
#include "ui/comun/fuente_de_sentencias.h"
#include "ui/principal/confirmar_bin.h"
#include "ui/principal/eventos.h"
#include "ui/simbolos/eventos_selector.h"

namespace {

// Every line of a text file ends in CR LF, and there is at least one.
::testing::AssertionResult con_fin_de_windows(const std::string& bytes) {
    std::size_t lineas = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n')
            continue;
        if (i == 0 || bytes[i - 1] != '\r')
            return ::testing::AssertionFailure() << "a line ends in LF alone at byte " << i;
        ++lineas;
    }
    if (lineas == 0)
        return ::testing::AssertionFailure()
               << "no line end at all in " << bytes.size() << " bytes";
    return ::testing::AssertionSuccess() << lineas << " lines";
}

} // namespace

TEST(programa_en_windows, primer_arranque_analisis_archivos_y_cierre) {
    carpeta_temporal carpeta;

    dialogo_en_vivo<eventos_selector> selector([](eventos_selector* d) {
        const char* simbolos[8] = {"&", "#", "|", "?", "@", ">", "%", "~"};
        for (int k = 0; k < 8; ++k)
            d->campos()[k]->ChangeValue(simbolos[k]);
        pulsar(d->boton_listo);
    });
    eventos* ventana = new eventos();
    ASSERT_TRUE(selector.usado) << "the first start asks for the symbols";
    EXPECT_EQ(ventana->boton_conjuncion->GetLabelText(), "Conjuncion (&)");
    EXPECT_EQ(ventana->campo_sentencia->GetFont().GetFaceName().utf8_string(), cara_de_sentencias);
    const std::string simbologia = leer_archivo("simbologia");
    EXPECT_TRUE(con_fin_de_windows(simbologia));
    EXPECT_EQ(simbologia.substr(0, 6), "&\r\n#\r\n");

    ventana->campo_sentencia->SetValue("(p>q)&p>q");
    pulsar(ventana->boton_hacer);
    EXPECT_TRUE(ventana->sentencia_actual.analizada);
    const std::string informe = leer_archivo("anafile.html");
    EXPECT_NE(informe.find("tautologia"), std::string::npos) << informe;
    EXPECT_TRUE(con_fin_de_windows(informe));

    // A ".vpl" written, another sentence appended, both read back.
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                  esperar_archivo(carpeta.archivo("clase")));
    ventana->campo_sentencia->ChangeValue("p|~p");
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                  esperar_archivo(carpeta.archivo("clase.vpl")),
                  esperar_dialogo<eventos_confirmar_bin>(
                      [](eventos_confirmar_bin*) { return respuesta_anadir; }));
    EXPECT_EQ(leer_archivo(carpeta.archivo("clase.vpl")), "{(p>q)&p>q}{p|~p}");
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_importar_binario),
                  esperar_archivo(carpeta.archivo("clase.vpl")));
    ASSERT_EQ(ventana->lista_importadas->GetCount(), 2u);
    EXPECT_EQ(ventana->lista_importadas->GetString(0), "(p>q)&p>q");
    EXPECT_EQ(ventana->lista_importadas->GetString(1), "p|~p");

    ventana->campo_sentencia->SetValue("(p>q)&p>q");
    pulsar(ventana->boton_hacer);
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_web),
                  esperar_archivo(carpeta.archivo("modus_ponens")));
    const std::string exportado = leer_archivo(carpeta.archivo("modus_ponens.html"));
    EXPECT_NE(exportado.find("tautologia"), std::string::npos);
    EXPECT_TRUE(con_fin_de_windows(exportado));

    // Names as Windows' save selector gives them, with the type's extension: it is not added
    // again. The ".vpl" named again without its extension is the file asked about.
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_web),
                  esperar_archivo(carpeta.archivo("con_extension.html")));
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_csv),
                  esperar_archivo(carpeta.archivo("tabla.csv")));
    for (const char* doble : {"con_extension.html.html", "tabla.csv.csv", "clase.vpl.vpl"})
        EXPECT_FALSE(wxFileExists(carpeta.archivo(doble))) << doble;
    ventana->campo_sentencia->ChangeValue("q");
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                  esperar_archivo(carpeta.archivo("clase")),
                  esperar_dialogo<eventos_confirmar_bin>(
                      [](eventos_confirmar_bin*) { return respuesta_cancelar; }));
    EXPECT_EQ(leer_archivo(carpeta.archivo("clase.vpl")), "{(p>q)&p>q}{p|~p}");

    // Every file written shows in the Explorer and in "Importar binario": none is hidden.
    for (const char* nombre : {"simbologia", "anafile.html", "clase.vpl", "modus_ponens.html",
                               "con_extension.html", "tabla.csv"}) {
        const DWORD atributos = ::GetFileAttributesW(carpeta.archivo(nombre).wc_str());
        ASSERT_NE(atributos, INVALID_FILE_ATTRIBUTES) << nombre;
        EXPECT_EQ(atributos & FILE_ATTRIBUTE_HIDDEN, 0u) << nombre;
    }

    elegir_menu(ventana, ventana->item_salir);
    dejar_correr_eventos();
    EXPECT_TRUE(wxTopLevelWindows.empty()) << "\"Salir\" closes the window";
}

// The face's two files are beside the test program, as the installer puts them beside the
// program; with them, each textbook symbol has a glyph of its own, not the box of a missing one,
// and looks different from the ASCII character it could pass for.
TEST(programa_en_windows, las_sentencias_en_la_letra_que_lleva_el_programa) {
    const wxString carpeta = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    EXPECT_EQ(cargar_fuentes_de(carpeta), 2);
    EXPECT_EQ(cargar_fuentes_de(wxFileName(carpeta, "no_hay").GetFullPath()), 0);

    auto* marco = new wxFrame(nullptr, wxID_ANY, "letra");
    const wxFont letra = fuente_de_sentencias(marco);
    EXPECT_EQ(letra.GetFaceName().utf8_string(), cara_de_sentencias);
    const wxImage caja = texto_dibujado(caracter_sin_glifo, letra);
    const std::string parecidos[8] = {"^", "", "v", "", "", "", "", "-"};
    for (std::size_t k = 0; k < simbolos_de_libro().size(); ++k) {
        SCOPED_TRACE(simbolos_de_libro()[k]);
        const wxImage dibujo = texto_dibujado(wxString::FromUTF8(simbolos_de_libro()[k]), letra);
        EXPECT_GT(pixeles_con_tinta(dibujo), 0);
        EXPECT_FALSE(mismos_pixeles(dibujo, caja)) << "drawn as a missing glyph";
        if (!parecidos[k].empty()) {
            EXPECT_GT(tinta_distinta(dibujo, texto_dibujado(parecidos[k], letra)), 0.55)
                << "looks like " << parecidos[k];
        }
    }
    marco->Destroy();
    dejar_correr_eventos();
}
