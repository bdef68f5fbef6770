// SPDX-License-Identifier: GPL-3.0-or-later
// The four forms as the normal forms window gets them from its worker: written in the student's
// symbols, checked by analysing them, and the words that go with them.
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/formas/calculo_formas.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/simbolos_usuario.h"

namespace {

// Serves both as the symbols a sentence is read with and as those its forms are written with.
const simbolos_usuario& internos = simbolos_del_programa();
// The position in the list carries the meaning: the tests rely on 0 for conjunction, 2 for
// disjunction, 5 for implication and 7 for the negator, so the order must not change.
const simbolos_usuario flechas = {"/\\", "#", "\\/", "?", "@", "->", "=", "~"};

// Reads a sentence through the analyser and turns its record into the boolean function the forms
// are calculated from. Callers pass sentences valid in the given symbols. The check is an EXPECT
// because gtest's ASSERT macros return without a value and do not compile in a function that
// returns one.
funcion_booleana funcion_de(const std::string& texto, const simbolos_usuario& simbolos) {
    const resultado_analisis r = analizar_texto(texto, simbolos, false);
    EXPECT_EQ(r.final, desenlace::analizada) << texto;
    return *funcion_de_sentencia(r.registro);
}

using cuatro_formas = std::array<std::shared_ptr<forma_calculada>, num_formas>;

// Runs calcular_formas and keeps what it hands to the callback, checking the order of delivery on
// the way. The forms arrive in two rounds, unchecked and then checked, and the second round
// overwrites the first, so the array returned holds the checked ones. A test passes its own
// trabajo to set its flags beforehand or look at it afterwards.
cuatro_formas calcular(const funcion_booleana& f, const simbolos_usuario& simbolos,
                       trabajo_formas& trabajo, std::size_t max_mostrados = 30000,
                       std::chrono::milliseconds presupuesto = std::chrono::seconds(20)) {
    cuatro_formas r;
    int entregadas = 0;
    calcular_formas(
        f, simbolos, presupuesto, max_mostrados, trabajo, [&](std::shared_ptr<forma_calculada> c) {
            // Each form as soon as it is written, then each again once checked.
            EXPECT_EQ(static_cast<int>(c->cual), entregadas % num_formas);
            // With four forms, deliveries 0 to 3 must be unchecked and 4 to 7 checked; the
            // remainder of the same counter gives the form expected.
            EXPECT_EQ(c->comprobada, entregadas >= num_formas);
            if (!c->comprobada) {
                // Before its check, a form that was written announces that it is being checked,
                // while one that could not be written has nothing to announce.
                EXPECT_EQ(linea_de_comprobacion(*c),
                          c->escrita.estado == estado_escritura::escrita ? "Comprobando..." : "");
            }
            // The move comes last because it empties c, which the checks above still read.
            r[static_cast<std::size_t>(c->cual)] = std::move(c);
            ++entregadas;
        });
    // The checks inside the callback cannot notice a delivery that does not come; this count does.
    EXPECT_EQ(entregadas, 2 * num_formas);
    return r;
}

// For tests that need no control over the job: it lives only for this call, with the default limit
// and time budget.
cuatro_formas calcular(const funcion_booleana& f, const simbolos_usuario& simbolos) {
    trabajo_formas trabajo;
    return calcular(f, simbolos, trabajo);
}

// The first n variable names, so letras(3) gives a, b, c; n may not go past 26.
std::vector<char> letras(int n) {
    std::vector<char> v;
    for (int c = 0; c < n; ++c)
        v.push_back(static_cast<char>('a' + c));
    return v;
}

// Every written form must stand for the function; how it was checked depends on its length.
void comprobadas(const cuatro_formas& formas) {
    for (const auto& c : formas) {
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(c);
        SCOPED_TRACE(nombre_de_forma(c->cual));
        if (c->escrita.estado != estado_escritura::escrita)
            continue;
        EXPECT_TRUE(c->comprobacion.equivalente) << c->escrita.texto;
        // The length decides the route: a form too long for the analyser is evaluated directly,
        // and the others go through the analyser.
        EXPECT_EQ(c->comprobacion.via, c->escrita.demasiado_larga()
                                           ? via_comprobacion::evaluacion_directa
                                           : via_comprobacion::analizador);
        EXPECT_FALSE(linea_de_comprobacion(*c).empty());
    }
}

} // namespace

// The texts and titles are indexed by form: canonical disjunctive, canonical conjunctive, minimal
// disjunctive, minimal conjunctive. For a.b the false rows are 2 (a true, b false), 3 and 4, which
// give the clauses -a|b, a|-b and a|b in that order. In the minimal conjunctive form, clause b is
// first false in row 2 and clause a in row 3, hence b.a.
TEST(calculo_formas, formas_de_sentencias_pequenas) {
    struct caso {
        const char* sentencia;
        const simbolos_usuario* simbolos;
        std::array<const char*, num_formas> textos;
        std::array<const char*, num_formas> titulos;
    };
    // Terms and clauses stand in the order of their first row in the table (row 1 all true):
    // the minimal conjunctive form of a.b is false first where b is.
    const caso casos[] = {
        {"a.b",
         &internos,
         {"a.b", "(-a|b).(a|-b).(a|b)", "a.b", "b.a"},
         {"Forma normal disyuntiva canonica: 1 termino",
          "Forma normal conjuntiva canonica: 3 clausulas",
          "Forma normal disyuntiva minima: 1 termino, 2 literales (minima)",
          "Forma normal conjuntiva minima: 2 clausulas, 2 literales (minima)"}},
        {"a/\\b",
         &flechas,
         {"a/\\b", "(~a\\/b)/\\(a\\/~b)/\\(a\\/b)", "a/\\b", "b/\\a"},
         {"Forma normal disyuntiva canonica: 1 termino",
          "Forma normal conjuntiva canonica: 3 clausulas",
          "Forma normal disyuntiva minima: 1 termino, 2 literales (minima)",
          "Forma normal conjuntiva minima: 2 clausulas, 2 literales (minima)"}},
        // Implication: the minimal forms are one clause of two literals.
        {"a->b",
         &flechas,
         {"a/\\b\\/~a/\\b\\/~a/\\~b", "~a\\/b", "b\\/~a", "~a\\/b"},
         {"Forma normal disyuntiva canonica: 3 terminos",
          "Forma normal conjuntiva canonica: 1 clausula",
          "Forma normal disyuntiva minima: 2 terminos, 2 literales (minima)",
          "Forma normal conjuntiva minima: 1 clausula, 2 literales (minima)"}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.sentencia);
        // The same symbols read the sentence and write its forms, so the expected texts are in the
        // notation of the case.
        const cuatro_formas formas = calcular(funcion_de(c.sentencia, *c.simbolos), *c.simbolos);
        comprobadas(formas);
        for (int k = 0; k < num_formas; ++k) {
            const forma_calculada& f = *formas[static_cast<std::size_t>(k)];
            EXPECT_EQ(f.escrita.texto, c.textos[static_cast<std::size_t>(k)]);
            EXPECT_EQ(f.texto_mostrado, f.escrita.texto) << "short forms are shown whole";
            EXPECT_EQ(titulo_de_forma(f), c.titulos[static_cast<std::size_t>(k)]);
            EXPECT_EQ(linea_de_comprobacion(f),
                      "Comprobada con el analizador: su tabla de verdad es la de la sentencia.");
        }
    }
}

// Where a form would be a constant, the window says why in place of the form.
TEST(calculo_formas, tautologia_y_contradiccion) {
    // a|-a is true in both its rows, so the canonical disjunctive form has a term for each. With
    // no false row there is no clause to write, and the minimal forms would be constants.
    const cuatro_formas t = calcular(funcion_de("a|-a", internos), internos);
    comprobadas(t);
    EXPECT_EQ(t[0]->escrita.texto, "a|-a");
    for (int k : {1, 2, 3}) {
        const forma_calculada& f = *t[static_cast<std::size_t>(k)];
        EXPECT_EQ(f.escrita.estado, estado_escritura::sin_forma);
        EXPECT_EQ(f.texto_mostrado, explicacion_de_estado(f.forma));
        EXPECT_NE(f.texto_mostrado.find("tautologia"), std::string::npos);
        EXPECT_EQ(titulo_de_forma(f), nombre_de_forma(f.cual) + ": no existe");
        EXPECT_EQ(linea_de_comprobacion(f), "");
    }
    // The mirror case: only the canonical conjunctive form exists. Row 1, with a true, gives the
    // clause -a and row 2 gives a, hence -a.a.
    const cuatro_formas c = calcular(funcion_de("a.-a", internos), internos);
    comprobadas(c);
    EXPECT_EQ(c[1]->escrita.texto, "-a.a");
    for (int k : {0, 2, 3}) {
        const forma_calculada& f = *c[static_cast<std::size_t>(k)];
        EXPECT_EQ(f.escrita.estado, estado_escritura::sin_forma);
        EXPECT_NE(f.texto_mostrado.find("contradiccion"), std::string::npos);
    }
}

// Long forms: checked by direct evaluation past 26 operations, shown one term per line, and cut
// at whole lines with the count of terms; the parts put together give the whole text back.
TEST(calculo_formas, formas_largas) {
    // Five-variable parity: 16 true and 16 false rows, and no two of them neighbours.
    const funcion_booleana f = funcion_de("a@b@c@d@e", internos);
    for (const simbolos_usuario* simbolos : {&internos, &flechas}) {
        trabajo_formas trabajo;
        // The limit of 200 characters is low enough to force the cut in these forms of 16 terms.
        const cuatro_formas formas = calcular(f, *simbolos, trabajo, 200);
        comprobadas(formas);
        for (const auto& c : formas) {
            SCOPED_TRACE(nombre_de_forma(c->cual));
            EXPECT_EQ(c->forma.num_terminos(), 16);
            EXPECT_TRUE(c->escrita.demasiado_larga());
            EXPECT_EQ(c->comprobacion.via, via_comprobacion::evaluacion_directa);
            EXPECT_EQ(linea_de_comprobacion(*c),
                      "Comprobada por evaluacion directa: demasiado larga para analizarla en la "
                      "ventana principal (" +
                          std::to_string(c->escrita.operaciones) + " operaciones, mas de 26).");

            const partes_de_forma p = partir_forma(*c, *simbolos);
            // Since no two rows combine, the minimal forms keep the 16 terms or clauses of the
            // canonical ones.
            ASSERT_EQ(p.partes.size(), 16u);
            std::string junto, lineas;
            for (std::size_t k = 0; k < p.partes.size(); ++k) {
                const std::string sep = k ? p.union_ : "";
                junto += sep + p.partes[k];
                // The connective ends a line instead of starting the next; the line breaks are the
                // only difference from junto.
                lineas += (k ? p.union_ + "\n" : "") + p.partes[k];
            }
            EXPECT_EQ(junto, c->escrita.texto);
            const bool disyuntiva = c->forma.tipo == tipo_forma::disyuntiva;
            EXPECT_EQ(p.union_, (*simbolos)[disyuntiva ? 2 : 0]);

            // Cut at 200 characters: whole lines, then the count.
            const std::string& cortado = c->texto_mostrado;
            // The count is added after the cut and may exceed the limit: with its line break it
            // takes 18 characters for terminos and 19 for clausulas.
            EXPECT_LE(cortado.size(), 200u + 20u);
            const std::string cola =
                std::string("\n... (16 ") + (disyuntiva ? "terminos" : "clausulas") + ")";
            // Guards the subtractions below, which are unsigned and would wrap round if the text
            // were shorter than its tail.
            ASSERT_GT(cortado.size(), cola.size());
            EXPECT_EQ(cortado.substr(cortado.size() - cola.size()), cola);
            const std::string cabeza = cortado.substr(0, cortado.size() - cola.size());
            // What is left without the tail must be a prefix of the full listing, and the next
            // character there must be a line break.
            EXPECT_EQ(lineas.compare(0, cabeza.size(), cabeza), 0);
            EXPECT_EQ(lineas[cabeza.size()], '\n') << "cut after a whole line";

            // With room enough, every line is there.
            EXPECT_EQ(texto_para_mostrar(*c, *simbolos, 100000), lineas);
        }
    }
}

// The mark stays empty until minima is set; after that it depends on whether minimality was proven
// and, if not, on what stopped the search.
TEST(calculo_formas, marca_de_minima) {
    forma_normal f;
    EXPECT_EQ(marca_de_minima(f), "") << "a canonical form";
    f.minima = true;
    struct caso {
        bool demostrada, cancelada, tiempo, grande;
        const char* marca;
    };
    for (const caso& c : {
             caso{true, false, false, false, "minima"},
             caso{false, true, false, false, "no necesariamente minima: busqueda cancelada"},
             caso{false, false, true, false,
                  "no necesariamente minima: se agoto el tiempo de busqueda"},
             caso{false, false, false, true,
                  "no necesariamente minima: demasiado grande para buscar la minima"},
         }) {
        // f is shared by the cases, so the four flags are assigned each time and none is left over
        // from the case before.
        f.minima_demostrada = c.demostrada;
        f.cancelada = c.cancelada;
        f.tiempo_agotado = c.tiempo;
        f.demasiado_grande = c.grande;
        EXPECT_EQ(marca_de_minima(f), c.marca);
    }
}

TEST(calculo_formas, simbolos_que_no_bastan_para_escribir) {
    simbolos_usuario sin_negador = internos;
    // This changes a copy, so internos stays whole for reading the sentence. The minimal
    // disjunctive form a.b uses no negator, yet it too is expected to report incomplete symbols.
    sin_negador[7] = "";
    trabajo_formas trabajo;
    const cuatro_formas formas = calcular(funcion_de("a.b", internos), sin_negador, trabajo);
    for (const auto& c : formas) {
        EXPECT_EQ(c->escrita.estado, estado_escritura::simbolos_incompletos);
        EXPECT_NE(c->texto_mostrado.find("No se puede escribir"), std::string::npos);
        EXPECT_EQ(linea_de_comprobacion(*c), "");
    }
}

// Cancelled, the minimal forms are the best found, still correct and said not to be proven;
// abandoned, nothing more is handed over.
TEST(calculo_formas, cancelar_y_abandonar) {
    std::mt19937 azar(16);
    // A random function of 12 variables, 4096 rows, gives the minimal search real work. The lambda
    // ignores the row and draws a bit on each call; the fixed seed makes the draws repeatable.
    const funcion_booleana f =
        funcion_booleana::desde_minterminos(letras(12), [&](std::uint32_t) { return azar() & 1u; });
    trabajo_formas trabajo;
    // Cancelled before it starts, so the result does not depend on timing. The budget of ten
    // minutes keeps the time limit from being the reason the search stops.
    trabajo.cancelar = true;
    const cuatro_formas formas = calcular(f, internos, trabajo, 30000, std::chrono::minutes(10));
    comprobadas(formas);
    for (int k : {2, 3}) {
        const forma_calculada& c = *formas[static_cast<std::size_t>(k)];
        EXPECT_TRUE(c.forma.cancelada);
        // Turning the form back into a function shows that a cancelled search still gives a
        // correct form.
        EXPECT_EQ(funcion_de_forma(c.forma), f);
        EXPECT_NE(titulo_de_forma(c).find("(no necesariamente minima: busqueda cancelada)"),
                  std::string::npos);
    }
    // -1 stands for no form in progress, the value the job must be left with at the end.
    EXPECT_EQ(trabajo.forma_en_curso, -1);

    trabajo_formas abandonado;
    abandonado.abandonar = true;
    int entregadas = 0;
    // Called directly because calcular would expect the eight deliveries that an abandoned job
    // must not make.
    calcular_formas(f, internos, std::chrono::minutes(10), 30000, abandonado,
                    [&](std::shared_ptr<forma_calculada>) { ++entregadas; });
    EXPECT_EQ(entregadas, 0);
}

// The progress line says in plain words what the worker is doing; while it looks for a minimal
// form, how many of the combinations of variables it has gone through, then the best form so far.
TEST(calculo_formas, linea_de_progreso) {
    // The cases fix which message wins: checking goes before cancelling, and cancelling before the
    // search's own figures. A total of 0 combinations leaves the count out. During covering the
    // count is dropped too, and the best form is named only once its terms and literals are no
    // longer -1. A count of 1 takes the singular.
    struct caso {
        int forma; // a cual_forma, or -1
        bool comprobando, cancelar, en_cobertura;
        std::uint64_t vistas, combinaciones;
        int terminos, literales;
        const char* linea;
    };
    for (const caso& c : {
             caso{-1, false, false, false, 0, 0, -1, -1, ""},
             caso{0, false, false, false, 0, 0, -1, -1,
                  "Calculando la forma normal disyuntiva canonica..."},
             caso{1, false, false, false, 0, 0, -1, -1,
                  "Calculando la forma normal conjuntiva canonica..."},
             caso{2, false, false, false, 0, 0, -1, -1, "buscando la forma minima..."},
             caso{2, false, false, false, 1200, 4096, -1, -1,
                  "buscando la forma minima: 1200 de 4096 combinaciones..."},
             caso{3, false, false, false, 65536, 65536, -1, -1,
                  "buscando la forma minima: 65536 de 65536 combinaciones..."},
             caso{2, false, false, true, 4096, 4096, -1, -1, "buscando la forma minima..."},
             caso{2, false, false, true, 4096, 4096, 23, 80,
                  "buscando la forma minima: la mejor hasta ahora tiene 23 terminos y 80 "
                  "literales..."},
             caso{3, false, false, true, 4096, 4096, 1, 1,
                  "buscando la forma minima: la mejor hasta ahora tiene 1 clausula y 1 "
                  "literal..."},
             caso{2, false, true, false, 10, 4096, -1, -1, "Cancelando..."},
             caso{-1, false, true, false, 0, 0, -1, -1, "Cancelando..."},
             caso{3, true, true, false, 0, 0, -1, -1,
                  "Comprobando la forma normal conjuntiva minima con el analizador..."},
         }) {
        // A new job for each case, filled in by hand with no worker running, so the line depends
        // on these values alone.
        trabajo_formas t;
        t.forma_en_curso = c.forma;
        t.comprobando = c.comprobando;
        t.cancelar = c.cancelar;
        t.en_cobertura = c.en_cobertura;
        t.combinaciones_vistas = c.vistas;
        t.combinaciones = c.combinaciones;
        t.terminos = c.terminos;
        t.literales = c.literales;
        EXPECT_EQ(linea_de_progreso(t), c.linea);
    }
}
