// SPDX-License-Identifier: GPL-3.0-or-later
// The rules as a student names them, the "Reglas permitidas" setting, and the two shapes the
// rules share: the contradiction and the definitions.
#include "engine/logica/lectura_formula.h"
#include "tests/deduccion/apoyo_deduccion.h"

namespace {

using R = regla_deduccion;

// The parse result is dereferenced unchecked, so every literal given here must be a well-formed
// sentence in the internal alphabet.
formula f(const char* interna) {
    return *formula_de_interna(interna);
}

TEST(reglas_deduccion, una_regla_se_escribe_por_su_abreviatura_o_su_nombre) {
    // Case, accents and outer blanks do not matter, but a blank inside an abbreviation does ("M
    // P"), and a part of a name ("Modus") finds nothing. "EO" is a second abbreviation of modus
    // ponens, which is written back as "MP".
    const std::pair<const char*, std::optional<R>> casos[] = {
        {"MP", R::modus_ponens},
        {"mp", R::modus_ponens},
        {" EO ", R::modus_ponens},
        {"Modus ponens", R::modus_ponens},
        {"Sup", R::supuesto},
        {"pr", R::premisa},
        {"RAA", R::reduccion_al_absurdo},
        {"Reducci\xC3\xB3n al absurdo", R::reduccion_al_absurdo}, // UTF-8 accents
        {"reducci\xF3n al absurdo", R::reduccion_al_absurdo},     // a stray Latin-1 byte
        {"Eliminacion de la disjuncion", R::elim_disjuncion},
        {"def", R::definicion},
        {"TND", R::tercero_excluido},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"M P", std::nullopt},
        {"Modus", std::nullopt},
    };
    for (const auto& [texto, regla] : casos)
        EXPECT_EQ(regla_de_texto(texto), regla) << texto;
    // Every rule is found by its own abbreviation and name, and no two share one.
    std::set<std::string> abreviaturas;
    for (int k = 0; k < num_reglas_deduccion; ++k) {
        const R r = static_cast<R>(k);
        // The cast needs the enumerators to run from 0 without gaps; this check also fails if a
        // rule's data sit under another rule.
        EXPECT_EQ(datos_de(r).regla, r);
        EXPECT_EQ(regla_de_texto(abreviatura_de(r)), r);
        EXPECT_EQ(regla_de_texto(nombre_de(r)), r);
        EXPECT_TRUE(abreviaturas.insert(abreviatura_de(r)).second) << abreviatura_de(r);
    }
}

TEST(reglas_deduccion, las_permitidas_por_defecto_son_las_basicas_y_las_definiciones) {
    const reglas_permitidas p = reglas_permitidas::por_defecto();
    for (int k = 0; k < num_reglas_deduccion; ++k) {
        const R r = static_cast<R>(k);
        // Only the class decides the default: a rule added as derivada starts forbidden, one of
        // another class starts allowed and changes the text below.
        EXPECT_EQ(p.permite(r), datos_de(r).clase != clase_regla::derivada) << nombre_de(r);
    }
    EXPECT_EQ(p.texto(), "Pr Sup R IC EC ID ED IO MP IB EB IN EN EFQ RAA DN Def");

    reglas_permitidas q = p;
    q.permitir(R::modus_tollens);
    q.permitir(R::doble_negacion, false);
    q.permitir(R::supuesto, false); // no proof does without assumptions
    EXPECT_TRUE(q.permite(R::modus_tollens));
    EXPECT_FALSE(q.permite(R::doble_negacion));
    EXPECT_TRUE(q.permite(R::supuesto));
    // DN was withdrawn above, so reading the text back must not start from the defaults, which
    // would allow it again.
    EXPECT_EQ(reglas_permitidas::de_texto(q.texto()), q);
    EXPECT_EQ(reglas_permitidas::de_texto("mp, MT  IC"), [] {
        reglas_permitidas r;
        for (R x : {R::modus_ponens, R::modus_tollens, R::intro_conjuncion})
            r.permitir(x);
        return r;
    }());
    std::string desconocida;
    // One unknown abbreviation refuses the whole list, although MP and IC are good, and is handed
    // back for the message.
    EXPECT_FALSE(reglas_permitidas::de_texto("MP XX IC", &desconocida));
    EXPECT_EQ(desconocida, "XX");
}

TEST(reglas_deduccion, una_contradiccion_es_una_sentencia_y_su_negacion_en_conjuncion) {
    // Either side may hold the negation, but it must be the other side with exactly one "-" more:
    // ---q against --q.
    for (const char* si : {"p.-p", "-p.p", "(p>q).-(p>q)", "--q.---q"})
        EXPECT_TRUE(es_contradiccion(f(si))) << si;
    // The test is of shape, not of truth value: (p.-p).r is false in every row, yet its two sides
    // are p.-p and r.
    for (const char* no : {"p.--p", "p|-p", "p.-q", "-(p.-p)", "p", "(p.-p).r"})
        EXPECT_FALSE(es_contradiccion(f(no))) << no;
}

TEST(reglas_deduccion, una_definicion_se_aplica_en_un_solo_lugar) {
    // Exactly one rewriting must separate the two sentences, in either direction and at any depth;
    // none at all (p@q twice) fails as two do.
    const std::tuple<const char*, const char*, bool> casos[] = {
        {"p@q", "-(p%q)", true},
        {"-(p%q)", "p@q", true},
        {"p?q", "-(p.q)", true},
        {"p#q", "-(p|q)", true},
        {"r>(p#q)", "r>-(p|q)", true},
        {"-(-(p.q)|r)", "-((p?q)|r)", true},
        {"(p@q).(p@q)", "-(p%q).(p@q)", true},
        {"(p@q).(p@q)", "-(p%q).-(p%q)", false}, // two places at once
        {"p@q", "p@q", false},
        {"p@q", "-(p.q)", false},
        {"p.q", "-(p?q)", false}, // the definition of NAND is -(A.B), not A.B = -(A?B)
        {"p|q", "-(p#q)", false},
        {"p>q", "-p|q", false},
    };
    for (const auto& [antes, despues, si] : casos)
        EXPECT_EQ(una_definicion_aplicada(f(antes), f(despues)), si) << antes << " / " << despues;
}

TEST(reglas_deduccion, las_citas_se_leen_por_numeros_e_intervalos) {
    // Folds both outcomes into one string: the citations rewritten in their normal form, or the
    // piece that could not be read.
    auto texto = [](const char* t) {
        std::string error;
        const auto c = leer_citas(t, &error);
        return c ? escribir_citas(*c) : "error: " + error;
    };
    EXPECT_EQ(texto("1, 3-5"), "1, 3-5");
    EXPECT_EQ(texto(" 1 3 - 5 "), "1, 3-5");
    EXPECT_EQ(texto("1,,2;4"), "1, 2, 4");
    // The literal is split because a hexadecimal escape takes every hex digit after it: \x93
    // followed by 5 would be read as \x935.
    EXPECT_EQ(texto("3\xE2\x80\x93"
                    "5"),
              "3-5"); // an en dash
    EXPECT_EQ(texto(""), "");
    EXPECT_EQ(texto("1, a"), "error: a");
    EXPECT_EQ(texto("3-"), "error: 3-");
    EXPECT_EQ(texto("1, 3-x"), "error: 3-x");
    // A number of eleven digits is refused whole, not cut short or wrapped round.
    EXPECT_EQ(texto("12345678901"), "error: 12345678901");
}

} // namespace
