// SPDX-License-Identifier: GPL-3.0-or-later
// An argument of 10,000 premises in the arguments window, with real keys: opened from its file,
// only the rows in sight built, the last premise reached and typed into, the typing undone and
// redone, saved and opened again; and the operator row writing into the premise typed in last
// when the list has scrolled away from it.
#include <string>

#include <gtest/gtest.h>

#include "engine/razonamientos/archivo_razonamiento.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/teclas_reales.h"

namespace {

std::string premisa(std::size_t k) {
    return std::string(1, static_cast<char>('a' + k % 26)) + ">" +
           static_cast<char>('a' + (k + 1) % 26);
}

} // namespace

class razonamientos_grandes : public ventana_principal {
protected:
    void SetUp() override {
        ventana_principal::SetUp();
        razonamiento r;
        for (std::size_t k = 0; k < 10000; ++k)
            r.premisas.push_back(premisa(k));
        r.conclusion = "a";
        ruta = carpeta.archivo("diez_mil.vrz");
        ASSERT_TRUE(guardar_razonamiento(r, ruta.utf8_string()).ok());
        w = mando_razonamientos::abrir(ventana);
        ASSERT_NE(w.ventana, nullptr);
        wxTEST_DIALOG(elegir_menu(w, w->item_abrir), esperar_archivo(ruta));
        ASSERT_EQ(w->num_premisas(), 10000u);
        // Under a window manager the keyboard goes to the window in front.
        esperar_a_la_vista(w);
        w->Raise();
        dejar_correr(100);
    }
    wxString ruta;
    mando_razonamientos w;
};

TEST_F(razonamientos_grandes, se_abre_se_escribe_en_la_ultima_premisa_se_deshace_y_se_guarda) {
    EXPECT_EQ(w->fila(0).etiqueta->GetLabel(), "Premisa 1:");
    EXPECT_EQ(w->fila(0).campo->GetValue(), "a>b");
    EXPECT_EQ(w->fila(0).campo->GetName(), "Premisa 1");
    EXPECT_EQ(w->campo_conclusion->GetValue(), "a");
    EXPECT_EQ(w->panel_premisas->primero(), 0u);
    EXPECT_GT(w->panel_premisas->en_vista(), 1u);
    EXPECT_EQ(w->panel_premisas->fila(5000), nullptr) << "a row for a premise out of sight";

    const ventana_razonamientos::fila_premisa ultima = w->fila(9999);
    ASSERT_NE(ultima.campo, nullptr);
    EXPECT_EQ(ultima.etiqueta->GetLabel(), "Premisa 10000:");
    EXPECT_EQ(ultima.campo->GetValue(), premisa(9999));
    EXPECT_TRUE(ultima.quitar->IsEnabled());
    hacer_clic(ultima.campo);
    pulsar_tecla(WXK_END);
    teclear("|c");
    EXPECT_EQ(ultima.campo->GetValue(), premisa(9999) + "|c");
    EXPECT_EQ(w->argumento().premisas.back(), premisa(9999) + "|c");
    EXPECT_TRUE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca));

    pulsar_tecla('z', wxMOD_CONTROL);
    EXPECT_EQ(w->fila(9999).campo->GetValue(), premisa(9999)) << "the typing is one step";
    EXPECT_FALSE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca)) << "as the file holds it";
    pulsar_tecla('y', wxMOD_CONTROL);
    EXPECT_EQ(w->fila(9999).campo->GetValue(), premisa(9999) + "|c");
    EXPECT_EQ(w->num_premisas(), 10000u);

    const wxString otra = carpeta.archivo("otra.vrz");
    wxTEST_DIALOG(elegir_menu(w, w->item_guardar), esperar_archivo(otra));
    const lectura_razonamiento leida = leer_archivo_razonamiento(otra.utf8_string());
    ASSERT_TRUE(leida.ok) << leida.mensaje;
    ASSERT_EQ(leida.argumento.premisas.size(), 10000u);
    EXPECT_EQ(leida.argumento.premisas[5000], premisa(5000));
    EXPECT_EQ(leida.argumento.premisas.back(), premisa(9999) + "|c");

    pulsar(w->boton_borrar);
    EXPECT_EQ(w->num_premisas(), 2u);
    wxTEST_DIALOG(elegir_menu(w, w->item_abrir), esperar_archivo(otra));
    ASSERT_EQ(w->num_premisas(), 10000u);
    EXPECT_EQ(w->fila(9999).campo->GetValue(), premisa(9999) + "|c");
    EXPECT_EQ(w->fila(1).campo->GetValue(), premisa(1));
}

// The row the student typed in shows another premise once the list has scrolled: a click on an
// operator still writes into the premise typed in last, brought back into sight.
TEST_F(razonamientos_grandes, los_operadores_escriben_en_la_premisa_aunque_no_se_vea) {
    hacer_clic(w->fila(2).campo);
    pulsar_tecla(WXK_END);
    ASSERT_EQ(w->fila(5000).campo->GetValue(), premisa(5000));
    ASSERT_EQ(w->panel_premisas->fila(2), nullptr);
    hacer_clic(w->operadores->botones()[0]);
    EXPECT_EQ(w->argumento().premisas[2], premisa(2) + ".");
    EXPECT_EQ(w->argumento().premisas[5000], premisa(5000));
    ASSERT_NE(w->panel_premisas->fila(2), nullptr);
    EXPECT_EQ(w->fila(2).campo->GetValue(), premisa(2) + ".");
}
