// SPDX-License-Identifier: GPL-3.0-or-later
// Files that cannot be written, through the real window: what the student sees and what is on
// disk afterwards. The faults are real: a folder where a file is expected (it stops root too),
// a file size limit standing for a full disk, a symbolic link to a file of the user's.
#include <cstring>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/limite_de_tamano.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/ventanas.h"
#include "ui/principal/confirmar_bin.h"

namespace fs = std::filesystem;

namespace {

const std::string diez_variables = "a.b.c.d.e.f.g.h.i.j";

wxString aviso_de(int caracteres, int mostrados) {
    return wxString::Format(
        "Sentencia incompleta: el campo no puede mostrar los %d caracteres de la sentencia; "
        "muestra los primeros %d",
        caracteres, mostrados);
}

} // namespace

class fallos_de_escritura : public ventana_principal {
protected:
    // The text of what the window shows: an analysis's lines, or the HTML view's page.
    wxString vista() const {
        return ventana->vista_analisis->IsShown() ? ventana->vista_analisis->lineas->GetValue()
                                                  : ventana->vista_html->ToText();
    }
    // Nothing in the folder but these names: no temporary or empty file was left behind.
    void solo_quedan(std::set<std::string> nombres) {
        std::set<std::string> vistos;
        for (const auto& e : fs::directory_iterator("."))
            vistos.insert(e.path().filename().string());
        EXPECT_EQ(vistos, nombres);
    }
};

TEST_F(fallos_de_escritura, un_informe_que_no_se_puede_escribir_se_dice_y_se_ve) {
    fs::create_directory("anafile.html");
    mensaje_visto visto;
    wxTEST_DIALOG(hacer("a.b"), esperar_mensaje(&visto));
    EXPECT_EQ(visto.mensaje,
              "No se pudo escribir el archivo \"anafile.html\": hay una carpeta con ese nombre");
    EXPECT_EQ(estado(), "Informe no guardado en anafile.html: hay una carpeta con ese nombre");
    EXPECT_TRUE(vista().Contains("a.b")) << "the analysis still shows in the window";
    // The same reason again is not told in a box at every analysis, but the status says it and
    // the view shows the new sentence, never the previous one.
    hacer("a|c");
    EXPECT_EQ(estado(), "Informe no guardado en anafile.html: hay una carpeta con ese nombre");
    EXPECT_TRUE(vista().Contains("a|c"));
    EXPECT_FALSE(vista().Contains("a.b"));
    hacer("a$");
    EXPECT_TRUE(vista().Contains("Ocurrieron los siguientes errores"));
    EXPECT_TRUE(fs::is_directory("anafile.html"));
    solo_quedan({"anafile.html", "simbologia"});
}

TEST_F(fallos_de_escritura, disco_lleno_deja_el_informe_anterior_entero) {
    hacer("a.b");
    const std::string anterior = leer_archivo("anafile.html");
    mensaje_visto visto;
    {
        limite_de_tamano limite(16384);
        wxTEST_DIALOG(hacer(diez_variables), esperar_mensaje(&visto));
    }
    EXPECT_EQ(visto.mensaje,
              "No se pudo escribir el archivo \"anafile.html\": el disco esta lleno");
    EXPECT_NE(estado(), "listo!");
    EXPECT_EQ(leer_archivo("anafile.html"), anterior);
    EXPECT_TRUE(vista().Contains(diez_variables));
    solo_quedan({"anafile.html", "simbologia"});
    // With room again, the report is written and the status is the usual one.
    hacer(diez_variables);
    EXPECT_EQ(estado(), "listo!");
    EXPECT_NE(leer_archivo("anafile.html").find("j</td>"), std::string::npos);
}

TEST_F(fallos_de_escritura, un_enlace_en_lugar_del_informe_no_se_sigue) {
    std::ofstream("mis_notas.txt") << "apuntes";
    fs::create_symlink("mis_notas.txt", "anafile.html");
    hacer("a.b");
    EXPECT_EQ(estado(), "listo!");
    EXPECT_EQ(leer_archivo("mis_notas.txt"), "apuntes");
    EXPECT_FALSE(fs::is_symlink("anafile.html"));
    EXPECT_NE(leer_archivo("anafile.html").find("a.b"), std::string::npos);
}

TEST_F(fallos_de_escritura, sobreescribir_con_el_disco_lleno_conserva_el_archivo) {
    const std::string tres = "{a}{b.c}{d|e}";
    std::ofstream("p.vpl", std::ios::binary) << tres;
    ventana->campo_sentencia->ChangeValue(wxString(std::string(8192, 'a')));
    mensaje_visto visto;
    {
        limite_de_tamano limite(4096);
        wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                      esperar_archivo(carpeta.archivo("p.vpl")),
                      esperar_dialogo<eventos_confirmar_bin>(
                          [](eventos_confirmar_bin*) { return respuesta_sobreescribir; }),
                      esperar_mensaje(&visto));
    }
    EXPECT_EQ(estado(), eventos::no_escrito);
    EXPECT_NE(visto.mensaje.find("el disco esta lleno"), wxString::npos);
    EXPECT_EQ(leer_archivo("p.vpl"), tres);
    solo_quedan({"p.vpl", "simbologia"});
}

TEST_F(fallos_de_escritura, exportar_con_el_disco_lleno_no_deja_archivos_vacios) {
    ventana->campo_sentencia->ChangeValue(diez_variables);
    pulsar(ventana->boton_hacer);
    for (wxMenuItem* item : {ventana->item_exportar_web, ventana->item_exportar_csv}) {
        mensaje_visto visto;
        {
            limite_de_tamano limite(8192);
            wxTEST_DIALOG(elegir_menu(ventana, item), esperar_archivo(carpeta.archivo("t")),
                          esperar_mensaje(&visto));
        }
        EXPECT_EQ(estado(), eventos::no_escrito);
        EXPECT_NE(visto.mensaje.find("el disco esta lleno"), wxString::npos);
    }
    solo_quedan({"anafile.html", "simbologia"});
}

// A paste longer than the field holds keeps what fits, where the paste goes (in the place of
// the selection), and says how long the whole sentence was. The field's limit is GTK's: 65534
// bytes of UTF-8, so fewer characters of two bytes. A paste that fits is the field's own.
TEST_F(fallos_de_escritura, pegar_mas_de_lo_que_cabe_guarda_lo_que_cabe_y_avisa) {
    const wxString setenta_mil(wxUniChar('a'), 70000);
    const wxString enes(wxUniChar(0xF1), 40000); // "ñ"
    const struct {
        wxString antes;
        long desde, hasta; // the selection; the caret when they are equal
        wxString pegado;
        wxString despues;
        wxString estado;
    } casos[] = {
        {"b.", 2, 2, setenta_mil, "b." + wxString(wxUniChar('a'), 65532), aviso_de(70002, 65534)},
        {"p>q", 1, 1, setenta_mil, "p" + wxString(wxUniChar('a'), 65531) + ">q",
         aviso_de(70003, 65534)},
        {"xyz", 0, 3, setenta_mil, wxString(wxUniChar('a'), 65534), aviso_de(70000, 65534)},
        {"", 0, 0, enes, wxString(wxUniChar(0xF1), 32767), aviso_de(40000, 32767)},
        // Exactly the field's maximum in characters is one more than GTK keeps.
        {"", 0, 0, wxString(wxUniChar('a'), 65535), wxString(wxUniChar('a'), 65534),
         aviso_de(65535, 65534)},
        // "¬" takes two bytes: 59,999 characters with 10,000 of them do not fit.
        {"", 0, 0, wxString(wxUniChar(0xAC), 10000) + wxString(wxUniChar('p'), 49999),
         wxString(wxUniChar(0xAC), 10000) + wxString(wxUniChar('p'), 45534),
         aviso_de(59999, 55534)},
        {"a", 1, 1, ".c", "a.c", "antes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antes.utf8_string() + " + " + std::to_string(c.pegado.length()));
        ventana->campo_sentencia->ChangeValue(c.antes);
        ventana->campo_sentencia->SetSelection(c.desde, c.hasta);
        ventana->barra_estado->SetStatusText("antes");
        pegar(ventana->campo_sentencia, c.pegado);
        EXPECT_TRUE(ventana->campo_sentencia->GetValue() == c.despues)
            << ventana->campo_sentencia->GetValue().length() << " characters";
        EXPECT_EQ(ventana->campo_sentencia->GetInsertionPoint(),
                  static_cast<long>(c.despues.length() - (c.antes.length() - c.hasta)));
        EXPECT_EQ(estado(), c.estado);
    }

    // Typing at the limit: the field refuses the character and says why.
    ventana->campo_sentencia->ChangeValue(
        wxString(wxUniChar('a'), wxprincipal::max_caracteres_campo));
    wxCommandEvent lleno(wxEVT_TEXT_MAXLEN, ventana->campo_sentencia->GetId());
    lleno.SetEventObject(ventana->campo_sentencia);
    ventana->campo_sentencia->ProcessWindowEvent(lleno);
    EXPECT_EQ(estado(), aviso_de(65536, 65534));
}

TEST_F(fallos_de_escritura, un_caracter_que_no_cabe_en_8_bits_junto_a_un_operador) {
    for (const char* sentencia : {"a.\xe2\x88\xa7.b", "a.\xf0\x9f\x98\x80.b"}) {
        SCOPED_TRACE(sentencia);
        hacer(wxString::FromUTF8(sentencia));
        EXPECT_EQ(estado(), "Errores!");
        const std::string caracter = std::string(sentencia).substr(2, std::strlen(sentencia) - 4);
        EXPECT_NE(leer_archivo("anafile.html").find("Simbolo no valido{ " + caracter + " }"),
                  std::string::npos);
        EXPECT_EQ(leer_archivo("anafile.html").find("pueden faltar variables"), std::string::npos);
    }
}
