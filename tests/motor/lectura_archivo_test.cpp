// SPDX-License-Identifier: GPL-3.0-or-later
// Reading files: only regular files, never past the limit, and never waiting on a pipe; the
// settings file read the same way; text in UTF-8 with or without its mark, or Latin-1; and the
// ".vpl" writers, which never make a file its readers would refuse.
#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/archivo_simbologia.h"
#include "engine/archivos/archivo_vpl.h"
#include "engine/archivos/codificacion_archivo.h"
#include "engine/logica/simbolos_usuario.h"

#include <gtest/gtest.h>

#include "tests/archivos_hostiles.h"
#include "tests/carpeta_temporal.h"

#include <string>
#include <vector>

namespace {

class lectura_archivo_completo : public prueba_en_carpeta {};

} // namespace

#ifndef _WIN32
TEST_F(lectura_archivo_completo, solo_un_archivo_normal_se_lee_y_sin_esperar) {
    const archivos_hostiles hostiles(carpeta);
    for (const archivo_hostil& h : hostiles.todos()) {
        SCOPED_TRACE(h.nombre);
        std::string bytes = "lo de antes";
        lectura_archivo leida;
        sin_colgarse(h.nombre, [&] { leida = leer_archivo_completo(h.ruta, bytes); });
        EXPECT_EQ(leida.fallo,
                  h.es_carpeta ? fallo_lectura::es_carpeta : fallo_lectura::no_es_normal);
        EXPECT_EQ(bytes, "");

        // The settings file of that name is as good as missing: nothing changes, the option
        // is "1", and the selector's fields stay empty.
        simbolos_usuario simbolos = simbolos_del_programa();
        std::string opcion = "0";
        sin_colgarse(h.nombre,
                     [&] { EXPECT_FALSE(cargar_tokens_simbologia(h.ruta, simbolos, opcion)); });
        EXPECT_EQ(simbolos, simbolos_del_programa());
        EXPECT_EQ(opcion, "1");
        std::array<std::string, 9> campos;
        sin_colgarse(h.nombre, [&] { campos = leer_para_selector(h.ruta); });
        EXPECT_EQ(campos, (std::array<std::string, 9>{}));
    }
}
#endif

TEST_F(lectura_archivo_completo, nunca_pasa_del_limite) {
    poner_bytes(ruta("diez"), "0123456789");
    std::string bytes;
    EXPECT_TRUE(leer_archivo_completo(ruta("diez"), bytes, 10));
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_EQ(leer_archivo_completo(ruta("diez"), bytes, 9).fallo, fallo_lectura::demasiado_grande);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(leer_archivo_completo(ruta("no_esta"), bytes).fallo, fallo_lectura::no_se_abre);
    EXPECT_EQ(motivo_de(fallo_lectura::demasiado_grande), "es demasiado grande (mas de 16 MiB)");

    // The settings file has the same limit as every other.
    poner_bytes(ruta("simbologia"), std::string(max_bytes_de_archivo + 1, ' '));
    simbolos_usuario simbolos = simbolos_del_programa();
    std::string opcion;
    EXPECT_FALSE(cargar_tokens_simbologia(ruta("simbologia"), simbolos, opcion));
    EXPECT_EQ(simbolos, simbolos_del_programa());
}

// A hand-written file in UTF-8 without the mark reads as UTF-8: "p→q" is three characters, not
// five with two invisible ones. Latin-1 reads as before, since Latin-1 text with accents or
// symbols is practically never valid UTF-8.
TEST(codificacion_archivo, utf8_con_marca_o_sin_ella_y_latin1) {
    const std::pair<std::string, std::string> casos[] = {
        {"p\xE2\x86\x92q", "p\xE2\x86\x92q"},
        {"\xEF\xBB\xBFp\xE2\x86\x92q", "p\xE2\x86\x92q"},
        {"a\xC3\xB1o\r\n", "a\xC3\xB1o\r\n"},
        {"a\xF1o", "a\xC3\xB1o"},
        {"p\xACq\xB7r", "p\xC2\xACq\xC2\xB7r"},
        {"\xE1rbol \xC3\xB1", "\xC3\xA1rbol \xC3\x83\xC2\xB1"}, // one stray byte: all Latin-1
        {"p\xE2\x86", "p\xC3\xA2\xC2\x86"},                     // a sequence cut short
        {"\xEF\xBB", "\xC3\xAF\xC2\xBB"},
        {"p>q", "p>q"},
        {"", ""},
    };
    for (const auto& [bytes, texto] : casos) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(texto_de_archivo(bytes), texto);
    }
    // What the program writes reads back as it was, even Latin-1 text whose bytes would make
    // valid UTF-8 ("Ã©"): that goes in UTF-8 after the mark.
    for (const std::string texto : {"p\xC3\x83\xC2\xA9q", "a\xC3\xB1o", "p\xE2\x86\x92q", "p"}) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(texto_de_archivo(bytes_para_archivo(texto, "\n")), texto);
    }
}

namespace {

class vpl_y_limite : public prueba_en_carpeta {};

} // namespace

TEST_F(vpl_y_limite, nada_se_escribe_que_no_se_pueda_leer) {
    const std::string archivo = ruta("grande.vpl");
    const std::string enorme(max_bytes_de_archivo, 'p');
    poner_bytes(archivo, "{p}");
    EXPECT_EQ(escribir_vpl(enorme, archivo).fallo, fallo_escritura::demasiado_grande);
    EXPECT_EQ(escribir_registros_vpl({"q", enorme}, archivo).fallo,
              fallo_escritura::demasiado_grande);
    EXPECT_EQ(leer_bytes(archivo), "{p}");
    EXPECT_EQ(motivo_de(escribir_vpl(enorme, archivo)),
              "el archivo pasaria de 16 MiB, y el programa no abre archivos mayores");

    // Appending stops at the limit: the record that would pass it is not added.
    const std::string casi(max_bytes_de_archivo - 4, 'q');
    ASSERT_TRUE(escribir_vpl(casi, archivo).ok());
    EXPECT_EQ(anadir_vpl("r", archivo).fallo, fallo_escritura::demasiado_grande);
    EXPECT_TRUE(leer_bytes(archivo) == "{" + casi + "}");
    ASSERT_TRUE(anadir_vpl("", archivo).ok());
    std::string bytes;
    ASSERT_TRUE(leer_archivo_completo(archivo, bytes));
    EXPECT_EQ(bytes.size(), max_bytes_de_archivo);
    EXPECT_TRUE(leer_registros_vpl(bytes) == (std::vector<std::string>{casi, ""}));
}

TEST_F(vpl_y_limite, anadir_a_un_archivo_utf8_sin_marca_lo_deja_en_utf8) {
    const std::string archivo = ruta("editor.vpl");
    poner_bytes(archivo, "{p\xE2\x86\x92q}");
    ASSERT_TRUE(anadir_vpl("r\xC2\xB7s", archivo).ok());
    ASSERT_TRUE(anadir_vpl("t", archivo).ok());
    EXPECT_EQ(leer_registros_vpl(leer_bytes(archivo)),
              (std::vector<std::string>{"p\xE2\x86\x92q", "r\xC2\xB7s", "t"}));
    // A Latin-1 file whose new record would make it read as UTF-8 is written anew after the mark.
    poner_bytes(ruta("latin1.vpl"), "{a}");
    ASSERT_TRUE(anadir_vpl("\xC3\x83\xC2\xA9", ruta("latin1.vpl")).ok());
    EXPECT_EQ(leer_registros_vpl(leer_bytes(ruta("latin1.vpl"))),
              (std::vector<std::string>{"a", "\xC3\x83\xC2\xA9"}));
}
