// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's operator symbols: the selector at start-up, the button labels and the menu
// item "Modificar simbologia".
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/dialogos.h"
#include "tests/support/gui.h"
#include "tests/support/ventana_principal.h"
#include "ui/principal/eventos.h"
#include "ui/simbolos/eventos_selector.h"

namespace {

// Runs the main window's constructor with the symbol selector opening inside it, then looks at the
// button labels, the symbol table and the zeros-and-ones option. The selector is modal, so
// whatever answers it must be in place before the window is created or the menu item is chosen.
// Some tests answer for the dialog without running it, others work its fields and buttons live.
// Files are written into the fixture's temporary folder beforehand, and the same folder shows
// afterwards whether anything was saved.
const char* const etiquetas_vacias[8] = {
    "Conjuncion ()",
    "  Conjuncion \n Negativa ()",
    "Disjuncion ()",
    "   Dinjuncion \n Negativa ()",
    "   Dinjuncion \n Exclusiva ()",
    "Implicacion ()",
    "Bicondicional ()",
    "Negacion ()",
};

// Same order as `etiquetas_vacias`, so index k pairs a button with its label; index 5 is the
// implication in the symbol table too.
std::array<wxButton*, 8> botones(eventos* v) {
    return {v->boton_conjuncion,           v->boton_conjuncion_negativa,
            v->boton_disjuncion,           v->boton_disjuncion_negativa,
            v->boton_disjuncion_exclusiva, v->boton_implicacion,
            v->boton_bicondicional,        v->boton_negacion};
}

} // namespace

class arranque : public ::testing::Test {
protected:
    void TearDown() override {
        if (ventana)
            ventana->Destroy();
        // Destroy only queues a top-level window for deletion. The events run here so that it is
        // gone before the fixture's folder is.
        dejar_correr_eventos();
    }
    // The answer wxID_OK comes without a press of "Listo!", so the selector saves nothing and the
    // window goes on with what the file holds.
    void arrancar_sin_tocar_el_selector() {
        wxTEST_DIALOG(ventana = new eventos(),
                      esperar_dialogo<eventos_selector>([](eventos_selector*) { return wxID_OK; }));
    }

    carpeta_temporal carpeta;
    eventos* ventana = nullptr;
};

TEST_F(arranque, sin_simbologia_los_botones_quedan_vacios_y_no_insertan_nada) {
    arrancar_sin_tocar_el_selector();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(botones(ventana)[k]->GetLabelText(), etiquetas_vacias[k]);
    EXPECT_EQ(ventana->opcion_ceros_y_unos, "1");
    for (const std::string& s : ventana->tabla_simbolos.simbolos)
        EXPECT_EQ(s, "");
}

TEST_F(arranque, las_etiquetas_llevan_los_simbolos_del_archivo) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the window reads it.
    std::ofstream("simbologia") << "&&\n#\n|\n?\n@\n->\n%\n~\n0\n";
    arrancar_sin_tocar_el_selector();
    EXPECT_EQ(ventana->boton_conjuncion->GetLabelText(), "Conjuncion (&&)");
    EXPECT_EQ(ventana->boton_conjuncion_negativa->GetLabelText(), "  Conjuncion \n Negativa (#)");
    EXPECT_EQ(ventana->boton_disjuncion_exclusiva->GetLabelText(),
              "   Dinjuncion \n Exclusiva (@)");
    EXPECT_EQ(ventana->boton_implicacion->GetLabelText(), "Implicacion (->)");
    EXPECT_EQ(ventana->boton_negacion->GetLabelText(), "Negacion (~)");
    EXPECT_EQ(ventana->opcion_ceros_y_unos, "0");
    EXPECT_EQ(ventana->tabla_simbolos.simbolos[5], "->");
}

TEST_F(arranque, en_una_carpeta_nueva_el_selector_guarda_lo_elegido) {
    dialogo_en_vivo<eventos_selector> en_vivo([](eventos_selector* d) {
        // The callback runs while the constructor is still working, when `ventana` is still null;
        // the main window can be reached only as the dialog's parent.
        EXPECT_TRUE(d->GetParent() && d->GetParent()->IsShown())
            << "the selector comes up over the visible main window";
        const char* simbolos[8] = {"&", "#", "|", "?", "@", ">", "%", "~"};
        for (int k = 0; k < 8; ++k)
            d->campos()[k]->ChangeValue(simbolos[k]);
        d->casilla_ceros_y_unos->SetValue(true);
        pulsar(d->boton_listo);
    });
    ventana = new eventos();
    // The checks in the callback count only if the selector really opened.
    EXPECT_TRUE(en_vivo.usado);
    EXPECT_EQ(ventana->boton_conjuncion->GetLabelText(), "Conjuncion (&)");
    EXPECT_EQ(ventana->boton_negacion->GetLabelText(), "Negacion (~)");
    EXPECT_EQ(ventana->opcion_ceros_y_unos, "1");
    EXPECT_EQ(ventana->lista_titulos.size(), 51u) << "start-up goes on after the selector";
}

TEST_F(arranque, el_primer_selector_no_se_cierra_sin_simbolos) {
    dialogo_en_vivo<eventos_selector> en_vivo([](eventos_selector* d) {
        d->Close(); // the close box a window manager adds
        // A failed assertion leaves only this callback, not the test.
        ASSERT_TRUE(d->IsModal()) << "the student would be left without symbols";
        const char* simbolos[8] = {"&", "#", "|", "?", "@", ">", "%", "~"};
        for (int k = 0; k < 8; ++k)
            d->campos()[k]->ChangeValue(simbolos[k]);
        pulsar(d->boton_listo);
    });
    ventana = new eventos();
    EXPECT_EQ(ventana->boton_conjuncion->GetLabelText(), "Conjuncion (&)");
}

TEST_F(arranque, cerrar_el_selector_conserva_los_simbolos_de_la_ventana) {
    std::ofstream("simbologia") << "&\n#\n|\n?\n@\n>\n%\n~\n0\n";
    arrancar_sin_tocar_el_selector();
    // The file goes; the symbols in use stay valid, and closing the selector keeps them.
    std::remove("simbologia");
    // Here closing is accepted, unlike at the first start, because the window already has symbols
    // to go on with.
    dialogo_en_vivo<eventos_selector> en_vivo([](eventos_selector* d) { d->Close(); });
    elegir_menu(ventana, ventana->item_modificar_simbologia);
    EXPECT_TRUE(en_vivo.usado);
    EXPECT_EQ(ventana->tabla_simbolos.simbolos[0], "&");
    EXPECT_EQ(ventana->boton_negacion->GetLabelText(), "Negacion (~)");
    EXPECT_TRUE(leer_archivo("simbologia").empty()) << "closing writes nothing";
}

TEST_F(arranque, modificar_simbologia_recarga_aunque_no_se_guarde) {
    std::ofstream("simbologia") << "&\n#\n|\n?\n@\n>\n%\n~\n0\n";
    arrancar_sin_tocar_el_selector();
    // Another program changes the file; the labels follow only after the menu item.
    std::ofstream("simbologia") << "*\n";
    EXPECT_EQ(ventana->boton_conjuncion->GetLabelText(), "Conjuncion (&)");
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_modificar_simbologia),
                  esperar_dialogo<eventos_selector>([](eventos_selector* d) {
                      // The selector repeats the file's only token in the fields that lack their
                      // own, so even the negation shows "*".
                      EXPECT_EQ(d->campo_negacion->GetValue(), "*");
                      return wxID_CANCEL;
                  }));
    // The window reloads after Cancel too, but without repeating: "*" replaces the first symbol
    // only, the disjunction keeps "|", and the option goes from "0" to "1" because the file has no
    // ninth token.
    EXPECT_EQ(ventana->boton_conjuncion->GetLabelText(), "Conjuncion (*)");
    EXPECT_EQ(ventana->boton_disjuncion->GetLabelText(), "Disjuncion (|)");
    EXPECT_EQ(ventana->opcion_ceros_y_unos, "1");
}

// Where "simbologia" cannot be written (here a folder has its name, which stops root too), the
// selector says so once and lets the student go on with the symbols they chose.
TEST_F(arranque, sin_poder_guardar_la_simbologia_se_usa_la_elegida) {
    wxMkdir("simbologia");
    mensaje_visto visto;
    dialogo_en_vivo<eventos_selector> en_vivo([&](eventos_selector* d) {
        const char* simbolos[8] = {"&", "#", "|", "?", "@", ">", "%", "~"};
        for (int k = 0; k < 8; ++k)
            d->campos()[k]->ChangeValue(simbolos[k]);
        // The failure message opens during the press itself, so its answer has to be set around
        // the press, inside the selector's callback.
        wxTEST_DIALOG(pulsar(d->boton_listo), esperar_mensaje(&visto));
    });
    ventana = new eventos();
    EXPECT_TRUE(en_vivo.usado);
    EXPECT_TRUE(visto.mensaje.StartsWith("No se pudo guardar la simbologia en la carpeta \"" +
                                         carpeta.ruta() + "\": hay una carpeta con ese nombre"))
        << visto.mensaje;
    EXPECT_EQ(ventana->boton_conjuncion->GetLabelText(), "Conjuncion (&)");
    // Each analysis reloads the symbols: those of this run, not the file's.
    hacer_en_principal(ventana, "a&~b");
    EXPECT_EQ(ventana->barra_estado->GetStatusText(), "listo!");
    EXPECT_TRUE(ventana->sentencia_actual.analizada);
    EXPECT_EQ(ventana->opcion_ceros_y_unos, "0");
    EXPECT_TRUE(wxDirExists("simbologia"));
}

// Symbols no field could show whole are named when read and left out of the fields; the file
// changes only when the student saves symbols they can see.
TEST_F(arranque, una_simbologia_que_no_se_puede_mostrar_se_dice_y_no_se_reescribe) {
    // The second symbol is 1 << 20, that is 1048576, characters long, against the limit of 16.
    const std::string hostil = "&\n" + std::string(1 << 20, '#') + "\n|\n?\n@\n>\n%\n~\n0\n";
    // The null byte is added as a character because a literal would be cut short at it; it becomes
    // part of the eighth token, after "~".
    const std::string con_nulo = std::string("&\n#\n|\n?\n@\n>\n%\n~") + '\0' + "\n1\n";
    for (const std::string& contenido : {hostil, con_nulo}) {
        // Binary mode keeps the bytes as they are, for the exact comparison below.
        std::ofstream("simbologia", std::ios::binary) << contenido;
        mensaje_visto visto, de_la_ventana;
        std::array<wxString, 8> campos;
        // The selector tells what it cannot show; left without "Listo!", the main window then
        // tells that it does not use those symbols.
        wxTEST_DIALOG(ventana = new eventos(), esperar_mensaje(&visto),
                      esperar_dialogo<eventos_selector>([&](eventos_selector* d) {
                          // The fields are copied while the dialog is open, to be checked once the
                          // constructor returns.
                          for (int k = 0; k < 8; ++k)
                              campos[k] = d->campos()[k]->GetValue();
                          return wxID_OK;
                      }),
                      esperar_mensaje(&de_la_ventana));
        EXPECT_TRUE(de_la_ventana.mensaje.StartsWith(
            "Los simbolos del archivo simbologia no se usan: el simbolo de "));
        // One symbol that cannot be shown keeps all eight out of use, even the valid "&".
        EXPECT_EQ(ventana->tabla_simbolos.simbolos, simbolos_usuario{}) << "none in use";
        EXPECT_TRUE(visto.mensaje.StartsWith(
            "El archivo simbologia tiene simbolos que no se pueden mostrar"));
        EXPECT_EQ(campos[0], "&");
        // Only the faulty field is empty: 1 for the long symbol, 7 for the one with the null byte.
        EXPECT_EQ(campos[contenido == hostil ? 1 : 7], "");
        EXPECT_EQ(leer_archivo("simbologia"), contenido);
        ventana->Destroy();
        // Set to null so that TearDown does not destroy the last window a second time.
        ventana = nullptr;
        dejar_correr_eventos();
    }
}
