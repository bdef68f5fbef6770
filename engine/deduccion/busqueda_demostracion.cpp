// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deduccion/busqueda_demostracion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/logica/escritura_formula.h"
#include "engine/logica/lectura_formula.h"

namespace {

using R = regla_deduccion;

formula neg(const formula& f) {
    return formula::negacion(f);
}
formula bin(conectiva c, const formula& a, const formula& b) {
    return formula::binaria(c, a, b);
}
bool es(const formula& f, conectiva c) {
    return !f.es_variable() && f.principal() == c;
}
formula contradiccion_de(const formula& a) {
    return bin(conectiva::conjuncion, a, neg(a));
}

cita_demostracion cita(int n) {
    return {n, n, false};
}
cita_demostracion rango(std::pair<int, int> s) {
    return {s.first, s.second, true};
}

// Thrown out of any depth of either search: the budget is spent, the job is cancelled, or a rule
// the construction needs is not allowed.
struct sin_pasos {};
struct cancelado {};
struct regla_prohibida {
    R regla;
};

struct linea_escrita {
    formula f;
    int profundidad;
    R regla;
    std::vector<cita_demostracion> citas;
};

// The proof being written: its lines, the subproofs open at its end and, for each sentence
// within reach there, a line that holds it. Every change can be undone back to a mark, so the
// search can try a way and drop it.
class pizarra {
public:
    pizarra(const reglas_permitidas& reglas, const opciones_busqueda& o)
        : reglas_(reglas), o_(o), limite_(o.max_pasos) {}

    const std::vector<linea_escrita>& lineas() const { return lineas_; }
    int ultima() const { return static_cast<int>(lineas_.size()); }
    int nivel() const { return static_cast<int>(abiertos_.size()); }
    const std::vector<int>& abiertos() const { return abiertos_; }
    std::size_t pasos() const { return pasos_; }
    bool permite(R r) const { return reglas_.permite(r); }
    // Whether some part of the proof comes from the construction on the letters.
    bool construida = false;

    // A line within reach that holds f; 0 when none does.
    int tener(const formula& f) const {
        const auto it = a_mano_.find(f);
        return it == a_mano_.end() ? 0 : it->second;
    }
    // The sentences within reach, in the order they were written.
    const std::vector<formula>& alcance() const { return alcance_; }

    void paso() {
        if (++pasos_ > limite_)
            throw sin_pasos{};
        if (o_.cancelar && (pasos_ & 63) == 0 && o_.cancelar->load(std::memory_order_relaxed))
            throw cancelado{};
    }
    void limitar(std::size_t pasos) { limite_ = std::min(pasos, o_.max_pasos); }

    // Writes f by rule r from what it cites, at the current level; its line.
    int poner(const formula& f, R r, std::vector<cita_demostracion> citas) {
        if (!reglas_.permite(r))
            throw regla_prohibida{r};
        paso();
        lineas_.push_back({f, nivel(), r, std::move(citas)});
        const int n = ultima();
        if (r != R::reiteracion && !tener(f))
            anotar(f, n);
        return n;
    }
    int abrir(const formula& supuesto) {
        paso();
        marcas_.push_back(alcance_.size());
        lineas_.push_back({supuesto, nivel() + 1, R::supuesto, {}});
        abiertos_.push_back(ultima());
        if (!tener(supuesto))
            anotar(supuesto, ultima());
        return ultima();
    }
    // Closes the innermost subproof, whose last line must be f (a reiteration when it is not);
    // the subproof, to cite.
    std::pair<int, int> cerrar(const formula& f) {
        const linea_escrita& l = lineas_.back();
        if (!(l.f == f && l.profundidad == nivel()))
            poner(f, R::reiteracion, {cita(tener(f))});
        const std::pair<int, int> s{abiertos_.back(), ultima()};
        abiertos_.pop_back();
        olvidar(marcas_.back());
        marcas_.pop_back();
        return s;
    }

    // Out of the innermost subproof without a line: the next line written closes it.
    void salir() {
        abiertos_.pop_back();
        olvidar(marcas_.back());
        marcas_.pop_back();
    }

    struct marca {
        std::size_t lineas, alcance, abiertos, marcas;
    };
    marca marcar() const {
        return {lineas_.size(), alcance_.size(), abiertos_.size(), marcas_.size()};
    }
    void volver(const marca& m) {
        lineas_.erase(lineas_.begin() + static_cast<std::ptrdiff_t>(m.lineas), lineas_.end());
        olvidar(m.alcance);
        abiertos_.resize(m.abiertos);
        marcas_.resize(m.marcas);
    }

    // A line of the student's, as it stands: at its depth, closing what its depth closes.
    void copiar(const formula& f, int profundidad, R r, std::vector<cita_demostracion> citas) {
        while (nivel() > profundidad || (r == R::supuesto && nivel() >= profundidad))
            salir();
        if (r == R::supuesto) {
            abrir(f);
            return;
        }
        lineas_.push_back({f, nivel(), r, std::move(citas)});
        if (!tener(f))
            anotar(f, ultima());
    }

private:
    void anotar(const formula& f, int n) {
        a_mano_.emplace(f, n);
        alcance_.push_back(f);
    }
    void olvidar(std::size_t hasta) {
        while (alcance_.size() > hasta) {
            a_mano_.erase(alcance_.back());
            alcance_.pop_back();
        }
    }

    const reglas_permitidas& reglas_;
    const opciones_busqueda& o_;
    std::vector<linea_escrita> lineas_;
    std::vector<int> abiertos_;
    std::vector<std::size_t> marcas_; // for each open subproof, alcance_'s size at its opening
    std::unordered_map<formula, int> a_mano_;
    std::vector<formula> alcance_;
    std::size_t pasos_ = 0;
    std::size_t limite_ = 0;
};

// A contradiction from a line and one of its negation: its line.
int contradecir(pizarra& p, const formula& a, int la, int lneg) {
    return p.poner(contradiccion_de(a), R::elim_negacion, {cita(la), cita(lneg)});
}

// f from a contradiction on line lc.
int de_contradiccion(pizarra& p, int lc, const formula& f) {
    if (p.lineas()[static_cast<std::size_t>(lc - 1)].f == f)
        return lc;
    if (const int l = p.tener(f))
        return l;
    return p.poner(f, R::ex_falso, {cita(lc)});
}

// ---- The construction from the letters ---------------------------------------------------------

class por_casos {
public:
    por_casos(pizarra& p, std::uint32_t verdaderas) : p_(p), v_(verdaderas) {}

    // f when it is true in the case, -f when it is false, from the letters assumed: its line.
    int derivar(const formula& f) {
        const bool v = f.valor(v_);
        const formula meta = v ? f : neg(f);
        if (const int l = p_.tener(meta))
            return l;
        if (f.es_variable())
            throw sin_pasos{}; // every letter is assumed in its case: never reached
        if (f.es_negacion()) {
            const int l = derivar(f.operando());
            return v ? l : p_.poner(meta, R::doble_negacion, {cita(l)});
        }
        const formula a = f.izquierda(), b = f.derecha();
        const bool va = a.valor(v_), vb = b.valor(v_);
        switch (f.principal()) {
        case conectiva::conjuncion: {
            if (v)
                return p_.poner(f, R::intro_conjuncion, {cita(derivar(a)), cita(derivar(b))});
            const formula& falso = va ? b : a;
            const int l = derivar(falso);
            return refutar(f, [&](int s) {
                return contradecir(p_, falso, p_.poner(falso, R::elim_conjuncion, {cita(s)}), l);
            });
        }
        case conectiva::disjuncion: {
            if (v)
                return p_.poner(f, R::intro_disjuncion, {cita(derivar(va ? a : b))});
            const int la = derivar(a), lb = derivar(b);
            return refutar(f, [&](int s) {
                const formula k = contradiccion_de(a);
                const int sa = p_.abrir(a);
                contradecir(p_, a, sa, la);
                const auto ca = p_.cerrar(k);
                const int sb = p_.abrir(b);
                de_contradiccion(p_, contradecir(p_, b, sb, lb), k);
                const auto cb = p_.cerrar(k);
                return p_.poner(k, R::elim_disjuncion, {cita(s), rango(ca), rango(cb)});
            });
        }
        case conectiva::implicacion: {
            if (v) {
                const int l = derivar(va ? b : a);
                const int s = p_.abrir(a);
                if (!va)
                    de_contradiccion(p_, contradecir(p_, a, s, l), b);
                return p_.poner(f, R::intro_condicional, {rango(p_.cerrar(b))});
            }
            const int la = derivar(a), lb = derivar(b);
            return refutar(f, [&](int s) {
                const int l = p_.poner(b, R::modus_ponens, {cita(la), cita(s)});
                return contradecir(p_, b, l, lb);
            });
        }
        case conectiva::bicondicional: {
            const int la = derivar(a), lb = derivar(b);
            if (v) {
                const auto ida = un_lado(a, b, va ? 0 : la);
                const auto vuelta = un_lado(b, a, vb ? 0 : lb);
                return p_.poner(f, R::intro_bicondicional, {rango(ida), rango(vuelta)});
            }
            const formula& falso = va ? b : a;
            const int lc = va ? la : lb, lf = va ? lb : la;
            return refutar(f, [&](int s) {
                const int l = p_.poner(falso, R::elim_bicondicional, {cita(s), cita(lc)});
                return contradecir(p_, falso, l, lf);
            });
        }
        default:
            // @, ? and #: through their definitions.
            return p_.poner(meta, R::definicion, {cita(derivar(*definicion_de(f)))});
        }
    }

private:
    // -f from a subproof that assumes f and ends in the contradiction `contradecir_en` writes.
    template <class F> int refutar(const formula& f, F contradecir_en) {
        const int s = p_.abrir(f);
        const int lc = contradecir_en(s);
        const formula k = p_.lineas()[static_cast<std::size_t>(lc - 1)].f;
        return p_.poner(neg(f), R::intro_negacion, {rango(p_.cerrar(k))});
    }
    // The subproof from `de` to `a`, two sides of the same value: a reiteration when they are
    // true, Ex falso from `de` and its negation (on line `negada`) when they are false.
    std::pair<int, int> un_lado(const formula& de, const formula& a, int negada) {
        const int s = p_.abrir(de);
        if (negada)
            de_contradiccion(p_, contradecir(p_, de, s, negada), a);
        return p_.cerrar(a);
    }

    pizarra& p_;
    std::uint32_t v_;
};

// A|-A: Tercero excluido when it is allowed; otherwise by the basic rules, refuting its denial.
int tercero_excluido(pizarra& p, const formula& a) {
    const formula t = bin(conectiva::disjuncion, a, neg(a));
    if (const int l = p.tener(t))
        return l;
    if (p.permite(R::tercero_excluido))
        return p.poner(t, R::tercero_excluido, {});
    const int s = p.abrir(neg(t));
    const int sa = p.abrir(a);
    contradecir(p, t, p.poner(t, R::intro_disjuncion, {cita(sa)}), s);
    const int na = p.poner(neg(a), R::intro_negacion, {rango(p.cerrar(contradiccion_de(t)))});
    contradecir(p, t, p.poner(t, R::intro_disjuncion, {cita(na)}), s);
    return p.poner(t, R::reduccion_al_absurdo, {rango(p.cerrar(contradiccion_de(t)))});
}

// `meta` from the hypotheses (lines within reach that it follows from, with the assumptions
// open): cases on every letter, one inside another.
class construccion {
public:
    construccion(pizarra& p, std::vector<formula> hipotesis, formula meta)
        : p_(p), hipotesis_(std::move(hipotesis)), meta_(std::move(meta)) {
        std::uint32_t letras = meta_.conjunto_de_variables();
        for (const formula& h : hipotesis_)
            letras |= h.conjunto_de_variables();
        for (char c = 'a'; c <= 'z'; ++c)
            if (letras & (1u << (c - 'a')))
                letras_.push_back(c);
    }

    int hacer() {
        if (const int l = p_.tener(meta_))
            return l;
        for (char c : letras_)
            tercero_.push_back(tercero_excluido(p_, formula::variable(c)));
        return casos(0, 0);
    }

private:
    int casos(std::size_t k, std::uint32_t verdaderas) {
        if (k == letras_.size())
            return hoja(verdaderas);
        const formula x = formula::variable(letras_[k]);
        std::pair<int, int> lados[2];
        for (int lado = 0; lado < 2; ++lado) {
            p_.abrir(lado == 0 ? x : neg(x));
            casos(k + 1, lado == 0 ? verdaderas | (1u << (letras_[k] - 'a')) : verdaderas);
            lados[lado] = p_.cerrar(meta_);
        }
        return p_.poner(meta_, R::elim_disjuncion,
                        {cita(tercero_[k]), rango(lados[0]), rango(lados[1])});
    }

    int hoja(std::uint32_t verdaderas) {
        por_casos c(p_, verdaderas);
        for (const formula& h : hipotesis_)
            if (!h.valor(verdaderas)) {
                const int lneg = c.derivar(h);
                return de_contradiccion(p_, contradecir(p_, h, p_.tener(h), lneg), meta_);
            }
        return c.derivar(meta_);
    }

    pizarra& p_;
    std::vector<formula> hipotesis_;
    formula meta_;
    std::vector<char> letras_;
    std::vector<int> tercero_;
};

// ---- The goal-directed search ------------------------------------------------------------------

class dirigida {
public:
    explicit dirigida(pizarra& p) : p_(p) {}

    // meta written (or within reach) at the current level, in at most `d` nested moves; when it
    // fails, the proof is left as it was.
    bool demostrar(const formula& meta, int d) {
        p_.paso();
        const pizarra::marca m = p_.marcar();
        if (intentar(meta, d))
            return true;
        p_.volver(m);
        return false;
    }

    // A contradiction at the current level; its line, or 0 (the proof left as it was).
    int absurdo(int d) {
        p_.paso();
        saturar();
        if (const int l = contradiccion_a_mano())
            return l;
        if (d == 0 || !p_.permite(R::elim_negacion))
            return 0;
        const std::vector<formula> alcance = p_.alcance();
        for (const formula& f : alcance)
            if (f.es_negacion()) {
                const pizarra::marca m = p_.marcar();
                const formula x = f.operando();
                if (demostrar(x, d - 1))
                    return contradecir(p_, x, p_.tener(x), p_.tener(f));
                p_.volver(m);
            }
        return 0;
    }

private:
    bool intentar(const formula& meta, int d) {
        if (p_.tener(meta))
            return true;
        saturar();
        if (p_.tener(meta))
            return true;
        if (p_.permite(R::ex_falso))
            if (const int l = contradiccion_a_mano()) {
                de_contradiccion(p_, l, meta);
                return true;
            }
        if (p_.permite(R::tercero_excluido) && es(meta, conectiva::disjuncion) &&
            (meta.derecha() == neg(meta.izquierda()) || meta.izquierda() == neg(meta.derecha()))) {
            p_.poner(meta, R::tercero_excluido, {});
            return true;
        }
        if (d == 0)
            return false;
        if (introducir(meta, d) || hacia_atras(meta, d))
            return true;
        if (p_.permite(R::elim_disjuncion)) {
            const std::vector<formula> alcance = p_.alcance();
            for (const formula& f : alcance)
                if (es(f, conectiva::disjuncion) && !p_.tener(f.izquierda()) &&
                    !p_.tener(f.derecha()) && por_casos_de(f, meta, d))
                    return true;
        }
        return p_.permite(R::reduccion_al_absurdo) && !meta.es_negacion() && !p_.tener(neg(meta)) &&
               refutando(neg(meta), meta, R::reduccion_al_absurdo, d);
    }

    // `da` by `regla` from a subproof that assumes `supuesto` and ends in a contradiction.
    bool refutando(const formula& supuesto, const formula& da, R regla, int d) {
        const pizarra::marca m = p_.marcar();
        p_.abrir(supuesto);
        if (const int l = absurdo(d - 1)) {
            p_.poner(da, regla, {rango(p_.cerrar(p_.lineas()[static_cast<std::size_t>(l - 1)].f))});
            return true;
        }
        p_.volver(m);
        return false;
    }

    // By the rule that introduces the goal's main operator.
    bool introducir(const formula& meta, int d) {
        if (meta.es_variable())
            return false;
        const pizarra::marca m = p_.marcar();
        if (meta.es_negacion())
            return p_.permite(R::intro_negacion) &&
                   refutando(meta.operando(), meta, R::intro_negacion, d);
        const formula a = meta.izquierda(), b = meta.derecha();
        switch (meta.principal()) {
        case conectiva::conjuncion:
            if (p_.permite(R::intro_conjuncion) && demostrar(a, d) && demostrar(b, d)) {
                p_.poner(meta, R::intro_conjuncion, {cita(p_.tener(a)), cita(p_.tener(b))});
                return true;
            }
            break;
        case conectiva::disjuncion:
            if (p_.permite(R::intro_disjuncion))
                for (const formula& lado : {a, b})
                    if (demostrar(lado, d - 1)) {
                        p_.poner(meta, R::intro_disjuncion, {cita(p_.tener(lado))});
                        return true;
                    }
            break;
        case conectiva::implicacion:
            if (p_.permite(R::intro_condicional)) {
                if (const auto s = subprueba(a, b, d)) {
                    p_.poner(meta, R::intro_condicional, {rango(*s)});
                    return true;
                }
            }
            break;
        case conectiva::bicondicional:
            if (p_.permite(R::intro_bicondicional))
                if (const auto ida = subprueba(a, b, d))
                    if (const auto vuelta = subprueba(b, a, d)) {
                        p_.poner(meta, R::intro_bicondicional, {rango(*ida), rango(*vuelta)});
                        return true;
                    }
            break;
        default:
            if (p_.permite(R::definicion)) {
                const formula def = *definicion_de(meta);
                if (demostrar(def, d)) {
                    p_.poner(meta, R::definicion, {cita(p_.tener(def))});
                    return true;
                }
            }
            break;
        }
        p_.volver(m);
        return false;
    }

    // Through a line within reach that gives the goal once its other part is proved: the
    // antecedent of a conditional whose consequent it is, the other side of a biconditional.
    bool hacia_atras(const formula& meta, int d) {
        const std::vector<formula> alcance = p_.alcance();
        for (const formula& f : alcance) {
            R regla;
            formula falta = f;
            if (es(f, conectiva::implicacion) && f.derecha() == meta)
                regla = R::modus_ponens, falta = f.izquierda();
            else if (es(f, conectiva::bicondicional) && f.derecha() == meta)
                regla = R::elim_bicondicional, falta = f.izquierda();
            else if (es(f, conectiva::bicondicional) && f.izquierda() == meta)
                regla = R::elim_bicondicional, falta = f.derecha();
            else
                continue;
            if (!p_.permite(regla) || !demostrar(falta, d - 1))
                continue;
            const int lf = p_.tener(f), lfalta = p_.tener(falta);
            p_.poner(meta, regla,
                     regla == R::modus_ponens
                         ? std::vector<cita_demostracion>{cita(lfalta), cita(lf)}
                         : std::vector<cita_demostracion>{cita(lf), cita(lfalta)});
            return true;
        }
        return false;
    }

    // A subproof from `supuesto` to `fin`, closed; nothing (the proof left as it was) when the
    // search does not reach `fin` in it.
    std::optional<std::pair<int, int>> subprueba(const formula& supuesto, const formula& fin,
                                                 int d) {
        const pizarra::marca m = p_.marcar();
        p_.abrir(supuesto);
        if (demostrar(fin, d - 1))
            return p_.cerrar(fin);
        p_.volver(m);
        return std::nullopt;
    }

    bool por_casos_de(const formula& disyuncion, const formula& meta, int d) {
        const pizarra::marca m = p_.marcar();
        const int ld = p_.tener(disyuncion);
        if (const auto ca = subprueba(disyuncion.izquierda(), meta, d))
            if (const auto cb = subprueba(disyuncion.derecha(), meta, d)) {
                p_.poner(meta, R::elim_disjuncion, {cita(ld), rango(*ca), rango(*cb)});
                return true;
            }
        p_.volver(m);
        return false;
    }

    // A contradiction within reach, written by Eliminacion de la negacion when a sentence and
    // its negation are: its line, or 0.
    int contradiccion_a_mano() {
        for (const formula& f : p_.alcance())
            if (es_contradiccion(f))
                return p_.tener(f);
        if (!p_.permite(R::elim_negacion))
            return 0;
        for (std::size_t i = 0; i < p_.alcance().size(); ++i) {
            const formula f = p_.alcance()[i];
            if (const int l = p_.tener(neg(f)))
                return contradecir(p_, f, p_.tener(f), l);
        }
        return 0;
    }

    // Every elimination the lines within reach allow, until none gives anything new: the parts
    // of a conjunction, the consequent of a conditional whose antecedent is at hand, the other
    // side of a biconditional, A from --A, and the definitions of @, ? and #.
    void saturar() {
        for (bool nuevo = true; nuevo;) {
            nuevo = false;
            for (std::size_t i = 0; i < p_.alcance().size(); ++i) {
                const formula f = p_.alcance()[i];
                auto dar = [&](const formula& g, R r, std::vector<cita_demostracion> c) {
                    if (p_.tener(g) || !p_.permite(r))
                        return;
                    p_.poner(g, r, std::move(c));
                    nuevo = true;
                };
                const int lf = p_.tener(f);
                if (f.es_variable())
                    continue;
                if (f.es_negacion()) {
                    if (f.operando().es_negacion())
                        dar(f.operando().operando(), R::doble_negacion, {cita(lf)});
                    continue;
                }
                const formula a = f.izquierda(), b = f.derecha();
                switch (f.principal()) {
                case conectiva::conjuncion:
                    dar(a, R::elim_conjuncion, {cita(lf)});
                    dar(b, R::elim_conjuncion, {cita(lf)});
                    break;
                case conectiva::implicacion:
                    if (const int la = p_.tener(a))
                        dar(b, R::modus_ponens, {cita(la), cita(lf)});
                    if (const int lnb = p_.tener(neg(b)))
                        dar(neg(a), R::modus_tollens, {cita(lf), cita(lnb)});
                    break;
                case conectiva::bicondicional:
                    if (const int la = p_.tener(a))
                        dar(b, R::elim_bicondicional, {cita(lf), cita(la)});
                    if (const int lb = p_.tener(b))
                        dar(a, R::elim_bicondicional, {cita(lf), cita(lb)});
                    break;
                case conectiva::disjuncion:
                    if (const int lna = p_.tener(neg(a)))
                        dar(b, R::silogismo_disyuntivo, {cita(lf), cita(lna)});
                    if (const int lnb = p_.tener(neg(b)))
                        dar(a, R::silogismo_disyuntivo, {cita(lf), cita(lnb)});
                    break;
                default:
                    if (f.principal() != conectiva::negacion)
                        if (const std::optional<formula> def = definicion_de(f))
                            dar(*def, R::definicion, {cita(lf)});
                    break;
                }
            }
        }
    }

    pizarra& p_;
};

// ---- From the search to the student's proof ---------------------------------------------------

// How deep the goal-directed search goes: one nested move more each round.
constexpr int max_profundidad_dirigida = 12;

// Both ways take sentences apart by recursion: a sentence nested deeper than this is beyond the
// budget (its proof would take thousands of lines anyway).
constexpr std::size_t max_anidamiento = 500;

std::size_t anidamiento(const formula& f) {
    std::vector<std::size_t> pila;
    for (const nodo_formula& n : f.nodos()) {
        std::size_t d = 1;
        if (n.variable == 0) {
            d = pila.back() + 1;
            pila.pop_back();
            if (n.operador != conectiva::negacion) {
                d = std::max(d, pila.back() + 1);
                pila.pop_back();
            }
        }
        pila.push_back(d);
    }
    return pila.back();
}

// `meta` written at the current level, from the hypotheses in reach, or a contradiction when
// `meta` is nothing: its line. The search first, the construction when it fails.
int conseguir(pizarra& p, const opciones_busqueda& o, const std::vector<formula>& hipotesis,
              const std::optional<formula>& meta, const formula& absurda) {
    for (const formula& h : hipotesis)
        if (anidamiento(h) > max_anidamiento)
            throw sin_pasos{};
    if (anidamiento(meta ? *meta : absurda) > max_anidamiento)
        throw sin_pasos{};
    const pizarra::marca m = p.marcar();
    p.limitar(p.pasos() + o.max_pasos_dirigida);
    try {
        dirigida s(p);
        for (int d = 0; d <= max_profundidad_dirigida; ++d) {
            if (meta) {
                if (s.demostrar(*meta, d))
                    return p.tener(*meta);
            } else if (const int l = s.absurdo(d)) {
                return l;
            }
        }
    } catch (const sin_pasos&) {
    } catch (const regla_prohibida&) {
    }
    p.volver(m);
    p.limitar(o.max_pasos);
    p.construida = true;
    return construccion(p, hipotesis, meta ? *meta : absurda).hacer();
}

// The lines the last one stands on, with the student's first `fijas`; the others dropped and
// the citations numbered again.
std::vector<linea_escrita> sin_lineas_de_sobra(const std::vector<linea_escrita>& lineas,
                                               std::size_t fijas) {
    std::vector<bool> usada(lineas.size(), false);
    if (!lineas.empty())
        usada.back() = true;
    for (std::size_t i = lineas.size(); i-- > 0;) {
        if (i < fijas)
            usada[i] = true;
        if (!usada[i])
            continue;
        for (const cita_demostracion& c : lineas[i].citas) {
            usada[static_cast<std::size_t>(c.desde - 1)] = true;
            usada[static_cast<std::size_t>(c.hasta - 1)] = true;
        }
    }
    std::vector<int> numero(lineas.size() + 1, 0);
    std::vector<linea_escrita> r;
    for (std::size_t i = 0; i < lineas.size(); ++i)
        if (usada[i]) {
            r.push_back(lineas[i]);
            numero[i + 1] = static_cast<int>(r.size());
        }
    for (std::size_t i = fijas; i < r.size(); ++i)
        for (cita_demostracion& c : r[i].citas) {
            c.desde = numero[static_cast<std::size_t>(c.desde)];
            c.hasta = numero[static_cast<std::size_t>(c.hasta)];
        }
    return r;
}

// Whether f is true in every row of the table where the hypotheses are; false past the table's
// 16 letters.
bool se_sigue_de(const std::vector<formula>& hipotesis, const formula& f) {
    std::uint32_t letras = f.conjunto_de_variables();
    for (const formula& h : hipotesis)
        letras |= h.conjunto_de_variables();
    std::vector<char> variables;
    for (char c = 'a'; c <= 'z'; ++c)
        if (letras & (1u << (c - 'a')))
            variables.push_back(c);
    std::optional<std::vector<std::uint64_t>> falla = f.columna(variables);
    if (!falla)
        return false;
    for (std::uint64_t& w : *falla)
        w = ~w;
    for (const formula& h : hipotesis) {
        const std::vector<std::uint64_t> c = *h.columna(variables);
        for (std::size_t i = 0; i < c.size(); ++i)
            (*falla)[i] &= c[i];
    }
    // Bits past the last row are zero in every column, so they are set in the negation alone.
    const std::size_t filas = std::size_t{1} << variables.size();
    if (filas % 64)
        falla->back() &= (std::uint64_t{1} << (filas % 64)) - 1;
    for (std::uint64_t w : *falla)
        if (w)
            return false;
    return true;
}

// How a subproof of the student's left open is finished: the rule that closes it, what its last
// line is (nothing: a contradiction) and what the closing line gives.
struct cierre {
    R regla;
    std::optional<formula> dentro;
    std::optional<formula> da;
    std::optional<formula> otro; // the other case, or the other way of a biconditional
    int disyuncion = 0;          // for a case: the disjunction's line
};

// The closing of each open subproof, the outermost first, each one's last line being what the
// one outside it needs (the goal for the outermost). It stops at the first subproof none of the
// ways fits: that one and those inside it are left as they stand.
std::vector<cierre> cierres(const pizarra& p, const formula& meta) {
    std::vector<cierre> r;
    std::optional<formula> falta = meta; // nothing: a contradiction
    for (int a : p.abiertos()) {
        const formula s = p.lineas()[static_cast<std::size_t>(a - 1)].f;
        if (!falta) {
            if (!p.permite(R::intro_negacion))
                break;
            r.push_back({R::intro_negacion, std::nullopt, neg(s), std::nullopt, 0});
            continue;
        }
        const formula t = *falta;
        if (s == neg(t) && p.permite(R::reduccion_al_absurdo))
            r.push_back({R::reduccion_al_absurdo, std::nullopt, t, std::nullopt, 0});
        else if (t == neg(s) && p.permite(R::intro_negacion))
            r.push_back({R::intro_negacion, std::nullopt, t, std::nullopt, 0});
        else if (es(t, conectiva::implicacion) && t.izquierda() == s &&
                 p.permite(R::intro_condicional))
            r.push_back({R::intro_condicional, t.derecha(), t, std::nullopt, 0});
        else if (es(t, conectiva::bicondicional) && (t.izquierda() == s || t.derecha() == s) &&
                 p.permite(R::intro_bicondicional)) {
            const formula otro = t.izquierda() == s ? t.derecha() : t.izquierda();
            r.push_back({R::intro_bicondicional, otro, t, otro, 0});
        } else {
            int ld = 0;
            std::optional<formula> otro;
            for (const formula& f : p.alcance())
                if (es(f, conectiva::disjuncion) && (f.izquierda() == s || f.derecha() == s) &&
                    p.tener(f) < a) {
                    otro = f.izquierda() == s ? f.derecha() : f.izquierda();
                    ld = p.tener(f);
                    break;
                }
            if (!otro || !p.permite(R::elim_disjuncion))
                break;
            r.push_back({R::elim_disjuncion, t, t, otro, ld});
        }
        falta = r.back().dentro;
    }
    return r;
}

// A subproof beside the innermost open one, in the same subproof as it (or on the main level),
// that assumes `supuesto` and ends in `fin` (in anything, without it), closed before it opened.
std::optional<std::pair<int, int>> subprueba_al_lado(const pizarra& p, const formula& supuesto,
                                                     const std::optional<formula>& fin) {
    const std::vector<linea_escrita>& l = p.lineas();
    auto linea = [&](int n) -> const linea_escrita& { return l[static_cast<std::size_t>(n - 1)]; };
    const int nivel = p.nivel();
    const int inicio = p.abiertos().back();
    const int desde = nivel > 1 ? p.abiertos()[static_cast<std::size_t>(nivel - 2)] + 1 : 1;
    for (int i = desde; i < inicio; ++i) {
        if (linea(i).regla != R::supuesto || linea(i).profundidad != nivel ||
            linea(i).f != supuesto)
            continue;
        int j = i;
        while (j + 1 < inicio && linea(j + 1).profundidad >= nivel &&
               !(linea(j + 1).regla == R::supuesto && linea(j + 1).profundidad == nivel))
            ++j;
        if ((!fin || linea(j).f == *fin) && linea(j).profundidad == nivel)
            return std::make_pair(i, j);
    }
    return std::nullopt;
}

// The student's open subproofs finished, the innermost first (see cierres).
void terminar_abiertos(pizarra& p, const opciones_busqueda& o, const std::vector<formula>& premisas,
                       const formula& meta) {
    const std::vector<cierre> plan = cierres(p, meta);
    while (p.nivel() > static_cast<int>(plan.size()))
        p.salir();
    while (p.nivel() > 0) {
        const cierre& c = plan[static_cast<std::size_t>(p.nivel() - 1)];
        std::vector<formula> hipotesis = premisas;
        for (int a : p.abiertos())
            hipotesis.push_back(p.lineas()[static_cast<std::size_t>(a - 1)].f);
        const formula absurda = contradiccion_de(hipotesis.back());
        std::optional<formula> dentro = c.dentro;
        std::optional<formula> da = c.da;
        if (c.regla == R::elim_disjuncion)
            // The student's other case may end in less than the goal, a step towards it: this
            // case ends there too when it can.
            if (const auto otra = subprueba_al_lado(p, *c.otro, std::nullopt)) {
                const formula suya = p.lineas()[static_cast<std::size_t>(otra->second - 1)].f;
                if (suya != *dentro && se_sigue_de(hipotesis, suya))
                    dentro = da = suya;
            }
        const int l = conseguir(p, o, hipotesis, dentro, absurda);
        const formula fin = p.lineas()[static_cast<std::size_t>(l - 1)].f;
        std::optional<std::pair<int, int>> otra;
        if (c.otro) {
            // The other case, or the other way: the student's own when it is there.
            const formula otro_fin = c.regla == R::elim_disjuncion ? fin : hipotesis.back();
            otra = subprueba_al_lado(p, *c.otro, otro_fin);
            const std::pair<int, int> esta = p.cerrar(fin);
            if (!otra) {
                p.abrir(*c.otro);
                hipotesis.back() = *c.otro;
                conseguir(p, o, hipotesis, otro_fin, absurda);
                otra = p.cerrar(otro_fin);
            }
            std::vector<cita_demostracion> citas{rango(*otra), rango(esta)};
            if (c.disyuncion)
                citas.insert(citas.begin(), cita(c.disyuncion));
            p.poner(*da, c.regla, citas);
        } else {
            p.poner(*c.da, c.regla, {rango(p.cerrar(fin))});
        }
    }
}

} // namespace

resultado_busqueda buscar_demostracion(const demostracion& d, const simbolos_usuario& simbolos,
                                       const opciones_busqueda& o) {
    resultado_busqueda r;
    r.validez = validez_de(d, simbolos, o.cancelar);
    if (o.cancelar && o.cancelar->load()) {
        r.desenlace = desenlace_busqueda::cancelada;
        return r;
    }
    const veredicto_razonamiento& v = r.validez.veredicto;
    if (!r.validez.correcto() || !v.decidido() || fila_en_blanco(d.conclusion))
        return r;
    if (!v.valido()) {
        r.desenlace = desenlace_busqueda::no_valida;
        r.contraejemplo = primer_contraejemplo(r.validez);
        return r;
    }
    const revision_demostracion rev = revisar_demostracion(d, simbolos);
    if (rev.completa) {
        r.desenlace = desenlace_busqueda::demostrada;
        r.completa = d;
        r.conservadas = d.lineas.size();
        return r;
    }
    const formula meta = *rev.conclusion;

    // The student's lines up to the first wrong one; only the premises when one of them would
    // be left out.
    std::size_t fijas = d.lineas.size();
    if (const int k = rev.primera_incorrecta())
        fijas = static_cast<std::size_t>(k - 1);
    bool solo_premisas = false;
    for (std::size_t i = fijas; i < d.lineas.size(); ++i)
        solo_premisas = solo_premisas || regla_de_texto(d.lineas[i].regla) == R::premisa;

    pizarra p(d.reglas, o);
    std::vector<formula> hipotesis;
    std::vector<linea_demostracion> escritas; // the student's lines kept, as typed
    for (std::size_t i = 0; i < d.lineas.size(); ++i) {
        const linea_demostracion& l = d.lineas[i];
        const bool premisa = regla_de_texto(l.regla) == R::premisa;
        if (solo_premisas ? !premisa : i >= fijas)
            continue;
        if (solo_premisas && fila_en_blanco(l.sentencia))
            continue;
        const std::optional<formula> f =
            i < fijas ? rev.lineas[i].arbol : leer_formula(l.sentencia, simbolos).arbol;
        if (!f)
            return r;
        if (i < fijas) {
            p.copiar(*f, rev.lineas[i].profundidad, *regla_de_texto(l.regla), rev.lineas[i].citas);
            escritas.push_back(l);
        } else { // a premise out of its place, or wrong only in its depth or its citations
            p.copiar(*f, 0, R::premisa, {});
            escritas.push_back({0, l.sentencia, abreviatura_de(R::premisa), ""});
        }
        if (premisa)
            hipotesis.push_back(*f);
    }
    const std::size_t n_fijas = escritas.size();

    try {
        terminar_abiertos(p, o, hipotesis, meta);
        const int l = conseguir(p, o, hipotesis, meta, contradiccion_de(meta));
        const linea_escrita& ultima = p.lineas().back();
        if (!(ultima.f == meta && ultima.profundidad == 0))
            p.poner(meta, R::reiteracion, {cita(l)});
    } catch (const sin_pasos&) {
        r.desenlace = desenlace_busqueda::sin_presupuesto;
        r.pasos = p.pasos();
        return r;
    } catch (const cancelado&) {
        r.desenlace = desenlace_busqueda::cancelada;
        r.pasos = p.pasos();
        return r;
    } catch (const regla_prohibida& falta) {
        r.desenlace = desenlace_busqueda::falta_regla;
        r.mensaje = std::string("hace falta ") + nombre_de(falta.regla) + " (" +
                    abreviatura_de(falta.regla) + "), que no esta entre las reglas permitidas";
        r.pasos = p.pasos();
        return r;
    }
    r.pasos = p.pasos();

    demostracion completa;
    completa.conclusion = d.conclusion;
    completa.reglas = d.reglas;
    completa.lineas = escritas;
    const std::vector<linea_escrita> lineas = sin_lineas_de_sobra(p.lineas(), n_fijas);
    for (std::size_t i = n_fijas; i < lineas.size(); ++i) {
        const linea_escrita& l = lineas[i];
        completa.lineas.push_back({l.profundidad, escribir_formula(l.f, simbolos),
                                   abreviatura_de(l.regla), escribir_citas(l.citas)});
    }
    const revision_demostracion final = revisar_demostracion(completa, simbolos);
    if (!final.completa) {
        r.mensaje = final.estado; // never expected: the search writes only what the rules give
        return r;
    }
    r.desenlace = desenlace_busqueda::demostrada;
    r.por_casos_de_las_letras = p.construida;
    while (r.conservadas < d.lineas.size() && r.conservadas < completa.lineas.size() &&
           d.lineas[r.conservadas] == completa.lineas[r.conservadas])
        ++r.conservadas;
    if (r.conservadas < completa.lineas.size())
        r.sugerencia = completa.lineas[r.conservadas];
    r.completa = std::move(completa);
    return r;
}
