// SPDX-License-Identifier: GPL-3.0-or-later
// Importing and browsing a ".vpl" file, and closing it again.
#include <fstream>

#include "engine/archivos/archivo_completo.h"
#include "tests/support/dialogos.h"
#include "tests/support/prueba_principal.h"
#include "ui/principal/confirmar_bin.h"

// Drives the import menu item of a real main window with small files written on the spot, then
// compares the list, the sentence field, the stored sentences, the menu state and the status bar
// with what those bytes should give. The usual path is a file in the test's folder, the menu item
// with its file dialog answered, and then the window's widgets read back. One test builds its file
// by exporting instead, and another calls the file reader directly without a window. A window
// lives through one test, so imports within a test act on the state left by the one before.
class importar_vpl : public ventana_principal {
protected:
    // Binary mode keeps line ends and control bytes as given. Only the file dialog is answered
    // here, so an import that also opens a message box has to drive the menu itself, as the cut
    // file's test does.
    void importar(const std::string& contenido, const wxString& nombre = "p.vpl") {
        std::ofstream(carpeta.archivo(nombre).utf8_string(), std::ios::binary) << contenido;
        wxTEST_DIALOG(elegir_menu(ventana, ventana->item_importar_binario),
                      esperar_archivo(carpeta.archivo(nombre)));
    }
    // Reads what the list displays, which can be fewer than sentencias_importadas holds when the
    // file is very long.
    std::vector<wxString> entradas() const {
        std::vector<wxString> e;
        for (unsigned i = 0; i < ventana->lista_importadas->GetCount(); ++i)
            e.push_back(ventana->lista_importadas->GetString(i));
        return e;
    }
    wxString campo() const { return ventana->campo_sentencia->GetValue(); }
};

TEST_F(importar_vpl, separa_los_registros_por_la_regla_de_lectura) {
    struct caso {
        std::string contenido;
        std::vector<wxString> entradas;
        bool lista_activa;
    };
    // "{a{b}c}" gives "ab" at the first "}" and "c" at the second. The count of entries alone does
    // not decide whether the list is enabled: "a}b}" gives two and leaves it disabled. Text after
    // the last "}" with no "{" before it, such as the final "\r\n", raises no message.
    const caso casos[] = {
        {"{a|b}{c}{-d}", {"a|b", "c", "-d"}, true},
        {"{a|b}", {"a|b"}, false},
        {"", {}, false},
        {"{a.b}\n{c}\r\n", {"a.b", "\nc"}, true}, // line ends between records belong to the next
        {"{a{b}c}", {"ab", "c"}, true},           // "{" is dropped, "}" ends the record early
        {"sin marcas", {}, false},
        {"a}b}", {"a", "b"}, false},
    };
    // All cases share one window, so the empty file after "{a|b}" also checks that the earlier
    // entry and the field's text are cleared.
    for (const caso& c : casos) {
        SCOPED_TRACE(c.contenido);
        importar(c.contenido);
        EXPECT_EQ(entradas(), c.entradas);
        EXPECT_EQ(ventana->lista_importadas->IsEnabled(), c.lista_activa);
        EXPECT_EQ(ventana->lista_importadas->GetSelection(), wxNOT_FOUND);
        // The field takes the last entry although nothing is selected in the list.
        EXPECT_EQ(campo(), c.entradas.empty() ? wxString() : c.entradas.back());
        EXPECT_TRUE(ventana->item_cerrar_binario->IsEnabled());
        EXPECT_EQ(ventana->barra_estado->GetStatusText(), "Archivo importado con exito!");
    }
}

TEST_F(importar_vpl, un_archivo_cortado_en_medio_de_una_sentencia_lo_dice) {
    const char* const aviso = "El archivo termina en una sentencia danada (\"e|f\"), que no se ha "
                              "importado: se importaron sus 2 sentencias completas";
    mensaje_visto visto;
    // "{e|f" opens a record that no "}" closes, so two entries remain and the unfinished text
    // appears only in the message.
    std::ofstream("cortado.vpl", std::ios::binary) << "{a|b}{c.d}{e|f";
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_importar_binario),
                  esperar_archivo(carpeta.archivo("cortado.vpl")), esperar_mensaje(&visto));
    EXPECT_EQ(visto.mensaje, aviso);
    EXPECT_EQ(ventana->barra_estado->GetStatusText(), aviso);
    EXPECT_EQ(entradas(), std::vector<wxString>({"a|b", "c.d"}));
}

TEST_F(importar_vpl, lo_exportado_con_anadir_se_importa_entero) {
    ventana->campo_sentencia->ChangeValue("a|b");
    // The name is given without an extension and the file is created as "x.vpl", the name used
    // from here on. It does not exist yet, so no confirmation dialog is expected.
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                  esperar_archivo(carpeta.archivo("x")));
    for (const char* s : {"c", "d>e"}) {
        ventana->campo_sentencia->ChangeValue(s);
        wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                      esperar_archivo(carpeta.archivo("x.vpl")),
                      esperar_dialogo<eventos_confirmar_bin>(
                          [](eventos_confirmar_bin*) { return respuesta_anadir; }));
    }
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_importar_binario),
                  esperar_archivo(carpeta.archivo("x.vpl")));
    EXPECT_EQ(entradas(), (std::vector<wxString>{"a|b", "c", "d>e"}));
    EXPECT_TRUE(ventana->lista_importadas->IsEnabled());
    EXPECT_EQ(campo(), "d>e");
}

TEST_F(importar_vpl, elegir_una_entrada_la_pone_en_el_campo) {
    importar("{a|b}{c.d}{e}");
    // Replaces the "e" left by the import, so "c.d" can only come from the choice below.
    ventana->campo_sentencia->ChangeValue("otra cosa");
    elegir(ventana->lista_importadas, 1);
    EXPECT_EQ(campo(), "c.d");
    EXPECT_FALSE(ventana->sentencia_actual.analizada);
}

TEST_F(importar_vpl, importar_otro_archivo_reemplaza_al_anterior) {
    importar("{a}{b}{c}");
    // Going from three records to one must also turn the list from enabled to disabled.
    importar("{z}", "q.vpl");
    EXPECT_EQ(entradas(), (std::vector<wxString>{"z"}));
    EXPECT_FALSE(ventana->lista_importadas->IsEnabled());
    ASSERT_EQ(ventana->sentencias_importadas.size(), 1u);
}

TEST_F(importar_vpl, cerrar_binario_vuelve_al_primer_estado) {
    importar("{a}{b}");
    elegir_menu(ventana, ventana->item_cerrar_binario);
    EXPECT_TRUE(entradas().empty());
    EXPECT_FALSE(ventana->lista_importadas->IsEnabled());
    EXPECT_TRUE(ventana->sentencias_importadas.empty());
    EXPECT_FALSE(ventana->item_cerrar_binario->IsEnabled());
    EXPECT_TRUE(ventana->campo_sentencia->IsEmpty());
    EXPECT_EQ(ventana->barra_estado->GetStatusText(), "VeritabulA 1.5");
}

TEST_F(importar_vpl, bytes_que_no_son_texto_llegan_tal_cual) {
    // The literal is split because "\x01b" would be read as a single hexadecimal escape. The six
    // bytes are "{", "a", F1, 01, "b" and "}".
    importar(std::string("{a\xF1\x01"
                         "b}",
                         6));
    ASSERT_EQ(ventana->sentencias_importadas.size(), 1u);
    // The file is Latin-1: the engine holds its characters in UTF-8.
    EXPECT_EQ(ventana->sentencias_importadas[0], std::string("a\xC3\xB1\x01"
                                                             "b",
                                                             5));
}

TEST(leer_archivo_completo, una_carpeta_o_un_archivo_ausente_no_se_leen) {
    carpeta_temporal carpeta;
    // Starts non-empty to show that a failed read clears the caller's buffer.
    std::string bytes = "previo";
    EXPECT_FALSE(leer_archivo_completo(carpeta.ruta().utf8_string(), bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(leer_archivo_completo(carpeta.archivo("no-existe").utf8_string(), bytes));
    // The explicit length of 5 is needed because the text starts with a zero byte, where a plain C
    // string would end.
    std::ofstream("binario", std::ios::binary) << std::string("\0{x}\xFF", 5);
    EXPECT_TRUE(leer_archivo_completo("binario", bytes));
    EXPECT_EQ(bytes, std::string("\0{x}\xFF", 5));
}

TEST_F(importar_vpl, un_archivo_enorme_muestra_sus_primeras_entradas_y_guarda_todas) {
    std::string contenido;
    for (int i = 0; i < 1500; ++i)
        contenido += "{a" + std::to_string(i) + "}";
    importar(contenido);
    EXPECT_EQ(ventana->lista_importadas->GetCount(), eventos::max_entradas_lista);
    ASSERT_EQ(ventana->sentencias_importadas.size(), 1500u);
    // The last sentence reaches the field even though its index, 1499, is past the 1000 entries
    // listed.
    EXPECT_EQ(campo(), "a1499");
    EXPECT_EQ(ventana->barra_estado->GetStatusText(),
              "Archivo importado con exito! La lista muestra las primeras 1000 de 1500 sentencias");
    // Index 999 is the last entry the list shows.
    elegir(ventana->lista_importadas, 999);
    EXPECT_EQ(campo(), "a999");
}

TEST_F(importar_vpl, una_sentencia_mayor_que_el_campo_no_se_corta_en_silencio) {
    importar("{" + std::string(70002, 'a') + "}");
    EXPECT_EQ(
        ventana->barra_estado->GetStatusText(),
        "Sentencia incompleta: el campo no puede mostrar los 70002 caracteres de la sentencia; "
        "muestra los primeros 65534");
    // The field shows as much of it as it holds, and so does choosing it from the list.
    EXPECT_TRUE(campo() == wxString(wxUniChar('a'), 65534)) << campo().length();
    importar("{a}{" + std::string(70003, 'b') + "}");
    // The import already left the second sentence in the field, so choosing the first one in
    // between makes the checks below depend on the selection.
    elegir(ventana->lista_importadas, 0);
    elegir(ventana->lista_importadas, 1);
    EXPECT_TRUE(campo() == wxString(wxUniChar('b'), 65534)) << campo().length();
    EXPECT_EQ(
        ventana->barra_estado->GetStatusText(),
        "Sentencia incompleta: el campo no puede mostrar los 70003 caracteres de la sentencia; "
        "muestra los primeros 65534");
}
