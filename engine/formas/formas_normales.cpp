// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/formas_normales.h"

#include "engine/formas/cobertura.h"
#include "engine/formas/implicantes_primos.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

namespace {

// Cost of a term in the cover: one term outweighs all the literals a form can hold (at most 2^16
// terms of 16 literals), so covers compare by terms first and literals second.
constexpr std::int64_t peso_termino = std::int64_t{1} << 21;

std::uint32_t todas(int n) {
    return (std::uint32_t{1} << n) - 1;
}

// The bits of x placed, in order, on the set bits of mascara.
std::uint32_t depositar(std::uint32_t x, std::uint32_t mascara) {
    std::uint32_t r = 0;
    for (std::uint32_t bit = 1; mascara; bit <<= 1) {
        const std::uint32_t menor = mascara & -mascara;
        if (x & bit)
            r |= menor;
        mascara &= mascara - 1;
    }
    return r;
}

// The table row where a term is first true: its free variables all true.
std::uint32_t primera_fila(const funcion_booleana& f, const termino& t) {
    return f.fila_de(t.afirmadas | (todas(f.num_variables()) & ~t.variables));
}

// Terms by their first row; clauses by the first row where they are false.
void ordenar(forma_normal& forma, const funcion_booleana& f) {
    const bool clausulas = forma.tipo == tipo_forma::conjuntiva;
    using clave = std::tuple<std::uint32_t, int, std::uint32_t, std::uint32_t>;
    std::vector<std::pair<clave, termino>> con_clave;
    con_clave.reserve(forma.terminos.size());
    for (const termino& t : forma.terminos) {
        const termino cubo = clausulas ? t.opuesto() : t;
        con_clave.push_back({{primera_fila(f, cubo), t.literales(), t.variables, t.afirmadas}, t});
    }
    std::sort(con_clave.begin(), con_clave.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < con_clave.size(); ++i)
        forma.terminos[i] = con_clave[i].second;
}

forma_normal vacia(const funcion_booleana& f, tipo_forma tipo, bool minima) {
    forma_normal r;
    r.tipo = tipo;
    r.variables = f.variables();
    r.minima = minima;
    return r;
}

// The minimal disjunctive form of g, as a cover of its minterms by its prime implicants. The
// variables g does not depend on appear in no prime implicant, so the search runs on the
// function of the others alone.
forma_normal minima_disyuntiva(const funcion_booleana& g, tipo_forma tipo,
                               const opciones_minimizacion& opciones) {
    forma_normal r = vacia(g, tipo, true);
    limite_busqueda limite(opciones);
    const std::uint32_t usadas = g.dependencias();
    std::vector<char> letras;
    for (int c = 0; c < g.num_variables(); ++c)
        if ((usadas >> c) & 1u)
            letras.push_back(g.variables()[static_cast<std::size_t>(c)]);
    const funcion_booleana h =
        usadas == todas(g.num_variables())
            ? g
            : funcion_booleana::desde_minterminos(
                  letras, [&](std::uint32_t m) { return g.valor(depositar(m, usadas)); });

    std::vector<termino> primos;
    const bool completos = implicantes_primos(h, primos, limite);
    std::vector<termino> elegidos;
    bool demostrada = false;
    bool demasiado_grande = false;
    if (completos) {
        problema_cobertura p;
        p.costes.reserve(primos.size());
        std::vector<int> fila_de_minterm(h.combinaciones(), -1);
        for (std::uint32_t m = 0; m < h.combinaciones(); ++m)
            if (h.valor(m)) {
                fila_de_minterm[m] = static_cast<int>(p.filas.size());
                p.filas.emplace_back();
            }
        for (std::size_t k = 0; k < primos.size(); ++k) {
            const termino& t = primos[k];
            p.costes.push_back(peso_termino + t.literales());
            const std::uint32_t libres = todas(h.num_variables()) & ~t.variables;
            for (std::uint32_t s = libres;; s = (s - 1) & libres) {
                p.filas[static_cast<std::size_t>(fila_de_minterm[t.afirmadas | s])].push_back(
                    static_cast<int>(k));
                if (s == 0)
                    break;
            }
        }
        const solucion_cobertura s = resolver_cobertura(p, limite, [&](std::int64_t coste) {
            limite.progreso().terminos = static_cast<int>(coste / peso_termino);
            limite.progreso().literales = static_cast<int>(coste % peso_termino);
        });
        for (int k : s.columnas)
            elegidos.push_back(primos[static_cast<std::size_t>(k)]);
        demostrada = s.optima;
        demasiado_grande = s.demasiado_grande;
    } else {
        // Stopped before the prime implicants were all known: the minterms themselves still
        // make a correct form.
        for (std::uint32_t m = 0; m < h.combinaciones(); ++m)
            if (h.valor(m))
                elegidos.push_back({todas(h.num_variables()), m});
    }
    for (const termino& t : elegidos) {
        const termino en_g{depositar(t.variables, usadas), depositar(t.afirmadas, usadas)};
        r.terminos.push_back(tipo == tipo_forma::disyuntiva ? en_g : en_g.opuesto());
    }
    r.minima_demostrada = demostrada;
    r.demasiado_grande = demasiado_grande;
    r.cancelada = limite.cancelado();
    r.tiempo_agotado = limite.sin_tiempo();
    return r;
}

forma_normal minima(const funcion_booleana& f, tipo_forma tipo,
                    const opciones_minimizacion& opciones) {
    const bool disyuntiva = tipo == tipo_forma::disyuntiva;
    if (f.es_tautologia() || f.es_contradiccion()) {
        forma_normal r = vacia(f, tipo, true);
        r.estado = f.es_tautologia() ? estado_forma::solo_constante_verdadera
                                     : estado_forma::solo_constante_falsa;
        r.minima_demostrada = true;
        return r;
    }
    // A conjunctive form of f is the negation of a disjunctive form of not f, each clause the
    // negation of a term: the minimal one comes from the same search.
    forma_normal r = minima_disyuntiva(disyuntiva ? f : f.negada(), tipo, opciones);
    ordenar(r, f);
    return r;
}

// A full term for each row where f has the value the form is made of (true for a disjunctive
// form, false for a conjunctive one), in row order: that row's minterm, or for a clause its
// opposite. A function that never has that value gets only the constant.
forma_normal canonica(const funcion_booleana& f, tipo_forma tipo) {
    const bool disyuntiva = tipo == tipo_forma::disyuntiva;
    forma_normal r = vacia(f, tipo, false);
    if (disyuntiva ? f.es_contradiccion() : f.es_tautologia()) {
        r.estado = disyuntiva ? estado_forma::solo_constante_falsa
                              : estado_forma::solo_constante_verdadera;
        return r;
    }
    r.terminos.reserve(disyuntiva ? f.unos() : f.combinaciones() - f.unos());
    for (std::uint32_t fila = 1; fila <= f.combinaciones(); ++fila) {
        const std::uint32_t m = f.minterm_de(fila);
        if (f.valor(m) != disyuntiva)
            continue;
        const termino t{todas(f.num_variables()), m};
        r.terminos.push_back(disyuntiva ? t : t.opuesto());
    }
    return r;
}

} // namespace

int forma_normal::num_literales() const {
    int r = 0;
    for (const termino& t : terminos)
        r += t.literales();
    return r;
}

forma_normal forma_canonica_disyuntiva(const funcion_booleana& f) {
    return canonica(f, tipo_forma::disyuntiva);
}

forma_normal forma_canonica_conjuntiva(const funcion_booleana& f) {
    return canonica(f, tipo_forma::conjuntiva);
}

forma_normal forma_minima_disyuntiva(const funcion_booleana& f,
                                     const opciones_minimizacion& opciones) {
    return minima(f, tipo_forma::disyuntiva, opciones);
}

forma_normal forma_minima_conjuntiva(const funcion_booleana& f,
                                     const opciones_minimizacion& opciones) {
    return minima(f, tipo_forma::conjuntiva, opciones);
}

funcion_booleana funcion_de_forma(const forma_normal& forma) {
    const bool disyuntiva = forma.tipo == tipo_forma::disyuntiva;
    return funcion_booleana::desde_minterminos(forma.variables, [&](std::uint32_t m) {
        if (forma.estado != estado_forma::existe)
            return forma.estado == estado_forma::solo_constante_verdadera;
        for (const termino& t : forma.terminos) {
            const bool verdadero = disyuntiva ? t.contiene(m) : !t.opuesto().contiene(m);
            if (verdadero == disyuntiva)
                return disyuntiva;
        }
        return !disyuntiva;
    });
}

std::string explicacion_de_estado(const forma_normal& forma) {
    if (forma.existe())
        return "";
    const bool verdadera = forma.estado == estado_forma::solo_constante_verdadera;
    return std::string("No existe sin constantes: la sentencia es una ") +
           (verdadera ? "tautologia" : "contradiccion") + " y su forma normal " +
           (forma.tipo == tipo_forma::disyuntiva ? "disyuntiva " : "conjuntiva ") +
           (forma.minima ? "minima" : "canonica") + " seria la constante " +
           (verdadera ? "verdadero." : "falso.");
}
