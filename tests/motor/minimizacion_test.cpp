// SPDX-License-Identifier: GPL-3.0-or-later
// Prime implicants and minimal forms against brute force on small functions, and what the
// search does when it is cancelled or runs out of time.
#include "engine/formas/formas_normales.h"
#include "engine/formas/implicantes_primos.h"
#include "tests/motor/analisis_prueba.h"
#include "tests/motor/utiles_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

funcion_booleana al_azar(int n, std::mt19937& azar) {
    return funcion_booleana::desde_minterminos(letras(n),
                                               [&](std::uint32_t) { return azar() & 1u; });
}

funcion_booleana de_sentencia(const std::string& interna) {
    return *funcion_de_sentencia(analizar_interna(interna));
}

// Every cube over n variables that implies f, found by trying them all.
std::vector<termino> implicantes_por_fuerza(const funcion_booleana& f) {
    const int n = f.num_variables();
    std::vector<termino> r;
    for (std::uint32_t variables = 0; variables < f.combinaciones(); ++variables)
        for (std::uint32_t afirmadas = variables;; afirmadas = (afirmadas - 1) & variables) {
            const termino t{variables, afirmadas};
            bool implica = true;
            for (std::uint32_t m = 0; m < f.combinaciones() && implica; ++m)
                implica = !t.contiene(m) || f.valor(m);
            if (implica)
                r.push_back(t);
            if (afirmadas == 0)
                break;
        }
    (void)n;
    return r;
}

std::set<std::pair<std::uint32_t, std::uint32_t>> como_conjunto(const std::vector<termino>& ts) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> r;
    for (const termino& t : ts)
        r.insert({t.variables, t.afirmadas});
    return r;
}

// The fewest terms, then the fewest literals, of any disjunctive form of f: covers drawn from all
// implicants (prime or not), each branch covering the first minterm still uncovered, with
// growing numbers of terms until one covers f.
std::pair<int, int> minimo_por_fuerza(const funcion_booleana& f) {
    const std::vector<termino> implicantes = implicantes_por_fuerza(f);
    std::uint32_t objetivo = 0;
    for (std::uint32_t m = 0; m < f.combinaciones(); ++m)
        objetivo |= std::uint32_t{f.valor(m)} << m;
    std::vector<std::uint32_t> cubre;
    for (const termino& t : implicantes) {
        std::uint32_t c = 0;
        for (std::uint32_t m = 0; m < f.combinaciones(); ++m)
            c |= std::uint32_t{t.contiene(m)} << m;
        cubre.push_back(c);
    }
    int mejor_literales = -1;
    auto buscar = [&](auto&& self, std::uint32_t cubiertos, int quedan, int literales) -> void {
        if (cubiertos == objetivo) {
            if (mejor_literales < 0 || literales < mejor_literales)
                mejor_literales = literales;
            return;
        }
        if (quedan == 0)
            return;
        const int m = __builtin_ctz(objetivo & ~cubiertos);
        for (std::size_t i = 0; i < implicantes.size(); ++i)
            if ((cubre[i] >> m) & 1u)
                self(self, cubiertos | cubre[i], quedan - 1,
                     literales + implicantes[i].literales());
    };
    for (int k = 1;; ++k) {
        buscar(buscar, 0, k, 0);
        if (mejor_literales >= 0)
            return {k, mejor_literales};
    }
}

} // namespace

TEST(implicantes_primos, los_maximales_de_todos_los_implicantes) {
    std::mt19937 azar(31);
    for (int n = 1; n <= 7; ++n)
        for (int vez = 0; vez < 30; ++vez) {
            const funcion_booleana f = al_azar(n, azar);
            SCOPED_TRACE("n=" + std::to_string(n) + " vez=" + std::to_string(vez));
            const std::vector<termino> todos = implicantes_por_fuerza(f);
            std::vector<termino> primos_esperados;
            for (const termino& t : todos) {
                // Prime: no implicant drops one of its literals.
                bool primo = true;
                for (const termino& u : todos)
                    if (u.variables != t.variables && (u.variables & t.variables) == u.variables &&
                        (t.afirmadas & u.variables) == u.afirmadas)
                        primo = false;
                if (primo)
                    primos_esperados.push_back(t);
            }
            opciones_minimizacion o;
            limite_busqueda limite(o);
            std::vector<termino> primos;
            ASSERT_TRUE(implicantes_primos(f, primos, limite));
            EXPECT_EQ(primos.size(), como_conjunto(primos).size()) << "each prime once";
            EXPECT_EQ(como_conjunto(primos), como_conjunto(primos_esperados));
            // The progress counts every combination of variables a term may leave out, once.
            EXPECT_EQ(limite.progreso().combinaciones, std::uint64_t{1} << n);
            EXPECT_EQ(limite.progreso().combinaciones_vistas, std::uint64_t{1} << n);
        }
}

// Both kinds of minimal form of all 256 functions of three variables, and of random ones of
// four, against brute force. A conjunctive form of f is a disjunctive form of its negation with
// every literal negated, so both are measured the same way.
TEST(forma_minima, exacta_contra_la_fuerza_bruta) {
    std::vector<funcion_booleana> funciones;
    for (std::uint32_t tabla = 0; tabla < 256; ++tabla)
        funciones.push_back(funcion_booleana::desde_minterminos(
            letras(3), [&](std::uint32_t m) { return (tabla >> m) & 1u; }));
    std::mt19937 azar(4);
    for (int vez = 0; vez < 200; ++vez)
        funciones.push_back(al_azar(4, azar));
    for (const funcion_booleana& f : funciones) {
        SCOPED_TRACE("f = " + std::to_string(f.bits()[0]) + " sobre " +
                     std::to_string(f.num_variables()) + " variables");
        const forma_normal d = forma_minima_disyuntiva(f);
        const forma_normal c = forma_minima_conjuntiva(f);
        ASSERT_TRUE(d.minima_demostrada);
        ASSERT_TRUE(c.minima_demostrada);
        if (f.es_tautologia() || f.es_contradiccion())
            continue;
        ASSERT_TRUE(d.existe() && c.existe());
        EXPECT_EQ(funcion_de_forma(d), f);
        EXPECT_EQ(funcion_de_forma(c), f);
        EXPECT_EQ(std::make_pair(d.num_terminos(), d.num_literales()), minimo_por_fuerza(f));
        EXPECT_EQ(std::make_pair(c.num_terminos(), c.num_literales()),
                  minimo_por_fuerza(f.negada()));
    }
}

// Functions whose answer is known by hand, among them the cyclic ones where no prime implicant
// is essential and the cover has to be searched.
TEST(forma_minima, ejemplos_conocidos) {
    struct caso {
        const char* interna;
        int terminos_fnd, literales_fnd, clausulas_fnc, literales_fnc;
    };
    for (const caso& c : {
             caso{"a>b", 2, 2, 1, 2},
             caso{"a.b|b.c|a.c", 3, 6, 3, 6},
             caso{"a@b@c", 4, 12, 4, 12},
             caso{"-a.b|a.-b|-b.c|b.-c", 3, 6, 2, 6}, // cyclic: two covers of three terms
             caso{"a.(b|-b)|c.-c", 1, 1, 1, 1},
             caso{"(a>b).(b>c).(c>d).(d>a)", 2, 8, 4, 8},
             caso{"a@b@c@d@e@f", 32, 192, 32, 192},
         }) {
        SCOPED_TRACE(c.interna);
        const funcion_booleana f = de_sentencia(c.interna);
        const forma_normal d = forma_minima_disyuntiva(f);
        const forma_normal k = forma_minima_conjuntiva(f);
        EXPECT_TRUE(d.minima_demostrada && k.minima_demostrada);
        EXPECT_EQ(d.num_terminos(), c.terminos_fnd);
        EXPECT_EQ(d.num_literales(), c.literales_fnd);
        EXPECT_EQ(k.num_terminos(), c.clausulas_fnc);
        EXPECT_EQ(k.num_literales(), c.literales_fnc);
        EXPECT_EQ(funcion_de_forma(d), f);
        EXPECT_EQ(funcion_de_forma(k), f);
    }
}

TEST(forma_canonica, una_por_fila) {
    const funcion_booleana f = de_sentencia("a>b");
    const forma_normal d = forma_canonica_disyuntiva(f);
    const forma_normal c = forma_canonica_conjuntiva(f);
    // Rows 1, 3, 4 are true (a.b, -a.b, -a.-b); row 2 (a, -b) is false: the clause -a|b.
    ASSERT_EQ(d.num_terminos(), 3);
    EXPECT_EQ(d.terminos[0], (termino{0b11, 0b11}));
    EXPECT_EQ(d.terminos[1], (termino{0b11, 0b10}));
    EXPECT_EQ(d.terminos[2], (termino{0b11, 0b00}));
    ASSERT_EQ(c.num_terminos(), 1);
    EXPECT_EQ(c.terminos[0], (termino{0b11, 0b10}));
    EXPECT_EQ(funcion_de_forma(d), f);
    EXPECT_EQ(funcion_de_forma(c), f);
    EXPECT_FALSE(d.minima || d.minima_demostrada);

    std::mt19937 azar(8);
    for (int n = 1; n <= 10; ++n) {
        const funcion_booleana g = al_azar(n, azar);
        EXPECT_EQ(static_cast<std::uint32_t>(forma_canonica_disyuntiva(g).num_terminos()),
                  g.unos());
        EXPECT_EQ(static_cast<std::uint32_t>(forma_canonica_conjuntiva(g).num_terminos()),
                  g.combinaciones() - g.unos());
        EXPECT_EQ(funcion_de_forma(forma_canonica_disyuntiva(g)), g);
        EXPECT_EQ(funcion_de_forma(forma_canonica_conjuntiva(g)), g);
    }
}

// Without constants, a form whose only writing is a constant does not exist: it comes back with
// that state, no terms, and a sentence that says why.
TEST(formas, tautologias_y_contradicciones) {
    using e = estado_forma;
    struct caso {
        const char* interna;
        e canonica_fnd, canonica_fnc, minima_fnd, minima_fnc;
    };
    const e existe = e::existe, v = e::solo_constante_verdadera, f = e::solo_constante_falsa;
    for (const caso& c : {
             caso{"a|-a", existe, v, v, v},
             caso{"(a>b)|(b>c)", existe, v, v, v},
             caso{"a.-a", f, existe, f, f},
             caso{"(a%b).(a@b).c", f, existe, f, f},
             caso{"a", existe, existe, existe, existe},
         }) {
        SCOPED_TRACE(c.interna);
        const funcion_booleana g = de_sentencia(c.interna);
        const forma_normal formas[] = {forma_canonica_disyuntiva(g), forma_canonica_conjuntiva(g),
                                       forma_minima_disyuntiva(g), forma_minima_conjuntiva(g)};
        const e esperados[] = {c.canonica_fnd, c.canonica_fnc, c.minima_fnd, c.minima_fnc};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(formas[i].estado, esperados[i]);
            EXPECT_EQ(funcion_de_forma(formas[i]), g);
            if (formas[i].existe()) {
                EXPECT_FALSE(formas[i].terminos.empty());
                EXPECT_EQ(explicacion_de_estado(formas[i]), "");
            } else {
                EXPECT_TRUE(formas[i].terminos.empty());
                EXPECT_NE(explicacion_de_estado(formas[i]).find("No existe sin constantes"),
                          std::string::npos);
            }
        }
    }
    EXPECT_EQ(explicacion_de_estado(forma_minima_conjuntiva(de_sentencia("a|-a"))),
              "No existe sin constantes: la sentencia es una tautologia y su forma normal "
              "conjuntiva minima seria la constante verdadero.");
    EXPECT_EQ(explicacion_de_estado(forma_canonica_disyuntiva(de_sentencia("a.-a"))),
              "No existe sin constantes: la sentencia es una contradiccion y su forma normal "
              "disyuntiva canonica seria la constante falso.");
}

// A flag raised before the search, or while it runs on another thread, stops it: the form is
// the best found so far, still equivalent, and not claimed minimal.
TEST(forma_minima, se_cancela) {
    // Twelve random variables: a search that does not end on its own within the budget.
    std::mt19937 azar(16);
    const funcion_booleana f = al_azar(12, azar);
    std::atomic<bool> cancelar{true};
    opciones_minimizacion o;
    o.presupuesto = std::chrono::minutes(10);
    o.cancelar = &cancelar;
    const forma_normal antes = forma_minima_disyuntiva(f, o);
    EXPECT_TRUE(antes.cancelada);
    EXPECT_FALSE(antes.minima_demostrada || antes.tiempo_agotado);
    EXPECT_EQ(funcion_de_forma(antes), f);

    cancelar = false;
    std::atomic<bool> empezada{false};
    o.progreso = [&](const progreso_minimizacion&) { empezada = true; };
    forma_normal durante;
    std::thread busqueda([&] { durante = forma_minima_conjuntiva(f, o); });
    while (!empezada)
        std::this_thread::yield();
    cancelar = true;
    busqueda.join();
    EXPECT_TRUE(durante.cancelada);
    EXPECT_FALSE(durante.minima_demostrada);
    EXPECT_EQ(funcion_de_forma(durante), f);
}

// Out of time, the form found so far stands, equivalent and marked as not proven; the progress
// report tells the stages and the best form as it improves.
TEST(forma_minima, limite_de_tiempo_y_progreso) {
    std::mt19937 azar(23);
    const funcion_booleana f = al_azar(12, azar);
    std::vector<progreso_minimizacion> avisos;
    opciones_minimizacion o;
    o.presupuesto = std::chrono::milliseconds(150);
    o.progreso = [&](const progreso_minimizacion& p) { avisos.push_back(p); };
    const forma_normal d = forma_minima_disyuntiva(f, o);
    EXPECT_TRUE(d.tiempo_agotado);
    EXPECT_FALSE(d.minima_demostrada || d.cancelada);
    EXPECT_EQ(funcion_de_forma(d), f);
    ASSERT_GE(avisos.size(), 2u);
    EXPECT_EQ(avisos.front().fase, progreso_minimizacion::etapa::implicantes_primos);
    EXPECT_GT(avisos.front().implicantes_primos, 0u);
    const progreso_minimizacion& ultimo = avisos.back();
    EXPECT_EQ(ultimo.fase, progreso_minimizacion::etapa::cobertura);
    EXPECT_EQ(ultimo.terminos, d.num_terminos());
    EXPECT_EQ(ultimo.literales, d.num_literales());
    for (std::size_t i = 1; i < avisos.size(); ++i) {
        EXPECT_GE(avisos[i].nodos, avisos[i - 1].nodos);
        EXPECT_GE(avisos[i].combinaciones_vistas, avisos[i - 1].combinaciones_vistas);
    }

    // With no time at all the prime implicants are not all known: the minterms stand in.
    o.presupuesto = std::chrono::milliseconds(0);
    const forma_normal sin_tiempo = forma_minima_disyuntiva(f, o);
    EXPECT_TRUE(sin_tiempo.tiempo_agotado);
    EXPECT_EQ(funcion_de_forma(sin_tiempo), f);
}

// A random function of 14 variables leaves a cover problem too large to search: the answer is
// the greedy cover, equivalent and flagged, well before the budget runs out.
TEST(forma_minima, demasiado_grande_para_buscar) {
    std::mt19937 azar(3);
    const funcion_booleana f = al_azar(14, azar);
    opciones_minimizacion o;
    o.presupuesto = std::chrono::minutes(10);
    const forma_normal d = forma_minima_disyuntiva(f, o);
    EXPECT_TRUE(d.demasiado_grande);
    EXPECT_FALSE(d.minima_demostrada || d.tiempo_agotado || d.cancelada);
    EXPECT_EQ(funcion_de_forma(d), f);
    EXPECT_LT(d.num_terminos(), forma_canonica_disyuntiva(f).num_terminos() / 3);
}
