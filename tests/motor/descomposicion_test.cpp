// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/sentencia.h"
#include "tests/motor/analisis_prueba.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct caso {
    const char* interna;
    const char* subexpresiones;
};

void comprobar_casos(std::initializer_list<caso> casos) {
    for (const caso& c : casos) {
        SCOPED_TRACE(std::string("«") + c.interna + "»");
        const sentencia s = analizar_interna(c.interna);
        EXPECT_FALSE(s.irreducible);
        EXPECT_FALSE(s.desbordada);
        EXPECT_EQ(volcado(s), c.subexpresiones);
        EXPECT_EQ(s.pasos[static_cast<std::size_t>(s.num_subexpresiones)].size(), 1u);
    }
}

} // namespace

TEST(descomponer, ejemplos) {
    comprobar_casos({
        {"-(a.b)|c", "A=(a.b) B=-A C=B|c"},
        {"a|b.c", "A=b.c B=a|A"},
        {"(a|b).(c|d)", "A=(a|b) B=(c|d) C=A.B"},
        {"--a", "A=-a B=-A"},
        {"((a))", ""},
        {"a.-b", "A=-b B=a.A"},
        // The first group is taken whatever its operator.
        {"(a%b).(c.d)", "A=(a%b) B=(c.d) C=A.B"},
        {"-((a.b))", "A=(a.b) B=-A"},
        {"a", ""},
        {"(a)", ""},
        {"-a.-b", "A=-a B=-b C=A.B"},
        {"a.b.c.d", "A=a.b B=A.c C=B.d"},
        {"a>b>c", "A=a>b B=A>c"},
        {"a%b>c@d?e|f#g.h", "A=g.h B=f#A C=e|B D=d?C E=c@D F=b>E G=a%F"},
        {"a.b%c.d", "A=a.b B=c.d C=A%B"},
        {"--(a.b)", "A=(a.b) B=-A C=-B"},
        {"-(-a)", "A=-a B=-A"},
    });
    const sentencia s = analizar_interna("((a))");
    EXPECT_EQ(s.pasos[0], "a");
    EXPECT_EQ(s.texto_de_trabajo(), "a");
}

// An operand written in parentheses must not let a looser operator take the operand that a
// tighter one on the other side shares with it.
TEST(descomponer, precedencia_con_operandos_entre_parentesis) {
    comprobar_casos({
        {"(p>q).p>q", "A=(p>q) B=A.p C=B>q"},
        {"a|b.(c|d)", "A=(c|d) B=b.A C=a|B"},
        {"(a|b).c|d", "A=(a|b) B=A.c C=B|d"},
        {"(a>b)>c>d", "A=(a>b) B=A>c C=B>d"},
        // The negated group waits for its parentheses to drop; A.c must wait for -A.
        {"-((a.b)).c|d", "A=(a.b) B=-A C=B.c D=C|d"},
        {"a.(b|c)|d", "A=(b|c) B=a.A C=B|d"},
        {"a>(b%c)>d", "A=(b%c) B=a>A C=B>d"},
    });
    EXPECT_EQ(analizar_interna("(p>q).p>q").clasificar(), "tautologia");
}

// Parentheses that balance in number but close before they open: both checks pass, and no
// reduction can finish the sentence.
TEST(descomponer, irreducible) {
    const std::pair<const char*, const char*> casos[] = {
        {"b)>(a", ""},
        {"a)?(b", ""},
        {"a.b)>(c", "A=a.b"},
        {"-a)%(b", "A=-a"},
    };
    for (const auto& [interna, hechas] : casos) {
        SCOPED_TRACE(interna);
        sentencia s(interna);
        std::vector<std::string> errores;
        ASSERT_FALSE(s.comprobar_simbolos(interna, errores, simbolos_internos()));
        s.traducir(simbolos_internos());
        ASSERT_TRUE(s.comprobar_sintaxis(errores));
        s.tabla = analizar_interna("a.b").tabla; // an earlier table must not survive
        s.analizada = true;
        EXPECT_FALSE(s.analizar(false));
        EXPECT_TRUE(s.irreducible);
        EXPECT_FALSE(s.desbordada);
        EXPECT_FALSE(s.analizada);
        EXPECT_TRUE(s.tabla.vacia());
        EXPECT_EQ(s.num_columnas, 0);
        EXPECT_EQ(volcado(s), hechas);
    }
    EXPECT_STREQ(mensaje_irreducible,
                 "No se puede descomponer la sentencia, revise el orden de los parentesis");
}

namespace {

// n binary operations over two variables: "a.b.a.b..." with n conjunctions.
std::string cadena(int n, char op = '.') {
    std::string t = "a";
    for (int i = 0; i < n; ++i) {
        t += op;
        t += i % 2 == 0 ? 'b' : 'a';
    }
    return t;
}

} // namespace

TEST(descomponer, veintiseis_letras) {
    const sentencia justa = analizar_interna(cadena(26));
    EXPECT_EQ(justa.num_subexpresiones, 26);
    EXPECT_FALSE(justa.desbordada);
    EXPECT_EQ(justa.subexpresiones[25].letra, "Z");

    const sentencia negaciones = analizar_interna(std::string(26, '-') + "a");
    EXPECT_EQ(negaciones.num_subexpresiones, 26);
    EXPECT_FALSE(negaciones.desbordada);

    // The last reduction takes a group and leaves "(Z)": that is the whole sentence.
    const sentencia entre_parentesis = analizar_interna("((" + cadena(26) + "))");
    EXPECT_EQ(entre_parentesis.num_subexpresiones, 26);
    EXPECT_FALSE(entre_parentesis.desbordada);
    EXPECT_EQ(entre_parentesis.subexpresiones[25].expresion, "(Y.a)");
    EXPECT_EQ(entre_parentesis.clasificar(), "contingencia");

    for (const std::string& demasiadas :
         {cadena(27), std::string(27, '-') + "a", "((" + cadena(27) + "))", cadena(200, '>')}) {
        SCOPED_TRACE(demasiadas);
        sentencia s(demasiadas);
        s.traducir(simbolos_internos());
        EXPECT_TRUE(s.analizar(false));
        EXPECT_TRUE(s.desbordada);
        EXPECT_FALSE(s.irreducible);
        EXPECT_TRUE(s.analizada);
        EXPECT_EQ(s.num_subexpresiones, 26);
        EXPECT_EQ(s.num_columnas, s.num_variables + 26);
        EXPECT_EQ(s.tabla.cabecera(s.num_columnas - 1), "Z");
    }

    // The letters run out before the decomposition reaches parentheses that close before they
    // open: the sentence is no less irreducible, and no table of its start is left.
    const std::string tarde = cadena(30) + ")>(b";
    sentencia s(tarde);
    s.traducir(simbolos_internos());
    std::vector<std::string> errores;
    ASSERT_TRUE(s.comprobar_sintaxis(errores));
    s.tabla = analizar_interna("a.b").tabla;
    EXPECT_FALSE(s.analizar(false));
    EXPECT_TRUE(s.irreducible);
    EXPECT_FALSE(s.analizada);
    EXPECT_TRUE(s.tabla.vacia());
    EXPECT_FALSE(s.tabla_parcial());
}

// The removal of single-character parentheses is done in one sweep; it must end where the
// step-by-step walk ends, for every short text over "(", ")" and a letter.
TEST(descomponer, quitar_parentesis_como_el_recorrido_paso_a_paso) {
    auto recorrido = [](std::string t) {
        auto hay = [&] {
            for (std::size_t p = 0; p + 2 < t.size(); ++p)
                if (t[p] == '(' && t[p + 2] == ')')
                    return true;
            return false;
        };
        while (hay())
            for (std::size_t p = 0; p + 2 < t.size(); ++p)
                if (t[p] == '(' && t[p + 2] == ')') {
                    t.erase(p + 2, 1);
                    t.erase(p, 1);
                }
        return t;
    };
    const char alfabeto[] = "()a";
    for (int largo = 0; largo <= 10; ++largo) {
        int total = 1;
        for (int i = 0; i < largo; ++i)
            total *= 3;
        for (int n = 0; n < total; ++n) {
            std::string t;
            for (int i = 0, m = n; i < largo; ++i, m /= 3)
                t += alfabeto[m % 3];
            sentencia s(t);
            s.quitar_parentesis_simples();
            ASSERT_EQ(s.pasos[0], recorrido(t)) << t;
            ASSERT_EQ(s.longitud_actual, static_cast<int>(s.pasos[0].size()));
            ASSERT_FALSE(s.hay_parentesis_simples());
        }
    }
}

namespace {

// How sentences without parentheses decompose: every negation first, leftmost first, then
// repeatedly the leftmost operation of the tightest operator present.
std::string sin_parentesis(std::string t) {
    std::string r;
    char letra = 'A';
    auto anota = [&](std::size_t p, std::size_t n) {
        if (!r.empty())
            r += ' ';
        r += std::string(1, letra) + "=" + t.substr(p, n);
        t.replace(p, n, 1, letra++);
    };
    for (std::size_t p; (p = t.find_first_of('-')) != std::string::npos;) {
        while (t[p + 1] == '-')
            ++p;
        anota(p, 2);
    }
    while (t.size() > 1) {
        for (const char op : std::string(".#|?@>%")) {
            const std::size_t p = t.find(op);
            if (p != std::string::npos) {
                anota(p - 1, 3);
                break;
            }
        }
    }
    return r;
}

} // namespace

TEST(descomponer, sin_parentesis_el_orden_no_cambia) {
    std::mt19937 azar(20140510);
    const std::string ops = ".#|?@>%";
    for (int caso = 0; caso < 2000; ++caso) {
        const int operaciones = 1 + static_cast<int>(azar() % 12);
        std::string t;
        int usadas = 0;
        for (int i = 0; i <= operaciones; ++i) {
            int negadores = azar() % 4 == 0 ? 1 + static_cast<int>(azar() % 3) : 0;
            if (usadas + negadores + operaciones > 26)
                negadores = 0;
            usadas += negadores;
            t += std::string(static_cast<std::size_t>(negadores), '-');
            t += static_cast<char>('a' + azar() % 6);
            if (i < operaciones)
                t += ops[azar() % ops.size()];
        }
        SCOPED_TRACE(t);
        const sentencia s = analizar_interna(t);
        ASSERT_EQ(volcado(s), sin_parentesis(t));
    }
}

TEST(descomponer, variables_en_orden_de_aparicion) {
    const sentencia s = analizar_interna("(c.a)|-(b>c)%a");
    EXPECT_EQ(s.lista_de_variables(), (std::vector<char>{'c', 'a', 'b'}));
    EXPECT_EQ(s.num_variables, 3);
}

TEST(descomponer, comprobar_descomposicion_sin_limite_de_variables) {
    struct caso_descomposicion {
        std::string interna;
        bool descompuesta;
    };
    const caso_descomposicion casos[] = {
        {"a.b", true},
        {"b)>(a", false},
        // Seventeen variables: analizar refuses before decomposing; this check does not.
        {"b)>(a.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q", false},
        {"(a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q)", true},
        {cadena(30), true},           // too many sub-expressions is no syntax error
        {cadena(30) + ")>(b", false}, // nor do they hide one past the 26th
    };
    for (const caso_descomposicion& c : casos) {
        SCOPED_TRACE(c.interna);
        sentencia s(c.interna);
        std::vector<std::string> errores;
        ASSERT_FALSE(s.comprobar_simbolos(c.interna, errores, simbolos_internos()));
        s.traducir(simbolos_internos());
        ASSERT_TRUE(s.comprobar_sintaxis(errores));
        EXPECT_EQ(s.comprobar_descomposicion(errores), c.descompuesta);
        EXPECT_EQ(errores, c.descompuesta ? std::vector<std::string>{}
                                          : std::vector<std::string>{mensaje_irreducible});
    }
}
