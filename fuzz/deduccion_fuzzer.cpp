// SPDX-License-Identifier: GPL-3.0-or-later
// The proof file reader on any bytes, and then the proof it reads through the whole layer.
//
// Besides crashes and sanitizer reports, the target stops on:
//  - a refused file without a message, or with a proof; an accepted one with a message;
//  - an accepted file that does not come back the same once written and read again (its texts
//    normalised to valid UTF-8, as every file of the program is written), or whose second round
//    trip changes anything;
//  - a checked line that is neither correct nor given a message, or both; a proof called
//    complete with a wrong line, an open subproof or another last line than its goal;
//  - a line accepted as correct, over at most 10 variables, that is false in some row where
//    the premises above it and the assumptions open at it are true;
//  - checking again from a middle line giving anything else than checking the whole proof.
#include "engine/deduccion/archivo_demostracion.h"
#include "engine/deduccion/exportacion_demostracion.h"
#include "engine/logica/simbolos_usuario.h"
#include "engine/logica/texto_utf8.h"
#include "fuzz/apoyo_fuzzer.h"
#include "tests/deduccion/consecuencia.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();

demostracion normalizada(const demostracion& d) {
    demostracion n = d;
    n.conclusion = utf8::normalizado(d.conclusion);
    for (linea_demostracion& l : n.lineas) {
        l.sentencia = utf8::normalizado(l.sentencia);
        l.regla = utf8::normalizado(l.regla);
        l.citas = utf8::normalizado(l.citas);
    }
    return n;
}

bool iguales(const demostracion& a, const demostracion& b) {
    return a.conclusion == b.conclusion && a.lineas == b.lineas && a.reglas == b.reglas;
}

void revisar(const demostracion& d) {
    const revision_demostracion r = revisar_demostracion(d, internos);
    exigir(r.lineas.size() == d.lineas.size(), "una revision por linea");
    for (std::size_t i = 0; i < r.lineas.size(); ++i) {
        const revision_linea& x = r.lineas[i];
        exigir(x.correcta == x.mensaje.empty(), "correcta y mensaje no cuadran");
        if (!x.correcta)
            continue;
        exigir(x.arbol.has_value() && x.regla.has_value(), "linea correcta sin sentencia");
        std::vector<formula> desde;
        for (std::size_t j = 0; j <= i; ++j)
            if (r.lineas[j].regla == regla_deduccion::premisa && r.lineas[j].correcta)
                desde.push_back(*r.lineas[j].arbol);
        // An assumption that does not read stays open around the lines after it, but no
        // correct line can stand on it: it cannot be cited.
        for (int s : x.supuestos)
            if (const std::optional<formula>& a = r.lineas[static_cast<std::size_t>(s - 1)].arbol)
                desde.push_back(*a);
        // Past 10 variables, too many rows for a fuzzer's run.
        exigir(se_sigue(desde, *x.arbol, 10).value_or(true), "linea aceptada que no se sigue");
    }
    if (r.completa) {
        exigir(r.primera_incorrecta() == 0, "completa con una linea mala");
        exigir(!r.lineas.empty() && r.lineas.back().supuestos.empty(), "completa sin cerrar");
        exigir(r.conclusion && *r.lineas.back().arbol == *r.conclusion, "completa sin llegar");
    }
    const std::size_t medio = d.lineas.size() / 2;
    const revision_demostracion otra = revisar_demostracion(d, internos, &r, medio);
    for (std::size_t i = 0; i < r.lineas.size(); ++i)
        exigir(otra.lineas[i].mensaje == r.lineas[i].mensaje, "revisar desde el medio cambia");
    exigir(otra.estado == r.estado, "el estado cambia al revisar desde el medio");
    exigir(!latex_demostracion(d, r).empty(), "latex vacio");
    texto_demostracion(d, r, internos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    const std::string bytes(reinterpret_cast<const char*>(datos), tam);
    const std::optional<demostracion> d =
        leido_ida_y_vuelta(bytes, leer_demostracion, texto_archivo_demostracion,
                           &lectura_demostracion::prueba, normalizada, iguales);
    if (d)
        revisar(*d);
    return 0;
}
