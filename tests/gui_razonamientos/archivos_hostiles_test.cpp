// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments window against files that are not files: a pipe that never sends anything is
// told at once, as the argument file and as the ".vpl" of the premises, and the work stays; and
// an argument too large for any file the program opens is not saved, and stays unsaved.
#include <string>
#include <vector>

#include "engine/archivos/archivo_completo.h"
#include "tests/archivos_hostiles.h"
#include "tests/carpeta_temporal.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"
#include "ui/comun/trabajo_sin_guardar.h"

class razonamientos_y_archivos : public ventana_principal {};

TEST_F(razonamientos_y_archivos, una_tuberia_se_dice_al_momento_y_el_trabajo_queda) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"p>q", "p"}, "q");
    const archivos_hostiles hostiles(carpeta.ruta().utf8_string());
    const archivo_hostil& tuberia = hostiles.todos()[1];
    ASSERT_EQ(tuberia.nombre, "una tuberia con un escritor que no escribe");
    const std::string no_es_normal =
        "No se pudo leer el archivo \"" + tuberia.ruta +
        "\": no es un archivo normal (es una tuberia, un dispositivo o un socket)";

    mensaje_visto visto;
    sin_colgarse(tuberia.nombre, [&] {
        wxTEST_DIALOG(elegir_menu(w, w->item_abrir), esperar_archivo(tuberia.ruta),
                      esperar_mensaje(&visto));
    });
    EXPECT_EQ(visto.mensaje, no_es_normal);
    EXPECT_EQ(visto.titulo, "Razonamiento no abierto");

    sin_colgarse(tuberia.nombre, [&] {
        wxTEST_DIALOG(elegir_menu(w, w->item_premisas_vpl), esperar_archivo(tuberia.ruta),
                      esperar_mensaje(&visto));
    });
    EXPECT_EQ(visto.mensaje, no_es_normal);
    EXPECT_EQ(visto.titulo, "Premisas no leidas");

    ASSERT_EQ(w->num_premisas(), 2u);
    EXPECT_EQ(w->fila(0).campo->GetValue(), "p>q");
    EXPECT_EQ(w->fila(1).campo->GetValue(), "p");
    EXPECT_EQ(w->campo_conclusion->GetValue(), "q");
}

// 300 sentences of 30,000 accented letters, opened from a Latin-1 file of 9 MB: once the
// conclusion holds a textbook symbol the file must be UTF-8, two bytes a letter, 18 MB in all.
// Each sentence fits its field; all of them pass what the program opens.
TEST_F(razonamientos_y_archivos, lo_que_no_se_podria_abrir_no_se_guarda) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    const wxString latin1 = carpeta.archivo("latin1.vrz");
    std::string texto = "VeritabulA razonamiento 1\n";
    for (int k = 0; k < 300; ++k)
        texto += "Premisa: " + std::string(30000, '\xE1') + "\n";
    poner_bytes(latin1.utf8_string(), texto);
    wxTEST_DIALOG(elegir_menu(w, w->item_abrir), esperar_archivo(latin1));
    ASSERT_EQ(w->num_premisas(), 300u);
    ASSERT_EQ(w->fila(299).campo->GetValue().length(), 30000u);
    w->campo_conclusion->SetValue(wxString::FromUTF8("\xE2\x88\xA7p"));
    const wxString ruta = carpeta.archivo("enorme.vrz");
    mensaje_visto visto;
    wxTEST_DIALOG(elegir_menu(w, w->item_guardar), esperar_archivo(ruta), esperar_mensaje(&visto));
    EXPECT_EQ(visto.titulo, "Razonamiento no guardado");
    EXPECT_EQ(visto.mensaje, "No se pudo guardar el razonamiento: " + pasaria_del_limite());
    EXPECT_FALSE(wxFileExists(ruta));
    EXPECT_TRUE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca));
}
