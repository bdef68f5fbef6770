// SPDX-License-Identifier: GPL-3.0-or-later
// The main window against names that are not files: a ".vpl" import from a pipe, a socket, a
// link to /dev/zero or a folder ends at once and silently, as for a file that cannot be read;
// a "simbologia" that is a pipe never holding anything leaves the symbols as they were.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/archivos_hostiles.h"
#include "tests/support/dialogos.h"
#include "tests/support/prueba_principal.h"

class principal_y_archivos : public ventana_principal {};

TEST_F(principal_y_archivos, importar_lo_que_no_es_un_archivo_no_importa_nada) {
    const archivos_hostiles hostiles(carpeta.ruta().utf8_string());
    ventana->campo_sentencia->SetValue("p|q");
    for (const archivo_hostil& h : hostiles.todos()) {
        SCOPED_TRACE(h.nombre);
        sin_colgarse(h.nombre, [&] {
            wxTEST_DIALOG(elegir_menu(ventana, ventana->item_importar_binario),
                          esperar_archivo(wxString::FromUTF8(h.ruta)));
        });
        EXPECT_EQ(ventana->lista_importadas->GetCount(), 0u);
        EXPECT_FALSE(ventana->item_cerrar_binario->IsEnabled());
        EXPECT_EQ(ventana->campo_sentencia->GetValue(), "p|q");
    }
}

TEST_F(principal_y_archivos, una_simbologia_que_es_una_tuberia_no_cambia_los_simbolos) {
    const simbolos_usuario antes = ventana->tabla_simbolos.simbolos;
    ASSERT_EQ(::unlink("simbologia"), 0);
    ASSERT_EQ(::mkfifo("simbologia", 0600), 0);
    // A writer that never writes keeps the pipe open for the whole test.
    const int escritor = ::open("simbologia", O_RDWR | O_CLOEXEC);
    ASSERT_GE(escritor, 0);
    sin_colgarse("simbologia", [&] { ventana->cargar_simbologia(); });
    EXPECT_EQ(ventana->tabla_simbolos.simbolos, antes);
    ::close(escritor);
}
