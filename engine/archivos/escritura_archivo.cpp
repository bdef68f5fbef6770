// SPDX-License-Identifier: GPL-3.0-or-later
// What every platform's writes share: how an errno is told, and the loop that writes a file's
// bytes.
#include "engine/archivos/escritura_archivo.h"
#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/errores_escritura.h"

#include <cerrno>
#include <cstring>

namespace {

// Turns errno codes into failure reasons and Spanish messages, and hands a file's bytes to the
// platform's write call until none are left. escribir_todo reports a bare errno or 0, which
// resultado_por_errno makes into a result by way of clasificar. motivo_de words that result later.
// No errno leads to demasiado_grande, whose message comes from pasaria_del_limite.
fallo_escritura clasificar(int codigo) {
    switch (codigo) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return fallo_escritura::sin_permiso;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT // no quotas on Windows
    case EDQUOT:
#endif
        return fallo_escritura::disco_lleno;
    case EISDIR:
        return fallo_escritura::es_carpeta;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return fallo_escritura::ruta_invalida;
    case EEXIST:
        return fallo_escritura::ya_existe;
    default:
        return fallo_escritura::otro;
    }
}

} // namespace

// Not for 0, which would be classed as otro, a failure; a code that may be 0 goes through
// resultado_por_errno.
resultado_escritura fallo_por_errno(int codigo) {
    return {clasificar(codigo), codigo};
}

resultado_escritura resultado_por_errno(int codigo) {
    return codigo == 0 ? resultado_escritura{} : fallo_por_errno(codigo);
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
    case fallo_escritura::ya_existe:
        return "ya existe un archivo con ese nombre";
    case fallo_escritura::demasiado_grande:
        return pasaria_del_limite();
    case fallo_escritura::otro:
        break;
    }
    // Only here is the stored errno needed, since otro covers many causes: EIO, for one, gets the
    // system's own text.
    return std::string("error del sistema: ") + std::strerror(r.codigo);
}

int escribir_todo(int fd, const std::string& contenido) {
    const char* p = contenido.data();
    std::size_t quedan = contenido.size();
    while (quedan > 0) {
        // The cap also makes the count fit in unsigned: 2.5 GiB goes as 1, 1 and 0.5 GiB when each
        // write takes all it is given.
        const unsigned trozo = quedan > (1u << 30) ? (1u << 30) : static_cast<unsigned>(quedan);
        const long n = escribir_trozo(fd, p, trozo);
        if (n < 0) {
            // Neither p nor quedan has moved, so the same piece is offered again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        // The piece is never empty here, and without this exit a write that keeps taking nothing
        // would loop for ever.
        if (n == 0)
            return ENOSPC;
        // Moves on by what was taken, not by what was offered: 100 bytes out of 4096 leave 3996
        // for the next turns.
        p += n;
        quedan -= static_cast<std::size_t>(n);
    }
    return 0;
}
