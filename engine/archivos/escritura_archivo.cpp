// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/escritura_archivo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

fallo_escritura clasificar(int codigo) {
    switch (codigo) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return fallo_escritura::sin_permiso;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return fallo_escritura::disco_lleno;
    case EISDIR:
        return fallo_escritura::es_carpeta;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return fallo_escritura::ruta_invalida;
    default:
        return fallo_escritura::otro;
    }
}

resultado_escritura fallo(int codigo) {
    return {clasificar(codigo), codigo};
}

// Writes every byte, going on after short writes and interruptions. 0 or the errno.
int escribir_todo(int fd, const std::string& contenido) {
    const char* p = contenido.data();
    std::size_t quedan = contenido.size();
    while (quedan > 0) {
        const ssize_t n = ::write(fd, p, quedan);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        p += n;
        quedan -= static_cast<std::size_t>(n);
    }
    return 0;
}

std::string carpeta_de(const std::string& ruta) {
    const auto barra = ruta.find_last_of('/');
    if (barra == std::string::npos)
        return "";
    return ruta.substr(0, barra + 1);
}

std::string nombre_de(const std::string& ruta) {
    const auto barra = ruta.find_last_of('/');
    return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

resultado_escritura escribir_en_sitio(const std::string& ruta, const std::string& contenido) {
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return fallo(errno);
    int codigo = escribir_todo(fd, contenido);
    if (::close(fd) != 0 && codigo == 0)
        codigo = errno;
    return codigo == 0 ? resultado_escritura{} : fallo(codigo);
}

mode_t permisos_nuevos() {
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return static_cast<mode_t>(0666 & ~mascara);
}

} // namespace

resultado_escritura escribir_entero(const std::string& ruta, const std::string& contenido,
                                    bool sincronizar) {
    if (ruta.empty() || ruta.back() == '/')
        return fallo(EISDIR);
    // What stands at the target now: a folder is refused before anything is written; a file
    // lends its permission bits to the new one (a link is not followed: it will be replaced).
    mode_t permisos = permisos_nuevos();
    struct stat actual;
    if (::lstat(ruta.c_str(), &actual) == 0) {
        if (S_ISDIR(actual.st_mode))
            return fallo(EISDIR);
        if (S_ISREG(actual.st_mode))
            permisos = actual.st_mode & 07777;
        else if (!S_ISLNK(actual.st_mode))
            // A device or a pipe is written to, never replaced by a plain file.
            return escribir_en_sitio(ruta, contenido);
    }

    // A hidden name in the same folder, so the rename stays on one file system.
    std::string plantilla = carpeta_de(ruta) + "." + nombre_de(ruta) + ".XXXXXX";
    std::vector<char> temporal(plantilla.begin(), plantilla.end());
    temporal.push_back('\0');
    const int fd = ::mkostemp(temporal.data(), O_CLOEXEC);
    if (fd < 0)
        return fallo(errno);

    int codigo = escribir_todo(fd, contenido);
    if (codigo == 0 && ::fchmod(fd, permisos) != 0)
        codigo = errno;
    if (codigo == 0 && sincronizar && ::fsync(fd) != 0)
        codigo = errno;
    if (::close(fd) != 0 && codigo == 0)
        codigo = errno;
    if (codigo == 0 && ::rename(temporal.data(), ruta.c_str()) != 0)
        codigo = errno;
    if (codigo != 0) {
        ::unlink(temporal.data());
        return fallo(codigo);
    }
    return {};
}

resultado_escritura anadir_al_final(const std::string& ruta, const std::string& contenido) {
    struct stat antes;
    const bool existia = ::stat(ruta.c_str(), &antes) == 0;
    if (existia && S_ISDIR(antes.st_mode))
        return fallo(EISDIR);
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return fallo(errno);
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
    return codigo == 0 ? resultado_escritura{} : fallo(codigo);
}

std::string motivo_de(const resultado_escritura& r) {
    switch (r.fallo) {
    case fallo_escritura::ninguno:
        return "";
    case fallo_escritura::sin_permiso:
        return "no hay permiso de escritura";
    case fallo_escritura::disco_lleno:
        return "el disco esta lleno";
    case fallo_escritura::es_carpeta:
        return "hay una carpeta con ese nombre";
    case fallo_escritura::ruta_invalida:
        return "la carpeta no existe";
    case fallo_escritura::otro:
        break;
    }
    return std::string("error del sistema: ") + std::strerror(r.codigo);
}
