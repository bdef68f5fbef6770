// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deduccion/demostracion.h"

#include <algorithm>
#include <utility>

#include "engine/logica/cambio_de_simbolos.h"
#include "engine/logica/escritura_formula.h"
#include "engine/logica/lectura_formula.h"

// Checks a natural-deduction proof line by line and builds the message that says why a line fails.
// One pass over the depths lays out which assumptions are open at each line; then a line is read,
// its citations are matched to its rule's signature and turned into the sentences cited, and the
// rule's own check compares them with the line. Citing a line needs its verdict, so lines are
// judged in ascending order, with the results kept in one shared vector. The state of the whole
// proof is worked out last, from those results and the goal. The remaining functions read and
// write citations and convert between proofs and arguments.
const char* const texto_demostracion_completa = "la demostracion esta completa";

namespace {

using R = regla_deduccion;

// Blanks separate citations as commas do, so "1 2" reads as two citations. es_blanco is narrower
// on purpose of use: it covers what may stand around the dash of a range, where a comma would not
// be skipped.
bool es_separador(char c) {
    return c == ' ' || c == ',' || c == ';' || c == '\t';
}
bool es_blanco(char c) {
    return c == ' ' || c == '\t';
}

// A number of at most nine digits at p, moving p past it; nothing when there is none.
std::optional<int> leer_numero(const std::string& t, std::size_t& p) {
    const std::size_t inicio = p;
    while (p < t.size() && alfabeto::es_digito(t[p]))
        ++p;
    // Nine digits is at most 999999999, which fits a 32-bit int, so stoi cannot throw for being
    // out of range. By now p has passed the digits even on failure, so a caller that wants to
    // quote the text must have kept its own start.
    if (p == inicio || p - inicio > 9)
        return std::nullopt;
    return std::stoi(t.substr(inicio, p - inicio));
}

// "una", "dos"... for small counts, as the messages count lines; masculine for subproofs.
std::string cuantos(std::size_t n, bool masculino) {
    static const char* const femeninos[] = {"ninguna", "una", "dos", "tres"};
    static const char* const masculinos[] = {"ningun", "un", "dos", "tres"};
    // The tables have entries for 0 to 3; from 4 on the digits are written, as in "4 lineas".
    if (n < 4)
        return masculino ? masculinos[n] : femeninos[n];
    return std::to_string(n);
}

// One line and two subproofs give "una linea y dos supuestos"; a part whose count is zero is left
// out, and two zeros give "nada".
std::string contar_citas(std::size_t lineas, std::size_t supuestos) {
    if (lineas == 0 && supuestos == 0)
        return "nada";
    std::string t;
    if (lineas)
        t = cuantos(lineas, false) + (lineas == 1 ? " linea" : " lineas");
    if (supuestos) {
        if (!t.empty())
            t += " y ";
        t += cuantos(supuestos, true) + (supuestos == 1 ? " supuesto" : " supuestos");
    }
    return t;
}

bool es(const formula& f, conectiva c) {
    // The variable test comes first, so the main connective is asked only of a compound sentence.
    return !f.es_variable() && f.principal() == c;
}

formula neg(const formula& f) {
    return formula::negacion(f);
}

// The other form De Morgan gives, when the formula has one of its four shapes.
std::optional<formula> de_morgan_de(const formula& f) {
    // The outward direction: -(p.q) gives -p|-q and -(p|q) gives -p.-q. Each side gains one
    // negation even if it has one already, so -(-p.q) gives --p|-q. The negation of anything else
    // has no De Morgan form here.
    if (f.es_negacion()) {
        const formula g = f.operando();
        if (es(g, conectiva::conjuncion))
            return formula::binaria(conectiva::disjuncion, neg(g.izquierda()), neg(g.derecha()));
        if (es(g, conectiva::disjuncion))
            return formula::binaria(conectiva::conjuncion, neg(g.izquierda()), neg(g.derecha()));
        return std::nullopt;
    }
    // The inward direction needs a negation on both sides and takes exactly one off each: -p.-q
    // gives -(p|q), while -p.q gives nothing.
    if ((es(f, conectiva::conjuncion) || es(f, conectiva::disjuncion)) &&
        f.izquierda().es_negacion() && f.derecha().es_negacion()) {
        const conectiva otra =
            es(f, conectiva::conjuncion) ? conectiva::disjuncion : conectiva::conjuncion;
        return neg(formula::binaria(otra, f.izquierda().operando(), f.derecha().operando()));
    }
    return std::nullopt;
}

std::string ln(int n) {
    return "la linea " + std::to_string(n);
}

// A cited line, or a cited subproof with its assumption and its last line.
struct linea_citada {
    int numero;
    formula f;
};
struct supuesto_citado {
    // Line numbers, counted from 1. They are equal for a subproof of a single line, whose
    // assumption is also its last sentence.
    int inicio, fin;
    formula supuesto, ultima;
};

// One use of a rule, as its check sees it: the line, its sentence and what it cites, in the
// order the rule's signature asks for (its lines in `l`, its subproofs in `s`).
struct uso_regla {
    R regla;
    std::string nombre; // the rule's, as the messages name it
    std::string esta;   // "la linea n": the line that uses it
    // This sentence, the two vectors and the symbols are references to what revisar_linea holds,
    // so an uso_regla must not outlive the call it is built for.
    const formula& f;
    const std::vector<linea_citada>& l;
    const std::vector<supuesto_citado>& s;
    const simbolos_usuario& simbolos;

    // A sentence, and a schema of the program's symbols ("A.B"), in the user's symbols.
    std::string w(const formula& g) const { return escribir_formula(g, simbolos); }
    std::string e(const char* esquema) const { return a_simbolos_usuario(esquema, simbolos); }
};

// Of the two cited lines, the one of operator c that the other fits (encaja(it, other)), the
// second line looked at first; failing that, the first line of operator c, which the other does
// not fit; failing that, none.
struct par_citado {
    const linea_citada* mayor = nullptr; // none: neither line is of the operator
    const linea_citada* otra = nullptr;
    bool encaja = false;
};
template <class F> par_citado par_de(const std::vector<linea_citada>& l, conectiva c, F encaja) {
    par_citado r;
    // Needs exactly two cited lines, so that 1 - k is the other one. Trying both matters when both
    // have the operator: with (p>q)>r on the first and p>q on the second, Modus ponens fails for k
    // = 1 and fits for k = 0. The pair that did not fit is kept just for the error message.
    for (std::size_t k : {1u, 0u}) {
        if (!es(l[k].f, c))
            continue;
        if (encaja(l[k].f, l[1 - k].f))
            return {&l[k], &l[1 - k], true};
        if (!r.mayor)
            r = {&l[k], &l[1 - k], false};
    }
    return r;
}

// Each rule's check: "" when the line follows by the rule from what it cites, or what is wrong.

std::string sin_condiciones(const uso_regla&) {
    // Premises and assumptions follow from nothing, so there is nothing to compare. Their place in
    // the proof is judged before this, by estructura and leer.
    return "";
}

// Like the other checks, this indexes l and s without looking at their size: revisar_linea calls a
// check only after revisar_cuenta has found the counts in the rule's table entry. Sentences are
// compared by structure, not by meaning.
std::string reiteracion(const uso_regla& u) {
    if (u.l[0].f != u.f)
        return u.nombre + " copia una linea: " + ln(u.l[0].numero) + " es " + u.w(u.l[0].f) +
               ", no " + u.w(u.f);
    return "";
}

std::string intro_conjuncion(const uso_regla& u) {
    if (!es(u.f, conectiva::conjuncion))
        return u.nombre + " da " + u.e("A.B") + ": " + u.esta + " no es una conjuncion";
    const formula a = u.f.izquierda(), b = u.f.derecha();
    // The two lines may be cited in either order. The same line may also be cited twice, so "1, 1"
    // gives p.p from p.
    if ((u.l[0].f == a && u.l[1].f == b) || (u.l[0].f == b && u.l[1].f == a))
        return "";
    return u.nombre + " necesita A y B para " + u.e("A.B") + ": las lineas " +
           std::to_string(u.l[0].numero) + " y " + std::to_string(u.l[1].numero) + " no son " +
           u.w(a) + " y " + u.w(b);
}

std::string elim_conjuncion(const uso_regla& u) {
    const formula& c = u.l[0].f;
    if (!es(c, conectiva::conjuncion))
        return u.nombre + " necesita " + u.e("A.B") + ": " + ln(u.l[0].numero) +
               " no es una conjuncion";
    if (u.f == c.izquierda() || u.f == c.derecha())
        return "";
    return u.nombre + " da uno de los lados de " + u.e("A.B") + ": " + u.w(u.f) +
           " no es ninguno de los de " + ln(u.l[0].numero);
}

std::string intro_disjuncion(const uso_regla& u) {
    if (!es(u.f, conectiva::disjuncion))
        return u.nombre + " da " + u.e("A|B") + ": " + u.esta + " no es una disjuncion";
    // Only one side has to be the cited line; the other side is free.
    if (u.l[0].f == u.f.izquierda() || u.l[0].f == u.f.derecha())
        return "";
    return u.nombre + " necesita uno de los lados de " + u.e("A|B") + ": " + ln(u.l[0].numero) +
           " no es " + u.w(u.f.izquierda()) + " ni " + u.w(u.f.derecha());
}

std::string elim_disjuncion(const uso_regla& u) {
    const formula& d = u.l[0].f;
    if (!es(d, conectiva::disjuncion))
        return u.nombre + " necesita " + u.e("A|B") + ": " + ln(u.l[0].numero) +
               " no es una disjuncion";
    const formula a = d.izquierda(), b = d.derecha();
    const std::vector<supuesto_citado>& s = u.s;
    // The two subproofs may come in either order, but between them they must cover both sides.
    // Their last sentences are tested afterwards, so the message about the endings is given only
    // when the assumptions fit.
    if (!((s[0].supuesto == a && s[1].supuesto == b) || (s[0].supuesto == b && s[1].supuesto == a)))
        return u.nombre + " necesita un supuesto de cada lado de " + u.e("A|B") +
               ": los supuestos de las lineas " + std::to_string(s[0].inicio) + " y " +
               std::to_string(s[1].inicio) + " no son " + u.w(a) + " y " + u.w(b);
    for (const supuesto_citado& x : s)
        if (x.ultima != u.f)
            return u.nombre + " necesita que cada supuesto termine en " + u.w(u.f) + ": el de " +
                   ln(x.inicio) + " termina en " + u.w(x.ultima);
    return "";
}

std::string intro_condicional(const uso_regla& u) {
    if (!es(u.f, conectiva::implicacion))
        return u.nombre + " da " + u.e("A>B") + ": " + u.esta + " no es un condicional";
    // A subproof of one line works too: assuming p and stopping there gives p>p, since its
    // assumption and its last sentence are both p.
    const supuesto_citado& s = u.s[0];
    if (s.supuesto != u.f.izquierda())
        return u.nombre + " necesita un supuesto del antecedente: el supuesto de " + ln(s.inicio) +
               " es " + u.w(s.supuesto) + ", no " + u.w(u.f.izquierda());
    if (s.ultima != u.f.derecha())
        return u.nombre + " necesita que el supuesto termine en el consecuente: el de " +
               ln(s.inicio) + " termina en " + u.w(s.ultima) + ", no en " + u.w(u.f.derecha());
    return "";
}

// Modus ponens and modus tollens: a conditional and the line that fires it.
std::string modus(const uso_regla& u) {
    const bool ponens = u.regla == R::modus_ponens;
    const std::string pide = u.nombre + " necesita " + u.e(ponens ? "A y A>B" : "A>B y -B") + ": ";
    const par_citado p =
        par_de(u.l, conectiva::implicacion, [&](const formula& c, const formula& otra) {
            // The match is exact, with no double negation simplified: Modus tollens on p>-q needs
            // --q, and a line q does not fire it.
            return otra == (ponens ? c.izquierda() : neg(c.derecha()));
        });
    if (!p.mayor)
        return pide + ln(u.l[1].numero) + " no es un condicional";
    const linea_citada& c = *p.mayor;
    if (!p.encaja)
        return pide + ln(p.otra->numero) + " no es " +
               (ponens
                    ? u.w(c.f.izquierda()) + ", el antecedente de " + ln(c.numero)
                    : u.w(neg(c.f.derecha())) + ", la negacion del consecuente de " + ln(c.numero));
    // Modus tollens puts a negation in front of the antecedent as it stands, so -p>q with -q gives
    // --p; reaching p takes a further step by Doble negacion.
    const formula da = ponens ? c.f.derecha() : neg(c.f.izquierda());
    if (da != u.f)
        return u.nombre + " da " +
               (ponens ? "el consecuente de " : "la negacion del antecedente de ") + ln(c.numero) +
               ", " + u.w(da) + ", no " + u.w(u.f);
    return "";
}

std::string intro_bicondicional(const uso_regla& u) {
    if (!es(u.f, conectiva::bicondicional))
        return u.nombre + " da " + u.e("A%B") + ": " + u.esta + " no es un bicondicional";
    const formula a = u.f.izquierda(), b = u.f.derecha();
    const std::vector<supuesto_citado>& s = u.s;
    auto va = [](const supuesto_citado& x, const formula& de, const formula& a_) {
        return x.supuesto == de && x.ultima == a_;
    };
    // One subproof for each direction, cited in either order. Two that both go from A to B are
    // refused unless A and B are the same sentence.
    if ((va(s[0], a, b) && va(s[1], b, a)) || (va(s[0], b, a) && va(s[1], a, b)))
        return "";
    return u.nombre +
           " necesita un supuesto de A que termine en B y otro de B que termine en "
           "A: los de las lineas " +
           std::to_string(s[0].inicio) + " y " + std::to_string(s[1].inicio) + " no van de " +
           u.w(a) + " a " + u.w(b) + " y de " + u.w(b) + " a " + u.w(a);
}

std::string elim_bicondicional(const uso_regla& u) {
    const std::string pide = u.nombre + " necesita " + u.e("A y A%B") + ": ";
    const par_citado p =
        par_de(u.l, conectiva::bicondicional, [](const formula& c, const formula& otra) {
            return otra == c.izquierda() || otra == c.derecha();
        });
    if (!p.mayor)
        return pide + ln(u.l[1].numero) + " no es un bicondicional";
    if (!p.encaja)
        return pide + ln(p.otra->numero) + " no es ninguno de los lados de " + ln(p.mayor->numero);
    const formula& c = p.mayor->f;
    // The sentence given is the side that the other line is not: p%q with p gives q, and p%q with
    // q gives p.
    const formula da = p.otra->f == c.izquierda() ? c.derecha() : c.izquierda();
    if (da == u.f || (c.izquierda() == c.derecha() && u.f == c.izquierda()))
        return "";
    return u.nombre + " da el otro lado de " + ln(p.mayor->numero) + ", " + u.w(da) + ", no " +
           u.w(u.f);
}

// Introduccion de la negacion and reduccion al absurdo: a subproof that ends in a contradiction
// refutes its assumption.
std::string por_contradiccion(const uso_regla& u) {
    const bool intro = u.regla == R::intro_negacion;
    if (intro && !u.f.es_negacion())
        return u.nombre + " da " + u.e("-A") + ": " + u.esta + " no es una negacion";
    // The two rules differ in which side carries the negation. To conclude -p, Introduccion de la
    // negacion asks for a subproof that assumes p, while Reduccion al absurdo asks for one that
    // assumes --p. Taking the operand relies on the test above having refused a line that is not a
    // negation.
    const formula supuesto = intro ? u.f.operando() : neg(u.f);
    const supuesto_citado& s = u.s[0];
    if (s.supuesto != supuesto)
        return u.nombre + " necesita un supuesto de " + u.e(intro ? "A para -A" : "-A para A") +
               ": el supuesto de " + ln(s.inicio) + " es " + u.w(s.supuesto) + ", no " +
               u.w(supuesto);
    if (!es_contradiccion(s.ultima))
        return u.nombre + " necesita que el supuesto termine en una contradiccion, " + u.e("B.-B") +
               ": " + ln(s.fin) + " no lo es";
    return "";
}

std::string elim_negacion(const uso_regla& u) {
    int negada = -1;
    // Finds which of the two lines is the negation of the other, so they can be cited in either
    // order. At most one k can match, because a negation is longer than what it negates.
    for (int k : {1, 0})
        if (u.l[static_cast<std::size_t>(k)].f == neg(u.l[static_cast<std::size_t>(1 - k)].f))
            negada = k;
    if (negada < 0)
        return u.nombre + " necesita " + u.e("A y -A") + ": " + ln(u.l[1].numero) +
               " no es la negacion de " + ln(u.l[0].numero) + ", ni al reves";
    const formula a = u.l[static_cast<std::size_t>(1 - negada)].f;
    // The contradiction is built from the cited lines, not from any sentence at hand: -p and --p
    // give -p.--p, not p.-p. Its two sides may be written in either order.
    const formula da = formula::binaria(conectiva::conjuncion, a, neg(a));
    if (u.f == da || u.f == formula::binaria(conectiva::conjuncion, neg(a), a))
        return "";
    return u.nombre + " da la contradiccion " + u.e("A.-A") + ": " + u.esta + " no es " + u.w(da);
}

std::string ex_falso(const uso_regla& u) {
    // The line's own sentence is not looked at, since anything follows from a contradiction.
    if (!es_contradiccion(u.l[0].f))
        return u.nombre + " necesita una contradiccion, " + u.e("A.-A") + ": " + ln(u.l[0].numero) +
               " no lo es";
    return "";
}

std::string doble_negacion(const uso_regla& u) {
    const formula& a = u.l[0].f;
    // The first test adds two negations and the second removes them, so --p gives both p and
    // ----p. It works on the whole sentence: p.q does not give --p.q.
    if (u.f == neg(neg(a)) || a == neg(neg(u.f)))
        return "";
    if (a.es_negacion() && a.operando().es_negacion())
        return u.nombre + " da A de " + u.e("--A") + ": " + u.esta + " no es " +
               u.w(a.operando().operando());
    return u.nombre + " da " + u.e("--A") + " de A: " + u.esta + " no es " + u.w(neg(neg(a)));
}

std::string silogismo_disyuntivo(const uso_regla& u) {
    const std::string pide = u.nombre + " necesita " + u.e("A|B y -A") + ": ";
    const par_citado p =
        par_de(u.l, conectiva::disjuncion, [](const formula& c, const formula& otra) {
            // The other line must be the side with one more negation in front: -p|q needs --p to
            // give q, and a plain p does not count.
            return otra == neg(c.izquierda()) || otra == neg(c.derecha());
        });
    if (!p.mayor)
        return pide + ln(u.l[1].numero) + " no es una disjuncion";
    if (!p.encaja)
        return pide + ln(p.otra->numero) + " no niega ninguno de los lados de " +
               ln(p.mayor->numero);
    const formula& c = p.mayor->f;
    const formula& otra = p.otra->f;
    const formula da = otra == neg(c.izquierda()) ? c.derecha() : c.izquierda();
    if (da == u.f || (otra == neg(c.derecha()) && u.f == c.izquierda()))
        return "";
    return u.nombre + " da el otro lado de " + ln(p.mayor->numero) + ", " + u.w(da) + ", no " +
           u.w(u.f);
}

std::string silogismo_hipotetico(const uso_regla& u) {
    // Both lines must be conditionals before their sides are taken below. The second is looked at
    // first, so it is the one named when neither is.
    for (std::size_t k : {1u, 0u})
        if (!es(u.l[k].f, conectiva::implicacion))
            return u.nombre + " necesita " + u.e("A>B y B>C") + ": " + ln(u.l[k].numero) +
                   " no es un condicional";
    // The conditional the two make, in whichever order they chain.
    auto encadenada = [&](std::size_t k) -> std::optional<formula> {
        const formula& a = u.l[k].f;
        const formula& b = u.l[1 - k].f;
        if (a.derecha() != b.izquierda())
            return std::nullopt;
        return formula::binaria(conectiva::implicacion, a.izquierda(), b.derecha());
    };
    // Both orders are tried before an error is given, since both can chain: p>q with q>p gives p>p
    // one way and q>q the other. An order that does not chain yields an empty optional, which
    // equals no sentence.
    for (std::size_t k : {0u, 1u})
        if (encadenada(k) == u.f)
            return "";
    for (std::size_t k : {0u, 1u})
        if (const std::optional<formula> da = encadenada(k))
            return u.nombre + " da " + u.w(*da) + ", no " + u.w(u.f);
    return u.nombre + " necesita " + u.e("A>B y B>C") + ": el consecuente de " + ln(u.l[0].numero) +
           " no es el antecedente de " + ln(u.l[1].numero) + ", ni al reves";
}

std::string de_morgan(const uso_regla& u) {
    const std::optional<formula> da = de_morgan_de(u.l[0].f);
    if (!da)
        return u.nombre + " cambia " + u.e("-(A.B)") + " por " + u.e("-A|-B") + " y " +
               u.e("-(A|B)") + " por " + u.e("-A.-B") + ", o al reves: " + ln(u.l[0].numero) +
               " no tiene ninguna de esas formas";
    if (*da != u.f)
        return u.nombre + " da " + u.w(*da) + " de " + ln(u.l[0].numero) + ", no " + u.w(u.f);
    return "";
}

std::string contraposicion(const uso_regla& u) {
    const formula& a = u.l[0].f;
    if (!es(a, conectiva::implicacion))
        return u.nombre + " necesita " + u.e("A>B") + ": " + ln(u.l[0].numero) +
               " no es un condicional";
    auto contrapuesta = [](const formula& c) {
        return formula::binaria(conectiva::implicacion, neg(c.derecha()), neg(c.izquierda()));
    };
    const formula da = contrapuesta(a);
    // The second test runs the rule backwards: from -q>-p it accepts p>q, whose contrapositive is
    // the cited line, beside --p>--q. Negations are not cancelled otherwise, so -p>q gives -q>--p
    // but not -q>p. The line must be known to be a conditional before its sides are swapped.
    if (u.f == da || (es(u.f, conectiva::implicacion) && a == contrapuesta(u.f)))
        return "";
    return u.nombre + " da " + u.e("-B>-A") + " de " + u.e("A>B") + ": " + u.esta + " no es " +
           u.w(da);
}

std::string tercero_excluido(const uso_regla& u) {
    const formula& f = u.f;
    // The form is judged on the line alone, as the rule cites nothing. Both p|-p and -p|p are
    // accepted.
    if (es(f, conectiva::disjuncion) &&
        (f.derecha() == neg(f.izquierda()) || f.izquierda() == neg(f.derecha())))
        return "";
    return u.nombre + " da " + u.e("A|-A") + ": " + u.esta + " no tiene esa forma";
}

std::string definicion(const uso_regla& u) {
    if (una_definicion_aplicada(u.l[0].f, u.f))
        return "";
    return u.nombre + " cambia un " + u.e("A@B") + " por " + u.e("-(A%B)") + ", un " + u.e("A?B") +
           " por " + u.e("-(A.B)") + " o un " + u.e("A#B") + " por " + u.e("-(A|B)") +
           ", o al reves, en un solo lugar: " + u.esta + " no sale asi de " + ln(u.l[0].numero);
}

// Each rule: how many lines and subproofs it cites, and its check. In the order of
// regla_deduccion.
struct regla_revisada {
    // The counts are the rule's signature, compared by revisar_cuenta with the citations written.
    // The check can rely on them, so a count changed here must be matched by the indexes the check
    // uses.
    R regla;
    std::size_t lineas;
    std::size_t supuestos;
    std::string (*comprobar)(const uso_regla&);
};
// An entry's position must equal its rule's enum value, because revisada looks it up by index. The
// functions modus and por_contradiccion each serve two rules and tell them apart by the rule
// passed in.
constexpr regla_revisada reglas_revisadas[] = {
    {R::premisa, 0, 0, sin_condiciones},
    {R::supuesto, 0, 0, sin_condiciones},
    {R::reiteracion, 1, 0, reiteracion},
    {R::intro_conjuncion, 2, 0, intro_conjuncion},
    {R::elim_conjuncion, 1, 0, elim_conjuncion},
    {R::intro_disjuncion, 1, 0, intro_disjuncion},
    {R::elim_disjuncion, 1, 2, elim_disjuncion},
    {R::intro_condicional, 0, 1, intro_condicional},
    {R::modus_ponens, 2, 0, modus},
    {R::intro_bicondicional, 0, 2, intro_bicondicional},
    {R::elim_bicondicional, 2, 0, elim_bicondicional},
    {R::intro_negacion, 0, 1, por_contradiccion},
    {R::elim_negacion, 2, 0, elim_negacion},
    {R::ex_falso, 1, 0, ex_falso},
    {R::reduccion_al_absurdo, 0, 1, por_contradiccion},
    {R::doble_negacion, 1, 0, doble_negacion},
    {R::modus_tollens, 2, 0, modus},
    {R::silogismo_disyuntivo, 2, 0, silogismo_disyuntivo},
    {R::silogismo_hipotetico, 2, 0, silogismo_hipotetico},
    {R::de_morgan, 1, 0, de_morgan},
    {R::contraposicion, 1, 0, contraposicion},
    {R::tercero_excluido, 0, 0, tercero_excluido},
    {R::definicion, 1, 0, definicion},
};

constexpr bool en_el_orden_de_las_reglas() {
    int k = 0;
    for (const regla_revisada& r : reglas_revisadas)
        if (static_cast<int>(r.regla) != k++)
            return false;
    // The loop catches an entry out of place; this last comparison catches a table that stops
    // short or runs on, which the loop alone would let through if the order held so far.
    return k == num_reglas_deduccion;
}
static_assert(en_el_orden_de_las_reglas(), "one entry for each rule, in the rules' order");

const regla_revisada& revisada(R r) {
    return reglas_revisadas[static_cast<std::size_t>(r)];
}

// Judges the lines of one proof, writing into a vector that must already have an entry for each
// line. estructura has to run first, since revisar_linea reads the open subproofs it lays out, and
// the earlier lines must have been judged before a line that cites them. Line numbers count from
// 1, and 0 stands for the main level. It keeps references, so the proof, the symbols and the
// vector must outlive it and the vector must not be resized meanwhile.
class revisor {
public:
    revisor(const demostracion& d, const simbolos_usuario& s, std::vector<revision_linea>& r)
        : d_(d), s_(s), r_(r) {}

    // The subproofs: where each opens and closes and what holds it. Cheap, no sentence read.
    void estructura();
    void revisar_linea(int n);

private:
    // Does not check its range: the citation checks test that a number exists before they come
    // here.
    revision_linea& linea(int n) { return r_[static_cast<std::size_t>(n - 1)]; }

    // A subproof is known by the line number of its assumption. Line n can reach into it while
    // that number is among the assumptions open at n; with 2 and 4 open, blocks 0, 2 and 4 can be
    // reached and a closed block 3 cannot.
    bool accesible_bloque(int bloque, int n) {
        if (bloque == 0)
            return true;
        const std::vector<int>& abiertos = linea(n).supuestos;
        return std::find(abiertos.begin(), abiertos.end(), bloque) != abiertos.end();
    }
    // The subproof a line sits in directly: its own for an assumption; 0 on the main level.
    int bloque_de(int k) {
        const std::vector<int>& s = linea(k).supuestos;
        return s.empty() ? 0 : s.back();
    }

    // The line's sentence and citations as read, and what keeps its rule from being applied at
    // all ("" when nothing does): its structure, its sentence, its rule, its citations' text.
    std::string leer(int n);
    // The citations against the rule's signature, each subproof citation marked as such in
    // `citas`; "" or what does not match.
    std::string revisar_cuenta(int n, R regla, std::vector<cita_demostracion>& citas);
    std::string cita_linea(int n, int k, std::vector<linea_citada>& lineas);
    std::string cita_supuesto(int n, const cita_demostracion& c,
                              std::vector<supuesto_citado>& supuestos);

    const demostracion& d_;
    const simbolos_usuario& s_;
    std::vector<revision_linea>& r_;
    std::vector<std::string> error_estructura_; // by line index: what the depth breaks
    // This vector and es_supuesto_ are indexed by line number, with entry 0 unused, unlike
    // error_estructura_, which counts from 0. A value of 0 means that the subproof is still open
    // when the proof ends.
    std::vector<int> fin_;                      // by assumption's index: its last line, or 0
    std::vector<bool> es_supuesto_;
    int primera_no_premisa_ = 0; // the number of the first line that is not a premise
};

// Walks the lines with a stack of open assumptions, given by their line numbers. A depth that
// cannot be right is reported and replaced by one that fits the stack, so one bad depth does not
// upset the layout of the lines after it.
void revisor::estructura() {
    const std::size_t total = d_.lineas.size();
    error_estructura_.assign(total, "");
    fin_.assign(total + 1, 0);
    es_supuesto_.assign(total + 1, false);
    // Starts one past the last line, so that a proof made of premises alone finds no premise out
    // of place.
    primera_no_premisa_ = static_cast<int>(total) + 1;
    std::vector<int> abiertos;
    for (std::size_t i = 0; i < total; ++i) {
        const int n = static_cast<int>(i) + 1;
        const linea_demostracion& l = d_.lineas[i];
        const std::optional<R> regla = regla_de_texto(l.regla);
        const bool sup = regla == R::supuesto;
        es_supuesto_[i + 1] = sup;
        // Keeps the first such line, as n only grows. A line with an unknown or empty rule counts
        // as not a premise too.
        if (regla != R::premisa && primera_no_premisa_ > n)
            primera_no_premisa_ = n;
        const int hay = static_cast<int>(abiertos.size());
        int p = l.profundidad;
        std::string& error = error_estructura_[i];
        // With one subproof open, an ordinary line may have depth 0 or 1 and an assumption 1 or 2.
        // Depth 3 is brought back to 1 for the ordinary line and to 2 for the assumption, and the
        // line keeps the error.
        if (p < 0) {
            error = ln(n) + " tiene una profundidad negativa";
            p = sup ? hay + 1 : hay;
        } else if (sup && p == 0) {
            error = "el supuesto de " + ln(n) + " tiene que abrir un nivel nuevo";
            p = hay + 1;
        } else if (sup && p > hay + 1) {
            error = "el supuesto de " + ln(n) + " esta " + std::to_string(p - hay) +
                    " niveles mas adentro que la linea anterior: un supuesto abre un solo nivel";
            p = hay + 1;
        } else if (!sup && p > hay) {
            error = ln(n) + " esta mas adentro que la linea anterior sin ser un supuesto";
            p = hay;
        }
        const int queda = sup ? p - 1 : p;
        while (static_cast<int>(abiertos.size()) > queda) {
            // Several subproofs can close here at once, with the same last line. cita_supuesto
            // later refuses the outer ones, because that line sits directly in the innermost.
            fin_[static_cast<std::size_t>(abiertos.back())] = n - 1;
            abiertos.pop_back();
        }
        if (sup)
            abiertos.push_back(n);
        revision_linea& r = r_[i];
        r.regla = regla;
        r.profundidad = p;
        r.abre_supuesto = sup;
        // Copied after the push, so an assumption counts itself as open. bloque_de and
        // cita_supuesto depend on its own number being the last in its list.
        r.supuestos = abiertos;
    }
}

std::string revisor::cita_linea(int n, int k, std::vector<linea_citada>& lineas) {
    const std::string cita = ln(n) + " cita la " + std::to_string(k);
    if (k == n)
        return ln(n) + " se cita a si misma";
    // This test comes before linea(k) is used, which would otherwise read outside the vector.
    // Later lines are then refused before their verdict is asked for, as they have not been judged
    // yet.
    if (k < 1 || k > static_cast<int>(d_.lineas.size()))
        return cita + ", que no existe";
    if (k > n)
        return cita + ", que viene despues";
    if (!accesible_bloque(bloque_de(k), n))
        return cita + ", que esta dentro de un supuesto ya cerrado";
    // A wrong line supports nothing, so the lines that cite it become wrong too. A correct line
    // has its sentence read, which is what lets the tree be dereferenced below.
    if (!linea(k).correcta)
        return cita + ", que no es correcta";
    lineas.push_back({k, *linea(k).arbol});
    return "";
}

std::string revisor::cita_supuesto(int n, const cita_demostracion& c,
                                   std::vector<supuesto_citado>& supuestos) {
    const int i = c.desde, j = c.hasta;
    const std::string cita =
        ln(n) + " cita " + std::to_string(i) + (i == j ? "" : "-" + std::to_string(j));
    if (i > j)
        return cita + ", que termina antes de empezar";
    // Once i <= j is known, these two tests keep both numbers within the proof, and so within
    // es_supuesto_ and fin_ below. The message names whichever end falls outside.
    if (i < 1 || j > static_cast<int>(d_.lineas.size()))
        return cita + ", pero " + ln(i < 1 ? i : j) + " no existe";
    if (j >= n)
        return cita + ", que no esta antes de ella";
    if (!es_supuesto_[static_cast<std::size_t>(i)])
        return cita + ", pero " + ln(i) + " no es un supuesto";
    // The assumption can be discharged only after its subproof has closed. Past this point it
    // closed no later than at line n, so fin_ holds its last line and not 0.
    if (accesible_bloque(i, n))
        return cita + ", pero el supuesto de " + ln(i) + " sigue abierto en ella";
    const int fin = fin_[static_cast<std::size_t>(i)];
    if (fin != j)
        return cita + ", pero el supuesto de " + ln(i) + " termina en " + ln(fin);
    if (bloque_de(j) != i)
        return cita + ", pero " + ln(j) + " esta dentro de otro supuesto, el de " +
               ln(bloque_de(j));
    // The list at the assumption ends with i itself, so the entry before it is the subproof around
    // i, or the main level if there is none. That one must be open at n: a subproof 3-4 inside 2
    // cannot be cited once 2 has closed.
    const std::vector<int>& fuera = linea(i).supuestos;
    if (!accesible_bloque(fuera.size() > 1 ? fuera[fuera.size() - 2] : 0, n))
        return cita + ", que esta dentro de un supuesto ya cerrado";
    // The lines in between are not looked at. If the last line rests on a wrong one, directly or
    // through others, the citation checks have already made it wrong.
    for (int k : {i, j})
        if (!linea(k).correcta)
            return cita + ", y " + ln(k) + " no es correcta";
    supuestos.push_back({i, j, *linea(i).arbol, *linea(j).arbol});
    return "";
}

std::string revisor::leer(int n) {
    const linea_demostracion& l = d_.lineas[static_cast<std::size_t>(n - 1)];
    revision_linea& r = linea(n);
    // Clears the results of an earlier reading but leaves the depth and the open assumptions,
    // which estructura has just set.
    r.correcta = false;
    r.mensaje.clear();
    r.arbol.reset();
    r.citas.clear();
    r.regla = regla_de_texto(l.regla);

    std::string sin_sentencia;
    if (!fila_en_blanco(l.sentencia)) {
        lectura_formula leida = leer_formula(l.sentencia, s_);
        if (leida.correcta())
            r.arbol = std::move(leida.arbol);
        else {
            std::string t;
            for (const std::string& m : leida.mensajes)
                t += (t.empty() ? "" : "; ") + m;
            sin_sentencia = ln(n) + " no es una sentencia correcta: " + t;
        }
    } else {
        sin_sentencia = ln(n) + " no tiene sentencia";
    }
    std::string error_citas;
    // The citations are read before an error is returned, so they are stored even when the
    // sentence or the rule is at fault. On failure leer_citas leaves a text that is not empty, and
    // that is how the test further down knows.
    if (std::optional<std::vector<cita_demostracion>> c = leer_citas(l.citas, &error_citas))
        r.citas = std::move(*c);

    // The order of these returns decides which message is shown when a line has several faults:
    // structure, sentence, rule, permission to use it, then citations. Past the rule tests r.regla
    // has a value, which revisar_linea counts on.
    if (!error_estructura_[static_cast<std::size_t>(n - 1)].empty())
        return error_estructura_[static_cast<std::size_t>(n - 1)];
    if (!sin_sentencia.empty())
        return sin_sentencia;
    if (fila_en_blanco(l.regla))
        return ln(n) + " no dice de que regla sale";
    if (!r.regla)
        return ln(n) + " usa una regla que no existe: \"" + l.regla + "\"";
    const R regla = *r.regla;
    if (!d_.reglas.permite(regla))
        return ln(n) + " usa " + nombre_de(regla) + " (" + abreviatura_de(regla) +
               "), que no esta entre las reglas permitidas";
    if (!error_citas.empty())
        return ln(n) + " tiene una cita que no se entiende: \"" + error_citas + "\"";
    if (regla == R::premisa) {
        if (r.profundidad > 0)
            return "la premisa de " + ln(n) + " esta dentro de un supuesto";
        if (primera_no_premisa_ < n)
            return "la premisa de " + ln(n) + " esta despues de " + ln(primera_no_premisa_) +
                   ", que no es una premisa: las premisas van al principio";
    }
    return "";
}

std::string revisor::revisar_cuenta(int n, R regla, std::vector<cita_demostracion>& citas) {
    const regla_revisada& firma = revisada(regla);
    // Works on a copy: a "3" cited for Introduccion del condicional becomes the range 3-3 for the
    // checks, while the line's stored citations stay as written.
    citas = linea(n).citas;
    // A rule that cites only subproofs may cite one of a single line by its number alone.
    if (firma.lineas == 0 && firma.supuestos > 0)
        for (cita_demostracion& c : citas)
            c.rango = true;
    const std::size_t rangos = static_cast<std::size_t>(std::count_if(
        citas.begin(), citas.end(), [](const cita_demostracion& c) { return c.rango; }));
    const std::size_t sueltas = citas.size() - rangos;
    // Only the counts matter, not the order in which lines and subproofs are mixed: "2-3, 4-5, 1"
    // fits Eliminacion de la disjuncion as well as "1, 2-3, 4-5".
    if (sueltas == firma.lineas && rangos == firma.supuestos)
        return "";
    // A range written backwards ("2-1") is a slip of the order, not a subproof cited in the
    // place of a line: said as such before the count.
    for (const cita_demostracion& c : citas)
        if (c.rango && c.desde > c.hasta)
            return ln(n) + " cita " + std::to_string(c.desde) + "-" + std::to_string(c.hasta) +
                   ", que termina antes de empezar";
    const std::string nombre = nombre_de(regla);
    if (firma.lineas == 0 && firma.supuestos == 0)
        return nombre + " no cita nada, y " + ln(n) + " cita " + escribir_citas(linea(n).citas);
    return nombre + " cita " + contar_citas(firma.lineas, firma.supuestos) + ", y " + ln(n) +
           " cita " + contar_citas(sueltas, rangos);
}

// Runs the stages in turn, with m carrying the first fault found; a stage runs only while m is
// empty, since it relies on what the ones before it established.
void revisor::revisar_linea(int n) {
    revision_linea& r = linea(n);
    std::vector<cita_demostracion> citas;
    std::vector<linea_citada> lineas;
    std::vector<supuesto_citado> supuestos;
    std::string m = leer(n);
    if (m.empty())
        m = revisar_cuenta(n, *r.regla, citas);
    // Subproofs and single lines go to separate vectors, each in the order cited, which is the
    // order the rule checks index them in.
    for (std::size_t i = 0; m.empty() && i < citas.size(); ++i)
        m = citas[i].rango ? cita_supuesto(n, citas[i], supuestos)
                           : cita_linea(n, citas[i].desde, lineas);
    if (m.empty()) {
        const R regla = *r.regla;
        // The temporary refers to the local vectors and to the line's tree, which live until the
        // call returns.
        m = revisada(regla).comprobar(
            {regla, nombre_de(regla), ln(n), *r.arbol, lineas, supuestos, s_});
    }
    r.mensaje = std::move(m);
    // A line is correct exactly when it has no message, so the two cannot disagree.
    r.correcta = r.mensaje.empty();
}

} // namespace

std::optional<std::vector<cita_demostracion>> leer_citas(const std::string& texto,
                                                         std::string* error) {
    std::vector<cita_demostracion> r;
    std::size_t p = 0;
    auto falla = [&](std::size_t inicio) -> std::optional<std::vector<cita_demostracion>> {
        if (error) {
            // The text quoted runs from the start of the citation to the next separator, so "1,
            // 2-x" reports "2-x".
            std::size_t fin = inicio;
            while (fin < texto.size() && !es_separador(texto[fin]))
                ++fin;
            *error = texto.substr(inicio, std::max<std::size_t>(fin - inicio, 1));
        }
        return std::nullopt;
    };
    while (p < texto.size()) {
        if (es_separador(texto[p])) {
            ++p;
            continue;
        }
        const std::size_t inicio = p;
        const std::optional<int> a = leer_numero(texto, p);
        if (!a)
            return falla(inicio);
        // Looks past the blanks for a dash without moving p, which moves only if one is found. So
        // "2 - 4" is a range, and in "2 4" the blank is left for the loop to skip.
        std::size_t q = p;
        while (q < texto.size() && es_blanco(texto[q]))
            ++q;
        std::size_t guion = 0;
        if (q < texto.size() && texto[q] == '-')
            guion = 1;
        else if (texto.compare(q, 3, "\xE2\x80\x93") == 0) // an en dash, as word processors write
            guion = 3;
        if (!guion) {
            r.push_back({*a, *a, false});
            continue;
        }
        p = q + guion;
        while (p < texto.size() && es_blanco(texto[p]))
            ++p;
        const std::optional<int> b = leer_numero(texto, p);
        if (!b)
            return falla(inicio);
        r.push_back({*a, *b, true});
    }
    return r;
}

// Writes the citations in one uniform way, with ", " between them and a plain hyphen in ranges, so
// what was read from "2-4;1" comes out as "2-4, 1".
std::string escribir_citas(const std::vector<cita_demostracion>& citas) {
    std::string t;
    for (const cita_demostracion& c : citas) {
        if (!t.empty())
            t += ", ";
        t += std::to_string(c.desde);
        if (c.rango)
            t += "-" + std::to_string(c.hasta);
    }
    return t;
}

// Looks at checked lines only, because a line still waiting has no verdict to go by. The result
// counts from 1, and 0 means that no checked line is wrong.
int revision_demostracion::primera_incorrecta() const {
    for (std::size_t i = 0; i < lineas.size() && i < revisadas; ++i)
        if (!lineas[i].correcta)
            return static_cast<int>(i) + 1;
    return 0;
}

namespace {

// The lines from `r.revisadas` up to `hasta` checked, the depths of all of them laid out.
void revisar_lineas(const demostracion& d, const simbolos_usuario& simbolos,
                    revision_demostracion& r, std::size_t hasta) {
    // Done before the revisor is made, which holds a reference to this vector and indexes it by
    // line. Entries already there keep their results, and those of removed lines are dropped.
    r.lineas.resize(d.lineas.size());
    revisor rev(d, simbolos, r.lineas);
    // Covers the whole proof and not just the lines to check, because the open assumptions at a
    // line depend on the depths of those before it.
    rev.estructura();
    const std::size_t fin = std::min(hasta, d.lineas.size());
    for (std::size_t i = r.revisadas; i < fin; ++i)
        rev.revisar_linea(static_cast<int>(i) + 1);
    // The maximum keeps the count from going back when hasta is below what was already checked.
    r.revisadas = std::max(r.revisadas, fin);
}

// The goal read and the proof's state, as far as the lines checked tell it.
void poner_estado(const demostracion& d, const simbolos_usuario& simbolos,
                  revision_demostracion& r) {
    // Run again from scratch after each check. The cases go from what prevents a verdict to the
    // verdict itself, and the first that applies gives the message; an empty message means that
    // there are lines left to check and none wrong so far.
    r.conclusion.reset();
    r.errores_conclusion.clear();
    r.completa = false;
    r.estado.clear();
    const bool sin_meta = fila_en_blanco(d.conclusion);
    if (!sin_meta) {
        lectura_formula leida = leer_formula(d.conclusion, simbolos);
        if (leida.correcta())
            r.conclusion = std::move(leida.arbol);
        else
            r.errores_conclusion = std::move(leida.mensajes);
    }
    auto lin = [](std::size_t n) { return "la linea " + std::to_string(n); };
    if (sin_meta) {
        r.estado = "falta la conclusion que se quiere demostrar";
    } else if (!r.conclusion) {
        std::string t;
        for (const std::string& m : r.errores_conclusion)
            t += (t.empty() ? "" : "; ") + m;
        r.estado = "la conclusion no es una sentencia correcta: " + t;
    } else if (d.lineas.empty()) {
        r.estado = "la demostracion no tiene lineas";
    } else if (const int k = r.primera_incorrecta()) {
        r.estado = lin(static_cast<std::size_t>(k)) + " no es correcta";
    } else if (!r.terminada()) {
        // Decided by the lines still to check.
    } else {
        // There is a last line here, as a proof without lines was dealt with above, and it is
        // correct, so its tree can be dereferenced.
        const revision_linea& ultima = r.lineas.back();
        const std::size_t n = r.lineas.size();
        // A last line under an open assumption proves its sentence only on that assumption.
        // Reaching the goal there is told apart from not reaching it, as in the first case closing
        // the subproof is what is left.
        if (!ultima.supuestos.empty()) {
            const std::string supuesto =
                "supuesto de " + lin(static_cast<std::size_t>(ultima.supuestos.back()));
            if (*ultima.arbol == *r.conclusion)
                r.estado = "la conclusion esta en " + lin(n) + ", dentro del " + supuesto +
                           ", que no se ha cerrado";
            else
                r.estado = "el " + supuesto + " no se ha cerrado";
        } else if (*ultima.arbol != *r.conclusion) {
            r.estado = "la ultima linea, " + escribir_formula(*ultima.arbol, simbolos) +
                       ", no es la conclusion, " + escribir_formula(*r.conclusion, simbolos);
        } else {
            r.completa = true;
            r.estado = texto_demostracion_completa;
        }
    }
}

} // namespace

revision_demostracion revisar_demostracion(const demostracion& d, const simbolos_usuario& simbolos,
                                           const revision_demostracion* anterior,
                                           std::size_t sin_cambios, std::size_t hasta) {
    revision_demostracion r;
    const std::size_t guardadas =
        anterior
            ? std::min({sin_cambios, anterior->revisadas, anterior->lineas.size(), d.lineas.size()})
            : 0;
    r.lineas.reserve(d.lineas.size());
    if (guardadas > 0)
        r.lineas.assign(anterior->lineas.begin(),
                        anterior->lineas.begin() + static_cast<std::ptrdiff_t>(guardadas));
    r.revisadas = guardadas;
    revisar_lineas(d, simbolos, r, hasta);
    poner_estado(d, simbolos, r);
    return r;
}

void seguir_revision(const demostracion& d, const simbolos_usuario& simbolos,
                     revision_demostracion& r, std::size_t hasta) {
    // Lines may have been removed since the last call, so the count is cut to what is left. The
    // lines still counted as checked are not judged again and must not have changed.
    r.revisadas = std::min(r.revisadas, d.lineas.size());
    // The depths and rules of the lines still waiting are laid out again: they may have changed.
    if (!r.terminada() || r.lineas.size() != d.lineas.size())
        revisar_lineas(d, simbolos, r, hasta);
    // Done even when there was nothing left to check, because the goal may have changed and the
    // state depends on it.
    poner_estado(d, simbolos, r);
}

// Takes the sentence of each line whose rule reads as a premise, wherever it stands and whether or
// not it is correct.
razonamiento argumento_de(const demostracion& d) {
    razonamiento a;
    for (const linea_demostracion& l : d.lineas)
        if (regla_de_texto(l.regla) == regla_deduccion::premisa)
            a.premisas.push_back(l.sentencia);
    a.conclusion = d.conclusion;
    return a;
}

// The same argument, with the rules already recognised in the revision instead of read again from
// their text. The revision must belong to this proof; lines it has no entry for are left out.
razonamiento argumento_de(const demostracion& d, const revision_demostracion& r) {
    razonamiento a;
    for (std::size_t i = 0; i < d.lineas.size() && i < r.lineas.size(); ++i)
        if (r.lineas[i].regla == regla_deduccion::premisa)
            a.premisas.push_back(d.lineas[i].sentencia);
    a.conclusion = d.conclusion;
    return a;
}

// The start of a proof: one line on the main level for each premise, in order and citing nothing.
// Blank premises are skipped, so line numbers may differ from positions in the argument. The
// allowed rules stay at their defaults.
demostracion demostracion_de(const razonamiento& r) {
    demostracion d;
    d.conclusion = r.conclusion;
    for (const std::string& p : r.premisas)
        if (!fila_en_blanco(p))
            d.lineas.push_back({0, p, abreviatura_de(regla_deduccion::premisa), ""});
    return d;
}

// Judges the argument itself, premises and goal, whatever the other lines of the proof say. The
// cancellation flag is handed on to the solver.
razonamiento_resuelto validez_de(const demostracion& d, const simbolos_usuario& simbolos,
                                 const std::atomic<bool>* cancelar) {
    opciones_resolucion o;
    o.cancelar = cancelar;
    return resolver_razonamiento(argumento_de(d), simbolos, o);
}

std::string primer_contraejemplo(const razonamiento_resuelto& r) {
    // A table that was not made, was not finished or has no conclusion cannot show a
    // counterexample, so the answer is empty. These tests must come before the table's rows are
    // asked for.
    if (!r.tabla || r.tabla->estado != estado_tabla::hecha || !r.tabla->tabla.con_conclusion())
        return "";
    const tabla_razonamiento& t = r.tabla->tabla;
    // Starts the search from 0 and takes the first row found; a result of 0 means that there is
    // none.
    const int fila = t.siguiente_que_decide(0);
    if (fila == 0)
        return "";
    std::string valores;
    for (int c = 0; c < t.columnas(); ++c)
        if (t.columna(c).clase == clase_columna::variable) {
            if (!valores.empty())
                valores += ", ";
            valores += std::string(1, t.columna(c).variable) + "=" + t.caracter(fila, c);
        }
    return valores;
}

// Rewrites the goal and the sentences in a copy. Depths, rules and citations hold no logical
// symbols and stay as they are, so line numbers still match.
demostracion en_simbolos(const demostracion& d, const simbolos_usuario& antes,
                         const simbolos_usuario& ahora) {
    demostracion cambiada = d;
    cambiada.conclusion = cambiar_simbolos(d.conclusion, antes, ahora);
    for (linea_demostracion& l : cambiada.lineas)
        l.sentencia = cambiar_simbolos(l.sentencia, antes, ahora);
    return cambiada;
}
