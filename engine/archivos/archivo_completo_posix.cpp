// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads on Linux: the kind of file is asked of the open descriptor, not of the path,
// so that nothing put under the name meanwhile is read in its place.
#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/lectura_por_trozos.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

fallo_lectura por_su_clase(const struct stat& visto) {
    if (S_ISDIR(visto.st_mode))
        return fallo_lectura::es_carpeta;
    if (!S_ISREG(visto.st_mode))
        return fallo_lectura::no_es_normal;
    return fallo_lectura::ninguno;
}

long long leer_trozo(int fd, char* destino, std::size_t cuantos) {
    for (;;) {
        const ssize_t n = ::read(fd, destino, cuantos);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

} // namespace

lectura_archivo leer_archivo_completo(const std::string& ruta, std::string& bytes,
                                      std::size_t limite) {
    bytes.clear();
    // Asked first so that a device or a pipe is not even opened: opening some of them acts.
    struct stat visto;
    if (::stat(ruta.c_str(), &visto) != 0)
        return {fallo_lectura::no_se_abre};
    if (por_su_clase(visto) != fallo_lectura::ninguno)
        return {por_su_clase(visto)};
    int fd;
    do
        fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return {fallo_lectura::no_se_abre};
    fallo_lectura fallo =
        ::fstat(fd, &visto) == 0 ? por_su_clase(visto) : fallo_lectura::error_al_leer;
    if (fallo == fallo_lectura::ninguno && static_cast<std::size_t>(visto.st_size) > limite)
        fallo = fallo_lectura::demasiado_grande;
    if (fallo == fallo_lectura::ninguno)
        fallo = leer_hasta_el_limite(limite, bytes, [fd](char* destino, std::size_t cuantos) {
            return leer_trozo(fd, destino, cuantos);
        });
    ::close(fd);
    if (fallo != fallo_lectura::ninguno)
        bytes.clear();
    return {fallo};
}
