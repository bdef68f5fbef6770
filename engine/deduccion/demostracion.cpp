// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deduccion/demostracion.h"

#include <algorithm>
#include <utility>

#include "engine/logica/escritura_formula.h"
#include "engine/logica/lectura_formula.h"

const char* const texto_demostracion_completa = "la demostracion esta completa";

namespace {

using R = regla_deduccion;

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
    if (p == inicio || p - inicio > 9)
        return std::nullopt;
    return std::stoi(t.substr(inicio, p - inicio));
}

// "una", "dos"... for small counts, as the messages count lines; masculine for subproofs.
std::string cuantos(std::size_t n, bool masculino) {
    static const char* const femeninos[] = {"ninguna", "una", "dos", "tres"};
    static const char* const masculinos[] = {"ningun", "un", "dos", "tres"};
    if (n < 4)
        return masculino ? masculinos[n] : femeninos[n];
    return std::to_string(n);
}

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

// How many lines and subproofs each rule cites.
struct firma_regla {
    std::size_t lineas;
    std::size_t supuestos;
};

firma_regla firma_de(R r) {
    switch (r) {
    case R::premisa:
    case R::supuesto:
    case R::tercero_excluido:
        return {0, 0};
    case R::reiteracion:
    case R::elim_conjuncion:
    case R::intro_disjuncion:
    case R::ex_falso:
    case R::doble_negacion:
    case R::de_morgan:
    case R::contraposicion:
    case R::definicion:
        return {1, 0};
    case R::intro_conjuncion:
    case R::modus_ponens:
    case R::elim_bicondicional:
    case R::elim_negacion:
    case R::modus_tollens:
    case R::silogismo_disyuntivo:
    case R::silogismo_hipotetico:
        return {2, 0};
    case R::elim_disjuncion:
        return {1, 2};
    case R::intro_condicional:
    case R::intro_negacion:
    case R::reduccion_al_absurdo:
        return {0, 1};
    case R::intro_bicondicional:
        return {0, 2};
    }
    return {0, 0};
}

bool es(const formula& f, conectiva c) {
    return !f.es_variable() && f.principal() == c;
}

formula neg(const formula& f) {
    return formula::negacion(f);
}

// The other form De Morgan gives, when the formula has one of its four shapes.
std::optional<formula> de_morgan_de(const formula& f) {
    if (f.es_negacion()) {
        const formula g = f.operando();
        if (es(g, conectiva::conjuncion))
            return formula::binaria(conectiva::disjuncion, neg(g.izquierda()), neg(g.derecha()));
        if (es(g, conectiva::disjuncion))
            return formula::binaria(conectiva::conjuncion, neg(g.izquierda()), neg(g.derecha()));
        return std::nullopt;
    }
    if ((es(f, conectiva::conjuncion) || es(f, conectiva::disjuncion)) &&
        f.izquierda().es_negacion() && f.derecha().es_negacion()) {
        const conectiva otra =
            es(f, conectiva::conjuncion) ? conectiva::disjuncion : conectiva::conjuncion;
        return neg(formula::binaria(otra, f.izquierda().operando(), f.derecha().operando()));
    }
    return std::nullopt;
}

// A cited line, or a cited subproof with its assumption and its last line.
struct linea_citada {
    int numero;
    formula f;
};
struct supuesto_citado {
    int inicio, fin;
    formula supuesto, ultima;
};

class revisor {
public:
    revisor(const demostracion& d, const simbolos_usuario& s, std::vector<revision_linea>& r)
        : d_(d), s_(s), r_(r) {}

    // The subproofs: where each opens and closes and what holds it. Cheap, no sentence read.
    void estructura();
    void revisar_linea(int n);

private:
    std::string w(const formula& f) const { return escribir_formula(f, s_); }
    std::string e(const char* esquema) const { return a_simbolos_usuario(esquema, s_); }
    std::string ln(int n) const { return "la linea " + std::to_string(n); }
    revision_linea& linea(int n) { return r_[static_cast<std::size_t>(n - 1)]; }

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

    std::string cita_linea(int n, int k, std::vector<linea_citada>& lineas);
    std::string cita_supuesto(int n, const cita_demostracion& c,
                              std::vector<supuesto_citado>& supuestos);
    std::string aplicar(int n, R regla, const formula& f, const std::vector<linea_citada>& l,
                        const std::vector<supuesto_citado>& s);

    const demostracion& d_;
    const simbolos_usuario& s_;
    std::vector<revision_linea>& r_;
    std::vector<std::string> error_estructura_; // by line index: what the depth breaks
    std::vector<int> fin_;                      // by assumption's index: its last line, or 0
    std::vector<bool> es_supuesto_;
    int primera_no_premisa_ = 0; // the number of the first line that is not a premise
};

void revisor::estructura() {
    const std::size_t total = d_.lineas.size();
    error_estructura_.assign(total, "");
    fin_.assign(total + 1, 0);
    es_supuesto_.assign(total + 1, false);
    primera_no_premisa_ = static_cast<int>(total) + 1;
    std::vector<int> abiertos;
    for (std::size_t i = 0; i < total; ++i) {
        const int n = static_cast<int>(i) + 1;
        const linea_demostracion& l = d_.lineas[i];
        const std::optional<R> regla = regla_de_texto(l.regla);
        const bool sup = regla == R::supuesto;
        es_supuesto_[i + 1] = sup;
        if (regla != R::premisa && primera_no_premisa_ > n)
            primera_no_premisa_ = n;
        const int hay = static_cast<int>(abiertos.size());
        int p = l.profundidad;
        std::string& error = error_estructura_[i];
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
            fin_[static_cast<std::size_t>(abiertos.back())] = n - 1;
            abiertos.pop_back();
        }
        if (sup)
            abiertos.push_back(n);
        revision_linea& r = r_[i];
        r.profundidad = p;
        r.abre_supuesto = sup;
        r.supuestos = abiertos;
    }
}

std::string revisor::cita_linea(int n, int k, std::vector<linea_citada>& lineas) {
    const std::string cita = ln(n) + " cita la " + std::to_string(k);
    if (k == n)
        return ln(n) + " se cita a si misma";
    if (k < 1 || k > static_cast<int>(d_.lineas.size()))
        return cita + ", que no existe";
    if (k > n)
        return cita + ", que viene despues";
    if (!accesible_bloque(bloque_de(k), n))
        return cita + ", que esta dentro de un supuesto ya cerrado";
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
    if (i < 1 || j > static_cast<int>(d_.lineas.size()))
        return cita + ", pero " + ln(i < 1 ? i : j) + " no existe";
    if (j >= n)
        return cita + ", que no esta antes de ella";
    if (!es_supuesto_[static_cast<std::size_t>(i)])
        return cita + ", pero " + ln(i) + " no es un supuesto";
    if (accesible_bloque(i, n))
        return cita + ", pero el supuesto de " + ln(i) + " sigue abierto en ella";
    const int fin = fin_[static_cast<std::size_t>(i)];
    if (fin != j)
        return cita + ", pero el supuesto de " + ln(i) + " termina en " + ln(fin);
    if (bloque_de(j) != i)
        return cita + ", pero " + ln(j) + " esta dentro de otro supuesto, el de " +
               ln(bloque_de(j));
    const std::vector<int>& fuera = linea(i).supuestos;
    if (!accesible_bloque(fuera.size() > 1 ? fuera[fuera.size() - 2] : 0, n))
        return cita + ", que esta dentro de un supuesto ya cerrado";
    for (int k : {i, j})
        if (!linea(k).correcta)
            return cita + ", y " + ln(k) + " no es correcta";
    supuestos.push_back({i, j, *linea(i).arbol, *linea(j).arbol});
    return "";
}

void revisor::revisar_linea(int n) {
    const linea_demostracion& l = d_.lineas[static_cast<std::size_t>(n - 1)];
    revision_linea& r = linea(n);
    r.correcta = false;
    r.mensaje.clear();
    r.arbol.reset();
    r.citas.clear();
    r.regla = regla_de_texto(l.regla);

    if (!fila_en_blanco(l.sentencia)) {
        lectura_formula leida = leer_formula(l.sentencia, s_);
        if (leida.correcta())
            r.arbol = std::move(leida.arbol);
        else {
            std::string t;
            for (const std::string& m : leida.mensajes)
                t += (t.empty() ? "" : "; ") + m;
            r.mensaje = ln(n) + " no es una sentencia correcta: " + t;
        }
    } else {
        r.mensaje = ln(n) + " no tiene sentencia";
    }
    std::string error_citas;
    if (std::optional<std::vector<cita_demostracion>> c = leer_citas(l.citas, &error_citas))
        r.citas = std::move(*c);

    auto mal = [&](std::string m) { r.mensaje = std::move(m); };
    if (!error_estructura_[static_cast<std::size_t>(n - 1)].empty())
        return mal(error_estructura_[static_cast<std::size_t>(n - 1)]);
    if (!r.mensaje.empty())
        return;
    if (fila_en_blanco(l.regla))
        return mal(ln(n) + " no dice de que regla sale");
    if (!r.regla)
        return mal(ln(n) + " usa una regla que no existe: \"" + l.regla + "\"");
    const R regla = *r.regla;
    if (!d_.reglas.permite(regla))
        return mal(ln(n) + " usa " + nombre_de(regla) + " (" + abreviatura_de(regla) +
                   "), que no esta entre las reglas permitidas");
    if (!error_citas.empty())
        return mal(ln(n) + " tiene una cita que no se entiende: \"" + error_citas + "\"");
    if (regla == R::premisa) {
        if (r.profundidad > 0)
            return mal("la premisa de " + ln(n) + " esta dentro de un supuesto");
        if (primera_no_premisa_ < n)
            return mal("la premisa de " + ln(n) + " esta despues de " + ln(primera_no_premisa_) +
                       ", que no es una premisa: las premisas van al principio");
    }

    const firma_regla firma = firma_de(regla);
    std::vector<cita_demostracion> citas = r.citas;
    // A rule that cites only subproofs may cite one of a single line by its number alone.
    if (firma.lineas == 0 && firma.supuestos > 0)
        for (cita_demostracion& c : citas)
            c.rango = true;
    const std::size_t rangos = static_cast<std::size_t>(std::count_if(
        citas.begin(), citas.end(), [](const cita_demostracion& c) { return c.rango; }));
    const std::size_t sueltas = citas.size() - rangos;
    if (sueltas != firma.lineas || rangos != firma.supuestos) {
        const std::string nombre = nombre_de(regla);
        if (firma.lineas == 0 && firma.supuestos == 0)
            return mal(nombre + " no cita nada, y " + ln(n) + " cita " + escribir_citas(r.citas));
        return mal(nombre + " cita " + contar_citas(firma.lineas, firma.supuestos) + ", y " +
                   ln(n) + " cita " + contar_citas(sueltas, rangos));
    }
    std::vector<linea_citada> lineas;
    std::vector<supuesto_citado> supuestos;
    for (const cita_demostracion& c : citas) {
        std::string m = c.rango ? cita_supuesto(n, c, supuestos) : cita_linea(n, c.desde, lineas);
        if (!m.empty())
            return mal(std::move(m));
    }
    std::string m = aplicar(n, regla, *r.arbol, lineas, supuestos);
    if (!m.empty())
        return mal(std::move(m));
    r.correcta = true;
}

std::string revisor::aplicar(int n, R regla, const formula& f, const std::vector<linea_citada>& l,
                             const std::vector<supuesto_citado>& s) {
    const std::string nombre = nombre_de(regla);
    const std::string esta = ln(n);
    auto num = [](int k) { return std::to_string(k); };
    switch (regla) {
    case R::premisa:
    case R::supuesto:
        return "";
    case R::reiteracion:
        if (l[0].f != f)
            return nombre + " copia una linea: " + ln(l[0].numero) + " es " + w(l[0].f) + ", no " +
                   w(f);
        return "";
    case R::intro_conjuncion: {
        if (!es(f, conectiva::conjuncion))
            return nombre + " da " + e("A.B") + ": " + esta + " no es una conjuncion";
        const formula a = f.izquierda(), b = f.derecha();
        if ((l[0].f == a && l[1].f == b) || (l[0].f == b && l[1].f == a))
            return "";
        return nombre + " necesita A y B para " + e("A.B") + ": las lineas " + num(l[0].numero) +
               " y " + num(l[1].numero) + " no son " + w(a) + " y " + w(b);
    }
    case R::elim_conjuncion: {
        const formula& c = l[0].f;
        if (!es(c, conectiva::conjuncion))
            return nombre + " necesita " + e("A.B") + ": " + ln(l[0].numero) +
                   " no es una conjuncion";
        if (f == c.izquierda() || f == c.derecha())
            return "";
        return nombre + " da uno de los lados de " + e("A.B") + ": " + w(f) +
               " no es ninguno de los de " + ln(l[0].numero);
    }
    case R::intro_disjuncion:
        if (!es(f, conectiva::disjuncion))
            return nombre + " da " + e("A|B") + ": " + esta + " no es una disjuncion";
        if (l[0].f == f.izquierda() || l[0].f == f.derecha())
            return "";
        return nombre + " necesita uno de los lados de " + e("A|B") + ": " + ln(l[0].numero) +
               " no es " + w(f.izquierda()) + " ni " + w(f.derecha());
    case R::elim_disjuncion: {
        const formula& d = l[0].f;
        if (!es(d, conectiva::disjuncion))
            return nombre + " necesita " + e("A|B") + ": " + ln(l[0].numero) +
                   " no es una disjuncion";
        const formula a = d.izquierda(), b = d.derecha();
        if (!((s[0].supuesto == a && s[1].supuesto == b) ||
              (s[0].supuesto == b && s[1].supuesto == a)))
            return nombre + " necesita un supuesto de cada lado de " + e("A|B") +
                   ": los supuestos de las lineas " + num(s[0].inicio) + " y " + num(s[1].inicio) +
                   " no son " + w(a) + " y " + w(b);
        for (const supuesto_citado& x : s)
            if (x.ultima != f)
                return nombre + " necesita que cada supuesto termine en " + w(f) + ": el de " +
                       ln(x.inicio) + " termina en " + w(x.ultima);
        return "";
    }
    case R::intro_condicional:
        if (!es(f, conectiva::implicacion))
            return nombre + " da " + e("A>B") + ": " + esta + " no es un condicional";
        if (s[0].supuesto != f.izquierda())
            return nombre + " necesita un supuesto del antecedente: el supuesto de " +
                   ln(s[0].inicio) + " es " + w(s[0].supuesto) + ", no " + w(f.izquierda());
        if (s[0].ultima != f.derecha())
            return nombre + " necesita que el supuesto termine en el consecuente: el de " +
                   ln(s[0].inicio) + " termina en " + w(s[0].ultima) + ", no en " + w(f.derecha());
        return "";
    case R::modus_ponens:
    case R::modus_tollens: {
        const bool ponens = regla == R::modus_ponens;
        const std::string pide = nombre + " necesita " + e(ponens ? "A y A>B" : "A>B y -B") + ": ";
        int condicional = -1;
        for (int k : {1, 0})
            if (es(l[static_cast<std::size_t>(k)].f, conectiva::implicacion)) {
                const formula& c = l[static_cast<std::size_t>(k)].f;
                const formula& otra = l[static_cast<std::size_t>(1 - k)].f;
                if (otra == (ponens ? c.izquierda() : neg(c.derecha()))) {
                    condicional = k;
                    break;
                }
                if (condicional < 0)
                    condicional = k + 2; // a conditional, but the other line does not fit it
            }
        if (condicional < 0)
            return pide + ln(l[1].numero) + " no es un condicional";
        if (condicional >= 2) {
            const linea_citada& c = l[static_cast<std::size_t>(condicional - 2)];
            const linea_citada& otra = l[static_cast<std::size_t>(3 - condicional)];
            return pide + ln(otra.numero) + " no es " +
                   (ponens ? w(c.f.izquierda()) + ", el antecedente de " + ln(c.numero)
                           : w(neg(c.f.derecha())) + ", la negacion del consecuente de " +
                                 ln(c.numero));
        }
        const linea_citada& c = l[static_cast<std::size_t>(condicional)];
        const formula da = ponens ? c.f.derecha() : neg(c.f.izquierda());
        if (da != f)
            return nombre + " da " +
                   (ponens ? "el consecuente de " : "la negacion del antecedente de ") +
                   ln(c.numero) + ", " + w(da) + ", no " + w(f);
        return "";
    }
    case R::intro_bicondicional: {
        if (!es(f, conectiva::bicondicional))
            return nombre + " da " + e("A%B") + ": " + esta + " no es un bicondicional";
        const formula a = f.izquierda(), b = f.derecha();
        auto va = [](const supuesto_citado& x, const formula& de, const formula& a_) {
            return x.supuesto == de && x.ultima == a_;
        };
        if ((va(s[0], a, b) && va(s[1], b, a)) || (va(s[0], b, a) && va(s[1], a, b)))
            return "";
        return nombre +
               " necesita un supuesto de A que termine en B y otro de B que termine en "
               "A: los de las lineas " +
               num(s[0].inicio) + " y " + num(s[1].inicio) + " no van de " + w(a) + " a " + w(b) +
               " y de " + w(b) + " a " + w(a);
    }
    case R::elim_bicondicional: {
        const std::string pide = nombre + " necesita " + e("A y A%B") + ": ";
        int b = -1;
        for (int k : {1, 0})
            if (es(l[static_cast<std::size_t>(k)].f, conectiva::bicondicional)) {
                const formula& c = l[static_cast<std::size_t>(k)].f;
                const formula& otra = l[static_cast<std::size_t>(1 - k)].f;
                if (otra == c.izquierda() || otra == c.derecha()) {
                    b = k;
                    break;
                }
                if (b < 0)
                    b = k + 2;
            }
        if (b < 0)
            return pide + ln(l[1].numero) + " no es un bicondicional";
        if (b >= 2)
            return pide + ln(l[static_cast<std::size_t>(3 - b)].numero) +
                   " no es ninguno de los lados de " +
                   ln(l[static_cast<std::size_t>(b - 2)].numero);
        const formula& c = l[static_cast<std::size_t>(b)].f;
        const formula& otra = l[static_cast<std::size_t>(1 - b)].f;
        const formula da = otra == c.izquierda() ? c.derecha() : c.izquierda();
        if (da == f || (c.izquierda() == c.derecha() && f == c.izquierda()))
            return "";
        return nombre + " da el otro lado de " + ln(l[static_cast<std::size_t>(b)].numero) + ", " +
               w(da) + ", no " + w(f);
    }
    case R::intro_negacion:
    case R::reduccion_al_absurdo: {
        const bool intro = regla == R::intro_negacion;
        if (intro && !f.es_negacion())
            return nombre + " da " + e("-A") + ": " + esta + " no es una negacion";
        const formula supuesto = intro ? f.operando() : neg(f);
        if (s[0].supuesto != supuesto)
            return nombre + " necesita un supuesto de " + e(intro ? "A para -A" : "-A para A") +
                   ": el supuesto de " + ln(s[0].inicio) + " es " + w(s[0].supuesto) + ", no " +
                   w(supuesto);
        if (!es_contradiccion(s[0].ultima))
            return nombre + " necesita que el supuesto termine en una contradiccion, " + e("B.-B") +
                   ": " + ln(s[0].fin) + " no lo es";
        return "";
    }
    case R::elim_negacion: {
        int negada = -1;
        for (int k : {1, 0})
            if (l[static_cast<std::size_t>(k)].f == neg(l[static_cast<std::size_t>(1 - k)].f))
                negada = k;
        if (negada < 0)
            return nombre + " necesita " + e("A y -A") + ": " + ln(l[1].numero) +
                   " no es la negacion de " + ln(l[0].numero) + ", ni al reves";
        const formula a = l[static_cast<std::size_t>(1 - negada)].f;
        const formula da = formula::binaria(conectiva::conjuncion, a, neg(a));
        if (f == da || f == formula::binaria(conectiva::conjuncion, neg(a), a))
            return "";
        return nombre + " da la contradiccion " + e("A.-A") + ": " + esta + " no es " + w(da);
    }
    case R::ex_falso:
        if (!es_contradiccion(l[0].f))
            return nombre + " necesita una contradiccion, " + e("A.-A") + ": " + ln(l[0].numero) +
                   " no lo es";
        return "";
    case R::doble_negacion: {
        const formula& a = l[0].f;
        if (f == neg(neg(a)) || a == neg(neg(f)))
            return "";
        if (a.es_negacion() && a.operando().es_negacion())
            return nombre + " da A de " + e("--A") + ": " + esta + " no es " +
                   w(a.operando().operando());
        return nombre + " da " + e("--A") + " de A: " + esta + " no es " + w(neg(neg(a)));
    }
    case R::silogismo_disyuntivo: {
        const std::string pide = nombre + " necesita " + e("A|B y -A") + ": ";
        int d = -1;
        for (int k : {1, 0})
            if (es(l[static_cast<std::size_t>(k)].f, conectiva::disjuncion)) {
                const formula& c = l[static_cast<std::size_t>(k)].f;
                const formula& otra = l[static_cast<std::size_t>(1 - k)].f;
                if (otra == neg(c.izquierda()) || otra == neg(c.derecha())) {
                    d = k;
                    break;
                }
                if (d < 0)
                    d = k + 2;
            }
        if (d < 0)
            return pide + ln(l[1].numero) + " no es una disjuncion";
        if (d >= 2)
            return pide + ln(l[static_cast<std::size_t>(3 - d)].numero) +
                   " no niega ninguno de los lados de " +
                   ln(l[static_cast<std::size_t>(d - 2)].numero);
        const formula& c = l[static_cast<std::size_t>(d)].f;
        const formula& otra = l[static_cast<std::size_t>(1 - d)].f;
        const formula da = otra == neg(c.izquierda()) ? c.derecha() : c.izquierda();
        if (da == f || (otra == neg(c.derecha()) && f == c.izquierda()))
            return "";
        return nombre + " da el otro lado de " + ln(l[static_cast<std::size_t>(d)].numero) + ", " +
               w(da) + ", no " + w(f);
    }
    case R::silogismo_hipotetico: {
        for (int k : {1, 0})
            if (!es(l[static_cast<std::size_t>(k)].f, conectiva::implicacion))
                return nombre + " necesita " + e("A>B y B>C") + ": " +
                       ln(l[static_cast<std::size_t>(k)].numero) + " no es un condicional";
        for (int k : {0, 1}) {
            const formula& a = l[static_cast<std::size_t>(k)].f;
            const formula& b = l[static_cast<std::size_t>(1 - k)].f;
            if (a.derecha() == b.izquierda() &&
                f == formula::binaria(conectiva::implicacion, a.izquierda(), b.derecha()))
                return "";
        }
        for (int k : {0, 1}) {
            const formula& a = l[static_cast<std::size_t>(k)].f;
            const formula& b = l[static_cast<std::size_t>(1 - k)].f;
            if (a.derecha() == b.izquierda())
                return nombre + " da " +
                       w(formula::binaria(conectiva::implicacion, a.izquierda(), b.derecha())) +
                       ", no " + w(f);
        }
        return nombre + " necesita " + e("A>B y B>C") + ": el consecuente de " + ln(l[0].numero) +
               " no es el antecedente de " + ln(l[1].numero) + ", ni al reves";
    }
    case R::de_morgan: {
        const std::optional<formula> da = de_morgan_de(l[0].f);
        if (!da)
            return nombre + " cambia " + e("-(A.B)") + " por " + e("-A|-B") + " y " + e("-(A|B)") +
                   " por " + e("-A.-B") + ", o al reves: " + ln(l[0].numero) +
                   " no tiene ninguna de esas formas";
        if (*da != f)
            return nombre + " da " + w(*da) + " de " + ln(l[0].numero) + ", no " + w(f);
        return "";
    }
    case R::contraposicion: {
        const formula& a = l[0].f;
        if (!es(a, conectiva::implicacion))
            return nombre + " necesita " + e("A>B") + ": " + ln(l[0].numero) +
                   " no es un condicional";
        const formula da =
            formula::binaria(conectiva::implicacion, neg(a.derecha()), neg(a.izquierda()));
        if (f == da)
            return "";
        if (es(f, conectiva::implicacion) &&
            a == formula::binaria(conectiva::implicacion, neg(f.derecha()), neg(f.izquierda())))
            return "";
        return nombre + " da " + e("-B>-A") + " de " + e("A>B") + ": " + esta + " no es " + w(da);
    }
    case R::tercero_excluido:
        if (es(f, conectiva::disjuncion) &&
            (f.derecha() == neg(f.izquierda()) || f.izquierda() == neg(f.derecha())))
            return "";
        return nombre + " da " + e("A|-A") + ": " + esta + " no tiene esa forma";
    case R::definicion:
        if (una_definicion_aplicada(l[0].f, f))
            return "";
        return nombre + " cambia un " + e("A@B") + " por " + e("-(A%B)") + ", un " + e("A?B") +
               " por " + e("-(A.B)") + " o un " + e("A#B") + " por " + e("-(A|B)") +
               ", o al reves, en un solo lugar: " + esta + " no sale asi de " + ln(l[0].numero);
    }
    return "";
}

} // namespace

std::optional<std::vector<cita_demostracion>> leer_citas(const std::string& texto,
                                                         std::string* error) {
    std::vector<cita_demostracion> r;
    std::size_t p = 0;
    auto falla = [&](std::size_t inicio) -> std::optional<std::vector<cita_demostracion>> {
        if (error) {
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

int revision_demostracion::primera_incorrecta() const {
    for (std::size_t i = 0; i < lineas.size(); ++i)
        if (!lineas[i].correcta)
            return static_cast<int>(i) + 1;
    return 0;
}

revision_demostracion revisar_demostracion(const demostracion& d, const simbolos_usuario& simbolos,
                                           const revision_demostracion* anterior,
                                           std::size_t sin_cambios) {
    revision_demostracion r;
    r.lineas.resize(d.lineas.size());
    revisor rev(d, simbolos, r.lineas);
    rev.estructura();
    const std::size_t guardadas =
        anterior ? std::min({sin_cambios, anterior->lineas.size(), d.lineas.size()}) : 0;
    for (std::size_t i = 0; i < d.lineas.size(); ++i) {
        if (i < guardadas)
            r.lineas[i] = anterior->lineas[i];
        else
            rev.revisar_linea(static_cast<int>(i) + 1);
    }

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
    } else {
        const revision_linea& ultima = r.lineas.back();
        const std::size_t n = r.lineas.size();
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
    return r;
}

razonamiento argumento_de(const demostracion& d) {
    razonamiento a;
    for (const linea_demostracion& l : d.lineas)
        if (regla_de_texto(l.regla) == regla_deduccion::premisa)
            a.premisas.push_back(l.sentencia);
    a.conclusion = d.conclusion;
    return a;
}

demostracion demostracion_de(const razonamiento& r) {
    demostracion d;
    d.conclusion = r.conclusion;
    for (const std::string& p : r.premisas)
        if (!fila_en_blanco(p))
            d.lineas.push_back({0, p, abreviatura_de(regla_deduccion::premisa), ""});
    return d;
}

razonamiento_resuelto validez_de(const demostracion& d, const simbolos_usuario& simbolos,
                                 const std::atomic<bool>* cancelar) {
    opciones_resolucion o;
    o.cancelar = cancelar;
    return resolver_razonamiento(argumento_de(d), simbolos, o);
}

std::string primer_contraejemplo(const razonamiento_resuelto& r) {
    if (!r.tabla || r.tabla->estado != estado_tabla::hecha || !r.tabla->tabla.con_conclusion())
        return "";
    const tabla_razonamiento& t = r.tabla->tabla;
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
