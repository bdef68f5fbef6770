// SPDX-License-Identifier: GPL-3.0-or-later
// Writes cut short for real, in child processes: killed by SIGKILL at random points, stopped by
// a file size limit, racing another process for a name. Whatever happens, the target holds its
// old content or the whole new one, never part of it; the temporary files a killed process
// leaves are its own for certain, and the start-up clean-up removes them and nothing else.
//
// Each case runs on every road a write can take: an unnamed file linked through /proc, and the
// roads of file systems that lack what that needs, made real in the child by the kernel itself
// (a seccomp filter that refuses O_TMPFILE, linkat or RENAME_NOREPLACE as such a file system
// does).
#include "engine/archivos/codificacion_archivo.h"
#include "engine/archivos/escritura_archivo.h"
#include "engine/informes/escritura_informes.h"
#include "engine/logica/sentencia.h"
#include "tests/carpeta_temporal.h"
#include "tests/motor/analisis_prueba.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The roads of a write, from the best the file system allows down to the plainest.
enum class camino {
    sin_nombre,    // O_TMPFILE, linked through /proc
    sin_enlace,    // O_TMPFILE, but no way to link it: no /proc and no CAP_DAC_READ_SEARCH
    con_nombre,    // no O_TMPFILE (overlayfs before Linux 6.6, NFS, FUSE, vfat)
    sin_noreplace, // no O_TMPFILE and no RENAME_NOREPLACE either (NFS)
};

struct camino_nombrado {
    camino c;
    const char* nombre;
};
const camino_nombrado caminos[] = {
    {camino::sin_nombre, "sin nombre"},
    {camino::sin_enlace, "sin enlace"},
    {camino::con_nombre, "con nombre"},
    {camino::sin_noreplace, "sin RENAME_NOREPLACE"},
};

// Makes the kernel refuse to this process, for good, what the road's file system lacks, with the
// error such a file system gives.
void tomar_camino(camino c) {
    if (c == camino::sin_nombre)
        return;
    constexpr unsigned desde_nr = offsetof(seccomp_data, nr);
    // The low half of the flags of openat, its third argument.
    constexpr unsigned desde_flags = offsetof(seccomp_data, args) + 2 * sizeof(__u64) +
                                     (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0);
    std::vector<sock_filter> f;
    auto rechazar = [&](unsigned nr, unsigned codigo) {
        f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, desde_nr));
        f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr, 0, 1));
        f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | codigo));
    };
    if (c == camino::sin_enlace)
        rechazar(__NR_linkat, ENOENT);
    if (c == camino::con_nombre || c == camino::sin_noreplace) {
        f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, desde_nr));
        f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3));
        f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, desde_flags));
        f.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1));
        f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP));
    }
    if (c == camino::sin_noreplace)
        rechazar(__NR_renameat2, EINVAL);
    f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog programa{static_cast<unsigned short>(f.size()), f.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa) != 0)
        _exit(120);
}

// fork, or an exception that fails the test: a pid of -1 given to kill would mean every
// process.
pid_t bifurcar() {
    const pid_t hijo = ::fork();
    if (hijo < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    return hijo;
}

// A child on the road that runs `trabajo` and exits with its answer.
pid_t lanzar(camino c, const std::function<int()>& trabajo) {
    const pid_t hijo = bifurcar();
    if (hijo == 0) {
        tomar_camino(c);
        _exit(trabajo());
    }
    return hijo;
}

int esperar(pid_t hijo) {
    int estado = 0;
    while (::waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    return estado;
}

std::string como_termino(int estado) {
    if (WIFEXITED(estado))
        return "exit " + std::to_string(WEXITSTATUS(estado));
    if (WIFSIGNALED(estado))
        return "signal " + std::to_string(WTERMSIG(estado));
    return "?";
}

// The run of a child on the road: 0 when `trabajo` said 0.
std::string en_un_hijo(camino c, const std::function<int()>& trabajo) {
    return como_termino(esperar(lanzar(c, trabajo)));
}

// The name of one of the program's temporary files.
bool parece_temporal(const std::string& nombre) {
    static const std::regex temporal(R"(\..+\.veritabula-[0-9]+-[A-Za-z0-9]{6})");
    return std::regex_match(nombre, temporal);
}

// A pid that no process has: a child that has ended and been waited for.
pid_t pid_muerto() {
    const pid_t hijo = bifurcar();
    if (hijo == 0)
        _exit(0);
    esperar(hijo);
    return hijo;
}

sentencia de_variables(int n) {
    std::string texto;
    for (int i = 0; i < n; ++i)
        texto += std::string(i == 0 ? "" : (i % 2 ? "|" : ".")) + static_cast<char>('a' + i);
    return analizar_interna(texto);
}

class escrituras_interrumpidas : public prueba_en_carpeta {
protected:
    std::map<std::string, std::string> contenido() const {
        std::map<std::string, std::string> m;
        for (const auto& e : fs::directory_iterator(carpeta))
            m[e.path().filename().string()] = fs::is_regular_file(e.symlink_status())
                                                  ? leer_bytes(e.path())
                                                  : "(no es un archivo)";
        return m;
    }
    std::size_t temporales() const {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(carpeta))
            n += parece_temporal(e.path().filename().string());
        return n;
    }
};

} // namespace

// A file size limit (prlimit --fsize) below the report's size: the writer is told "disco lleno"
// and lives on, the old report stays whole, and nothing is left beside it. A process that has not
// caught SIGXFSZ dies of it instead; what it leaves, the clean-up removes.
TEST_F(escrituras_interrumpidas, el_limite_de_tamano_es_un_disco_lleno) {
    const sentencia grande = de_variables(10);
    ASSERT_GT(texto_informe(grande).size(), 100000u);
    const std::string anterior = "<html>el informe anterior</html>\n";
    const struct {
        const char* que;
        std::function<resultado_escritura(const std::string&)> escribir;
        const char* archivo;
    } escritores[] = {
        {"informe", [&](const std::string& r) { return escribir_informe(r, grande); },
         "anafile.html"},
        {"exportacion", [&](const std::string& r) { return exportar_html(r, grande); }, "e.html"},
        {"csv", [&](const std::string& r) { return escribir_csv(r, grande); }, "t.csv"},
    };
    for (const auto& [c, nombre_camino] : caminos)
        for (const auto& e : escritores)
            for (const bool preparado : {true, false}) {
                SCOPED_TRACE(std::string(nombre_camino) + ", " + e.que +
                             (preparado ? "" : ", SIGXFSZ not caught"));
                poner_bytes(ruta("anafile.html"), anterior);
                const auto antes = contenido();
                const std::string fin = en_un_hijo(c, [&] {
                    if (preparado)
                        sobrevivir_al_limite_de_tamano();
                    rlimit limite{16384, 16384};
                    ::setrlimit(RLIMIT_FSIZE, &limite);
                    const resultado_escritura r = e.escribir(ruta(e.archivo));
                    return r.fallo == fallo_escritura::disco_lleno && r.codigo == EFBIG &&
                                   motivo_de(r) == "el disco esta lleno"
                               ? 0
                               : 1;
                });
                EXPECT_EQ(fin, preparado ? "exit 0" : "signal " + std::to_string(SIGXFSZ));
                if (!preparado)
                    quitar_temporales_abandonados(carpeta.string());
                EXPECT_EQ(contenido(), antes);
            }
}

// A child writes the report, or exports the CSV, over and over until it is killed at a random
// moment. Afterwards the report is one of the two whole versions and the CSV is absent or whole;
// a later export of the CSV succeeds; the clean-up leaves no temporary file and touches no file
// of anyone else's, the likeness of the names notwithstanding.
TEST_F(escrituras_interrumpidas, un_proceso_matado_no_deja_nada_a_medias) {
    // The report's bytes are made once: the child then spends its time writing files.
    const std::string informe_a = bytes_para_html(texto_informe(de_variables(11)));
    const std::string informe_b = bytes_para_html(texto_informe(de_variables(12)));
    const sentencia doce = de_variables(12);
    const std::string tabla = texto_csv(doce);
    const std::string anafile = ruta("anafile.html"), csv = ruta("t.csv");
    const std::map<std::string, std::string> ajenos = {
        {".anafile.html.Qw3rTy", "lo que deja mkstemp"},
        {"anafile.html.veritabula-" + std::to_string(pid_muerto()) + "-Qw3rTy", "visible"},
        {".t.csv.veritabula-Qw3rTy", "sin pid"},
    };
    for (const auto& [nombre, bytes] : ajenos)
        poner_bytes(ruta(nombre), bytes);
    ASSERT_TRUE(escribir_entero(anafile, informe_a, false).ok());

    const struct {
        const char* que;
        std::function<bool()> escribir; // one round of the child's loop
        std::function<void()> comprobar;
    } escritores[] = {
        {"informe",
         [&] {
             return escribir_entero(anafile, informe_b, false).ok() &&
                    escribir_entero(anafile, informe_a, false).ok();
         },
         [&] {
             const std::string visto = leer_bytes(anafile);
             EXPECT_TRUE(visto == informe_a || visto == informe_b)
                 << "a report of " << visto.size() << " bytes";
         }},
        {"csv", [&] { return escribir_csv(csv, doce).ok() && ::unlink(csv.c_str()) == 0; },
         [&] {
             if (fs::exists(csv))
                 EXPECT_EQ(leer_bytes(csv), tabla)
                     << "a table of " << fs::file_size(csv) << " bytes";
             else
                 EXPECT_TRUE(escribir_csv(csv, doce).ok()) << "the export after the killed one";
             EXPECT_EQ(leer_bytes(csv), tabla);
             fs::remove(csv);
         }},
    };

    // Kills spread over about two rounds of the child's loop, measured here.
    std::vector<long> rondas;
    for (const auto& e : escritores) {
        const auto inicio = std::chrono::steady_clock::now();
        ASSERT_TRUE(e.escribir());
        rondas.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - inicio)
                             .count());
    }
    std::mt19937 azar(20140510);
    // A kill lands at once in a write, but waits for the end of a rename or a flush: the named
    // temporary files are caught in a fraction of the kills.
    int con_restos = 0;
    for (const auto& [c, nombre_camino] : caminos)
        for (std::size_t w = 0; w < std::size(escritores); ++w) {
            const auto& e = escritores[w];
            SCOPED_TRACE(std::string(nombre_camino) + ", " + e.que);
            std::uniform_int_distribution<long> espera(0, 2 * std::max(rondas[w], 200L));
            for (int vuelta = 0; vuelta < 25; ++vuelta) {
                // The child says when it starts writing; the time it takes to start does not
                // count.
                int listo[2];
                ASSERT_EQ(::pipe(listo), 0);
                const pid_t hijo = lanzar(c, [&] {
                    ::close(listo[0]);
                    if (::write(listo[1], "1", 1) != 1)
                        return 2;
                    while (e.escribir()) {
                    }
                    return 1;
                });
                ::close(listo[1]);
                char x;
                while (::read(listo[0], &x, 1) < 0 && errno == EINTR) {
                }
                ::close(listo[0]);
                std::this_thread::sleep_for(std::chrono::microseconds(espera(azar)));
                ::kill(hijo, SIGKILL);
                ASSERT_EQ(como_termino(esperar(hijo)), "signal " + std::to_string(SIGKILL));
                e.comprobar();
                if (c == camino::con_nombre || c == camino::sin_noreplace)
                    con_restos += temporales() > 0;
                quitar_temporales_abandonados(carpeta.string());
                EXPECT_EQ(temporales(), 0u);
                for (const auto& [nombre, bytes] : ajenos)
                    EXPECT_EQ(leer_bytes(ruta(nombre)), bytes) << nombre;
            }
        }
    // Where the temporary file has a name all along, kills must have caught some, or the
    // clean-up was never put to the test.
    EXPECT_GT(con_restos, 0);
    EXPECT_EQ(contenido().size(), ajenos.size() + 1);
}

// The clean-up at start: only regular files of this user that bear the program's name, of a
// process that no longer runs and that nobody holds locked.
TEST_F(escrituras_interrumpidas, la_limpieza_solo_quita_los_restos_del_programa) {
    const std::string muerto = std::to_string(pid_muerto());
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t vivo = bifurcar();
    if (vivo == 0) {
        char c;
        ::close(tubo[1]);
        while (::read(tubo[0], &c, 1) < 0 && errno == EINTR) {
        }
        _exit(0);
    }
    ::close(tubo[0]);
    const std::string de_vivo = ".anafile.html.veritabula-" + std::to_string(vivo) + "-a8Zk3q";

    const std::vector<std::string> restos = {
        ".anafile.html.veritabula-" + muerto + "-a8Zk3q",
        ".simbologia.veritabula-" + muerto + "-000000",
        ".Veritabula_.csv.veritabula-" + muerto + "-Zz9Zz9",
        ".x.veritabula-1.veritabula-" + muerto + "-zzzzzz",
        // This process has written nothing yet: its own number is an earlier process's.
        ".t.csv.veritabula-" + std::to_string(::getpid()) + "-ZZZZZZ",
    };
    std::vector<std::string> ajenos = {
        ".anafile.html.a8Zk3q",
        "anafile.html.veritabula-" + muerto + "-a8Zk3q",
        ".veritabula-" + muerto + "-a8Zk3q",
        ".anafile.html.veritabula-" + muerto + "-a8Zk3",
        ".anafile.html.veritabula-" + muerto + "-a8Zk3q.bak",
        ".anafile.html.veritabula-" + muerto + "-a8Z_3q",
        ".anafile.html.veritabula-0" + muerto + "-a8Zk3q",
        ".anafile.html.veritabula--a8Zk3q",
        ".anafile.html.Veritabula-" + muerto + "-a8Zk3q",
        "anafile.html",
        "simbologia",
        de_vivo,
    };
    for (const std::string& n : restos)
        poner_bytes(ruta(n), "resto");
    for (const std::string& n : ajenos)
        poner_bytes(ruta(n), "ajeno");
    // Another process is writing it, under a pid that means nothing here (another pid namespace,
    // another machine sharing the folder): it holds the lock.
    const std::string bloqueado = ".e.html.veritabula-" + muerto + "-bLoQu3";
    poner_bytes(ruta(bloqueado), "ajeno");
    const int cerrojo = ::open(ruta(bloqueado).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(cerrojo, LOCK_EX), 0);
    ajenos.push_back(bloqueado);
    // Not regular files, or in a subfolder.
    const std::string patron = ".p.veritabula-" + muerto + "-";
    fs::create_directory(ruta(patron + "carpet"));
    fs::create_directory(ruta("sub"));
    poner_bytes(ruta("sub/" + restos[0]), "ajeno");
    poner_bytes(ruta("notas"), "ajeno");
    fs::create_symlink(ruta("notas"), ruta(patron + "enlace"));
    ASSERT_EQ(::mkfifo(ruta(patron + "tuberi").c_str(), 0600), 0);
    // Another user's.
    const bool de_otro = ::geteuid() == 0;
    if (de_otro) {
        poner_bytes(ruta(patron + "deotro"), "ajeno");
        ASSERT_EQ(::chown(ruta(patron + "deotro").c_str(), 65534, 65534), 0);
    }

    auto esperado = contenido();
    for (const std::string& n : restos)
        esperado.erase(n);
    EXPECT_EQ(quitar_temporales_abandonados(carpeta.string()), restos.size());
    EXPECT_EQ(contenido(), esperado);
    EXPECT_EQ(leer_bytes(ruta("sub/" + restos[0])), "ajeno");
    EXPECT_EQ(leer_bytes(ruta("notas")), "ajeno");

    // Once its writer has ended, the lock and the pid let go.
    ::close(cerrojo);
    ::close(tubo[1]);
    esperar(vivo);
    EXPECT_EQ(quitar_temporales_abandonados(carpeta.string()), 2u);
    esperado.erase(de_vivo);
    esperado.erase(bloqueado);
    EXPECT_EQ(contenido(), esperado);
}

// Whatever has the name already is kept: the CSV export never writes into it, never through it.
TEST_F(escrituras_interrumpidas, crear_respeta_lo_que_ya_tiene_el_nombre) {
    poner_bytes(ruta("mio.csv"), "mis datos");
    poner_bytes(ruta("notas"), "apuntes");
    fs::create_symlink(ruta("notas"), ruta("enlace.csv"));
    fs::create_symlink(ruta("no_existe"), ruta("roto.csv"));
    fs::create_directory(ruta("carpeta.csv"));
    ASSERT_EQ(::mkfifo(ruta("tubo.csv").c_str(), 0600), 0);
    const struct {
        std::string ruta;
        fallo_escritura fallo;
    } casos[] = {
        {ruta("mio.csv"), fallo_escritura::ya_existe},
        {ruta("enlace.csv"), fallo_escritura::ya_existe},
        {ruta("roto.csv"), fallo_escritura::ya_existe},
        {ruta("tubo.csv"), fallo_escritura::ya_existe},
        {"/dev/null", fallo_escritura::ya_existe},
        {ruta("carpeta.csv"), fallo_escritura::es_carpeta},
        {ruta("no/t.csv"), fallo_escritura::ruta_invalida},
        {ruta("mio.csv/t.csv"), fallo_escritura::ruta_invalida},
    };
    const auto antes = contenido();
    for (const auto& [c, nombre_camino] : caminos)
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(nombre_camino) + ", " + caso.ruta);
            EXPECT_EQ(en_un_hijo(c,
                                 [&] {
                                     return crear_entero(caso.ruta, "nuevo").fallo == caso.fallo
                                                ? 0
                                                : 1;
                                 }),
                      "exit 0");
            EXPECT_EQ(contenido(), antes);
        }
    EXPECT_FALSE(fs::exists(ruta("no_existe")));
}

// Two processes create the same name at the same moment, both past the first look at the name:
// exactly one succeeds, and the file is its whole content.
TEST_F(escrituras_interrumpidas, de_dos_que_crean_el_mismo_nombre_gana_uno) {
    const std::string contenidos[2] = {std::string(2000000, 'a'), std::string(1000000, 'b')};
    for (const auto& [c, nombre_camino] : caminos) {
        SCOPED_TRACE(nombre_camino);
        for (int vuelta = 0; vuelta < 10; ++vuelta) {
            int salida[2];
            ASSERT_EQ(::pipe(salida), 0);
            pid_t hijos[2];
            for (int k = 0; k < 2; ++k)
                hijos[k] = lanzar(c, [&, k] {
                    char x;
                    ::close(salida[1]);
                    while (::read(salida[0], &x, 1) < 0 && errno == EINTR) {
                    }
                    const resultado_escritura r = crear_entero(ruta("t.csv"), contenidos[k]);
                    return r.ok() ? 0 : r.fallo == fallo_escritura::ya_existe ? 3 : 1;
                });
            ::close(salida[0]);
            ::close(salida[1]);
            const std::string fines[2] = {como_termino(esperar(hijos[0])),
                                          como_termino(esperar(hijos[1]))};
            ASSERT_TRUE((fines[0] == "exit 0" && fines[1] == "exit 3") ||
                        (fines[0] == "exit 3" && fines[1] == "exit 0"))
                << fines[0] << ", " << fines[1];
            EXPECT_EQ(leer_bytes(ruta("t.csv")), contenidos[fines[0] == "exit 0" ? 0 : 1]);
            EXPECT_EQ(contenido().size(), 1u);
            fs::remove(ruta("t.csv"));
        }
    }
}

// What whole-file writes always promised holds on every road: the permission bits of the
// replaced file, the usual ones for a new file, a symbolic link replaced and not followed.
TEST_F(escrituras_interrumpidas, cada_camino_guarda_lo_prometido) {
    for (const auto& [c, nombre_camino] : caminos) {
        SCOPED_TRACE(nombre_camino);
        fs::remove_all(carpeta);
        fs::create_directory(carpeta);
        poner_bytes(ruta("viejo"), "viejo");
        ::chmod(ruta("viejo").c_str(), 0640);
        poner_bytes(ruta("notas"), "apuntes");
        fs::create_symlink(ruta("notas"), ruta("anafile.html"));
        EXPECT_EQ(en_un_hijo(c,
                             [&] {
                                 ::umask(022);
                                 return escribir_entero(ruta("viejo"), "nuevo").ok() &&
                                                escribir_entero(ruta("nuevo"), "1", false).ok() &&
                                                escribir_entero(ruta("anafile.html"), "2").ok() &&
                                                crear_entero(ruta("t.csv"), "3").ok()
                                            ? 0
                                            : 1;
                             }),
                  "exit 0");
        const std::map<std::string, std::string> esperado = {{"viejo", "nuevo"},
                                                             {"nuevo", "1"},
                                                             {"anafile.html", "2"},
                                                             {"t.csv", "3"},
                                                             {"notas", "apuntes"}};
        EXPECT_EQ(contenido(), esperado);
        EXPECT_FALSE(fs::is_symlink(ruta("anafile.html")));
        const std::map<std::string, unsigned> permisos = {
            {"viejo", 0640}, {"nuevo", 0644}, {"anafile.html", 0644}, {"t.csv", 0644}};
        for (const auto& [nombre, bits] : permisos) {
            struct stat st;
            ASSERT_EQ(::stat(ruta(nombre).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, bits) << nombre;
        }
    }
}
