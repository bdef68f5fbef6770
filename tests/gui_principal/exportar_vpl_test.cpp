// SPDX-License-Identifier: GPL-3.0-or-later
// ".vpl" export through the real window: the file selector and the confirmation answered as a
// user would.
#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/dialogos.h"
#include "tests/support/prueba_principal.h"
#include "ui/principal/confirmar_bin.h"

namespace {

// Exports sentences to ".vpl" files, where each sentence is a record between braces, and compares
// the exact bytes left on disk and the status text. An export passes through up to three dialogs
// in order: the file selector, the confirmation when the chosen file exists, and a message when
// something needs to be told or asked. Each test lists the dialogs it expects, so one that is
// extra or absent fails it too. The confirmation dialog is also tested alone, since its return
// codes decide between overwriting, adding and cancelling.
esperar_dialogo<eventos_confirmar_bin> responder(int codigo) {
    return esperar_dialogo<eventos_confirmar_bin>([codigo](eventos_confirmar_bin* d) {
        EXPECT_EQ(d->GetTitle(), "Confirmar accion");
        return codigo;
    });
}

// The name GTK's save selector shows in its name field, asked of GTK itself: wxWidgets reports
// the default name it was given, not what the user sees.
std::string nombre_en_el_selector(wxFileDialog* d) {
    using nombre_actual = char* (*)(void*);
    // RTLD_DEFAULT searches the libraries already loaded in the process, so the test needs neither
    // GTK's headers nor a link to it.
    auto leer_nombre =
        reinterpret_cast<nombre_actual>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_current_name"));
    // The returned text makes the comparison fail with a readable reason instead of calling
    // through a null pointer.
    if (!leer_nombre)
        return "(GTK not found)";
    // GTK hands over a newly allocated string, so it is copied and then freed; a null one becomes
    // an empty text.
    char* nombre = leer_nombre(d->GetHandle());
    std::string texto = nombre ? nombre : "";
    std::free(nombre);
    return texto;
}

} // namespace

class exportar_vpl : public ventana_principal {
protected:
    // For exports that must not ask: a confirmation here would be an unexpected dialog and fail
    // the test.
    void exportar(const wxString& sentencia, const wxString& nombre) {
        ventana->campo_sentencia->ChangeValue(sentencia);
        wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                      esperar_archivo(carpeta.archivo(nombre)));
    }
    template <class E>
    void exportar(const wxString& sentencia, const wxString& nombre, E confirmacion) {
        // Same steps with one more dialog after the selector, either the confirmation or a message
        // box. It is a template because each kind of expectation has its own type.
        ventana->campo_sentencia->ChangeValue(sentencia);
        wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                      esperar_archivo(carpeta.archivo(nombre)), confirmacion);
    }
};

TEST_F(exportar_vpl, un_nombre_nuevo_recibe_la_extension_y_un_registro) {
    exportar("a|b", "x");
    EXPECT_EQ(leer_archivo(carpeta.archivo("x.vpl")), "{a|b}");
    EXPECT_EQ(estado(), "Archivo Exportado con exito!");
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), "a|b") << "the field is not touched";

    // A new name typed with its extension (as Windows' selector gives it) gets it once.
    exportar(" a > b ", "y.vpl");
    // The blanks inside the braces show that the record holds the field as typed, not the form
    // without spaces that an analysis puts there.
    EXPECT_EQ(leer_archivo(carpeta.archivo("y.vpl")), "{ a > b }") << "blanks are kept";
    EXPECT_FALSE(wxFileExists(carpeta.archivo("y.vpl.vpl")));
}

// The file that will be written is the one asked about: "x" typed again names x.vpl, which is
// there, so its sentences are not lost without a question.
TEST_F(exportar_vpl, el_mismo_nombre_sin_extension_pregunta_por_el_archivo_que_se_escribira) {
    exportar("a|b", "x");
    // "x" is turned into x.vpl before looking for the file, so the confirmation appears although
    // no file is called just "x".
    exportar("c.d", "x", responder(respuesta_anadir));
    EXPECT_EQ(leer_archivo(carpeta.archivo("x.vpl")), "{a|b}{c.d}");
    exportar("e", "x", responder(respuesta_cancelar));
    EXPECT_EQ(leer_archivo(carpeta.archivo("x.vpl")), "{a|b}{c.d}");
    EXPECT_EQ(estado(), eventos::no_exportado_cancelado);

    // An existing file picked as it is, even without the extension, is the one written.
    std::ofstream(carpeta.archivo("notas").utf8_string()) << "{p}";
    // "notas" exists under that very name, so no extension is added and the new record goes after
    // "{p}".
    exportar("q", "notas", responder(respuesta_anadir));
    EXPECT_EQ(leer_archivo(carpeta.archivo("notas")), "{p}{q}");
    EXPECT_FALSE(wxFileExists(carpeta.archivo("notas.vpl")));
}

TEST_F(exportar_vpl, un_archivo_existente_se_sobreescribe_o_se_le_anade) {
    // No confirmation is expected, as x.vpl does not exist yet; the two exports after it find the
    // file and must ask.
    exportar("a|b", "x");
    exportar("c", "x.vpl", responder(respuesta_anadir));
    exportar("-d", "x.vpl", responder(respuesta_anadir));
    // Records follow one another with no separator, in the order they were added.
    EXPECT_EQ(leer_archivo(carpeta.archivo("x.vpl")), "{a|b}{c}{-d}");
    EXPECT_EQ(estado(), "Archivo Exportado con exito!");

    // Overwriting drops the three earlier records and leaves only the new one.
    exportar("e", "x.vpl", responder(respuesta_sobreescribir));
    EXPECT_EQ(leer_archivo(carpeta.archivo("x.vpl")), "{e}");
}

TEST_F(exportar_vpl, anadir_a_un_archivo_cortado_pregunta_antes_de_escribirlo_de_nuevo) {
    struct caso {
        int respuesta;
        // The whole content expected after the answer: "No" leaves every byte as it was, while
        // "Yes" drops the cut record "{e|f" and writes the two complete ones and the new one.
        const char* queda;
        const char* estado;
    };
    const caso casos[] = {
        {wxID_NO, "{a|b}{c.d}{e|f", "Archivo no exportado: accion cancelada"},
        {wxID_YES, "{a|b}{c.d}{p>q}", "Archivo Exportado con exito!"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.respuesta);
        // Written again in each round, so that a case does not start from what the one before it
        // left.
        std::ofstream(carpeta.archivo("x.vpl").utf8_string(), std::ios::binary) << "{a|b}{c.d}{e|f";
        mensaje_visto visto;
        ventana->campo_sentencia->ChangeValue("p>q");
        // Three dialogs in order: the selector, the choice to add, and only then the question
        // about the damaged end, which the case answers.
        wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                      esperar_archivo(carpeta.archivo("x.vpl")), responder(respuesta_anadir),
                      esperar_mensaje(&visto, c.respuesta));
        EXPECT_TRUE(visto.mensaje.Contains("termina en una sentencia danada (\"e|f\")"))
            << visto.mensaje;
        EXPECT_TRUE(visto.mensaje.Contains("sus 2 sentencias completas y la nueva"));
        EXPECT_EQ(leer_archivo(carpeta.archivo("x.vpl")), c.queda) << "never \"e|fp>q\"";
        EXPECT_EQ(estado(), c.estado);
    }
}

TEST_F(exportar_vpl, una_sentencia_con_llaves_no_se_guarda_y_se_dice) {
    // A brace as an operator symbol: usable everywhere but in a ".vpl" record.
    std::ofstream("simbologia") << "}\n#\n|\n?\n@\n>\n%\n-\n0\n";
    ventana->campo_sentencia->ChangeValue("a}b");
    // The analysis has to take "}" as an operator from the symbols file just written, which shows
    // that the refusal below comes from the file format and not from the sentence.
    pulsar(ventana->boton_hacer);
    EXPECT_TRUE(ventana->sentencia_actual.analizada) << "the symbol works in an analysis";
    // One name is new and the other exists. In both cases the message follows the selector
    // directly, so the sentence is refused before any question about overwriting.
    for (const char* destino : {"nuevo", "x.vpl"}) {
        SCOPED_TRACE(destino);
        std::ofstream(carpeta.archivo("x.vpl").utf8_string(), std::ios::binary) << "{a|b}";
        mensaje_visto visto;
        wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario),
                      esperar_archivo(carpeta.archivo(destino)), esperar_mensaje(&visto));
        EXPECT_TRUE(visto.mensaje.StartsWith("La sentencia tiene \"{\" o \"}\""));
        EXPECT_EQ(estado(), "Archivo no exportado: la sentencia tiene \"{\" o \"}\"");
        // Checked for both names: with "nuevo" it shows that the other file was left alone, and
        // with "x.vpl" that the chosen one was.
        EXPECT_EQ(leer_archivo(carpeta.archivo("x.vpl")), "{a|b}");
        EXPECT_FALSE(wxFileExists(carpeta.archivo("nuevo.vpl")));
    }
}

TEST_F(exportar_vpl, cancelar_o_cerrar_la_confirmacion_no_escribe_ni_dice_exito) {
    exportar("a|b", "x");
    // The cancel button and the close box give different codes, and the export has to treat both
    // as a cancellation. The casts give the list a single element type, which a loop over a braced
    // list needs.
    for (int codigo : {static_cast<int>(respuesta_cancelar), static_cast<int>(wxID_CANCEL)}) {
        // Clears the text of the previous export, so that the check below cannot pass on a message
        // left by the round before.
        ventana->barra_estado->SetStatusText("");
        exportar("zzz", "x.vpl", responder(codigo));
        EXPECT_EQ(leer_archivo(carpeta.archivo("x.vpl")), "{a|b}");
        EXPECT_EQ(estado(), eventos::no_exportado_cancelado);
    }
}

TEST_F(exportar_vpl, un_archivo_que_no_se_puede_escribir_no_es_un_exito) {
    wxMkdir(carpeta.archivo("x.vpl")); // a folder where the file should go
    mensaje_visto visto;
    // The message comes straight after the selector: a folder with that name is not offered for
    // overwriting or adding.
    exportar("a|b", "x", esperar_mensaje(&visto));
    EXPECT_EQ(estado(), eventos::no_escrito);
    EXPECT_EQ(visto.mensaje, "No se pudo escribir el archivo \"" +
                                 carpeta.archivo("x.vpl").utf8_string() +
                                 "\": hay una carpeta con ese nombre");
}

TEST_F(exportar_vpl, campo_vacio_pide_una_sentencia) {
    mensaje_visto visto;
    // No selector is expected, so the empty field is noticed before a name is asked for.
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario), esperar_mensaje(&visto));
    EXPECT_EQ(visto.mensaje, "Escriba una sentencia logica");
    EXPECT_EQ(visto.titulo, "Message");
}

TEST_F(exportar_vpl, cancelar_el_selector_no_hace_nada) {
    ventana->campo_sentencia->ChangeValue("a");
    // The empty path stands for a cancelled selector. The status bar must keep its starting text,
    // with no word of success or of a cancelled export.
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_exportar_binario), esperar_archivo(""));
    EXPECT_EQ(estado(), "VeritabulA 1.5");
}

TEST(confirmar_bin, cada_boton_termina_con_su_codigo) {
    // Converted explicitly from UTF-8, because a plain literal with "ñ" would be read in the
    // encoding of the current locale.
    const wxString anadir = wxString::FromUTF8("Añadir");
    struct caso {
        // A pointer to member, because the dialog does not exist yet when the table is built.
        wxButton* eventos_confirmar_bin::*boton;
        int codigo;
    };
    // The codes are written as plain numbers, so changing the value behind a button makes this
    // test fail.
    const caso casos[] = {{&eventos_confirmar_bin::boton_sobreescribir, 0},
                          {&eventos_confirmar_bin::boton_anadir, 1},
                          {&eventos_confirmar_bin::boton_cancelar, 2}};
    for (const caso& c : casos) {
        // Set up before ShowModal, which blocks until the dialog ends; the checks and the click
        // have to run while it is open.
        dialogo_en_vivo<eventos_confirmar_bin> en_vivo([&](eventos_confirmar_bin* d) {
            EXPECT_EQ(d->texto_aviso->GetLabel(), "El nombre seleccionado ya existe!");
            EXPECT_EQ(d->boton_sobreescribir->GetLabelText(), "Sobreescribir");
            EXPECT_EQ(d->boton_anadir->GetLabelText(), anadir);
            EXPECT_EQ(d->boton_cancelar->GetLabelText(), "cancelar");
            EXPECT_TRUE(d->HasFlag(wxCLOSE_BOX));
            pulsar(d->*c.boton);
        });
        eventos_confirmar_bin dialogo(nullptr);
        // Returns once the click made inside the callback has closed the dialog, with the code of
        // that button.
        EXPECT_EQ(dialogo.ShowModal(), c.codigo);
    }
    // Its close box gives the toolkit's cancel code, which the export takes as "cancelar".
    dialogo_en_vivo<eventos_confirmar_bin> cerrado([](eventos_confirmar_bin* d) { d->Close(); });
    eventos_confirmar_bin dialogo(nullptr);
    EXPECT_EQ(dialogo.ShowModal(), wxID_CANCEL);
}

TEST_F(exportar_vpl, el_selector_propone_el_nombre_por_defecto_sin_extension) {
    ventana->campo_sentencia->ChangeValue("a");
    for (wxMenuItem* item :
         {ventana->item_exportar_binario, ventana->item_exportar_web, ventana->item_exportar_csv}) {
        // Each of the three exports has to open a selector with the same message and the same
        // default name.
        wxTEST_DIALOG(elegir_menu(ventana, item),
                      esperar_dialogo<wxFileDialog>([](wxFileDialog* d) {
                          EXPECT_EQ(d->GetMessage(), "Selecciona un nombre de archivo");
                          // What wxWidgets reports and what GTK shows are checked apart, as the
                          // first can be right while the user sees another name.
                          EXPECT_EQ(d->GetFilename(), "Veritabula_");
                          EXPECT_EQ(nombre_en_el_selector(d), "Veritabula_");
                          EXPECT_TRUE(d->GetWildcard() == "*.vpl" || d->GetWildcard() == "*.html" ||
                                      d->GetWildcard() == "*.csv");
                          // Cancelling ends the export before anything is written, so the next
                          // item starts from the same state.
                          return wxID_CANCEL;
                      }));
    }
}
