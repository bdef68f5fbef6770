// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program is started with, each shown where it belongs; a file it cannot show is
// told, and leaves no empty window.
#include <fstream>

#include "engine/deduccion/archivo_demostracion.h"
#include "engine/razonamientos/archivo_razonamiento.h"
#include "tests/support/dialogos.h"
#include "tests/support/prueba_principal.h"
#include "ui/deduccion/ventana_deduccion.h"
#include "ui/razonamientos/ventana_razonamientos.h"

// Writes argument, deduction and sentence files into the fixture's folder, hands their paths to
// abrir_archivos_dados and looks at what the main window then holds. Arguments and deductions are
// saved with the engine's own writers and must come up in child windows of their own type, while a
// sentence file has to fill the import list of the main window itself. Failing paths are passed
// one at a time, so that each box can be tied to its path and the child windows counted after it.
class archivos_dados : public ventana_principal {
protected:
    wxString escribir(const wxString& nombre, const std::string& contenido) const {
        const wxString ruta = carpeta.archivo(nombre);
        // The unnamed stream is destroyed at the end of this statement, so the content is flushed
        // and the file closed before the path is used.
        std::ofstream(ruta.utf8_string(), std::ios::binary) << contenido;
        return ruta;
    }
};

TEST_F(archivos_dados, cada_tipo_se_abre_donde_corresponde) {
    razonamiento r;
    r.premisas = {"p>q", "p"};
    r.conclusion = "q";
    const wxString vrz = carpeta.archivo("modus ponens.vrz");
    ASSERT_TRUE(guardar_razonamiento(r, vrz.utf8_string()).ok());
    demostracion d;
    d.conclusion = "q";
    d.lineas = {{0, "p>q", "Pr", ""}, {0, "p", "Pr", ""}, {0, "q", "MP", "1,2"}};
    // The upper-case extension makes the test fail if the type is chosen by an exact match of
    // case.
    const wxString vdn = carpeta.archivo("MP.VDN");
    ASSERT_TRUE(guardar_demostracion(d, vdn.utf8_string()).ok());
    const wxString vpl = escribir("frases.vpl", "{a|b}{c.d}");

    ventana->abrir_archivos_dados({vrz, vdn, vpl});

    const auto razonamientos = hijas_de<ventana_razonamientos>(ventana);
    // ASSERT, because begin() of an empty set is dereferenced next.
    ASSERT_EQ(razonamientos.size(), 1u);
    ventana_razonamientos* w = *razonamientos.begin();
    EXPECT_TRUE(w->IsShown());
    EXPECT_EQ(w->argumento().premisas, r.premisas);
    EXPECT_EQ(w->argumento().conclusion, "q");
    EXPECT_FALSE(w->sin_guardar()) << "the file opened is the saved work";

    const auto deducciones = hijas_de<ventana_deduccion>(ventana);
    ASSERT_EQ(deducciones.size(), 1u);
    EXPECT_EQ((*deducciones.begin())->prueba().lineas.size(), 3u);
    EXPECT_EQ((*deducciones.begin())->prueba().conclusion, "q");

    // The records "{a|b}{c.d}" lose their braces and keep their order, and the field takes the
    // last one.
    EXPECT_EQ(ventana->sentencias_importadas, (std::vector<std::string>{"a|b", "c.d"}));
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "c.d");
    EXPECT_TRUE(ventana->item_cerrar_binario->IsEnabled());
}

// What cannot be shown is told in a box, one for each file, and the rest still opens.
TEST_F(archivos_dados, lo_que_no_se_puede_abrir_se_dice) {
    const struct {
        wxString ruta;
        const char* empieza; // the box's message
    } casos[] = {
        {escribir("notas.txt", "p>q"), "VeritabulA no abre \""},
        {escribir("roto.vrz", "no es un razonamiento\n"), ""},
        {escribir("roto.vdn", "VeritabulA deduccion 9\n"), ""},
        {carpeta.archivo("falta.vpl"), "No se pudo leer el archivo \""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        mensaje_visto visto;
        wxTEST_DIALOG(ventana->abrir_archivos_dados({c.ruta}), esperar_mensaje(&visto));
        // An empty beginning matches any message, so for the two damaged files the check that
        // counts is the next one, that something was said.
        EXPECT_TRUE(visto.mensaje.StartsWith(c.empieza)) << visto.mensaje;
        EXPECT_FALSE(visto.mensaje.empty());
        // wxWidgets puts off the destruction of top-level windows, so pending events must run
        // before the children are counted.
        dejar_correr_eventos();
        EXPECT_TRUE(hijas_de<ventana_razonamientos>(ventana).empty()) << "no empty window stays";
        EXPECT_TRUE(hijas_de<ventana_deduccion>(ventana).empty());
    }
    EXPECT_TRUE(ventana->sentencias_importadas.empty());
}
