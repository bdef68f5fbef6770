// SPDX-License-Identifier: GPL-3.0-or-later
// The argument file reader on any bytes, and then the argument it reads through the whole layer.
//
// Besides crashes and sanitizer reports, the target stops on:
//  - a refused file without a message, or with an argument; an accepted one with a message;
//  - an accepted file that does not come back the same once written and read again (its text
//    normalised to valid UTF-8, as every file of the program is written), or whose second round
//    trip changes anything;
//  - a checked argument of at most 10 variables (read in the internal symbols) where the table
//    and the short table, both decided, give different verdicts, or where the short table's
//    counterexample is no deciding row of the table.
#include "engine/logica/simbolos_usuario.h"
#include "engine/logica/texto_utf8.h"
#include "engine/razonamientos/archivo_razonamiento.h"
#include "engine/razonamientos/exportacion_razonamiento.h"
#include "engine/razonamientos/tabla_abreviada.h"
#include "engine/razonamientos/tabla_razonamiento.h"
#include "fuzz/apoyo_fuzzer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

razonamiento normalizado(const razonamiento& r) {
    razonamiento n;
    for (const std::string& p : r.premisas)
        n.premisas.push_back(utf8::normalizado(p));
    n.conclusion = utf8::normalizado(r.conclusion);
    return n;
}

bool iguales(const razonamiento& a, const razonamiento& b) {
    return a.premisas == b.premisas && a.conclusion == b.conclusion;
}

void decidir(const razonamiento& r) {
    const simbolos_usuario& internos = simbolos_del_programa();
    const revision_razonamiento rev = revisar_razonamiento(r, internos);
    exigir(rev.correcta() != rev.sentencias.empty(), "revision sin sentencias ni mensajes");
    if (!rev.correcta() || rev.variables().size() > 10)
        return;
    opciones_tabla o;
    o.subexpresiones = true;
    const resultado_tabla t = calcular_tabla(rev, internos, o);
    exigir(t.estado == estado_tabla::hecha, "tabla no hecha con 10 variables");
    opciones_abreviada oa;
    oa.max_pasos = 20000;
    oa.max_ramas = 2000;
    const resultado_abreviada a = tabla_abreviada(rev, internos, oa);
    exigir(!a.lineas().empty(), "tabla abreviada sin lineas");
    if (a.veredicto.decidido())
        exigir(a.veredicto.clase == t.veredicto.clase, "veredictos distintos");
    if (a.estado == estado_abreviada::abierta)
        exigir(t.tabla.decide(a.fila_en_la_tabla), "contraejemplo que no es fila que decide");
    const std::string csv = texto_csv_razonamiento(t.tabla);
    exigir(!csv.empty(), "csv vacio");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    const std::string bytes(reinterpret_cast<const char*>(datos), tam);
    const std::optional<razonamiento> r =
        leido_ida_y_vuelta(bytes, leer_razonamiento, texto_archivo_razonamiento,
                           &lectura_razonamiento::argumento, normalizado, iguales);
    if (r)
        decidir(*r);
    return 0;
}
