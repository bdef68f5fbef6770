// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes on Linux: unnamed temporaries (O_TMPFILE), flock, rename and renameat2.
#include "engine/archivos/errores_escritura.h"
#include "engine/archivos/escritura_archivo.h"
#include "engine/archivos/nombres_temporales.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// The bytes, the permission bits and, when asked, the trip to the disk. 0 or the errno.
int llenar(int fd, const std::string& contenido, mode_t permisos, bool sincronizar) {
    int codigo = escribir_todo(fd, contenido);
    if (codigo == 0 && ::fchmod(fd, permisos) != 0)
        codigo = errno;
    if (codigo == 0 && sincronizar && ::fsync(fd) != 0)
        codigo = errno;
    return codigo;
}

int cerrar(int fd) {
    return ::close(fd) == 0 ? 0 : errno;
}

// Opens for writing without waiting: a pipe nobody reads would hold open() for good, and is
// refused instead (ENXIO). Once open, the writes wait as usual for the reader to take them.
int abrir_sin_esperar(const std::string& ruta, int banderas, mode_t modo = 0) {
    const int fd = ::open(ruta.c_str(), banderas | O_NONBLOCK | O_CLOEXEC, modo);
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

resultado_escritura escribir_en_sitio(const std::string& ruta, const std::string& contenido) {
    const int fd = abrir_sin_esperar(ruta, O_WRONLY | O_TRUNC);
    if (fd < 0)
        return fallo_por_errno(errno);
    int codigo = escribir_todo(fd, contenido);
    const int al_cerrar = cerrar(fd);
    return resultado_por_errno(codigo != 0 ? codigo : al_cerrar);
}

mode_t permisos_nuevos() {
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return static_cast<mode_t>(0666 & ~mascara);
}

// An unnamed file in the folder of `ruta`, open for writing, or -1 when the file system (or
// anything else) refuses it; the named road then tells the reason, if there is one.
int abrir_sin_nombre(const std::string& ruta) {
    const std::string carpeta = carpeta_de(ruta);
    const int fd =
        ::open(carpeta.empty() ? "." : carpeta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0)
        // Nobody else can reach a file without a name: the lock is there for when it gets one.
        ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

// Gives the unnamed file open on `fd` the name `nombre`, which must be free (EEXIST if not).
// Through /proc any user may link it; without /proc, the descriptor itself, which the kernel
// allows only to a process with CAP_DAC_READ_SEARCH. 0 or the errno.
int enlazar(int fd, const std::string& nombre) {
    const std::string en_proc = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, en_proc.c_str(), AT_FDCWD, nombre.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    return ::linkat(fd, "", AT_FDCWD, nombre.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// Whether a failure to link an unnamed file is the file system's or the kernel's refusal of
// the link itself, so that the named road may still succeed; any other failure it would meet
// too.
bool enlace_rechazado(int codigo) {
    return codigo == ENOENT || codigo == EPERM || codigo == EOPNOTSUPP || codigo == EINVAL ||
           codigo == ENOSYS || codigo == EXDEV;
}

// A temporary file under a name of this process, created and locked: its descriptor, its name
// in `nombre`, or -1 and the errno in `codigo`.
int crear_temporal_con_nombre(const std::string& ruta, std::string& nombre, int& codigo) {
    const std::string plantilla =
        prefijo_temporal(ruta, ::getpid()) + std::string(largo_sufijo_temporal, 'X');
    std::vector<char> temporal(plantilla.begin(), plantilla.end());
    temporal.push_back('\0');
    const int fd = ::mkostemp(temporal.data(), O_CLOEXEC);
    if (fd < 0) {
        codigo = errno;
        return -1;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
    nombre = temporal.data();
    return fd;
}

// The unnamed road of escribir_entero: the whole file first, then a name of this process,
// then the target's name, which rename takes over whatever had it. Returns -1 when the road is
// closed (no unnamed files here, or no way to link one), before anything was decided.
int reemplazar_sin_nombre(const std::string& ruta, const std::string& contenido, mode_t permisos,
                          bool sincronizar) {
    const int fd = abrir_sin_nombre(ruta);
    if (fd < 0)
        return -1;
    int codigo = llenar(fd, contenido, permisos, sincronizar);
    std::string nombre;
    if (codigo == 0) {
        const std::string prefijo = prefijo_temporal(ruta, ::getpid());
        for (int intento = 0; intento < 100; ++intento) {
            nombre = prefijo + sufijo_temporal_nuevo();
            codigo = enlazar(fd, nombre);
            if (codigo != EEXIST)
                break;
        }
        if (codigo != 0 && enlace_rechazado(codigo)) {
            ::close(fd);
            return -1;
        }
    }
    if (codigo == 0 && ::rename(nombre.c_str(), ruta.c_str()) != 0) {
        codigo = errno;
        ::unlink(nombre.c_str());
    }
    const int al_cerrar = cerrar(fd);
    return codigo != 0 ? codigo : al_cerrar;
}

// The named road: the bytes go to a temporary with a name of its own, which `nombrar` then gives
// the target's name (0 or the errno); on any failure the temporary goes.
int por_temporal_con_nombre(const std::string& ruta, const std::string& contenido, mode_t permisos,
                            bool sincronizar,
                            int (*nombrar)(const std::string& nombre, const std::string& ruta)) {
    std::string nombre;
    int codigo = 0;
    const int fd = crear_temporal_con_nombre(ruta, nombre, codigo);
    if (fd < 0)
        return codigo;
    codigo = llenar(fd, contenido, permisos, sincronizar);
    // Closed before the name is given: a network file system tells late write errors only here.
    const int al_cerrar = cerrar(fd);
    if (codigo == 0)
        codigo = al_cerrar;
    if (codigo == 0)
        codigo = nombrar(nombre, ruta);
    if (codigo != 0)
        ::unlink(nombre.c_str());
    return codigo;
}

int renombrar(const std::string& nombre, const std::string& ruta) {
    return ::rename(nombre.c_str(), ruta.c_str()) == 0 ? 0 : errno;
}

// Gives the whole temporary file `nombre` the name `ruta` only if that name is free. rename
// with RENAME_NOREPLACE does it in one step; a file system that does not know the flag (NFS)
// gets a hard link, which fails the same way on a taken name, and then loses the temporary
// name.
int dar_nombre_libre(const std::string& nombre, const std::string& ruta) {
    if (::renameat2(AT_FDCWD, nombre.c_str(), AT_FDCWD, ruta.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(nombre.c_str(), ruta.c_str()) != 0)
        return errno;
    ::unlink(nombre.c_str());
    return 0;
}

// The unnamed road of crear_entero: the whole file is linked straight under the target's name,
// which fails if the name is taken. -1 when the road is closed.
int crear_sin_nombre(const std::string& ruta, const std::string& contenido, mode_t permisos) {
    const int fd = abrir_sin_nombre(ruta);
    if (fd < 0)
        return -1;
    int codigo = llenar(fd, contenido, permisos, true);
    if (codigo == 0) {
        codigo = enlazar(fd, ruta);
        if (codigo != 0 && codigo != EEXIST && enlace_rechazado(codigo)) {
            ::close(fd);
            return -1;
        }
    }
    const int al_cerrar = cerrar(fd);
    return codigo != 0 ? codigo : al_cerrar;
}

bool proceso_vivo(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

void nada(int) {}

} // namespace

long escribir_trozo(int fd, const char* datos, unsigned cuantos) {
    return static_cast<long>(::write(fd, datos, cuantos));
}

resultado_escritura escribir_entero(const std::string& ruta, const std::string& contenido,
                                    bool sincronizar) {
    if (ruta.empty() || ruta.back() == '/')
        return fallo_por_errno(EISDIR);
    // What stands at the target now: a folder is refused before anything is written; a file
    // lends its permission bits to the new one (a link is not followed: it will be replaced).
    mode_t permisos = permisos_nuevos();
    struct stat actual;
    if (::lstat(ruta.c_str(), &actual) == 0) {
        if (S_ISDIR(actual.st_mode))
            return fallo_por_errno(EISDIR);
        if (S_ISREG(actual.st_mode))
            permisos = actual.st_mode & 07777;
        else if (!S_ISLNK(actual.st_mode))
            // A device or a pipe is written to, never replaced by a plain file.
            return escribir_en_sitio(ruta, contenido);
    }
    const int codigo = reemplazar_sin_nombre(ruta, contenido, permisos, sincronizar);
    if (codigo >= 0)
        return resultado_por_errno(codigo);
    return resultado_por_errno(
        por_temporal_con_nombre(ruta, contenido, permisos, sincronizar, renombrar));
}

resultado_escritura crear_entero(const std::string& ruta, const std::string& contenido) {
    if (ruta.empty() || ruta.back() == '/')
        return fallo_por_errno(EISDIR);
    // Checked first so that nothing is written for a name that is plainly taken; the step that
    // gives the name checks again.
    struct stat actual;
    if (::lstat(ruta.c_str(), &actual) == 0)
        return fallo_por_errno(S_ISDIR(actual.st_mode) ? EISDIR : EEXIST);
    const mode_t permisos = permisos_nuevos();
    const int codigo = crear_sin_nombre(ruta, contenido, permisos);
    if (codigo >= 0)
        return resultado_por_errno(codigo);
    return resultado_por_errno(
        por_temporal_con_nombre(ruta, contenido, permisos, true, dar_nombre_libre));
}

resultado_escritura anadir_al_final(const std::string& ruta, const std::string& contenido) {
    struct stat antes;
    const bool existia = ::stat(ruta.c_str(), &antes) == 0;
    if (existia && S_ISDIR(antes.st_mode))
        return fallo_por_errno(EISDIR);
    const int fd = abrir_sin_esperar(ruta, O_WRONLY | O_APPEND | O_CREAT, 0666);
    if (fd < 0)
        return fallo_por_errno(errno);
    struct stat abierto;
    const off_t longitud_previa = ::fstat(fd, &abierto) == 0 ? abierto.st_size : 0;
    int codigo = escribir_todo(fd, contenido);
    if (codigo == 0 && ::fsync(fd) != 0)
        codigo = errno;
    if (codigo != 0) {
        if (existia)
            while (::ftruncate(fd, longitud_previa) != 0 && errno == EINTR) {
            }
        else
            ::unlink(ruta.c_str());
    }
    if (::close(fd) != 0 && codigo == 0)
        codigo = errno;
    return resultado_por_errno(codigo);
}

void sobrevivir_al_limite_de_tamano() {
    // A handler, not SIG_IGN: an ignored signal stays ignored in the programs this one starts.
    struct sigaction accion {};
    accion.sa_handler = nada;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &accion, nullptr);
}

std::size_t quitar_temporales_abandonados(const std::string& carpeta) {
    DIR* d = ::opendir(carpeta.empty() ? "." : carpeta.c_str());
    if (d == nullptr)
        return 0;
    const int dfd = ::dirfd(d);
    std::size_t quitados = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string nombre = e->d_name;
        const pid_t pid = static_cast<pid_t>(pid_de_temporal(nombre));
        if (pid == 0 || (pid != ::getpid() && proceso_vivo(pid)))
            continue;
        struct stat visto;
        if (::fstatat(dfd, nombre.c_str(), &visto, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(visto.st_mode) || visto.st_uid != ::geteuid())
            continue;
        // A process of another pid namespace, or of another machine sharing the folder, can be
        // writing it under a number that means nothing here: its lock says so. A file that
        // cannot be opened to look goes by its pid alone.
        const int fd =
            ::openat(dfd, nombre.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            struct stat abierto;
            const bool mismo = ::fstat(fd, &abierto) == 0 && abierto.st_dev == visto.st_dev &&
                               abierto.st_ino == visto.st_ino;
            const bool libre = mismo && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (!libre) {
                ::close(fd);
                continue;
            }
        }
        if (::unlinkat(dfd, nombre.c_str(), 0) == 0)
            ++quitados;
        if (fd >= 0)
            ::close(fd);
    }
    ::closedir(d);
    return quitados;
}
