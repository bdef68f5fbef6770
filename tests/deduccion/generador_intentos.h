// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Generated proof attempts for the soundness checks (solidez_test.cpp, and the SymPy cross-check
// through deduccion_para_sympy.cpp): random rule applications over generated sentences in p, q
// and r, right and wrong.
//
// The attempts are not built from the rules' meaning alone: each line takes a random rule,
// random citations (mostly within reach, sometimes not, sometimes of the wrong kind or number)
// and a sentence drawn from what the cited lines could give (their parts, their negations, their
// combinations under every operator, contradictions made of them, fresh sentences) or, half the
// time, what the rule would give if the citations fit it, so that the checker has to tell the
// right ones from the many wrong ones. What judges the lines is the truth table, never this.
#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/deduccion/demostracion.h"
#include "engine/logica/escritura_formula.h"
#include "engine/logica/simbolos_usuario.h"

// Grows one random proof line by line: every new line is written as text, kept as a formula too,
// and passed through the checker, whose verdict then decides how easily later lines may cite it.
// Open assumptions sit on a stack whose height is the current depth, and closed subproofs go to a
// list that decides which lines and ranges can still be cited. A rule is applied in three steps:
// choose the citations, derive the sentence the rule would give or a plausible other one, then
// append the line. Writing and checking share this one set of symbols, so what is written is read
// back the same way.
inline const simbolos_usuario& simbolos_internos = simbolos_del_programa();

// A line of the attempt kept in both forms: the text the checker reads and the formula it was
// written from, so later steps can take it apart without parsing.
struct paso_intento {
    linea_demostracion linea;
    formula f;
    bool supuesto = false;
};

// A closed subproof, both ends included. One that holds nothing but its assumption has inicio
// equal to fin.
struct subprueba_intento {
    int inicio, fin;        // line numbers, from 1
    std::vector<int> fuera; // the assumptions open around it
};

// One object can produce many attempts: intento() resets everything except the random generator,
// so a second call continues the sequence and gives a different proof.
class generador_intentos {
public:
    explicit generador_intentos(unsigned semilla) : azar_(semilla) {}

    // Appends the formula of every line to formulas without clearing it, so positions match
    // d.lineas only if the caller passes an empty vector. The line count is a floor, not an exact
    // size: a proof by cases adds five lines at once, so asking for 10 with 9 already written can
    // end at 14.
    demostracion intento(std::vector<formula>& formulas, int lineas) {
        pasos_.clear();
        hasta_ahora_ = demostracion();
        hasta_ahora_.reglas = reglas_permitidas::todas();
        revision_ = revision_demostracion();
        abiertos_.clear();
        cerradas_.clear();
        ultima_cerrada_ = -1;
        // From none to three premises. With none, the first lines have nothing to cite, which the
        // citation code below has to cope with.
        const int premisas = tirada(4);
        for (int k = 0; k < premisas; ++k) {
            formula f = fresca(2);
            // Premises that fit each other, as in an exercise: p>q and p.
            if (k > 0 && tirada(2) == 0) {
                // tirada(k) picks one of the k premises already written, so after p>q the next
                // premise may be p or q, or one of them negated one time in three.
                const std::vector<formula> partes =
                    pasos_[static_cast<std::size_t>(tirada(k))].f.partes();
                if (!partes.empty()) {
                    f = partes[static_cast<std::size_t>(tirada(static_cast<int>(partes.size())))];
                    if (tirada(3) == 0)
                        f = formula::negacion(f);
                }
            }
            anadir(0, f, "Pr", "", false);
        }
        // With three assumptions open, draws 0 and 1 fall through to the closing branch, so the
        // chance of closing rises from 2 in 10 to 4 in 10. With none open, draws 2 and 3 apply a
        // rule instead.
        while (static_cast<int>(pasos_.size()) < lineas) {
            const int accion = tirada(10);
            if (accion < 2 && abiertos_.size() < 3) {
                abrir();
            } else if (accion < 4 && !abiertos_.empty()) {
                // Closing updates the bookkeeping but writes no line, so a rule is applied at once
                // from the outer depth, where the subproof just closed can be cited.
                cerrar();
                aplicar_regla();
            } else {
                aplicar_regla();
            }
        }
        demostracion d;
        d.reglas = reglas_permitidas::todas();
        // A fixed conclusion, whatever the lines prove: the attempt is meant to be judged line by
        // line, not as a complete proof of something.
        d.conclusion = "p";
        for (const paso_intento& p : pasos_) {
            d.lineas.push_back(p.linea);
            formulas.push_back(p.f);
        }
        return d;
    }

private:
    // A number from 0 to n-1, or 0 without consuming a draw when n is not positive, so callers may
    // pass the size of an empty list. The plain remainder is used because the standard fixes the
    // output of std::mt19937 but not that of its distributions.
    int tirada(int n) { return n <= 0 ? 0 : static_cast<int>(azar_() % static_cast<unsigned>(n)); }

    // The argument bounds the nesting: 0 gives a variable, and each operator or negation spends
    // one level, so fresca(2) can reach (p>q)&~r but no deeper.
    formula fresca(int profundidad) {
        if (profundidad == 0 || tirada(3) == 0)
            return formula::variable(static_cast<char>('p' + tirada(3)));
        // Draws 0 to 6 are the binary operators themselves, 7 is negation, and 8 is shared between
        // the conditional and the disjunction, which makes those two more frequent than the rest.
        int op = tirada(9);
        if (op == 8)
            op = tirada(2) ? indice(conectiva::implicacion) : indice(conectiva::disjuncion);
        if (op == 7)
            return formula::negacion(fresca(profundidad - 1));
        return formula::binaria(static_cast<conectiva>(op), fresca(profundidad - 1),
                                fresca(profundidad - 1));
    }

    // The checker's verdicts steer which lines later ones cite, so that long chains of correct
    // lines happen; the truth table alone judges them.
    void anadir(int profundidad, const formula& f, const std::string& regla,
                const std::string& citas, bool supuesto) {
        // The stored text and formula come from the same f, and the line goes to both lists, so
        // pasos_[i] and hasta_ahora_.lineas[i] stay the same line.
        paso_intento p{{profundidad, escribir_interna(f), regla, citas}, f, supuesto};
        hasta_ahora_.lineas.push_back(p.linea);
        pasos_.push_back(std::move(p));
        // Must run after the line is added, since correcta() looks up its verdict by line number.
        // The previous review goes in with the number of lines it covers: 3 when the fourth line
        // has just been added.
        revision_ = revisar_demostracion(hasta_ahora_, simbolos_internos, &revision_,
                                         hasta_ahora_.lineas.size() - 1);
    }
    // Expects a number from 1 up to the last line written; there is no range check.
    bool correcta(int n) const {
        return revision_.lineas[static_cast<std::size_t>(n - 1)].correcta;
    }

    // The depth is not stored anywhere else, so it changes exactly when abiertos_ does.
    int profundidad() const { return static_cast<int>(abiertos_.size()); }

    // Lines within reach of the next line, by number.
    std::vector<int> accesibles() {
        // The result is in ascending order and is drawn afresh on each call, because wrong lines
        // are let in at random. A caller that needs one consistent list has to keep the one it
        // got.
        std::vector<int> r;
        for (std::size_t i = 0; i < pasos_.size(); ++i) {
            // A line is within reach when every assumption around it is still open.
            bool dentro = true;
            // A line inside any closed subproof is out, however deep. With 2-4 closed and five
            // lines written, 1 and 5 remain; the assumptions still open count as reachable lines.
            for (const subprueba_intento& s : cerradas_)
                if (static_cast<int>(i) + 1 >= s.inicio && static_cast<int>(i) + 1 <= s.fin)
                    dentro = false;
            // Correct lines are always offered and incorrect ones one time in eight, so that
            // chains keep growing while some lines still build on a wrong one.
            if (dentro && (correcta(static_cast<int>(i) + 1) || tirada(8) == 0))
                r.push_back(static_cast<int>(i) + 1);
        }
        return r;
    }

    // Line numbers start at 1 and pasos_ at 0. Callers pass numbers of lines already written.
    formula de_linea(int n) const { return pasos_[static_cast<std::size_t>(n - 1)].f; }

    // Half the time, if something is within reach, the assumption is tied to an earlier line: its
    // negation, which suits a refutation, or one of its parts, which suits a conditional. A line
    // without parts can give only its negation.
    void abrir() {
        const std::vector<int> a = accesibles();
        formula f = fresca(2);
        if (!a.empty() && tirada(2) == 0) {
            const formula g =
                de_linea(a[static_cast<std::size_t>(tirada(static_cast<int>(a.size())))]);
            const std::vector<formula> partes = g.partes();
            f = partes.empty() || tirada(2) == 0
                    ? formula::negacion(g)
                    : partes[static_cast<std::size_t>(tirada(static_cast<int>(partes.size())))];
        }
        const int d = profundidad() + 1;
        // The assumption already belongs to the deeper level, hence the depth plus one. It is
        // pushed on abiertos_ afterwards, when the size of pasos_ has become its own line number.
        anadir(d, f, "Sup", "", true);
        abiertos_.push_back(static_cast<int>(pasos_.size()));
    }

    // Needs at least one open assumption, which both callers check first.
    void cerrar() {
        const int inicio = abiertos_.back();
        abiertos_.pop_back();
        cerradas_.push_back({inicio, static_cast<int>(pasos_.size()), abiertos_});
        ultima_cerrada_ = static_cast<int>(cerradas_.size()) - 1;
    }

    // The number of lines and subproofs each rule cites, as its table says.
    static std::pair<int, int> firma(regla_deduccion r) {
        // The default covers the rules that cite a single line, such as reiteration or De Morgan.
        // A new rule with other citations needs its own case, since both the citations drawn and
        // the size check in buscada() rely on this.
        switch (r) {
        case regla_deduccion::premisa:
        case regla_deduccion::supuesto:
        case regla_deduccion::tercero_excluido:
            return {0, 0};
        case regla_deduccion::elim_disjuncion:
            return {1, 2};
        case regla_deduccion::intro_condicional:
        case regla_deduccion::intro_negacion:
        case regla_deduccion::reduccion_al_absurdo:
            return {0, 1};
        case regla_deduccion::intro_bicondicional:
            return {0, 2};
        case regla_deduccion::intro_conjuncion:
        case regla_deduccion::modus_ponens:
        case regla_deduccion::elim_bicondicional:
        case regla_deduccion::elim_negacion:
        case regla_deduccion::modus_tollens:
        case regla_deduccion::silogismo_disyuntivo:
        case regla_deduccion::silogismo_hipotetico:
            return {2, 0};
        default:
            return {1, 0};
        }
    }

    // Assumptions are identified by line number, so one that was closed cannot be confused with a
    // later one at the same depth. A subproof at the outermost level has nothing around it and
    // stays reachable.
    bool subprueba_intento_accesible(const subprueba_intento& s) const {
        for (int k : s.fuera)
            if (std::find(abiertos_.begin(), abiertos_.end(), k) == abiertos_.end())
                return false;
        return true;
    }

    // The main operator a rule of two lines wants in one of them.
    static std::optional<conectiva> operador_de(regla_deduccion regla) {
        // Besides the rules of two lines, this covers the one line of a proof by cases and of
        // conjunction elimination. The rules without an entry leave the choice of citation to
        // other tests or to chance.
        switch (regla) {
        case regla_deduccion::modus_ponens:
        case regla_deduccion::modus_tollens:
        case regla_deduccion::silogismo_hipotetico:
            return conectiva::implicacion;
        case regla_deduccion::silogismo_disyuntivo:
        case regla_deduccion::elim_disjuncion:
            return conectiva::disjuncion;
        case regla_deduccion::elim_bicondicional:
            return conectiva::bicondicional;
        case regla_deduccion::elim_conjuncion:
            return conectiva::conjuncion;
        default:
            return std::nullopt;
        }
    }

    // Candidates for the first citation. An empty result is normal, as for conjunction
    // introduction, which accepts any sentence; the caller then picks among all the lines in
    // reach.
    std::vector<int> principales(regla_deduccion regla, const std::vector<int>& a) const {
        std::vector<int> r;
        const std::optional<conectiva> c = operador_de(regla);
        for (int n : a) {
            const formula f = de_linea(n);
            // For De Morgan either direction serves: a negated compound such as ~(p&q), or a
            // compound whose left side is negated, such as ~p|q. Without an operator for the rule,
            // the last test is false.
            const bool sirve = regla == regla_deduccion::ex_falso ? es_contradiccion(f)
                               : regla == regla_deduccion::de_morgan
                                   ? (f.es_negacion() && f.operando().es_binaria()) ||
                                         (f.es_binaria() && f.izquierda().es_negacion())
                               : regla == regla_deduccion::definicion
                                   ? definicion_de(f).has_value()
                                   : c && f.es_binaria() && f.principal() == *c;
            if (sirve)
                r.push_back(n);
        }
        return r;
    }

    // The lines within reach that make a pair with f: what the rule's pattern needs beside it
    // when f has the rule's operator; otherwise what shares something with f.
    std::vector<int> pareja(regla_deduccion regla, const formula& f, const std::vector<int>& a) {
        std::vector<int> r;
        // For f = p>q this accepts p, q, ~p, ~q and anything whose left side is q, such as q>r.
        // That takes in good partners for modus ponens, modus tollens and the syllogism, but also
        // misleading ones such as q for modus ponens.
        if (operador_de(regla) && f.es_binaria() && f.principal() == *operador_de(regla)) {
            for (int n : a) {
                const formula g = de_linea(n);
                const formula iz = f.izquierda(), de = f.derecha();
                if (g == iz || g == de || g == formula::negacion(iz) ||
                    g == formula::negacion(de) || (g.es_binaria() && g.izquierda() == de))
                    r.push_back(n);
            }
        }
        // One time in four the good partners are set aside for looser ones, so that near misses
        // are cited too.
        if (!r.empty() && tirada(4) != 0)
            return r;
        return relacionadas(f, a);
    }

    // The lines within reach that share something with f: one is the other's part or negation,
    // or they have a part in common.
    std::vector<int> relacionadas(const formula& f, const std::vector<int>& a) {
        // Two grades of closeness. For f = p>q, the line p is close because it is a part of f,
        // while p|r merely has p in common and goes to r.
        std::vector<int> r;
        auto trozos = [](const formula& x) {
            std::vector<formula> t = x.partes();
            t.push_back(x);
            t.push_back(formula::negacion(x));
            return t;
        };
        // Closest: one is the other, a part of it or the negation of either.
        auto encaja = [&](const formula& x, const formula& y) {
            // Looks for y among the pieces of x and their negations, so it works in one direction;
            // the caller tries both orders.
            for (const formula& t : trozos(x))
                if (t == y || formula::negacion(t) == y)
                    return true;
            return false;
        };
        std::vector<int> cerca;
        const std::vector<formula> de_f = trozos(f);
        for (int n : a) {
            const formula g = de_linea(n);
            if (encaja(f, g) || encaja(g, f)) {
                cerca.push_back(n);
                continue;
            }
            const std::vector<formula> de_n = trozos(g);
            bool comun = false;
            for (const formula& x : de_f)
                for (const formula& y : de_n)
                    comun = comun || x == y;
            if (comun)
                r.push_back(n);
        }
        // One time in four the close lines are passed over for the looser ones, so the result can
        // be empty even when close lines exist. The caller then falls back on any line in reach.
        return cerca.empty() || tirada(4) == 0 ? r : cerca;
    }

    void aplicar_regla() {
        // The draw starts at 2, so rules 0 and 1 never come from here; premises and assumptions
        // are written directly by the methods that need them.
        regla_deduccion regla = static_cast<regla_deduccion>(2 + tirada(num_reglas_deduccion - 2));
        // Right after a contradiction reached in a subproof, close it and refute its assumption
        // as often as not.
        if (!pasos_.empty() && es_contradiccion(pasos_.back().f) && !abiertos_.empty() &&
            tirada(2) == 0) {
            // Closing first makes profundidad() the outer depth, where the refutation belongs, and
            // makes this subproof the last one in cerradas_.
            cerrar();
            regla =
                tirada(2) ? regla_deduccion::intro_negacion : regla_deduccion::reduccion_al_absurdo;
            // Half the time the fitting line is written outright: assumption p gives ~p, and a
            // reductio from ~p gives p. Otherwise the chosen rule goes through the usual random
            // citations below.
            if (tirada(2)) {
                const subprueba_intento& s = cerradas_.back();
                const formula supuesto = de_linea(s.inicio);
                const formula f =
                    regla == regla_deduccion::intro_negacion || !supuesto.es_negacion()
                        ? formula::negacion(supuesto)
                        : supuesto.operando();
                anadir(profundidad(), f, abreviatura_de(regla),
                       std::to_string(s.inicio) + "-" + std::to_string(s.fin), false);
                return;
            }
        }
        // A failed por_casos() has added no lines, so the ordinary path can go on as if it had not
        // been tried.
        if (regla == regla_deduccion::elim_disjuncion && tirada(3) == 0 && por_casos())
            return;
        auto [num_lineas, num_sub] = firma(regla);
        if (tirada(20) == 0)
            num_lineas += 1; // the wrong number of citations
        // Taken once, so that all the citations of this line are chosen from the same list.
        const std::vector<int> a = accesibles();
        std::vector<int> lineas;
        std::string citas;
        auto cita = [&](const std::string& c) { citas += (citas.empty() ? "" : ", ") + c; };
        for (int k = 0; k < num_lineas; ++k) {
            int n;
            // The first line is chosen for the rule's pattern and the later ones for how they fit
            // the first. Two times in three that choice is followed when it offers something; the
            // rest is mostly any line in reach, and now and then any number at all.
            const std::vector<int> cerca =
                lineas.empty() ? principales(regla, a) : pareja(regla, de_linea(lineas[0]), a);
            if (!cerca.empty() && tirada(3) != 0)
                n = cerca[static_cast<std::size_t>(tirada(static_cast<int>(cerca.size())))];
            else if (!a.empty() && tirada(8) != 0)
                n = a[static_cast<std::size_t>(tirada(static_cast<int>(a.size())))];
            else
                n = 1 + tirada(static_cast<int>(pasos_.size()) + 1);
            // A self-citation goes into the text but not into lineas, because it has no formula
            // yet. If that leaves too few lines for the rule, buscada() gives nothing.
            if (n <= static_cast<int>(pasos_.size()))
                lineas.push_back(n);
            cita(std::to_string(n));
        }
        // These pointers into cerradas_ stay valid because nothing is added to that list before
        // the method ends.
        std::vector<const subprueba_intento*> subs;
        for (int k = 0; k < num_sub; ++k) {
            std::vector<const subprueba_intento*> candidatas;
            for (const subprueba_intento& s : cerradas_)
                if (subprueba_intento_accesible(s) || tirada(8) == 0)
                    candidatas.push_back(&s);
            // Half the time the latest subproof that cerrar() recorded replaces all the
            // candidates, if it is still reachable, since citing what was just closed is the
            // natural move.
            if (ultima_cerrada_ >= 0 && tirada(2) == 0 &&
                subprueba_intento_accesible(cerradas_[static_cast<std::size_t>(ultima_cerrada_)]))
                candidatas.assign(1, &cerradas_[static_cast<std::size_t>(ultima_cerrada_)]);
            if (candidatas.empty()) {
                // With no subproof to cite, two unrelated numbers make a range that may even run
                // backwards, such as 5-2. It is left out of subs, as there is no real subproof
                // behind it.
                cita(std::to_string(1 + tirada(static_cast<int>(pasos_.size()))) + "-" +
                     std::to_string(1 + tirada(static_cast<int>(pasos_.size()))));
                continue;
            }
            const subprueba_intento* s =
                candidatas[static_cast<std::size_t>(tirada(static_cast<int>(candidatas.size())))];
            subs.push_back(s);
            // One time in twelve the range stops a line short, so 3-5 is cited as 3-4. The
            // sentence is still derived from the true subproof, so the citation alone is at fault.
            const int fin = tirada(12) == 0 ? s->fin - 1 : s->fin;
            cita(std::to_string(s->inicio) + "-" + std::to_string(fin));
        }
        // An empty f means either that the rule was not aimed at or that the citations lack its
        // shape; both cases take a sentence from candidata().
        std::optional<formula> f;
        if (tirada(2))
            f = buscada(regla, lineas, subs);
        anadir(profundidad(), f ? *f : candidata(lineas, subs), abreviatura_de(regla), citas,
               false);
    }

    // A proof by cases of a disjunction within reach: a subproof for each side, each reaching
    // the disjunction again (or, now and then, something else), then the rule citing them.
    bool por_casos() {
        // Zero serves as "none found", since line numbers start at 1. As the lines come in
        // ascending order, the latest correct disjunction wins; the check is needed because
        // accesibles() lets in some incorrect lines.
        int disyuncion = 0;
        for (int n : accesibles())
            if (de_linea(n).es_binaria() && de_linea(n).principal() == conectiva::disjuncion &&
                correcta(n))
                disyuncion = n;
        if (disyuncion == 0)
            return false;
        const formula d = de_linea(disyuncion);
        const int nivel = profundidad();
        int inicio[2], fin[2];
        for (int lado = 0; lado < 2; ++lado) {
            inicio[lado] = static_cast<int>(pasos_.size()) + 1;
            anadir(nivel + 1, lado ? d.derecha() : d.izquierda(), "Sup", "", true);
            // One time in four a side ends in a fresh sentence instead of the disjunction, yet the
            // final line still states the disjunction, so the checker must notice when the cases
            // do not meet.
            const formula sale = tirada(4) ? d : fresca(2);
            anadir(nivel + 1, sale, "ID", std::to_string(inicio[lado]), false);
            fin[lado] = inicio[lado] + 1;
            cerradas_.push_back({inicio[lado], fin[lado], abiertos_});
        }
        anadir(nivel, d, "ED",
               std::to_string(disyuncion) + ", " + std::to_string(inicio[0]) + "-" +
                   std::to_string(fin[0]) + ", " + std::to_string(inicio[1]) + "-" +
                   std::to_string(fin[1]),
               false);
        return true;
    }

    // What the rule would give from these citations when they have its shape: the attempts
    // aim at the rule half the time, and still miss when the citations do not fit it.
    std::optional<formula> buscada(regla_deduccion regla, const std::vector<int>& lineas,
                                   const std::vector<const subprueba_intento*>& subs) {
        using K = conectiva;
        auto neg = [](const formula& x) { return formula::negacion(x); };
        auto bin = [](K k, const formula& x, const formula& y) {
            return formula::binaria(k, x, y);
        };
        auto con = [](const formula& x, K k) { return x.es_binaria() && x.principal() == k; };
        std::vector<formula> l;
        for (int n : lineas)
            l.push_back(de_linea(n));
        std::vector<std::pair<formula, formula>> s;
        for (const subprueba_intento* x : subs)
            s.emplace_back(de_linea(x->inicio), de_linea(x->fin));
        // Guards every l[0], l[1] and s[0] below: a case may index only as far as firma() says.
        // Surplus citations pass and are ignored, although the line still shows them.
        if (l.size() < static_cast<std::size_t>(firma(regla).first) ||
            s.size() < static_cast<std::size_t>(firma(regla).second))
            return std::nullopt;
        // The two lines in the order the rule reads them: the one with `k` first.
        auto ordenadas = [&](K k) -> std::optional<std::pair<formula, formula>> {
            // If both lines have the operator, the first cited is taken. Citing p and then p>q
            // still gives the conditional first and p second.
            if (con(l[0], k))
                return std::make_pair(l[0], l[1]);
            if (con(l[1], k))
                return std::make_pair(l[1], l[0]);
            return std::nullopt;
        };
        switch (regla) {
        case regla_deduccion::reiteracion:
            return l[0];
        case regla_deduccion::intro_conjuncion:
            return bin(K::conjuncion, l[0], l[1]);
        case regla_deduccion::elim_conjuncion:
            if (con(l[0], K::conjuncion))
                return tirada(2) ? l[0].izquierda() : l[0].derecha();
            return std::nullopt;
        case regla_deduccion::intro_disjuncion:
            return tirada(2) ? bin(K::disjuncion, l[0], fresca(1))
                             : bin(K::disjuncion, fresca(1), l[0]);
        case regla_deduccion::elim_disjuncion:
            // Takes the end of the first subproof without comparing it with the second.
            return s[0].second;
        case regla_deduccion::intro_condicional:
            return bin(K::implicacion, s[0].first, s[0].second);
        case regla_deduccion::intro_bicondicional:
            return bin(K::bicondicional, s[0].first, s[0].second);
        case regla_deduccion::intro_negacion:
            return neg(s[0].first);
        case regla_deduccion::reduccion_al_absurdo:
            // Reductio removes a negation, so an assumption that is not negated gives no target
            // and the caller falls back on candidata().
            if (s[0].first.es_negacion())
                return s[0].first.operando();
            return std::nullopt;
        case regla_deduccion::modus_ponens:
            // The other line is not compared with the antecedent: p>q with p gives q rightly, and
            // p>q with r gives the same q for the checker to refuse.
            if (auto o = ordenadas(K::implicacion))
                return o->first.derecha();
            return std::nullopt;
        case regla_deduccion::modus_tollens:
            if (auto o = ordenadas(K::implicacion))
                return neg(o->first.izquierda());
            return std::nullopt;
        case regla_deduccion::elim_bicondicional:
            // If the other line is the left side the result is the right one; in every other case
            // it is the left, even when the line matches neither.
            if (auto o = ordenadas(K::bicondicional))
                return o->second == o->first.izquierda() ? o->first.derecha()
                                                         : o->first.izquierda();
            return std::nullopt;
        case regla_deduccion::silogismo_disyuntivo:
            // From p|q, the line ~p gives q; anything else gives p, which is right for ~q.
            if (auto o = ordenadas(K::disjuncion))
                return o->second == neg(o->first.izquierda()) ? o->first.derecha()
                                                              : o->first.izquierda();
            return std::nullopt;
        case regla_deduccion::silogismo_hipotetico:
            // The order of citation matters and the middle terms are not compared: p>q and q>r
            // give p>r, while q>r and p>q give q>q.
            if (con(l[0], K::implicacion) && con(l[1], K::implicacion))
                return bin(K::implicacion, l[0].izquierda(), l[1].derecha());
            return std::nullopt;
        case regla_deduccion::elim_negacion: {
            // Puts the unnegated sentence first whichever way the lines were cited: both p, ~p and
            // ~p, p give p&~p.
            const formula x = l[0].es_negacion() && l[0].operando() == l[1] ? l[1] : l[0];
            return bin(K::conjuncion, x, neg(x));
        }
        case regla_deduccion::ex_falso:
            return fresca(2);
        case regla_deduccion::doble_negacion:
            // A double negation is removed half the time; otherwise two negations are added, so
            // ~~p can give p or ~~~~p.
            if (l[0].es_negacion() && l[0].operando().es_negacion() && tirada(2))
                return l[0].operando().operando();
            return neg(neg(l[0]));
        case regla_deduccion::contraposicion:
            if (con(l[0], K::implicacion))
                return bin(K::implicacion, neg(l[0].derecha()), neg(l[0].izquierda()));
            return std::nullopt;
        case regla_deduccion::tercero_excluido: {
            const formula x = fresca(1);
            return bin(K::disjuncion, x, neg(x));
        }
        case regla_deduccion::de_morgan:
        case regla_deduccion::definicion: {
            // All the usual transformations are drawn from, not just those of the rule, so many of
            // these targets are near misses of the right shape.
            const std::vector<formula> t = transformadas({l[0]}, {});
            if (t.empty())
                return std::nullopt;
            return t[static_cast<std::size_t>(tirada(static_cast<int>(t.size())))];
        }
        default:
            return std::nullopt;
        }
    }

    // What the usual moves make of the cited sentences: double negations, De Morgan's and the
    // contrapositive's shapes, the definitions, a conditional from a subproof, a sentence or
    // its negation joined with a part of another. Right for some rules, wrong for the rest.
    std::vector<formula> transformadas(const std::vector<formula>& base,
                                       const std::vector<const subprueba_intento*>& subs) {
        using K = conectiva;
        auto neg = [](const formula& x) { return formula::negacion(x); };
        auto bin = [](K k, const formula& x, const formula& y) {
            return formula::binaria(k, x, y);
        };
        std::vector<formula> t;
        // Every sentence contributes at least its double negation and its excluded middle, so the
        // result is empty only when nothing was cited.
        for (const formula& x : base) {
            t.push_back(neg(neg(x)));
            t.push_back(bin(K::disjuncion, x, neg(x)));
            if (x.es_negacion() && x.operando().es_negacion())
                t.push_back(x.operando().operando());
            if (x.es_negacion() && x.operando().es_binaria()) {
                const formula y = x.operando();
                // From ~(p&q) this makes ~p&~q, ~p|~q and ~p<->~q, of which just the second is
                // equivalent to it.
                for (K k : {K::conjuncion, K::disjuncion, K::bicondicional})
                    t.push_back(bin(k, neg(y.izquierda()), neg(y.derecha())));
                for (K k :
                     {K::disjuncion_exclusiva, K::disjuncion_negativa, K::conjuncion_negativa})
                    t.push_back(bin(k, y.izquierda(), y.derecha()));
            }
            if (x.es_binaria()) {
                const formula a = x.izquierda(), b = x.derecha();
                // The contrapositive shape is made for any binary operator, so p>q gives the valid
                // ~q>~p and p&q gives it as well, where the contraposition rule does not apply.
                t.push_back(bin(K::implicacion, neg(b), neg(a)));
                t.push_back(neg(a));
                t.push_back(neg(b));
                for (K k : {K::conjuncion, K::disjuncion, K::bicondicional})
                    t.push_back(neg(bin(k, a, b)));
                // The way back from negated sides: ~p|~q gives ~(p&q), which is right, and ~(p|q),
                // which is not.
                if (a.es_negacion() && b.es_negacion())
                    for (K k : {K::conjuncion, K::disjuncion})
                        t.push_back(neg(bin(k, a.operando(), b.operando())));
                if (b.es_negacion() && a.es_negacion() && x.principal() == K::implicacion)
                    t.push_back(bin(K::implicacion, b.operando(), a.operando()));
                if (std::optional<formula> d = definicion_de(x))
                    t.push_back(*d);
            }
            // Pairs each sentence with every compound one, itself included. From p>q and q>r the
            // first form gives (p>q)>r and the second p>r, the conclusion of the hypothetical
            // syllogism.
            for (const formula& y : base)
                if (y.es_binaria()) {
                    t.push_back(bin(K::implicacion, x, y.derecha()));
                    t.push_back(
                        bin(K::implicacion, x.es_binaria() ? x.izquierda() : x, y.derecha()));
                }
        }
        // What closing a subproof can give: from p down to q, the conditional p>q, the
        // biconditional p<->q and the refutation ~p, plus the bare sentence if the assumption was
        // negated.
        for (const subprueba_intento* s : subs) {
            const formula a = de_linea(s->inicio), b = de_linea(s->fin);
            t.push_back(bin(K::implicacion, a, b));
            t.push_back(bin(K::bicondicional, a, b));
            t.push_back(neg(a));
            if (a.es_negacion())
                t.push_back(a.operando());
        }
        return t;
    }

    // A sentence the cited lines could give.
    formula candidata(const std::vector<int>& lineas,
                      const std::vector<const subprueba_intento*>& subs) {
        // A subproof contributes just its assumption and its last line, as the lines in between do
        // not count for a rule that cites it.
        std::vector<formula> base;
        for (int n : lineas)
            base.push_back(de_linea(n));
        for (const subprueba_intento* s : subs) {
            base.push_back(de_linea(s->inicio));
            base.push_back(de_linea(s->fin));
        }
        std::vector<formula> c = base;
        for (const formula& f : base)
            for (const formula& p : f.partes()) {
                // Goes two levels down, so (p>q)&r offers p>q and r, and then p and q. Repeats are
                // kept, which makes a sentence that occurs often more likely to be drawn.
                c.push_back(p);
                for (const formula& q : p.partes())
                    c.push_back(q);
            }
        // The size is fixed before the loop because c grows inside it; testing c.size() instead
        // would never end.
        const std::size_t simples = c.size();
        for (std::size_t k = 0; k < simples; ++k)
            c.push_back(formula::negacion(c[k]));
        // One draw out of 20 divides the cases: 0-1 a fresh sentence, 2-4 a combination of two
        // pieces, 5-11 a piece or its negation, 12-19 a transformed sentence. With nothing cited,
        // the sentence is always fresh.
        const int suerte = tirada(20);
        if (c.empty() || suerte < 2)
            return fresca(2);
        const std::vector<formula> t = transformadas(base, subs);
        if (!t.empty() && suerte >= 12)
            return t[static_cast<std::size_t>(tirada(static_cast<int>(t.size())))];
        if (suerte >= 5)
            return c[static_cast<std::size_t>(tirada(static_cast<int>(c.size())))];
        const formula x = c[static_cast<std::size_t>(tirada(static_cast<int>(c.size())))];
        const formula y = c[static_cast<std::size_t>(tirada(static_cast<int>(c.size())))];
        // One time in four x itself, one in four the contradiction x&~x, and half the time x and y
        // joined by any of the seven binary operators.
        switch (tirada(4)) {
        case 0:
            return x;
        case 1:
            return formula::binaria(conectiva::conjuncion, x, formula::negacion(x));
        default:
            return formula::binaria(static_cast<conectiva>(tirada(7)), x, y);
        }
    }

    std::mt19937 azar_;
    std::vector<paso_intento> pasos_;
    // The attempt so far in the form the checker takes, with every rule allowed. intento() returns
    // a separate proof built from pasos_.
    demostracion hasta_ahora_;
    revision_demostracion revision_;
    // The line numbers of the open assumptions, outermost first; a line added now stands at a
    // depth equal to its size.
    std::vector<int> abiertos_;
    std::vector<subprueba_intento> cerradas_;
    // A position in cerradas_, or -1 before cerrar() has run in this attempt. An index survives
    // the growth of the vector, where a pointer would not.
    int ultima_cerrada_ = -1;
};
