// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arboles/arbol_semantico.h"

#include <deque>
#include <utility>

#include "engine/logica/escritura_formula.h"

namespace {

// A node's sentence, and when it is a negation what it denies: two sentences clash when one of
// them denies exactly the other.
struct clave_choque {
    // negado holds a formula exactly when this is true, which is what lets chocan read it without
    // another check.
    bool negada = false;
    std::optional<formula> negado; // the operand of a negation
};

// Both directions are tried because either sentence may be the denial. With -p and --p it is the
// second that denies the first, even though both are negations.
bool chocan(const formula& a, const clave_choque& ca, const formula& b, const clave_choque& cb) {
    return (ca.negada && *ca.negado == b) || (cb.negada && *cb.negado == a);
}

// Worked out once per node and kept, so the search up a branch does not take the operand out again
// for each comparison.
clave_choque clave_de(const formula& f) {
    clave_choque c;
    if (f.es_negacion()) {
        c.negada = true;
        c.negado = f.operando();
    }
    return c;
}

std::string justificacion_de(const nodo_arbol& n) {
    if (n.es_raiz())
        return "(" + n.origen + ")";
    return "(" + std::to_string(n.desde) + ", " + nombre_de_regla(n.regla) + ")";
}

// Returns node indices counted from 0, left to right. It starts at node 0, so it relies on the
// roots forming one chain.
std::vector<int> hojas_en_orden(const std::vector<nodo_arbol>& nodos) {
    std::vector<int> hojas;
    if (nodos.empty())
        return hojas;
    std::vector<int> pila{0};
    while (!pila.empty()) {
        const int n = pila.back();
        pila.pop_back();
        const auto& hijos = nodos[static_cast<std::size_t>(n)].hijos;
        if (hijos.empty())
            hojas.push_back(n);
        // Pushed in reverse so that the leftmost child is popped first.
        for (auto h = hijos.rbegin(); h != hijos.rend(); ++h)
            pila.push_back(*h);
    }
    return hojas;
}

} // namespace

// valoradas says which letters a literal fixes and verdaderas which of those are true, with 'a' as
// bit 0. For p and -q, bits 15 and 16 are set in the first and only bit 15 in the second.
// Sentences that are not literals are passed over.
void valuacion_de_literales(const std::vector<formula>& sentencias, std::uint32_t& valoradas,
                            std::uint32_t& verdaderas) {
    valoradas = verdaderas = 0;
    for (const formula& f : sentencias) {
        if (f.es_variable()) {
            const std::uint32_t bit = 1u << (f.letra() - 'a');
            valoradas |= bit;
            verdaderas |= bit;
        } else if (f.es_negacion() && f.operando().es_variable()) {
            // Only valoradas is set: a fixed letter with no bit in verdaderas reads as false.
            valoradas |= 1u << (f.operando().letra() - 'a');
        }
    }
}

// Letters come out in the order of the list given, the fixed ones first and the free ones after a
// semicolon. A free letter may take either value, because no literal of the branch depends on it.
std::string texto_valuacion(const std::vector<char>& variables, std::uint32_t valoradas,
                            std::uint32_t verdaderas, bool ceros_y_unos) {
    std::string fijas, libres;
    int num_libres = 0;
    for (char v : variables) {
        const std::uint32_t bit = 1u << (v - 'a');
        if (valoradas & bit) {
            fijas += (fijas.empty() ? "" : ", ") + std::string(1, v) + "=" +
                     ((verdaderas & bit) ? (ceros_y_unos ? "1" : "V") : (ceros_y_unos ? "0" : "F"));
        } else {
            libres += (libres.empty() ? "" : ", ") + std::string(1, v);
            ++num_libres;
        }
    }
    // With no free letters there is nothing to add; with no letters at all the text is empty.
    if (num_libres == 0)
        return fijas;
    const std::string valores = ceros_y_unos ? "1 o 0" : "V o F";
    // The verb agrees with the number of free letters: "q puede ser V o F", but "q, r pueden ser V
    // o F".
    libres += num_libres == 1 ? " puede ser " + valores : " pueden ser " + valores;
    return fijas.empty() ? libres : fijas + "; " + libres;
}

// The same closed or open tree means something different for each class, because each class starts
// from different roots. The valuation is used only when a branch is open.
std::string texto_conclusion(clase_arbol clase, bool cerrado, const std::string& valuacion) {
    if (cerrado) {
        switch (clase) {
        case clase_arbol::razonamiento:
            return "Todas las ramas se cierran: el razonamiento es valido.";
        case clase_arbol::conjunto:
            return "Todas las ramas se cierran: el conjunto es inconsistente.";
        case clase_arbol::tautologia:
            return "Todas las ramas se cierran: la sentencia es una tautologia.";
        }
    }
    switch (clase) {
    case clase_arbol::razonamiento:
        return "Hay una rama abierta: el razonamiento no es valido; contraejemplo: " + valuacion +
               ".";
    case clase_arbol::conjunto:
        return "Hay una rama abierta: el conjunto es consistente; modelo: " + valuacion + ".";
    case clase_arbol::tautologia:
        // Leaves the switch for the return below, which serves the tautology case.
        break;
    }
    return "Hay una rama abierta: la sentencia no es una tautologia; la hace falsa: " + valuacion +
           ".";
}

std::vector<raiz_arbol> raices_de_razonamiento(const std::vector<formula>& premisas,
                                               const std::optional<formula>& conclusion) {
    std::vector<raiz_arbol> r;
    for (std::size_t k = 0; k < premisas.size(); ++k)
        r.push_back({premisas[k], "premisa " + std::to_string(k + 1)});
    // The conclusion goes in denied: if every branch then closes, the premises cannot be true with
    // the conclusion false. Without a conclusion the roots are the premises alone.
    if (conclusion)
        r.push_back({formula::negacion(*conclusion), "conclusion negada"});
    return r;
}

std::vector<raiz_arbol> raices_de_conjunto(const std::vector<formula>& sentencias) {
    std::vector<raiz_arbol> r;
    for (std::size_t k = 0; k < sentencias.size(); ++k)
        r.push_back({sentencias[k], "sentencia " + std::to_string(k + 1)});
    return r;
}

// The sentence goes in denied, so an open branch gives a valuation that makes it false, and a
// closed tree shows there is none.
std::vector<raiz_arbol> raices_de_tautologia(const formula& sentencia) {
    return {{formula::negacion(sentencia), "sentencia negada"}};
}

// Works as a loop over two queues of pending lines. Each turn takes one line, writes its rule's
// result under every open leaf below it and updates the counts of open leaves, until nothing is
// pending, the line limit would be passed or the caller cancels. The branches are summed up
// afterwards.
arbol_semantico construir_arbol(clase_arbol clase, const std::vector<raiz_arbol>& raices,
                                const simbolos_usuario& simbolos, const opciones_arbol& opciones) {
    arbol_semantico a;
    a.clase = clase;
    a.ceros_y_unos_ = opciones.ceros_y_unos;
    std::vector<nodo_arbol>& nodos = a.nodos;
    // claves, abiertas and cerrada run parallel to nodos; escribir adds to all four at once, so
    // one index serves them all.
    std::vector<clave_choque> claves;
    std::vector<int> abiertas;             // open leaves in the subtree each node heads
    std::vector<char> cerrada;             // a leaf whose branch closed
    std::deque<int> apiladas, ramificadas; // lines waiting for their rule, in line order

    std::uint32_t vistas = 0;
    for (const raiz_arbol& r : raices)
        for (char v : r.sentencia.variables())
            if (!(vistas & (1u << (v - 'a')))) {
                vistas |= 1u << (v - 'a');
                a.variables.push_back(v);
            }

    // Writes a node under padre and closes its branch when it clashes with a line above it.
    auto escribir = [&](const formula& f, int padre) {
        nodo_arbol n;
        n.linea = static_cast<int>(nodos.size()) + 1;
        n.sentencia = f;
        n.texto = escribir_formula(f, simbolos);
        n.padre = padre;
        const int i = static_cast<int>(nodos.size());
        const clave_choque c = clave_de(f);
        // A clash is looked for only while the branch is still open, so a branch holds at most one
        // recorded pair.
        if (padre >= 0 && cerrada[static_cast<std::size_t>(padre)] == 0) {
            // The search goes upwards from the parent, so the pair recorded is the new line with
            // the nearest line that contradicts it.
            for (int k = padre; k >= 0; k = nodos[static_cast<std::size_t>(k)].padre)
                if (chocan(nodos[static_cast<std::size_t>(k)].sentencia,
                           claves[static_cast<std::size_t>(k)], f, c)) {
                    n.cierre_a = k + 1;
                    n.cierre_b = i + 1;
                    break;
                }
        }
        // Closure passes down: the second line of a stacking rule still belongs to a closed branch
        // when the first one clashed.
        const bool ya_cerrada = padre >= 0 && cerrada[static_cast<std::size_t>(padre)] != 0;
        if (padre >= 0)
            nodos[static_cast<std::size_t>(padre)].hijos.push_back(i);
        nodos.push_back(std::move(n));
        claves.push_back(c);
        // The node is read back from the vector because n has just been moved from.
        cerrada.push_back(ya_cerrada || nodos.back().cierra() ? 1 : 0);
        // Starts at 0 even on an open branch, because another line of the same side may follow.
        // The caller sets the counts once the foot of the side is known.
        abiertas.push_back(0);
        // Lines on a closed branch are queued as well; siguiente discards them later because their
        // count of open leaves is 0.
        if (auto regla = aplicar_regla(f))
            (regla_ramifica(regla->regla) ? ramificadas : apiladas).push_back(i);
        return i;
    };
    // A leaf stopped being one (or its branch closed): the counts above it change by delta.
    auto sumar_abiertas = [&](int desde, int delta) {
        for (int k = desde; k >= 0; k = nodos[static_cast<std::size_t>(k)].padre)
            abiertas[static_cast<std::size_t>(k)] += delta;
    };

    for (const raiz_arbol& r : raices) {
        const int i = escribir(r.sentencia, static_cast<int>(nodos.size()) - 1);
        nodos[static_cast<std::size_t>(i)].origen = r.origen;
    }
    a.num_raices = static_cast<int>(nodos.size());
    // Only the last root is a leaf, so each root counts one open leaf. If the roots already clash
    // the counts stay at 0, both queues empty without a step and the tree ends complete.
    if (!nodos.empty() && cerrada.back() == 0)
        sumar_abiertas(static_cast<int>(nodos.size()) - 1, 1);

    // Drops lines with no open leaf below. That can be final because new leaves are written only
    // under open ones, so a count that reached 0 does not rise again. The line returned stays in
    // the queue.
    auto siguiente = [&](std::deque<int>& cola) {
        while (!cola.empty() && abiertas[static_cast<std::size_t>(cola.front())] == 0)
            cola.pop_front();
        return cola.empty() ? -1 : cola.front();
    };

    a.estado = estado_arbol::completo;
    for (;;) {
        // Looked at once per step, so a cancelled tree ends on a whole step. Relaxed order is
        // enough because the flag is only a request to stop and no other data is read on the
        // strength of it.
        if (opciones.cancelar && opciones.cancelar->load(std::memory_order_relaxed)) {
            a.estado = estado_arbol::cancelado;
            break;
        }
        // Branching lines wait until no stacking line is left, which keeps the tree narrower: a
        // rule applied after a split has to be written once per open leaf.
        int n = siguiente(apiladas);
        std::deque<int>* cola = &apiladas;
        if (n < 0) {
            n = siguiente(ramificadas);
            cola = &ramificadas;
        }
        if (n < 0)
            break;
        // The result is a copy, so it stays valid while nodos grows. It can be dereferenced
        // because only lines that have a rule were queued.
        const aplicacion_regla regla = *aplicar_regla(nodos[static_cast<std::size_t>(n)].sentencia);
        // The open leaves under it, left to right.
        std::vector<int> hojas;
        std::vector<int> pila{n};
        while (!pila.empty()) {
            const int k = pila.back();
            pila.pop_back();
            const auto& hijos = nodos[static_cast<std::size_t>(k)].hijos;
            if (hijos.empty())
                hojas.push_back(k);
            // Subtrees without open leaves are skipped whole, so a leaf that is reached is an open
            // one.
            for (auto h = hijos.rbegin(); h != hijos.rend(); ++h)
                if (abiertas[static_cast<std::size_t>(*h)] > 0)
                    pila.push_back(*h);
        }
        std::size_t nuevas = 0;
        for (const auto& lado : regla.ramas)
            nuevas += lado.size();
        // The step is measured before it is written, so it is made whole or not at all. A rule
        // with two sides of two sentences over three leaves needs 12 lines: with 90 written and a
        // limit of 100 the tree stops at 90. Reaching the limit exactly is allowed.
        if (nodos.size() + nuevas * hojas.size() > opciones.max_lineas) {
            a.estado = estado_arbol::sin_lineas;
            break;
        }
        cola->pop_front();
        paso_arbol paso;
        paso.nodo = n;
        paso.regla = regla.regla;
        paso.primer_nodo = static_cast<int>(nodos.size());
        // The index this step will have in pasos, which is added to only after its lines are
        // written.
        const int num_paso = static_cast<int>(a.pasos.size());
        nodos[static_cast<std::size_t>(n)].desarrollo = num_paso;
        for (int hoja : hojas) {
            int abiertas_nuevas = 0;
            for (const auto& lado : regla.ramas) {
                // Each side starts from the same leaf, so a second side becomes a second child and
                // splits the branch.
                int arriba = hoja;
                for (const formula& f : lado) {
                    arriba = escribir(f, arriba);
                    // Taken anew after each call to escribir, because adding a node may move the
                    // others.
                    nodo_arbol& escrito = nodos[static_cast<std::size_t>(arriba)];
                    escrito.desde = n + 1;
                    escrito.regla = regla.regla;
                    escrito.paso = num_paso;
                }
                // Closure passes down within a side, so its last line tells whether the side
                // closed.
                if (cerrada[static_cast<std::size_t>(arriba)] != 0) {
                    paso.cerradas.push_back(arriba);
                } else {
                    ++abiertas_nuevas;
                    // The lines of an open side each have one open leaf below them. The old leaf
                    // is left out here because the adjustment that follows includes it.
                    for (int j = arriba; j != hoja; j = nodos[static_cast<std::size_t>(j)].padre)
                        abiertas[static_cast<std::size_t>(j)] = 1;
                }
            }
            // The old leaf counted as one open leaf and now has abiertas_nuevas below it. If two
            // sides both stay open the lines above gain 1, if one closes nothing changes, and if
            // both close they lose 1.
            sumar_abiertas(hoja, abiertas_nuevas - 1);
        }
        paso.fin_nodo = static_cast<int>(nodos.size());
        a.pasos.push_back(std::move(paso));
    }

    for (int hoja : hojas_en_orden(nodos)) {
        rama_arbol r;
        r.hoja = hoja;
        if (cerrada[static_cast<std::size_t>(hoja)] != 0) {
            r.final = final_rama_arbol::cerrada;
            // The clash was found where its second line was written, perhaps above the leaf
            // (a rule that writes two lines, roots after a clash): the mark goes at the foot.
            for (int k = hoja; k >= 0; k = nodos[static_cast<std::size_t>(k)].padre) {
                nodo_arbol& n = nodos[static_cast<std::size_t>(k)];
                if (n.cierra()) {
                    // The swap moves the pair to the foot and takes the mark off the upper line,
                    // and does nothing when the leaf already holds it. No other branch loses its
                    // mark, since a closed branch is not developed further and has a single leaf.
                    std::swap(n.cierre_a, nodos[static_cast<std::size_t>(hoja)].cierre_a);
                    std::swap(n.cierre_b, nodos[static_cast<std::size_t>(hoja)].cierre_b);
                    break;
                }
            }
        } else if (a.estado == estado_arbol::completo) {
            r.final = final_rama_arbol::abierta;
            std::vector<formula> camino;
            for (int k : a.camino(hoja))
                camino.push_back(nodos[static_cast<std::size_t>(k)].sentencia);
            valuacion_de_literales(camino, r.valoradas, r.verdaderas);
        }
        a.ramas.push_back(r);
    }
    return a;
}

// A tree without sentences has no branches and does not count as closed, nor does one that stopped
// early.
bool arbol_semantico::cerrado() const {
    if (estado != estado_arbol::completo || ramas.empty())
        return false;
    for (const rama_arbol& r : ramas)
        if (r.final != final_rama_arbol::cerrada)
            return false;
    return true;
}

// Gives a position in ramas, not a node, or -1 when no branch is open.
int arbol_semantico::primera_abierta() const {
    for (std::size_t k = 0; k < ramas.size(); ++k)
        if (ramas[k].final == final_rama_arbol::abierta)
            return static_cast<int>(k);
    return -1;
}

std::string arbol_semantico::justificacion(int nodo) const {
    return justificacion_de(nodos.at(static_cast<std::size_t>(nodo)));
}

// The clash is added at the end, as in "3. -p  (1, ...)  X (2, 3)". Since the pair is kept at the
// foot of the branch, the mark shows on its last line.
std::string arbol_semantico::texto_de_linea(int nodo) const {
    const nodo_arbol& n = nodos.at(static_cast<std::size_t>(nodo));
    std::string t = std::to_string(n.linea) + ". " + n.texto + "  " + justificacion(nodo);
    if (n.cierra())
        t += "  X (" + std::to_string(n.cierre_a) + ", " + std::to_string(n.cierre_b) + ")";
    return t;
}

std::string arbol_semantico::texto_de_valuacion(int rama) const {
    const rama_arbol& r = ramas.at(static_cast<std::size_t>(rama));
    if (r.final != final_rama_arbol::abierta)
        return "";
    return texto_valuacion(variables, r.valoradas, r.verdaderas, ceros_y_unos_);
}

std::string arbol_semantico::texto_de_rama(int rama) const {
    const rama_arbol& r = ramas.at(static_cast<std::size_t>(rama));
    switch (r.final) {
    case final_rama_arbol::cerrada: {
        // The pair can be read at the leaf because construir_arbol moves it there from wherever
        // the clash was found.
        const nodo_arbol& h = nodos[static_cast<std::size_t>(r.hoja)];
        return "cerrada: " + std::to_string(h.cierre_a) + " y " + std::to_string(h.cierre_b);
    }
    case final_rama_arbol::abierta:
        return "abierta: " + texto_de_valuacion(rama);
    case final_rama_arbol::sin_terminar:
        break;
    }
    return "sin terminar";
}

std::string arbol_semantico::conclusion() const {
    switch (estado) {
    // The number given is how many lines were written, which can be below the limit because the
    // step that did not fit was left out whole.
    case estado_arbol::sin_lineas:
        return "El arbol se detuvo sin terminar al llegar a " + std::to_string(nodos.size()) +
               " lineas: el siguiente paso pasaba del limite. Sin terminar no muestra nada.";
    case estado_arbol::cancelado:
        return "El arbol se cancelo sin terminar: no muestra nada.";
    case estado_arbol::completo:
        break;
    }
    if (nodos.empty())
        return "No hay sentencias.";
    // In a complete tree each branch is closed or open, so finding none open means that all of
    // them closed.
    const int abierta = primera_abierta();
    return texto_conclusion(clase, abierta < 0, abierta < 0 ? "" : texto_de_valuacion(abierta));
}

// Gathered from the leaf up and returned from the root down. The leaf is an index counted from 0,
// not a line number.
std::vector<int> arbol_semantico::camino(int hoja) const {
    std::vector<int> c;
    for (int k = hoja; k >= 0; k = nodos.at(static_cast<std::size_t>(k)).padre)
        c.push_back(k);
    return {c.rbegin(), c.rend()};
}

// Nodes are stored in the order they were written, so the tree after some steps is simply the
// first part of nodos. With 2 roots and a first step that writes 2 lines, one step gives 4. Zero
// or negative steps give the roots, and too many give the whole tree.
int arbol_semantico::nodos_tras(int pasos_dados) const {
    if (pasos_dados <= 0 || pasos.empty())
        return num_raices;
    if (pasos_dados >= static_cast<int>(pasos.size()))
        return static_cast<int>(nodos.size());
    return pasos[static_cast<std::size_t>(pasos_dados - 1)].fin_nodo;
}

std::vector<std::string> arbol_semantico::lineas() const {
    std::vector<std::string> l;
    for (std::size_t k = 0; k < nodos.size(); ++k)
        l.push_back(texto_de_linea(static_cast<int>(k)));
    // Branches are listed after all the lines, and the leaf's index is raised by 1 to match the
    // line numbers printed above.
    for (std::size_t k = 0; k < ramas.size(); ++k)
        l.push_back("Rama " + std::to_string(k + 1) + " (linea " +
                    std::to_string(ramas[k].hoja + 1) + "): " + texto_de_rama(static_cast<int>(k)));
    l.push_back(conclusion());
    return l;
}
