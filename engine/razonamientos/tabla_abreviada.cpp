// SPDX-License-Identifier: GPL-3.0-or-later
// The search keeps one value per operation node (per place) and one per variable, a queue of
// demands still to be applied, and a trail of what each branch set, so that going back to try
// the other case undoes exactly that. Nothing recurses: nodes come in the formulas' postfix
// order, where every part stands before the operation that holds it.
#include "engine/razonamientos/tabla_abreviada.h"

#include <algorithm>

#include "engine/logica/escritura_formula.h"
#include "engine/logica/operadores.h"
#include "engine/razonamientos/tabla_razonamiento.h"

namespace {

// Decides an argument by supposing its premises true and its conclusion false and following what
// that forces, until every branch clashes or one stays open. propagar takes demands from a queue,
// fijar stores each value and calls examinar, which queues what follows from it; once the queue is
// quiet, buscar_eleccion picks a part to split on. Steps and branches are recorded in the caller's
// resultado_abreviada, and its text methods later turn those records into sentences.
// tabla_abreviada ties this together and, for a valid argument with premises, searches again on
// the premises alone.
constexpr signed char sin_valor = -1;

// Kleene's three values from two known-or-unknown operands: known when every way of filling in
// the unknown ones gives the same value.
signed char valor_tres(conectiva op, signed char l, signed char r) {
    // Tries each pair that agrees with what is known and gives up at the first disagreement. For
    // an "and" with l = 0 and r unknown, the pairs (0,0) and (0,1) both give 0, so the answer is
    // 0; with l = 1 they give 0 and 1, so it stays unknown.
    signed char visto = sin_valor;
    for (int a = 0; a < 2; ++a) {
        if (l != sin_valor && l != a)
            continue;
        for (int b = 0; b < 2; ++b) {
            if (r != sin_valor && r != b)
                continue;
            const signed char v = valor_de(op, a != 0, b != 0);
            if (visto == sin_valor)
                visto = v;
            else if (visto != v)
                return sin_valor;
        }
    }
    return visto;
}

} // namespace

// One search over one list of sentences. It holds references to the list, the options and the
// result, so all three must outlive it. The nodes of all sentences lie end to end in one array,
// where a global index is the sentence's start plus the node's own index. Nothing resets the state
// between calls, so an object serves for a single buscar().
class busqueda_abreviada {
public:
    busqueda_abreviada(const std::vector<sentencia_razonamiento>& sentencias, bool con_conclusion,
                       const opciones_abreviada& opciones, resultado_abreviada& r)
        : sentencias_(sentencias), con_conclusion_(con_conclusion), opciones_(opciones), r_(r) {
        for (int s = 0; s < static_cast<int>(sentencias.size()); ++s) {
            const std::vector<nodo_formula>& nodos =
                sentencias[static_cast<std::size_t>(s)].arbol.nodos();
            const int base = static_cast<int>(nodos_.size());
            inicio_.push_back(base);
            for (int i = 0; i < static_cast<int>(nodos.size()); ++i) {
                const nodo_formula& n = nodos[static_cast<std::size_t>(i)];
                nodo_global g;
                g.sentencia = s;
                g.nodo = i;
                g.variable = n.variable;
                g.operador = n.operador;
                if (n.variable != 0) {
                    // Kept by letter, so that valuing a variable can reach every operation that
                    // holds it.
                    ocurrencias_[static_cast<std::size_t>(n.variable - 'a')].push_back(base + i);
                } else if (n.operador == conectiva::negacion) {
                    // In postfix order the operand of a negation is the node just before it.
                    g.izquierda = base + i - 1;
                } else {
                    // The right side ends just before the operation, and the left side ends just
                    // before the right one begins. For p, q, r, "and", "implies" at nodes 0 to 4,
                    // the root's right side is node 3 with size 3, so its left side is node 3 - 3
                    // = 0.
                    g.derecha = base + i - 1;
                    g.izquierda =
                        g.derecha - static_cast<int>(nodos[static_cast<std::size_t>(i - 1)].tamano);
                }
                nodos_.push_back(g);
                // Operands stand earlier in the array, so their parent link can be filled in now.
                // The root of a sentence keeps -1.
                if (g.izquierda >= 0)
                    nodos_[static_cast<std::size_t>(g.izquierda)].padre = base + i;
                if (g.derecha >= 0)
                    nodos_[static_cast<std::size_t>(g.derecha)].padre = base + i;
            }
        }
        valor_nodo_.assign(nodos_.size(), sin_valor);
        paso_nodo_.assign(nodos_.size(), -1);
        evaluado_.assign(nodos_.size(), sin_valor);
        // The array starts as zeros, and zero means false here, so it must be filled with
        // sin_valor before the search reads it.
        valor_var_.fill(sin_valor);
        paso_var_.fill(-1);
    }

    estado_abreviada buscar();

private:
    struct nodo_global {
        int sentencia = 0;
        int nodo = 0;
        char variable = 0;
        conectiva operador = conectiva::negacion;
        int izquierda = -1; // the operand of a negation, the left side of a binary operation
        int derecha = -1;
        int padre = -1;
    };
    // How a run of the queue ended: nothing left to apply, a place asked for the opposite of its
    // value, the step limit reached, or the cancellation flag seen raised.
    enum class fin_propagacion { quieta, choque, agotada, cancelada };
    // The other case of a choice, to be tried once the first is done with.
    struct alternativa {
        int rama_padre;
        // Length of the trail at the split; undoing back to it restores the values that the parent
        // branch ended with.
        std::size_t rastro;
        int resueltas; // sentences settled on the path so far, which stay settled below it
        paso_abreviado eleccion;
    };

    const nodo_global& nodo(int g) const { return nodos_[static_cast<std::size_t>(g)]; }
    int global(const lugar_abreviada& l) const {
        return inicio_[static_cast<std::size_t>(l.sentencia)] + l.nodo;
    }
    lugar_abreviada lugar(int g) const { return {nodo(g).sentencia, nodo(g).nodo}; }
    // The root of a sentence is its last node, as postfix order puts an operation after its parts.
    int raiz(int s) const {
        return inicio_[static_cast<std::size_t>(s)] +
               static_cast<int>(sentencias_[static_cast<std::size_t>(s)].arbol.tamano()) - 1;
    }

    // Each occurrence of a variable reads the one value kept for its letter, so valuing p at one
    // place values it everywhere; an operation has a value of its own at each place.
    signed char valor(int g) const {
        const nodo_global& n = nodo(g);
        return n.variable != 0 ? valor_var_[static_cast<std::size_t>(n.variable - 'a')]
                               : valor_nodo_[static_cast<std::size_t>(g)];
    }
    int paso_de(int g) const {
        const nodo_global& n = nodo(g);
        return n.variable != 0 ? paso_var_[static_cast<std::size_t>(n.variable - 'a')]
                               : paso_nodo_[static_cast<std::size_t>(g)];
    }

    // Only queues the demand. Whether the place is free, already agrees or clashes is found out
    // when propagar takes it.
    void pedir(paso_abreviado d) { cola_.push_back(d); }
    void examinar(int g);
    void fijar(int g, bool v, int paso);
    void deshacer(std::size_t hasta);
    fin_propagacion propagar();
    int buscar_eleccion();
    // Sentences 0 to resueltas_ - 1 are settled by the variables on the current path: values
    // are only added along a path, so they need no second look below it.
    int resueltas_ = 0;
    bool cancelada() const {
        return opciones_.cancelar && opciones_.cancelar->load(std::memory_order_relaxed);
    }
    int abrir_rama(int padre, const std::string& nombre);

    const std::vector<sentencia_razonamiento>& sentencias_;
    bool con_conclusion_;
    const opciones_abreviada& opciones_;
    resultado_abreviada& r_;

    std::vector<nodo_global> nodos_;
    std::vector<int> inicio_; // first global node of each sentence
    std::array<std::vector<int>, 26> ocurrencias_;
    std::vector<signed char> valor_nodo_;
    std::vector<int> paso_nodo_;
    std::array<signed char, 26> valor_var_{};
    std::array<int, 26> paso_var_{};
    std::vector<signed char> evaluado_; // scratch for buscar_eleccion
    std::vector<int> rastro_;           // the nodes set, in order, across the current path
    std::vector<paso_abreviado> cola_;
    // The branch being searched, as an index into r_.ramas; steps and clashes are charged to it.
    int rama_ = 0;
};

// The operation g with its parts: every value they may still take, and what that forces.
void busqueda_abreviada::examinar(int g) {
    const nodo_global& n = nodo(g);
    if (n.variable != 0)
        return;
    const bool binaria = n.operador != conectiva::negacion;
    // Slot 0 is the operation itself, 1 its left or only operand, 2 its right one; the arrays
    // below follow the same order.
    const int miembros[3] = {g, n.izquierda, binaria ? n.derecha : -1};
    const int cuantos = binaria ? 3 : 2;
    signed char conocido[3] = {sin_valor, sin_valor, sin_valor};
    int desconocidos = 0;
    for (int m = 0; m < cuantos; ++m) {
        conocido[m] = valor(miembros[m]);
        desconocidos += conocido[m] == sin_valor;
    }
    // With no value known, neither the operation nor its parts can be forced.
    if (desconocidos == cuantos)
        return;
    // Known all at once: the two sides are one variable, valued in one step. Nothing was asked of
    // it before (each side alone left both values open), so the operation's own value is asked
    // for here, and meets the value it has as a clash.
    const bool todos_conocidos = desconocidos == 0;
    if (todos_conocidos) {
        const bool por_partes =
            binaria ? valor_de(n.operador, conocido[1] == 1, conocido[2] == 1) : conocido[1] != 1;
        if (por_partes == (conocido[0] == 1))
            return;
        // Forgetting the operation's own value leaves it as the one member to force. With p on
        // both sides of a biconditional supposed false, setting p true makes the parts give true;
        // true is then asked of a place that holds false, and propagar reports the clash.
        conocido[0] = sin_valor;
    }
    // posibles[m] bit v: member m may be v in some combination agreeing with `con`.
    auto posibles = [&](const signed char* con, unsigned* salida) {
        for (int m = 0; m < 3; ++m)
            salida[m] = 0;
        for (int l = 0; l < 2; ++l)
            for (int r = 0; r < (binaria ? 2 : 1); ++r) {
                // For a negation the inner loop runs once with r = 0, and cuantos = 2 keeps that
                // third slot out of the comparison and of the masks.
                const int todo = binaria ? valor_de(n.operador, l != 0, r != 0) : !l;
                const int combinacion[3] = {todo, l, r};
                bool vale = true;
                for (int m = 0; m < cuantos && vale; ++m)
                    vale = con[m] == sin_valor || con[m] == combinacion[m];
                if (vale)
                    for (int m = 0; m < cuantos; ++m)
                        salida[m] |= 1u << combinacion[m];
            }
    };
    unsigned con_todos[3];
    // For an implication known to be false only l = 1, r = 0 agrees, so the masks are 1 for the
    // whole, 2 for the left side and 1 for the right: the left must be true and the right false.
    posibles(conocido, con_todos);
    for (int m = 0; m < cuantos; ++m) {
        // No combination left means a part already asked for the opposite value, and that
        // demand is still in the queue: it will meet the clash as a place with two values.
        if (conocido[m] != sin_valor || (con_todos[m] != 1u && con_todos[m] != 2u))
            continue;
        // Mask 2 leaves only true and mask 1 only false. Mask 3, both still possible, was skipped
        // above along with 0.
        const bool v = con_todos[m] == 2u;
        paso_abreviado d;
        d.rama = rama_;
        d.clase = clase_paso::forzado;
        d.lugar = lugar(miembros[m]);
        d.valor = v;
        // The reason names as few values as do the forcing: one when it is enough alone.
        for (int k = 0; k < cuantos && d.num_fuentes == 0; ++k) {
            if (k == m || conocido[k] == sin_valor)
                continue;
            // Asks whether member k alone narrows m just as much. In an "or" known to be false
            // whose right side is false too, the false "or" is enough to make the left side false,
            // so it is the only reason named.
            signed char solo[3] = {sin_valor, sin_valor, sin_valor};
            solo[k] = conocido[k];
            unsigned con_uno[3];
            posibles(solo, con_uno);
            if (con_uno[m] == con_todos[m]) {
                d.num_fuentes = 1;
                d.fuentes[0] = lugar(miembros[k]);
                d.valores_fuentes[0] = conocido[k] == 1;
            }
        }
        // No single value was enough. An implication known to be true with a true left side forces
        // the right side only through both values, so both are recorded; with m left out there are
        // at most two.
        if (d.num_fuentes == 0)
            for (int k = 0; k < cuantos; ++k)
                if (k != m && conocido[k] != sin_valor) {
                    d.fuentes[static_cast<std::size_t>(d.num_fuentes)] = lugar(miembros[k]);
                    d.valores_fuentes[static_cast<std::size_t>(d.num_fuentes)] = conocido[k] == 1;
                    ++d.num_fuentes;
                }
        pedir(d);
    }
}

// Stores the value first, then examines what it touches: the parents of all occurrences for a
// variable, or the operation itself and its parent. The place must have no value yet, which
// propagar checks. paso is the index of the step in r_.pasos, kept so that a later clash can say
// where the value came from.
void busqueda_abreviada::fijar(int g, bool v, int paso) {
    const nodo_global& n = nodo(g);
    rastro_.push_back(g);
    if (n.variable != 0) {
        const std::size_t x = static_cast<std::size_t>(n.variable - 'a');
        valor_var_[x] = v;
        paso_var_[x] = paso;
        for (int o : ocurrencias_[x])
            if (nodo(o).padre >= 0)
                examinar(nodo(o).padre);
        return;
    }
    valor_nodo_[static_cast<std::size_t>(g)] = v;
    paso_nodo_[static_cast<std::size_t>(g)] = paso;
    examinar(g);
    if (n.padre >= 0)
        examinar(n.padre);
}

// Clears values from the newest back until the trail holds hasta entries. A variable stands in the
// trail once, under the occurrence through which it was set, and clearing its letter frees all its
// occurrences. The steps in r_.pasos stay, since the branches that made them still show them.
void busqueda_abreviada::deshacer(std::size_t hasta) {
    while (rastro_.size() > hasta) {
        const int g = rastro_.back();
        rastro_.pop_back();
        const nodo_global& n = nodo(g);
        if (n.variable != 0) {
            valor_var_[static_cast<std::size_t>(n.variable - 'a')] = sin_valor;
            paso_var_[static_cast<std::size_t>(n.variable - 'a')] = -1;
        } else {
            valor_nodo_[static_cast<std::size_t>(g)] = sin_valor;
            paso_nodo_[static_cast<std::size_t>(g)] = -1;
        }
    }
}

// Applies demands in the order they were queued, including those that fijar adds while the loop
// runs, which is why the size is read again on each turn. It stops early at the first clash, at
// the step limit or on cancellation.
busqueda_abreviada::fin_propagacion busqueda_abreviada::propagar() {
    fin_propagacion fin = fin_propagacion::quieta;
    for (std::size_t i = 0; i < cola_.size(); ++i) {
        // A copy and not a reference: fijar below can add to cola_ and so move its elements.
        const paso_abreviado d = cola_[i];
        const int g = global(d.lugar);
        const signed char v = valor(g);
        // The same value may be asked for by several operations; repeats are dropped here and
        // record no step.
        if (v == static_cast<signed char>(d.valor))
            continue;
        // The clashing demand does not become a step. The branch keeps it together with the step
        // that gave the opposite value, and texto_de_choque builds its sentence from the two.
        if (v != sin_valor) {
            rama_abreviada& rama = r_.ramas[static_cast<std::size_t>(rama_)];
            rama.choque.demanda = d;
            rama.choque.paso_anterior = paso_de(g);
            fin = fin_propagacion::choque;
            break;
        }
        // Tested only when a new step is about to be added, so repeats and clashes are still dealt
        // with once the limit is reached.
        if (r_.pasos.size() >= opciones_.max_pasos) {
            fin = fin_propagacion::agotada;
            break;
        }
        // The flag is looked at only when the step count is a multiple of 256, which keeps the
        // atomic read out of most turns.
        if ((r_.pasos.size() & 255u) == 0 && cancelada()) {
            fin = fin_propagacion::cancelada;
            break;
        }
        // Taken before the push, so it is the index of the new step; the texts show it plus one.
        const int paso = static_cast<int>(r_.pasos.size());
        r_.pasos.push_back(d);
        fijar(g, d.valor, paso);
    }
    // Demands left over after a clash belong to the closed branch and must not reach the next one.
    cola_.clear();
    return fin;
}

// The part to branch on: in the first sentence whose supposed value the variables do not settle
// yet, down from its root through parts that are valued but not settled, the first part with no
// value. -1 when every sentence is settled: the branch is open.
int busqueda_abreviada::buscar_eleccion() {
    for (int s = resueltas_; s < static_cast<int>(sentencias_.size()); ++s) {
        const int desde = inicio_[static_cast<std::size_t>(s)];
        const int hasta = raiz(s);
        // Going up the indices meets each part before its operation, so one pass is enough. The
        // pass starts from the variables alone: p|q supposed true has the value 1 in valor_nodo_,
        // yet evaluates to unknown while p and q have no value.
        for (int g = desde; g <= hasta; ++g) {
            const nodo_global& n = nodo(g);
            signed char& e = evaluado_[static_cast<std::size_t>(g)];
            if (n.variable != 0)
                e = valor(g);
            else if (n.operador == conectiva::negacion)
                e = evaluado_[static_cast<std::size_t>(n.izquierda)] == sin_valor
                        ? sin_valor
                        : !evaluado_[static_cast<std::size_t>(n.izquierda)];
            else
                e = valor_tres(n.operador, evaluado_[static_cast<std::size_t>(n.izquierda)],
                               evaluado_[static_cast<std::size_t>(n.derecha)]);
        }
        // The variables alone settle this sentence, and as propagation ended without a clash, they
        // give it the value supposed for it.
        if (evaluado_[static_cast<std::size_t>(hasta)] != sin_valor) {
            resueltas_ = s + 1;
            continue;
        }
        // Every node on the way down has a value (the root its supposed one), so an operation
        // that its parts do not settle has a part that has none, or a valued part that is not
        // settled either, to go down into.
        int g = hasta;
        // With p&(q|r) supposed true, p and q|r are both forced true. The descent passes p, which
        // is settled, goes down into q|r, which is valued but not settled, and returns q as its
        // first part without a value.
        for (;;) {
            const nodo_global& n = nodo(g);
            const int partes[2] = {n.izquierda, n.derecha};
            int siguiente = -1;
            for (int p : partes) {
                if (p < 0)
                    continue;
                if (valor(p) == sin_valor)
                    return p;
                if (siguiente < 0 && evaluado_[static_cast<std::size_t>(p)] == sin_valor)
                    siguiente = p;
            }
            if (siguiente < 0)
                return -1; // cannot happen: an unsettled operation has an unsettled part
            g = siguiente;
        }
    }
    return -1;
}

// Adds a branch below padre, or a first one at depth 0 when padre is -1, and makes it the current
// one. Its range of steps starts empty at the present end of r_.pasos. The push may move the
// branches, so a reference to one taken earlier must not be used after this call.
int busqueda_abreviada::abrir_rama(int padre, const std::string& nombre) {
    rama_abreviada r;
    r.nombre = nombre;
    r.padre = padre;
    r.profundidad = padre < 0 ? 0 : r_.ramas[static_cast<std::size_t>(padre)].profundidad + 1;
    r.primer_paso = r.fin_pasos = static_cast<int>(r_.pasos.size());
    r_.ramas.push_back(r);
    rama_ = static_cast<int>(r_.ramas.size()) - 1;
    return rama_;
}

// Runs the search depth first. Each turn applies the queued demands, then closes the current
// branch, finds it open or splits it, and goes on to the latest waiting case. One open branch ends
// the search, since one assignment is enough; running out of cases means that no assignment meets
// the suppositions.
estado_abreviada busqueda_abreviada::buscar() {
    abrir_rama(-1, "1");
    // The conclusion first: supposing it false forces the most, and it is where a student
    // starts.
    const int num = static_cast<int>(sentencias_.size());
    std::vector<int> orden;
    // The conclusion is the last sentence of the list, so its index is num - 1 and the loop below
    // stops short of it.
    if (con_conclusion_)
        orden.push_back(num - 1);
    for (int s = 0; s < num - (con_conclusion_ ? 1 : 0); ++s)
        orden.push_back(s);
    for (int s : orden) {
        paso_abreviado d;
        d.rama = rama_;
        d.clase = clase_paso::supuesto;
        d.lugar = lugar(raiz(s));
        // True for a premise, false for the conclusion. When a premise and the conclusion are both
        // just p, the conclusion sets p false and the premise's demand for true clashes at once.
        d.valor = !sentencias_[static_cast<std::size_t>(s)].es_conclusion();
        pedir(d);
    }

    std::vector<alternativa> pendientes;
    for (;;) {
        const fin_propagacion fin = propagar();
        rama_abreviada& rama = r_.ramas[static_cast<std::size_t>(rama_)];
        // The steps of a branch are one unbroken range, because another branch opens only after
        // this one has stopped adding to the list.
        rama.fin_pasos = static_cast<int>(r_.pasos.size());
        if (fin == fin_propagacion::agotada || fin == fin_propagacion::cancelada) {
            rama.final = final_rama::sin_terminar;
            return fin == fin_propagacion::agotada ? estado_abreviada::sin_pasos
                                                   : estado_abreviada::cancelada;
        }
        if (fin == fin_propagacion::choque) {
            rama.final = final_rama::cerrada;
        } else {
            const int parte = buscar_eleccion();
            if (parte < 0) {
                rama.final = final_rama::abierta;
                r_.rama_abierta = rama_;
                // Bit 0 stands for 'a'. A variable without a value stays out of valoradas: the
                // sentences are settled without it, so either value would do.
                for (int x = 0; x < 26; ++x)
                    if (valor_var_[static_cast<std::size_t>(x)] != sin_valor) {
                        r_.valoradas |= std::uint32_t{1} << x;
                        if (valor_var_[static_cast<std::size_t>(x)] == 1)
                            r_.verdaderas |= std::uint32_t{1} << x;
                    }
                return estado_abreviada::abierta;
            }
            // A split needs room for two more branches: with 5 made and a limit of 6, 5 + 2 > 6
            // ends the search before splitting.
            if (r_.ramas.size() + 2 > opciones_.max_ramas) {
                rama.final = final_rama::sin_terminar;
                return estado_abreviada::sin_pasos;
            }
            rama.final = final_rama::dividida;
            paso_abreviado e;
            e.clase = clase_paso::eleccion;
            e.lugar = lugar(parte);
            // The part was reached from an operation above it, so it has a parent and that parent
            // has a value; the pair becomes the reason given for the choice.
            e.num_fuentes = 1;
            e.fuentes[0] = lugar(nodo(parte).padre);
            e.valores_fuentes[0] = valor(nodo(parte).padre) == 1;
            // The second case waits below the first, which is tried at once.
            e.valor = false;
            e.segundo_caso = true;
            // Both cases store the same trail length and settled count, taken before either sets a
            // value, so the second starts from the same state as the first.
            pendientes.push_back({rama_, rastro_.size(), resueltas_, e});
            e.valor = true;
            e.segundo_caso = false;
            pendientes.push_back({rama_, rastro_.size(), resueltas_, e});
        }
        // Each case has been tried and its branch closed or divided further, with none left open.
        if (pendientes.empty())
            return estado_abreviada::todas_cerradas;
        // Catches a cancellation between branches too short to reach the next multiple of 256
        // steps.
        if (cancelada()) {
            return estado_abreviada::cancelada;
        }
        alternativa a = pendientes.back();
        pendientes.pop_back();
        // For a first case taken right after its split this undoes nothing; for a second case it
        // removes whatever the first one set, however deep it went.
        deshacer(a.rastro);
        // Sentences settled only by values just undone have to be looked at again.
        resueltas_ = a.resueltas;
        // This refers into r_.ramas, so it is read only to build the new name, before abrir_rama
        // adds to that vector.
        const std::string& padre = r_.ramas[static_cast<std::size_t>(a.rama_padre)].nombre;
        abrir_rama(a.rama_padre, padre + (a.eleccion.segundo_caso ? ".2" : ".1"));
        a.eleccion.rama = rama_;
        pedir(a.eleccion);
    }
}

// --- texts ---------------------------------------------------------------------------------

namespace {

std::string de_valor(bool v, bool ceros_y_unos) {
    return std::string(1, letra_de_valor(v, ceros_y_unos));
}

} // namespace

// Writes a place back as text: a whole sentence as it was checked, a variable as its letter, and
// an inner part rebuilt from its nodes in the user's symbols. A place out of range gives an empty
// text.
std::string resultado_abreviada::texto_de_lugar(const lugar_abreviada& l) const {
    if (l.sentencia < 0 || l.sentencia >= static_cast<int>(sentencias_.size()))
        return "";
    const sentencia_razonamiento& s = sentencias_[static_cast<std::size_t>(l.sentencia)];
    const std::vector<nodo_formula>& nodos = s.arbol.nodos();
    if (l.nodo < 0 || l.nodo >= static_cast<int>(nodos.size()))
        return "";
    if (l.nodo + 1 == static_cast<int>(nodos.size()))
        return s.texto;
    const nodo_formula& n = nodos[static_cast<std::size_t>(l.nodo)];
    if (n.variable != 0)
        return std::string(1, n.variable);
    // A part covers the tamano nodes that end at its own, so the copied run is a complete postfix
    // formula: node 4 with size 3 takes nodes 2 to 4.
    const std::size_t desde = static_cast<std::size_t>(l.nodo) + 1 - n.tamano;
    std::vector<nodo_formula> parte(nodos.begin() + static_cast<std::ptrdiff_t>(desde),
                                    nodos.begin() + l.nodo + 1);
    return escribir_formula(*formula::de_nodos(std::move(parte)), simbolos_);
}

namespace {

// "la premisa 2 p>q es V", "p es F": a place and its value as a reason names them.
std::string fuente(const resultado_abreviada& r, const lugar_abreviada& l, bool v,
                   bool ceros_y_unos) {
    std::string t;
    const sentencia_razonamiento& s = r.sentencias()[static_cast<std::size_t>(l.sentencia)];
    if (l.nodo + 1 == static_cast<int>(s.arbol.tamano()))
        t = s.es_conclusion() ? "la conclusion " : "la premisa " + std::to_string(s.numero) + " ";
    return t + r.texto_de_lugar(l) + " es " + de_valor(v, ceros_y_unos);
}

// What takes a value, as a step names it: a part of a sentence (not a variable, which has one
// value everywhere) with the sentence it stands in, since the same part may stand in several.
std::string sujeto(const resultado_abreviada& r, const lugar_abreviada& l) {
    const sentencia_razonamiento& s = r.sentencias()[static_cast<std::size_t>(l.sentencia)];
    const nodo_formula& n = s.arbol.nodos()[static_cast<std::size_t>(l.nodo)];
    if (n.variable != 0 || l.nodo + 1 == static_cast<int>(s.arbol.tamano()))
        return r.texto_de_lugar(l);
    return r.texto_de_lugar(l) +
           (s.es_conclusion() ? " en la conclusion" : " en la premisa " + std::to_string(s.numero));
}

// Says why a step holds. A supposition names its sentence, a forced value lists the values behind
// it, as in "la premisa 1 p>q es V y p es V", and a choice names the valued operation that leaves
// the part open.
std::string razon(const resultado_abreviada& r, const paso_abreviado& p, bool ceros_y_unos) {
    if (p.clase == clase_paso::supuesto) {
        const sentencia_razonamiento& s =
            r.sentencias()[static_cast<std::size_t>(p.lugar.sentencia)];
        return s.es_conclusion() ? "se supone falsa la conclusion"
                                 : "se supone verdadera la premisa " + std::to_string(s.numero);
    }
    std::string t;
    if (p.clase == clase_paso::eleccion)
        t = p.segundo_caso ? "segundo caso, pues " : "primer caso, pues ";
    for (int k = 0; k < p.num_fuentes; ++k) {
        if (k > 0)
            t += " y ";
        t += fuente(r, p.fuentes[static_cast<std::size_t>(k)],
                    p.valores_fuentes[static_cast<std::size_t>(k)], ceros_y_unos);
    }
    if (p.clase == clase_paso::eleccion)
        t += " no fija " + r.texto_de_lugar(p.lugar);
    return t;
}

} // namespace

// A forced step reads like "q debe ser V: la premisa 1 p>q es V y p es V". Suppositions and
// choices say "es", as nothing compels them. i counts from 0, and an index out of range gives an
// empty text.
std::string resultado_abreviada::texto_de_paso(int i) const {
    if (i < 0 || i >= static_cast<int>(pasos.size()))
        return "";
    const paso_abreviado& p = pasos[static_cast<std::size_t>(i)];
    return sujeto(*this, p.lugar) + (p.clase == clase_paso::forzado ? " debe ser " : " es ") +
           de_valor(p.valor, ceros_y_unos_) + ": " + razon(*this, p, ceros_y_unos_);
}

// Only a closed branch holds a clash; other branches give an empty text. The earlier value is
// written as the negation of the demanded one, which is right because a clash means that the two
// differ.
std::string resultado_abreviada::texto_de_choque(int i) const {
    if (i < 0 || i >= static_cast<int>(ramas.size()) ||
        ramas[static_cast<std::size_t>(i)].final != final_rama::cerrada)
        return "";
    const choque_abreviado& c = ramas[static_cast<std::size_t>(i)].choque;
    return "Contradiccion: " + sujeto(*this, c.demanda.lugar) + " debe ser " +
           de_valor(c.demanda.valor, ceros_y_unos_) + " (" +
           razon(*this, c.demanda, ceros_y_unos_) + "), pero ya es " +
           de_valor(!c.demanda.valor, ceros_y_unos_) + " desde el paso " +
           std::to_string(c.paso_anterior + 1);
}

// Follows the order of variables and writes a free one as true. With p true, q false and r free it
// gives "p=V, q=F, r=V".
std::string resultado_abreviada::texto_de_asignacion() const {
    if (rama_abierta < 0)
        return "";
    std::string t;
    for (char v : variables) {
        const std::uint32_t bit = std::uint32_t{1} << (v - 'a');
        if (!t.empty())
            t += ", ";
        t += std::string(1, v) + "=" +
             de_valor(!(valoradas & bit) || (verdaderas & bit), ceros_y_unos_);
    }
    return t;
}

// Names the variables that the open branch left without a value. It is empty when there are none,
// and callers test for that to leave the phrase out.
std::string resultado_abreviada::texto_de_libres() const {
    if (rama_abierta < 0)
        return "";
    std::string libres;
    for (char v : variables)
        if (!(valoradas & (std::uint32_t{1} << (v - 'a'))))
            libres += (libres.empty() ? "" : ", ") + std::string(1, v);
    if (libres.empty())
        return "";
    return "sin fijar, valen " + de_valor(true, ceros_y_unos_) + " o " +
           de_valor(false, ceros_y_unos_) + " (se toma " + de_valor(true, ceros_y_unos_) +
           "): " + libres;
}

std::string resultado_abreviada::texto_de_final(int i) const {
    if (i < 0 || i >= static_cast<int>(ramas.size()))
        return "";
    const rama_abreviada& r = ramas[static_cast<std::size_t>(i)];
    const std::string nombre = "Rama " + r.nombre + ": ";
    switch (r.final) {
    case final_rama::cerrada:
        return nombre + "cerrada, contradiccion en " + texto_de_lugar(r.choque.demanda.lugar);
    case final_rama::abierta:
        return nombre + "abierta, " + (con_conclusion ? "contraejemplo " : "modelo ") +
               texto_de_asignacion() + (texto_de_libres().empty() ? "" : "; " + texto_de_libres());
    case final_rama::dividida:
        // The first step of a child is the choice itself, so its place names the part split on.
        // Children are added after their parent, so the scan starts at i + 1; a child stopped
        // before its first step has nothing to read and is passed over.
        for (std::size_t k = static_cast<std::size_t>(i) + 1; k < ramas.size(); ++k)
            if (ramas[k].padre == i && ramas[k].primer_paso < ramas[k].fin_pasos)
                return nombre + "se divide en dos casos segun " +
                       texto_de_lugar(pasos[static_cast<std::size_t>(ramas[k].primer_paso)].lugar);
        return nombre + "se divide en dos casos";
    case final_rama::sin_terminar:
        break;
    }
    return nombre + "sin terminar";
}

// Gives the indices of the steps in force at the end of branch i. It climbs by padre to the first
// branch and then walks that list backwards, so for "1.2.1" the steps of 1 come first, then those
// of 1.2, then its own. An index out of range gives an empty list.
std::vector<int> resultado_abreviada::camino(int i) const {
    std::vector<int> ramas_del_camino;
    for (int k = i; k >= 0 && k < static_cast<int>(ramas.size());
         k = ramas[static_cast<std::size_t>(k)].padre)
        ramas_del_camino.push_back(k);
    std::vector<int> r;
    for (auto k = ramas_del_camino.rbegin(); k != ramas_del_camino.rend(); ++k)
        for (int p = ramas[static_cast<std::size_t>(*k)].primer_paso;
             p < ramas[static_cast<std::size_t>(*k)].fin_pasos; ++p)
            r.push_back(p);
    return r;
}

// Writes the branches in the order they were opened. Step numbers run on from one branch to the
// next, so the step that a contradiction refers to is a single line of this text.
std::vector<std::string> resultado_abreviada::lineas() const {
    std::vector<std::string> r;
    for (int i = 0; i < static_cast<int>(ramas.size()); ++i) {
        const rama_abreviada& rama = ramas[static_cast<std::size_t>(i)];
        r.push_back("Rama " + rama.nombre + ":");
        for (int p = rama.primer_paso; p < rama.fin_pasos; ++p)
            r.push_back(std::to_string(p + 1) + ". " + texto_de_paso(p));
        if (rama.final == final_rama::cerrada)
            r.push_back(texto_de_choque(i));
        r.push_back(texto_de_final(i));
    }
    return r;
}

// --- the verdict -----------------------------------------------------------------------------

namespace {

std::string contar_ramas(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " rama" : " ramas");
}

// Turns the end of the search into a verdict. Closed branches mean valid with a conclusion and
// inconsistent without one; an open branch means a counterexample or a model. The two unfinished
// ends set no clase, so it keeps its default. r must already hold its row and
// premisas_inconsistentes.
veredicto_razonamiento veredicto_abreviado(const resultado_abreviada& r, std::size_t cerradas,
                                           const opciones_abreviada& o) {
    veredicto_razonamiento v;
    v.metodo = metodo_veredicto::tabla_abreviada;
    const std::string metodo = texto_por_tabla_abreviada;
    const std::string supuesto = r.con_conclusion
                                     ? "Suponer verdaderas las premisas y falsa la conclusion"
                                     : "Suponer verdaderas todas las premisas";
    switch (r.estado) {
    case estado_abreviada::todas_cerradas:
        v.clase = r.con_conclusion
                      ? (r.premisas_inconsistentes ? clase_veredicto::premisas_inconsistentes
                                                   : clase_veredicto::valido)
                      : clase_veredicto::inconsistente;
        v.lineas = {r.con_conclusion ? texto_valido : texto_inconsistentes};
        if (v.clase == clase_veredicto::premisas_inconsistentes)
            v.lineas.emplace_back(texto_premisas_inconsistentes);
        v.lineas.push_back(supuesto + " lleva a una contradiccion en todas las ramas (" +
                           contar_ramas(cerradas) + ")");
        break;
    case estado_abreviada::abierta: {
        v.clase = r.con_conclusion ? clase_veredicto::no_valido : clase_veredicto::consistente;
        // An open branch gives one assignment, so this is not a count of all the rows that would
        // decide.
        v.filas_que_deciden = 1;
        std::string linea =
            (r.con_conclusion ? "Contraejemplo: " : "Modelo: ") + r.texto_de_asignacion();
        if (r.fila_en_la_tabla > 0)
            linea += " (fila " + std::to_string(r.fila_en_la_tabla) + " de la tabla)";
        v.lineas = {r.con_conclusion ? texto_no_valido : texto_consistentes, linea};
        if (!r.texto_de_libres().empty())
            v.lineas.push_back("Variables " + r.texto_de_libres());
        v.lineas.push_back("La rama " + r.ramas[static_cast<std::size_t>(r.rama_abierta)].nombre +
                           " acaba sin contradiccion");
        break;
    }
    case estado_abreviada::sin_pasos:
        v.lineas = {"La tabla abreviada no ha decidido",
                    "Se detuvo al llegar a su limite (" + std::to_string(o.max_pasos) + " pasos, " +
                        std::to_string(o.max_ramas) + " ramas) con " +
                        std::to_string(r.pasos.size()) + " pasos y " +
                        contar_ramas(r.ramas.size())};
        break;
    case estado_abreviada::cancelada:
        v.lineas = {"La tabla abreviada no ha decidido",
                    "Se cancelo tras " + std::to_string(r.pasos.size()) + " pasos"};
        break;
    }
    v.lineas.push_back(metodo);
    return v;
}

} // namespace

// Runs the search on a checked argument and completes the result. The sentences and symbols are
// copied into r first, because the search and the later texts read them from there. With no
// sentences the search is skipped.
resultado_abreviada tabla_abreviada(const revision_razonamiento& revision,
                                    const simbolos_usuario& simbolos,
                                    const opciones_abreviada& opciones) {
    resultado_abreviada r;
    r.sentencias_ = revision.sentencias;
    r.simbolos_ = simbolos;
    r.ceros_y_unos_ = opciones.ceros_y_unos;
    r.con_conclusion = revision.tiene_conclusion();
    r.variables = revision.variables();
    if (!revision.sentencias.empty()) {
        busqueda_abreviada b(r.sentencias_, r.con_conclusion, opciones, r);
        r.estado = b.buscar();
    }
    // Free variables count as true here, as in texto_de_asignacion, so the row and the written
    // assignment agree: with p true, q false and r free, the bits of p and r are set and that of q
    // is not.
    if (r.estado == estado_abreviada::abierta)
        r.fila_en_la_tabla =
            fila_de_asignacion(r.variables, r.verdaderas | (~r.valoradas & ((1u << 26) - 1)));
    // Counts closed branches and not divided ones: when 1 splits and both 1.1 and 1.2 clash, the
    // verdict speaks of 2 branches.
    std::size_t cerradas = 0;
    for (const rama_abreviada& rama : r.ramas)
        cerradas += rama.final == final_rama::cerrada;
    if (r.estado == estado_abreviada::todas_cerradas && r.con_conclusion &&
        revision.num_premisas() > 0) {
        // Valid: the premises alone say whether that is for the conclusion's sake.
        std::vector<sentencia_razonamiento> premisas(r.sentencias_.begin(),
                                                     r.sentencias_.end() - 1);
        // A result of its own, so the steps and branches of this second search do not mix with
        // those shown to the user.
        resultado_abreviada solo;
        busqueda_abreviada b(premisas, false, opciones, solo);
        // Set only when the second search closes every branch. If it stops at its limit or is
        // cancelled, this stays false and the verdict remains plain validity, which the first
        // search has already shown.
        r.premisas_inconsistentes = b.buscar() == estado_abreviada::todas_cerradas;
    }
    // Left to the end because it reads the row and premisas_inconsistentes set above.
    r.veredicto = veredicto_abreviado(r, cerradas, opciones);
    return r;
}
