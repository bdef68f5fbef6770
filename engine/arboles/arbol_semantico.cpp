// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arboles/arbol_semantico.h"

#include <deque>
#include <utility>

#include "engine/logica/escritura_formula.h"

namespace {

// A node's sentence, and when it is a negation what it denies: two sentences clash when one of
// them denies exactly the other.
struct clave_choque {
    // Set together with negado by clave_de: where this is true negado holds a value, so chocan may
    // dereference it without a check of its own.
    bool negada = false;
    std::optional<formula> negado; // the operand of a negation
};

// Tests both directions, since the denial may stand above or below what it denies. Nothing is
// simplified first: "not not p" clashes with "not p", which is its operand, but not with "p"; that
// clash shows only once the double negation has been developed.
bool chocan(const formula& a, const clave_choque& ca, const formula& b, const clave_choque& cb) {
    return (ca.negada && *ca.negado == b) || (cb.negada && *cb.negado == a);
}

clave_choque clave_de(const formula& f) {
    clave_choque c;
    if (f.es_negacion()) {
        c.negada = true;
        c.negado = f.operando();
    }
    return c;
}

// The leaves under node `desde` (itself when it is one), left to right, going down only into
// the children that `entrar` lets in.
template <class F>
std::vector<int> hojas_bajo(const std::vector<nodo_arbol>& nodos, int desde, F entrar) {
    // Walks with an explicit stack, so a long branch costs heap and not call depth. `desde` itself
    // is not put to entrar: the caller must know that it is worth entering.
    std::vector<int> hojas;
    std::vector<int> pila{desde};
    while (!pila.empty()) {
        const int n = pila.back();
        pila.pop_back();
        const auto& hijos = nodos[static_cast<std::size_t>(n)].hijos;
        // Looks at the real children, not at those entrar admits: a node whose children are all
        // refused is no leaf and adds nothing.
        if (hijos.empty())
            hojas.push_back(n);
        // Pushed right to left so that the leftmost comes off the stack first: with children 4 and
        // 5, 5 goes in, then 4, and the whole subtree of 4 is read before 5.
        for (auto h = hijos.rbegin(); h != hijos.rend(); ++h)
            if (entrar(*h))
                pila.push_back(*h);
    }
    return hojas;
}

// The tree while it grows: beside its nodes, what the growing needs to know of each and the
// finished tree does not keep.
class crecimiento {
public:
    // Keeps references only, so the tree and the symbols must outlive this object. nodos_ is the
    // tree's own vector: what is written through it is at once visible to a_.camino.
    crecimiento(arbol_semantico& a, const simbolos_usuario& simbolos)
        : a_(a), nodos_(a.nodos), simbolos_(simbolos) {}

    // The roots, one under the other, each closing its branch when it clashes with one above.
    void plantar(const std::vector<raiz_arbol>& raices);
    // Develops line after line, in line order and those whose rule does not branch first, until
    // no open branch has a line left to develop, the next step would pass the budget of lines,
    // or the caller cancels.
    estado_arbol crecer(const opciones_arbol& opciones);
    // How each branch ended, left to right.
    void anotar_ramas();

private:
    // The reference holds only until the next node is written, as growing nodos_ may move every
    // node; take it again after each escribir.
    nodo_arbol& nodo(int k) { return nodos_[static_cast<std::size_t>(k)]; }
    bool cerrada(int k) const { return cerrada_[static_cast<std::size_t>(k)] != 0; }

    // Writes a node under padre and closes its branch when it clashes with a line above it.
    int escribir(const formula& f, int padre);
    // A leaf stopped being one (or its branch closed): the counts above it change by delta.
    void sumar_abiertas(int desde, int delta);
    // The first line of the queue that still has an open leaf under it, or -1.
    int siguiente(std::deque<int>& cola);
    // Line n developed by its rule under each of the open leaves `hojas`.
    void desarrollar(int n, const aplicacion_regla& regla, const std::vector<int>& hojas);

    arbol_semantico& a_;
    std::vector<nodo_arbol>& nodos_;
    const simbolos_usuario& simbolos_;
    // claves_, abiertas_ and cerrada_ run parallel to nodos_, one entry per node at the same
    // index; escribir adds to all of them together.
    std::vector<clave_choque> claves_;
    // An open leaf counts 1 and a closed one 0. Zero on an inner node means that no open branch
    // passes through it, so its line needs no development.
    std::vector<int> abiertas_;              // open leaves in the subtree each node heads
    std::vector<char> cerrada_;              // a leaf whose branch closed
    std::deque<int> apiladas_, ramificadas_; // lines waiting for their rule, in line order
};

// Looks for the clash before the node is added, so the line is never compared with itself. f must
// not refer into nodos_: it is read again, for its rule, after the vector has grown.
int crecimiento::escribir(const formula& f, int padre) {
    const clave_choque c = clave_de(f);
    int choca_con = 0; // the line it contradicts, 0 for none
    // Climbs from the parent to the first root and stops at the nearest clash. Under a line
    // already closed there is no search, so a branch keeps the first contradiction found in it.
    if (padre >= 0 && !cerrada(padre))
        for (int k = padre; k >= 0; k = nodo(k).padre)
            if (chocan(nodo(k).sentencia, claves_[static_cast<std::size_t>(k)], f, c)) {
                // Stored as a line number, index + 1, which leaves 0 free to mean no clash even
                // when the clash is with the first root.
                choca_con = k + 1;
                break;
            }
    // Closure is inherited: a line written below a clash is closed too, though it has no closing
    // lines of its own. That lets callers judge a whole run of lines by its last one.
    const bool ya_cerrada = padre >= 0 && cerrada(padre);
    const int i = anadir_nodo(nodos_, f, padre, simbolos_);
    if (choca_con) {
        nodo(i).cierre_a = choca_con;
        nodo(i).cierre_b = i + 1;
    }
    claves_.push_back(c);
    cerrada_.push_back(ya_cerrada || choca_con ? 1 : 0);
    // Starts at 0 even on an open branch: whether this node ends up a leaf is known only to
    // plantar or desarrollar, which set the count afterwards.
    abiertas_.push_back(0);
    // A line with no rule to apply is never queued. Indices only grow, so adding at the back keeps
    // both queues in line order. Lines on closed branches are queued as well; siguiente drops them
    // by their count of 0.
    if (auto regla = aplicar_regla(f))
        (regla_ramifica(regla->regla) ? ramificadas_ : apiladas_).push_back(i);
    return i;
}

void crecimiento::sumar_abiertas(int desde, int delta) {
    // Includes `desde` itself and every node up to the first root, so each count stays equal to
    // the open leaves below it.
    for (int k = desde; k >= 0; k = nodo(k).padre)
        abiertas_[static_cast<std::size_t>(k)] += delta;
}

void crecimiento::plantar(const std::vector<raiz_arbol>& raices) {
    // The parent is the last node written, and for the first root that is 0 - 1 = -1, the mark of
    // having none.
    for (const raiz_arbol& r : raices)
        nodo(escribir(r.sentencia, static_cast<int>(nodos_.size()) - 1)).origen = r.origen;
    a_.num_raices = static_cast<int>(nodos_.size());
    // Only the last root is a leaf, so one open leaf is counted through the whole chain. If the
    // roots already clash every count stays 0, and crecer finds nothing to do and reports a
    // complete tree.
    if (!nodos_.empty() && !cerrada(a_.num_raices - 1))
        sumar_abiertas(a_.num_raices - 1, 1);
}

int crecimiento::siguiente(std::deque<int>& cola) {
    // Dropping these for good is sound: new leaves are written only under open ones, so a count
    // that reached 0 cannot rise again. The line returned stays in the queue; crecer removes it.
    while (!cola.empty() && abiertas_[static_cast<std::size_t>(cola.front())] == 0)
        cola.pop_front();
    return cola.empty() ? -1 : cola.front();
}

estado_arbol crecimiento::crecer(const opciones_arbol& opciones) {
    for (;;) {
        if (opciones.cancelar && opciones.cancelar->load(std::memory_order_relaxed))
            return estado_arbol::cancelado;
        // Asked afresh at every step, because the step before may have written new stacking lines,
        // and these go ahead of any branching line still waiting.
        int n = siguiente(apiladas_);
        std::deque<int>* cola = &apiladas_;
        if (n < 0) {
            n = siguiente(ramificadas_);
            cola = &ramificadas_;
        }
        if (n < 0)
            return estado_arbol::completo;
        // The dereference relies on escribir having queued only lines with a rule. The result is a
        // local copy, so its formulas stay valid while desarrollar makes nodos_ grow.
        const aplicacion_regla regla = *aplicar_regla(nodo(n).sentencia);
        // Skipping subtrees with no open leaf leaves just the open ones. n itself has a count
        // above 0, as siguiente checked, so the list is not empty.
        const std::vector<int> hojas = hojas_bajo(
            nodos_, n, [&](int h) { return abiertas_[static_cast<std::size_t>(h)] > 0; });
        std::size_t nuevas = 0;
        for (const auto& lado : regla.ramas)
            nuevas += lado.size();
        // A step is written whole or not at all, so its full size is checked first: every side is
        // copied under every open leaf. With a limit of 100, 2 new lines and 3 leaves, 94 nodes
        // still allow the step (100) and 95 stop it (101).
        if (nodos_.size() + nuevas * hojas.size() > opciones.max_lineas)
            return estado_arbol::sin_lineas;
        cola->pop_front();
        desarrollar(n, regla, hojas);
    }
}

void crecimiento::desarrollar(int n, const aplicacion_regla& regla, const std::vector<int>& hojas) {
    paso_arbol paso;
    paso.nodo = n;
    paso.regla = regla.regla;
    paso.primer_nodo = static_cast<int>(nodos_.size());
    // Taken before the step is stored, when the size of pasos is the index it will get at the end
    // of this method; the nodes refer to the step by it.
    const int num_paso = static_cast<int>(a_.pasos.size());
    nodo(n).desarrollo = num_paso;
    for (int hoja : hojas) {
        int abiertas_nuevas = 0;
        for (const auto& lado : regla.ramas) {
            // Each side starts again at the same leaf. With two sides the leaf gets two children
            // and the branch splits; with one side its lines simply hang in a chain.
            int arriba = hoja;
            for (const formula& f : lado) {
                arriba = escribir(f, arriba);
                nodo_arbol& escrito = nodo(arriba);
                escrito.desde = n + 1;
                escrito.regla = regla.regla;
                escrito.paso = num_paso;
            }
            // The last line speaks for the side, since escribir passes closure down: a clash in
            // the first of two lines shows here too.
            if (cerrada(arriba)) {
                paso.cerradas.push_back(arriba);
            } else {
                ++abiertas_nuevas;
                // Gives a count of 1 to the new lines only, stopping short of the old leaf; that
                // leaf and those above it are adjusted once, after all its sides.
                for (int j = arriba; j != hoja; j = nodo(j).padre)
                    abiertas_[static_cast<std::size_t>(j)] = 1;
            }
        }
        // The old leaf counted as one open leaf and its place is taken by the open sides: two open
        // sides add 1, one open side changes nothing, none takes 1 away.
        sumar_abiertas(hoja, abiertas_nuevas - 1);
    }
    // One past the last node written, so that the step covers a run of consecutive indices and
    // nodos_tras can use this as a count.
    paso.fin_nodo = static_cast<int>(nodos_.size());
    a_.pasos.push_back(std::move(paso));
}

void crecimiento::anotar_ramas() {
    for (int hoja : hojas_en_orden(nodos_)) {
        rama_arbol r;
        r.hoja = hoja;
        if (cerrada(hoja)) {
            r.final = final_rama_arbol::cerrada;
            // The clash was found where its second line was written, perhaps above the leaf
            // (a rule that writes two lines, roots after a clash): the mark goes at the foot.
            for (int k = hoja; k >= 0; k = nodo(k).padre) {
                nodo_arbol& n = nodo(k);
                if (n.cierra()) {
                    std::swap(n.cierre_a, nodo(hoja).cierre_a);
                    std::swap(n.cierre_b, nodo(hoja).cierre_b);
                    break;
                }
            }
        } else if (a_.estado == estado_arbol::completo) {
            // Given only in a complete tree: with lines still waiting, the literals found so far
            // need not make the roots true, so in a stopped tree the branch keeps its default
            // sin_terminar.
            r.final = final_rama_arbol::abierta;
            std::vector<formula> camino;
            for (int k : a_.camino(hoja))
                camino.push_back(nodo(k).sentencia);
            valuacion_de_literales(camino, r.valoradas, r.verdaderas);
        }
        a_.ramas.push_back(r);
    }
}

} // namespace

std::vector<char> variables_de(const std::vector<raiz_arbol>& raices) {
    std::vector<char> variables;
    // One bit per letter, 'a' in bit 0, so the shifts need lowercase letters: 'a' to 'z' use 26 of
    // the 32 bits.
    std::uint32_t vistas = 0;
    for (const raiz_arbol& r : raices)
        for (char v : r.sentencia.variables())
            if (!(vistas & (1u << (v - 'a')))) {
                vistas |= 1u << (v - 'a');
                variables.push_back(v);
            }
    return variables;
}

int anadir_nodo(std::vector<nodo_arbol>& nodos, const formula& f, int padre,
                const simbolos_usuario& simbolos) {
    const int i = static_cast<int>(nodos.size());
    nodo_arbol n;
    n.linea = i + 1;
    n.sentencia = f;
    n.texto = escribir_formula(f, simbolos);
    n.padre = padre;
    // padre must be the index of a node already there. Parents thus always come before their
    // children, which the drawing passes rely on, and children stand in the order they were
    // written.
    if (padre >= 0)
        nodos[static_cast<std::size_t>(padre)].hijos.push_back(i);
    nodos.push_back(std::move(n));
    return i;
}

std::vector<int> hojas_en_orden(const std::vector<nodo_arbol>& nodos) {
    // hojas_bajo reads its starting node without a check, so an empty tree has to be answered
    // here.
    if (nodos.empty())
        return {};
    return hojas_bajo(nodos, 0, [](int) { return true; });
}

std::string justificacion_de(const nodo_arbol& n) {
    // A node fresh from anadir_nodo has desde 0 and reads as a root until its writer sets desde
    // and regla.
    if (n.es_raiz())
        return "(" + n.origen + ")";
    return "(" + std::to_string(n.desde) + ", " + nombre_de_regla(n.regla) + ")";
}

void valuacion_de_literales(const std::vector<formula>& sentencias, std::uint32_t& valoradas,
                            std::uint32_t& verdaderas) {
    // Both masks are overwritten, not added to. For the sentences a, not c and a>b the result is
    // valoradas 5 (bits 0 and 2) and verdaderas 1: compound sentences are passed over.
    valoradas = verdaderas = 0;
    for (const formula& f : sentencias) {
        if (f.es_variable()) {
            const std::uint32_t bit = 1u << (f.letra() - 'a');
            valoradas |= bit;
            verdaderas |= bit;
        } else if (f.es_negacion() && f.operando().es_variable()) {
            // Only valoradas gets the bit; its absence from verdaderas is what says false.
            valoradas |= 1u << (f.operando().letra() - 'a');
        }
    }
}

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
    // Also the case of an empty list of variables, which gives an empty text.
    if (num_libres == 0)
        return fijas;
    const std::string valores = ceros_y_unos ? "1 o 0" : "V o F";
    libres += num_libres == 1 ? " puede ser " + valores : " pueden ser " + valores;
    return fijas.empty() ? libres : fijas + "; " + libres;
}

std::string texto_conclusion(clase_arbol clase, bool cerrado, const std::string& valuacion) {
    // By kind of tree: what every branch closing shows, and what an open branch shows, before
    // the valuation that proves it.
    struct lectura {
        const char* cerrado;
        const char* abierto;
    };
    auto lectura_de = [](clase_arbol c) -> lectura {
        switch (c) {
        case clase_arbol::razonamiento:
            return {"el razonamiento es valido", "el razonamiento no es valido; contraejemplo: "};
        case clase_arbol::conjunto:
            return {"el conjunto es inconsistente", "el conjunto es consistente; modelo: "};
        case clase_arbol::tautologia:
            break;
        }
        // Reached by clase_arbol::tautologia through its break; standing after the switch, it
        // gives the lambda a result on every path.
        return {"la sentencia es una tautologia",
                "la sentencia no es una tautologia; la hace falsa: "};
    };
    const lectura l = lectura_de(clase);
    // The valuation is ignored here, so the caller may pass an empty one for a closed tree.
    if (cerrado)
        return std::string("Todas las ramas se cierran: ") + l.cerrado + ".";
    return std::string("Hay una rama abierta: ") + l.abierto + valuacion + ".";
}

std::vector<raiz_arbol> raices_de_razonamiento(const std::vector<formula>& premisas,
                                               const std::optional<formula>& conclusion) {
    std::vector<raiz_arbol> r;
    for (std::size_t k = 0; k < premisas.size(); ++k)
        r.push_back({premisas[k], "premisa " + std::to_string(k + 1)});
    // Without a conclusion the roots are just the premises, and no denied line is added.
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

std::vector<raiz_arbol> raices_de_tautologia(const formula& sentencia) {
    return {{formula::negacion(sentencia), "sentencia negada"}};
}

arbol_semantico construir_arbol(clase_arbol clase, const std::vector<raiz_arbol>& raices,
                                const simbolos_usuario& simbolos, const opciones_arbol& opciones) {
    arbol_semantico a;
    a.clase = clase;
    a.ceros_y_unos_ = opciones.ceros_y_unos;
    a.variables = variables_de(raices);
    crecimiento c(a, simbolos);
    c.plantar(raices);
    // The state must be stored before anotar_ramas runs, as that reads it to decide whether open
    // branches get a valuation.
    a.estado = c.crecer(opciones);
    c.anotar_ramas();
    return a;
}

bool arbol_semantico::cerrado() const {
    // A tree with no branches does not count as closed; otherwise the loop below, finding nothing
    // open, would answer true for an empty one.
    if (estado != estado_arbol::completo || ramas.empty())
        return false;
    for (const rama_arbol& r : ramas)
        if (r.final != final_rama_arbol::cerrada)
            return false;
    return true;
}

int arbol_semantico::primera_abierta() const {
    for (std::size_t k = 0; k < ramas.size(); ++k)
        if (ramas[k].final == final_rama_arbol::abierta)
            return static_cast<int>(k);
    return -1;
}

std::string arbol_semantico::justificacion(int nodo) const {
    // at() throws on an index out of range, and a negative one becomes a huge std::size_t and
    // throws as well.
    return justificacion_de(nodos.at(static_cast<std::size_t>(nodo)));
}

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
        // The leaf holds both line numbers because anotar_ramas moved them to the foot of the
        // branch.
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
    // In a complete tree each branch is either closed or open, so finding no open one means that
    // all of them closed.
    const int abierta = primera_abierta();
    return texto_conclusion(clase, abierta < 0, abierta < 0 ? "" : texto_de_valuacion(abierta));
}

std::vector<int> arbol_semantico::camino(int hoja) const {
    std::vector<int> c;
    // Climbs by padre and reverses at the end; a negative hoja gives an empty path.
    for (int k = hoja; k >= 0; k = nodos.at(static_cast<std::size_t>(k)).padre)
        c.push_back(k);
    return {c.rbegin(), c.rend()};
}

int arbol_semantico::nodos_tras(int pasos_dados) const {
    if (pasos_dados <= 0 || pasos.empty())
        return num_raices;
    if (pasos_dados >= static_cast<int>(pasos.size()))
        return static_cast<int>(nodos.size());
    // With 2 roots and two steps of 2 lines each, fin_nodo is 4 and then 6: the tree shows 2, 4
    // and 6 nodes after 0, 1 and 2 steps.
    return pasos[static_cast<std::size_t>(pasos_dados - 1)].fin_nodo;
}

std::vector<std::string> arbol_semantico::lineas() const {
    std::vector<std::string> l;
    for (std::size_t k = 0; k < nodos.size(); ++k)
        l.push_back(texto_de_linea(static_cast<int>(k)));
    for (std::size_t k = 0; k < ramas.size(); ++k)
        l.push_back("Rama " + std::to_string(k + 1) + " (linea " +
                    std::to_string(ramas[k].hoja + 1) + "): " + texto_de_rama(static_cast<int>(k)));
    l.push_back(conclusion());
    return l;
}
