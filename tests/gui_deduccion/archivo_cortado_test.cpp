// SPDX-License-Identifier: GPL-3.0-or-later
// A proof file cut short is told as such by the window, which keeps the proof it had: cut after
// 36 bytes, a proof of "p>r" would otherwise open as one of "p".
#include <string>

#include "engine/deduccion/archivo_demostracion.h"
#include "tests/carpeta_temporal.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/prueba_principal.h"

class deduccion_cortada : public ventana_principal {};

TEST_F(deduccion_cortada, un_archivo_cortado_se_dice_y_la_demostracion_queda) {
    mando_deduccion w = mando_deduccion::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir_todo("q", {{"p>q", "Pr", ""}, {"p", "Pr", ""}, {"q", "MP", "1, 2"}});

    demostracion d;
    d.conclusion = "p>r";
    d.lineas = {{0, "p>q", "Pr", ""}, {0, "q>r", "Pr", ""}};
    const std::string entero = texto_archivo_demostracion(d);
    ASSERT_EQ(entero.substr(0, 36), "VeritabulA deduccion 2\nConclusion: p");
    const wxString cortado = carpeta.archivo("cortado.vdn");
    poner_bytes(cortado.utf8_string(), entero.substr(0, 36));

    mensaje_visto visto;
    wxTEST_DIALOG(elegir_menu(w, w->item_abrir), esperar_archivo(cortado), esperar_mensaje(&visto));
    EXPECT_EQ(visto.titulo, "Demostracion no abierta");
    EXPECT_EQ(visto.mensaje, "El archivo esta cortado o danado: le falta la linea \"Fin\" con "
                             "que termina una demostracion");
    EXPECT_EQ(w->campo_conclusion->GetValue(), "q");
    EXPECT_EQ(w->prueba().lineas.size(), 3u);
}
