// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/razonamientos/resolucion_razonamiento.h"

// Decides an argument by running the check, the joint table and the short table in turn, then
// picks whose verdict to show. A failed check returns at once with its messages as the lines. The
// short table runs when asked for and not cancelled, even if the joint table has already decided.
razonamiento_resuelto resolver_razonamiento(const razonamiento& r, const simbolos_usuario& simbolos,
                                            const opciones_resolucion& o) {
    razonamiento_resuelto x;
    x.revision = revisar_razonamiento(r, simbolos);
    if (!x.revision.correcta()) {
        x.veredicto.lineas = x.revision.mensajes;
        x.lineas = x.revision.mensajes;
        return x;
    }
    if (static_cast<int>(x.revision.variables().size()) <= max_variables_tabla) {
        opciones_tabla ot;
        ot.subexpresiones = o.subexpresiones;
        ot.ceros_y_unos = o.ceros_y_unos;
        ot.cancelar = o.cancelar;
        x.tabla = calcular_tabla(x.revision, simbolos, ot);
    }
    if (o.con_tabla_abreviada && !(o.cancelar && o.cancelar->load())) {
        opciones_abreviada oa;
        oa.ceros_y_unos = o.ceros_y_unos;
        oa.max_pasos = o.max_pasos;
        oa.max_ramas = o.max_ramas;
        oa.cancelar = o.cancelar;
        x.abreviada = tabla_abreviada(x.revision, simbolos, oa);
    }
    // A decided verdict goes before an undecided one, and the joint table's before the short
    // table's. When neither decided, the short table's lines are the ones that explain why.
    if (x.tabla && x.tabla->veredicto.decidido()) {
        x.veredicto = x.tabla->veredicto;
    } else if (x.abreviada && x.abreviada->veredicto.decidido()) {
        x.veredicto = x.abreviada->veredicto;
    } else if (x.abreviada) {
        x.veredicto = x.abreviada->veredicto;
    } else if (x.tabla) {
        x.veredicto = x.tabla->veredicto;
    } else {
        x.veredicto.lineas = {"No se ha decidido: se cancelo"};
    }
    // Copied before the note below is added, so veredicto.lineas keeps only the verdict's own
    // lines.
    x.lineas = x.veredicto.lineas;
    // Past 16 variables the student learns why there is no table.
    if (!x.tabla && x.abreviada)
        x.lineas.push_back("El razonamiento tiene " +
                           std::to_string(x.revision.variables().size()) +
                           " variables distintas y la tabla de verdad admite " +
                           std::to_string(max_variables_tabla) + ": decide la tabla abreviada");
    return x;
}
