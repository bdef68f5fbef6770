// SPDX-License-Identifier: GPL-3.0-or-later
// What both platforms' readers share: the reasons, as the messages tell them.
#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/lectura_por_trozos.h"

#include <algorithm>

// Holds what whole-file reading needs on any platform: the wording of each failure and a loop that
// gathers a file in chunks under a limit. The platform's reader opens and checks the file, then
// gives the loop a callback that returns the bytes read, 0 at the end or a negative number on
// failure.
std::string motivo_de(fallo_lectura fallo, std::size_t limite) {
    switch (fallo) {
    case fallo_lectura::es_carpeta:
        return "es una carpeta";
    case fallo_lectura::no_es_normal:
        return "no es un archivo normal (es una tuberia, un dispositivo o un socket)";
    case fallo_lectura::demasiado_grande:
        return "es demasiado grande (mas de " + std::to_string(limite >> 20) + " MiB)";
    case fallo_lectura::error_al_leer:
        return "fallo la lectura";
    case fallo_lectura::ninguno:
    case fallo_lectura::no_se_abre:
        break;
    }
    return "";
}

std::string pasaria_del_limite(std::size_t limite) {
    return "el archivo pasaria de " + std::to_string(limite >> 20) +
           " MiB, y el programa no abre archivos mayores";
}

fallo_lectura leer_hasta_el_limite(std::size_t limite, std::string& bytes,
                                   const leer_un_trozo& leer) {
    constexpr std::size_t trozo = 1u << 16;
    for (;;) {
        const std::size_t antes = bytes.size();
        // Asks for up to one byte past the limit, to tell a file that just fits from a longer one:
        // with a limit of 10 and 10 bytes held, it asks for 1 more.
        const std::size_t pedir = std::min(trozo, limite + 1 - antes);
        bytes.resize(antes + pedir);
        const long long n = leer(&bytes[antes], pedir);
        // Cuts the buffer back to what really arrived, since a read may give less than was asked.
        bytes.resize(antes + (n > 0 ? static_cast<std::size_t>(n) : 0));
        if (n < 0)
            return fallo_lectura::error_al_leer;
        if (n == 0)
            return fallo_lectura::ninguno;
        if (bytes.size() > limite)
            return fallo_lectura::demasiado_grande;
    }
}
