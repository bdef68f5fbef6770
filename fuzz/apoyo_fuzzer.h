// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: how a target stops on a broken promise, and the promises every
// reader of one of the program's line files keeps, whatever the bytes.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/archivos/archivo_de_lineas.h"
#include "engine/archivos/codificacion_archivo.h"

// Stops the run, naming the promise, when `condicion` does not hold: libFuzzer keeps the input.
inline void exigir(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "falla: %s\n", que);
        std::abort();
    }
}

// A line file's reader on `bytes`: `leer` gives a reading with ok, mensaje and, in the member
// `contenido`, what the file holds; `escribir` is the format's text of such a content. A refused
// file has a message and nothing read; an accepted one has no message, and what it holds comes
// back once written and read again, its texts `normalizado` to valid UTF-8 as every file of the
// program is written, and unchanged by a second trip; the symbols a file says come back too. What
// was read, or nothing when the file was refused.
template <class Lectura, class Contenido>
std::optional<Contenido>
leido_ida_y_vuelta(const std::string& bytes, Lectura (*leer)(const std::string&),
                   std::string (*escribir)(const Contenido&, std::string*),
                   Contenido Lectura::*contenido, Contenido (*normalizado)(const Contenido&),
                   bool (*iguales)(const Contenido&, const Contenido&)) {
    const Lectura l = leer(bytes);
    if (!l.ok) {
        exigir(!l.mensaje.empty(), "rechazo sin mensaje");
        exigir(iguales(l.*contenido, Contenido()), "rechazo con contenido");
        return std::nullopt;
    }
    exigir(l.mensaje.empty(), "lectura buena con mensaje");
    auto ida_y_vuelta = [&](const Contenido& c) {
        std::string problema;
        const std::string texto = escribir(c, &problema);
        exigir(problema.empty(), "lo leido no se puede escribir");
        return leer(bytes_para_archivo(texto));
    };
    const Lectura otra = ida_y_vuelta(l.*contenido);
    exigir(otra.ok, "lo escrito no se lee");
    exigir(iguales(otra.*contenido, normalizado(l.*contenido)), "ida y vuelta cambia");
    const Lectura tercera = ida_y_vuelta(otra.*contenido);
    exigir(tercera.ok && iguales(tercera.*contenido, otra.*contenido), "segunda vuelta cambia");
    if (l.simbolos) {
        const Lectura con_simbolos = leer(bytes_para_archivo(
            con_linea_de_simbolos(escribir(l.*contenido, nullptr), *l.simbolos)));
        exigir(con_simbolos.ok && con_simbolos.simbolos == l.simbolos, "los simbolos no vuelven");
    }
    return l.*contenido;
}
