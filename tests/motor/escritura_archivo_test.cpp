// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes on real failures: a file size limit standing for a full disk, a folder or a
// file where a folder should be (they stop root too, unlike permission bits), a symbolic link,
// and two processes writing the same file.
#include "engine/archivos/escritura_archivo.h"
#include "tests/archivos_hostiles.h"
#include "tests/carpeta_temporal.h"
#include "tests/support/limite_de_tamano.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exercises whole-file writing and appending on a real file system, inside the folder the
// fixture's base provides. The tests put known bytes there, provoke a success or a failure, then
// compare the reported result with what is on disk. Counting the folder's entries afterwards
// catches a leftover temporary, which a check of the target's bytes alone would miss.
class escritura : public prueba_en_carpeta {};

} // namespace

TEST_F(escritura, reemplaza_entero_y_conserva_los_permisos) {
    poner_bytes(ruta("f"), "viejo");
    chmod(ruta("f").c_str(), 0640);
    ASSERT_TRUE(escribir_entero(ruta("f"), "nuevo contenido").ok());
    EXPECT_EQ(leer_bytes(ruta("f")), "nuevo contenido");
    struct stat st;
    ASSERT_EQ(stat(ruta("f").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions with
    // setuid, setgid and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entradas(), 1u);
}

TEST_F(escritura, cada_fallo_deja_el_archivo_como_estaba) {
    // Twice the 50000-byte limit set below, so the write to "f" cannot fit; the other cases fail
    // because of their path.
    const std::string grande(100000, 'x');
    poner_bytes(ruta("f"), "viejo");
    poner_bytes(ruta("archivo"), "no soy una carpeta");
    fs::create_directory(ruta("carpeta"));
    const struct {
        const char* que;
        std::string ruta;
        fallo_escritura fallo;
        const char* motivo;
    } casos[] = {
        {"disco lleno", ruta("f"), fallo_escritura::disco_lleno, "el disco esta lleno"},
        {"una carpeta con su nombre", ruta("carpeta"), fallo_escritura::es_carpeta,
         "hay una carpeta con ese nombre"},
        {"bajo un archivo", ruta("archivo") + "/f", fallo_escritura::ruta_invalida,
         "la carpeta no existe"},
        {"carpeta que no existe", ruta("no/f"), fallo_escritura::ruta_invalida,
         "la carpeta no existe"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        resultado_escritura r;
        {
            // The inner block confines the limit to the write itself, so the checks run after this
            // object is gone.
            limite_de_tamano limite(50000);
            r = escribir_entero(c.ruta, grande);
        }
        EXPECT_EQ(r.fallo, c.fallo);
        EXPECT_EQ(motivo_de(r), c.motivo);
        EXPECT_EQ(leer_bytes(ruta("f")), "viejo");
        EXPECT_TRUE(fs::is_directory(ruta("carpeta")));
        // The three entries are "f", "archivo" and "carpeta"; a stray temporary or a newly created
        // "no" would make four.
        EXPECT_EQ(entradas(), 3u);
    }
}

TEST_F(escritura, un_enlace_simbolico_se_reemplaza_sin_escribir_a_traves) {
    poner_bytes(ruta("del_usuario"), "mis notas");
    fs::create_symlink(ruta("del_usuario"), ruta("anafile.html"));
    ASSERT_TRUE(escribir_entero(ruta("anafile.html"), "informe", false).ok());
    // Writing through the link would leave it in place and put "informe" over the user's notes, so
    // the link, its name and its old target are all checked.
    EXPECT_FALSE(fs::is_symlink(ruta("anafile.html")));
    EXPECT_EQ(leer_bytes(ruta("anafile.html")), "informe");
    EXPECT_EQ(leer_bytes(ruta("del_usuario")), "mis notas");
}

TEST_F(escritura, anadir_recorta_lo_que_no_cupo_y_no_crea_archivos_vacios) {
    poner_bytes(ruta("f.vpl"), "{a}{b}{c}");
    {
        limite_de_tamano limite(20);
        // The file holds 9 bytes and the sentence has 21, so at most 11 of them fit under the
        // limit of 20 and the append has to cut the file back to 9.
        EXPECT_EQ(anadir_al_final(ruta("f.vpl"), "{una sentencia larga}").fallo,
                  fallo_escritura::disco_lleno);
        EXPECT_EQ(anadir_al_final(ruta("nuevo.csv"), std::string(100, 'V')).fallo,
                  fallo_escritura::disco_lleno);
    }
    EXPECT_EQ(leer_bytes(ruta("f.vpl")), "{a}{b}{c}");
    EXPECT_FALSE(fs::exists(ruta("nuevo.csv")));
    // Appending again shows that the failure left no fragment between "{c}" and "{d}".
    ASSERT_TRUE(anadir_al_final(ruta("f.vpl"), "{d}").ok());
    EXPECT_EQ(leer_bytes(ruta("f.vpl")), "{a}{b}{c}{d}");
}

TEST_F(escritura, un_dispositivo_se_escribe_en_su_sitio) {
    EXPECT_EQ(escribir_entero("/dev/full", "x").fallo, fallo_escritura::disco_lleno);
    struct stat st;
    ASSERT_EQ(stat("/dev/full", &st), 0);
    // Replacing the path with a new file would have left a regular file here instead of the
    // character device.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(escribir_entero("/dev/null", "x").ok());
}

// A pipe nobody reads would hold the write at open() for good: it is refused at once, and stays
// a pipe.
TEST_F(escritura, una_tuberia_sin_lector_se_rechaza_sin_esperar) {
    ASSERT_EQ(::mkfifo(ruta("tuberia").c_str(), 0600), 0);
    sin_colgarse("escribir_entero",
                 [&] { EXPECT_FALSE(escribir_entero(ruta("tuberia"), "x").ok()); });
    sin_colgarse("anadir_al_final",
                 [&] { EXPECT_FALSE(anadir_al_final(ruta("tuberia"), "{x}").ok()); });
    struct stat st;
    ASSERT_EQ(stat(ruta("tuberia").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Two processes replace the same file over and over while a third reads it: every read finds
// one whole version, the one or the other, never a mixture or a cut.
TEST_F(escritura, dos_procesos_nunca_dejan_un_archivo_a_medias) {
    // The versions differ in both letter and length, so a cut or mixed read equals neither.
    const std::string a(200000, 'a'), b(300000, 'b');
    // The reader may run before either child has written, so the file must already hold a valid
    // version.
    poner_bytes(ruta("anafile.html"), a);
    pid_t hijos[2];
    for (int k = 0; k < 2; ++k) {
        hijos[k] = fork();
        ASSERT_GE(hijos[k], 0);
        if (hijos[k] == 0) {
            for (int i = 0; i < 200; ++i)
                if (!escribir_entero(ruta("anafile.html"), k == 0 ? a : b, false).ok())
                    _exit(1);
            // _exit ends the child here, so it never runs the parent's checks or the fixture's
            // cleanup of the shared folder.
            _exit(0);
        }
    }
    int lecturas = 0;
    bool vivos = true;
    while (vivos) {
        const std::string visto = leer_bytes(ruta("anafile.html"));
        ASSERT_TRUE(visto == a || visto == b) << "a read of " << visto.size() << " bytes";
        ++lecturas;
        vivos = false;
        // With WNOHANG, waitpid gives 0 only while the child is still running, so the loop ends
        // once neither child is.
        for (pid_t h : hijos)
            vivos = vivos || waitpid(h, nullptr, WNOHANG) == 0;
    }
    for (pid_t h : hijos) {
        int estado = 0;
        waitpid(h, &estado, 0);
    }
    EXPECT_GT(lecturas, 0);
    EXPECT_EQ(entradas(), 1u);
}
