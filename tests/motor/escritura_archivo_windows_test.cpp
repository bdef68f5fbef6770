// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes as Windows does them: replace in one step, create only under a free name,
// append, names beyond the ANSI code page, and the temporaries a killed write leaves.
#include "engine/archivos/escritura_archivo.h"
#include "engine/archivos/ruta_archivo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/carpeta_temporal.h"

#include <windows.h>

namespace fs = std::filesystem;

namespace {

class escritura_windows : public ::testing::Test {
protected:
    void SetUp() override { carpeta = nueva_carpeta_temporal("veritabula_escritura_"); }
    void TearDown() override { fs::remove_all(carpeta); }
    // UTF-8, as the windows give paths to the engine.
    std::string ruta(const std::string& nombre) const { return carpeta.u8string() + "\\" + nombre; }
    std::string leer(const std::string& r) const {
        std::ifstream f(ruta_del_sistema(r), std::ios::binary);
        std::stringstream b;
        b << f.rdbuf();
        return b.str();
    }
    std::size_t archivos() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()));
    }
    fs::path carpeta;
};

} // namespace

TEST_F(escritura_windows, reemplaza_crea_y_anade) {
    const std::string r = ruta("anafile.html");
    ASSERT_TRUE(escribir_entero(r, "uno").ok());
    ASSERT_TRUE(escribir_entero(r, "dos\r\n").ok());
    EXPECT_EQ(leer(r), "dos\r\n");

    EXPECT_EQ(crear_entero(r, "tres").fallo, fallo_escritura::ya_existe);
    EXPECT_EQ(leer(r), "dos\r\n");
    ASSERT_TRUE(crear_entero(ruta("tabla.csv"), "a;b\r\n").ok());
    EXPECT_EQ(leer(ruta("tabla.csv")), "a;b\r\n");

    ASSERT_TRUE(anadir_al_final(ruta("s.vpl"), "{p}").ok());
    ASSERT_TRUE(anadir_al_final(ruta("s.vpl"), "{q}").ok());
    EXPECT_EQ(leer(ruta("s.vpl")), "{p}{q}");
    // No temporary stays behind.
    EXPECT_EQ(archivos(), 3u);
}

// What the Explorer and "Importar binario" list: a file written whole must show like one written
// in place, whatever the temporary it was written through was marked with.
TEST_F(escritura_windows, los_archivos_escritos_no_quedan_ocultos) {
    const auto atributos = [&](const std::string& nombre) {
        return ::GetFileAttributesW(ruta_del_sistema(ruta(nombre)).c_str());
    };
    constexpr DWORD oculto = FILE_ATTRIBUTE_HIDDEN;
    ASSERT_TRUE(escribir_entero(ruta("simbologia"), "&").ok());
    ASSERT_TRUE(escribir_entero(ruta("simbologia"), "|").ok());
    ASSERT_TRUE(crear_entero(ruta("tabla.csv"), "a;b").ok());
    ASSERT_TRUE(anadir_al_final(ruta("s.vpl"), "{p}").ok());
    for (const char* nombre : {"simbologia", "tabla.csv", "s.vpl"}) {
        SCOPED_TRACE(nombre);
        ASSERT_NE(atributos(nombre), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(atributos(nombre) & (oculto | FILE_ATTRIBUTE_SYSTEM), 0u);
    }

    // A file the user hid stays as the user left it.
    ASSERT_TRUE(::SetFileAttributesW(ruta_del_sistema(ruta("simbologia")).c_str(), oculto));
    ASSERT_TRUE(escribir_entero(ruta("simbologia"), "^").ok());
    EXPECT_EQ(atributos("simbologia") & oculto, oculto);
    EXPECT_EQ(leer(ruta("simbologia")), "^");
    // No temporary, shown or hidden, stays behind.
    EXPECT_EQ(archivos(), 3u);
}

TEST_F(escritura_windows, nombres_fuera_de_la_pagina_de_codigos) {
    const std::string r = ruta("\xC3\xB1"
                               "and\xC3\xBA \xE2\x88\xA7 \xE2\x86\x92.vpl"); // ñandú ∧ →
    ASSERT_TRUE(escribir_entero(r, "{p}").ok());
    EXPECT_EQ(leer(r), "{p}");
    EXPECT_TRUE(fs::exists(ruta_del_sistema(r)));
}

TEST_F(escritura_windows, lo_que_no_se_puede_escribir) {
    fs::create_directory(carpeta / "sub");
    EXPECT_EQ(escribir_entero(ruta("sub"), "x").fallo, fallo_escritura::es_carpeta);
    EXPECT_EQ(crear_entero(ruta("sub"), "x").fallo, fallo_escritura::es_carpeta);
    EXPECT_EQ(escribir_entero(ruta("falta\\a.html"), "x").fallo, fallo_escritura::ruta_invalida);
    EXPECT_EQ(escribir_entero("", "x").fallo, fallo_escritura::es_carpeta);
    EXPECT_EQ(archivos(), 1u);
}

TEST_F(escritura_windows, quita_los_temporales_de_procesos_que_ya_no_estan) {
    // No process has pid 4294967 on Windows (pids are multiples of four).
    std::ofstream(carpeta / ".anafile.html.veritabula-4294967-abcDEF") << "medio";
    std::ofstream(carpeta / ".otro.veritabula-x-abcDEF") << "no es nuestro";
    std::ofstream(carpeta / "simbologia") << "&";
    EXPECT_EQ(quitar_temporales_abandonados(carpeta.u8string()), 1u);
    EXPECT_FALSE(fs::exists(carpeta / ".anafile.html.veritabula-4294967-abcDEF"));
    EXPECT_EQ(archivos(), 2u);
}
