// SPDX-License-Identifier: GPL-3.0-or-later
// The student's own tree: a whole tree made move by move, every wrong move refused with its
// reason and changing nothing, and "Mostrar el siguiente paso" played to the end on generated
// sets agreeing with the program's own tree.
#include "engine/arboles/alumno_arbol.h"
#include "engine/arboles/dibujo_arbol.h"
#include "engine/logica/lectura_formula.h"
#include "tests/arboles/apoyo_arboles.h"
#include "tests/motor/simbolos_prueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Plays trees by hand through arbol_del_alumno and checks the answers: accepted or refused, the
// message, and the lines left behind. Order matters, since developing a line appends new ones
// under the open branches, and a branch is closed by naming its current last line. Moves and
// messages number lines from 1, while nodos() is indexed from 0. Later tests feed the engine's own
// hints back through aplicar and compare the ending with construir_arbol.
const simbolos_usuario internos = simbolos_internos();

// The parse result is dereferenced unchecked, so the text must be a well-formed sentence in the
// internal notation.
formula leer(const std::string& interna) {
    return *formula_de_interna(interna);
}

// p>q, q>r therefore p>r: lines 1 p>q, 2 q>r, 3 -(p>r).
arbol_del_alumno silogismo() {
    // The conclusion goes in undenied: raices_de_razonamiento adds its denial as the last root.
    return arbol_del_alumno(clase_arbol::razonamiento,
                            raices_de_razonamiento({leer("p>q"), leer("q>r")}, leer("p>r")),
                            internos);
}

TEST(AlumnoArbol, UnArbolEnteroHechoAMano) {
    arbol_del_alumno a = silogismo();
    auto r = a.desarrollar_texto(3, {{"p", "-r"}});
    EXPECT_TRUE(r.aceptada) << r.mensaje;
    EXPECT_EQ(r.mensaje, "Linea 3: condicional negado"); // the rule is named only now
    EXPECT_EQ(a.justificacion(4), "(3, condicional negado)");
    r = a.desarrollar(1, {{leer("q")}, {leer("-p")}}); // the sides in any order
    EXPECT_TRUE(r.aceptada) << r.mensaje;
    EXPECT_EQ(a.hojas(), (std::vector<int>{6, 7}));
    EXPECT_TRUE(a.cerrar(7, 4, 7).aceptada);
    EXPECT_EQ(a.nodos()[6].cierre_a, 4);
    EXPECT_TRUE(a.desarrollar(2, {{leer("-q")}, {leer("r")}}).aceptada);
    // The branch of 7 is closed, so -q and r went only under 6, as 8 and 9. The ends are listed
    // from left to right, not by number.
    EXPECT_EQ(a.hojas(), (std::vector<int>{8, 9, 7}));
    EXPECT_FALSE(a.terminar().completo);
    EXPECT_EQ(
        a.terminar().mensaje,
        "El arbol no esta completo: la rama de la linea 8 no esta cerrada ni marcada abierta.");
    EXPECT_TRUE(a.cerrar(8, 6, 8).aceptada);
    // The clashing pair may come in either order: 9 is r and 5 is -r.
    EXPECT_TRUE(a.cerrar(9, 9, 5).aceptada);
    const terminar_alumno t = a.terminar();
    EXPECT_TRUE(t.completo);
    EXPECT_EQ(t.mensaje,
              "El arbol esta completo. Todas las ramas se cierran: el razonamiento es valido.");
}

struct jugada_mala {
    const char* que;
    std::function<respuesta_alumno(arbol_del_alumno&)> jugar;
    const char* motivo;
};

// Each wrong move from the same position: after 3 (p, -r at 4 and 5) and 1 (-p at 6 | q at 7),
// with the branch of 6 closed.
TEST(AlumnoArbol, JugadasMalasRechazadasConSuMotivo) {
    const std::vector<jugada_mala> malas = {
        {"a line already developed",
         [](auto& a) {
             return a.desarrollar(3, {{leer("p"), leer("-r")}});
         },
         "la linea 3 ya se desarrollo"},
        {"a literal", [](auto& a) { return a.desarrollar(4, {{leer("p")}}); },
         "la linea 4 es una letra o su negacion: no se desarrolla"},
        {"no such line", [](auto& a) { return a.desarrollar(40, {{leer("p")}}); },
         "no hay la linea 40"},
        {"the wrong result",
         [](auto& a) {
             return a.desarrollar(2, {{leer("q")}, {leer("-r")}});
         },
         "eso no es lo que da la regla de la linea 2"},
        {"one side of a branching rule",
         [](auto& a) {
             // The right sentences, but stacked in one side; q>r needs two sides of one sentence
             // each.
             return a.desarrollar(2, {{leer("-q"), leer("r")}});
         },
         "eso no es lo que da la regla de la linea 2"},
        {"a result typed wrong",
         [](auto& a) {
             return a.desarrollar_texto(2, {{"-q"}, {"r>"}});
         },
         "\"r>\" no es una sentencia: "},
        {"a pair that does not clash", [](auto& a) { return a.cerrar(7, 4, 7); },
         "p y q no son contradictorias"},
        {"a line off the branch", [](auto& a) { return a.cerrar(7, 6, 4); },
         "la linea 6 no esta en la rama de la linea 7"},
        {"a line that ends no branch", [](auto& a) { return a.cerrar(5, 4, 5); },
         "la linea 5 no es el final de una rama"},
        {"a branch closed twice", [](auto& a) { return a.cerrar(6, 4, 6); },
         "la rama de la linea 6 ya esta cerrada"},
        {"open with a line left", [](auto& a) { return a.marcar_abierta(7); },
         "en esa rama falta desarrollar la linea 2"},
        {"open a closed branch", [](auto& a) { return a.marcar_abierta(6); },
         "la rama de la linea 6 ya esta cerrada"},
    };
    for (const jugada_mala& m : malas) {
        SCOPED_TRACE(m.que);
        // A new tree for each case, so no move depends on the one before. The setup moves are
        // asserted because the line numbers in the cases mean nothing if one was refused.
        arbol_del_alumno a = silogismo();
        ASSERT_TRUE(a.desarrollar(3, {{leer("p"), leer("-r")}}).aceptada);
        ASSERT_TRUE(a.desarrollar(1, {{leer("-p")}, {leer("q")}}).aceptada);
        ASSERT_TRUE(a.cerrar(6, 4, 6).aceptada);
        const std::size_t antes = a.nodos().size();
        const respuesta_alumno r = m.jugar(a);
        EXPECT_FALSE(r.aceptada);
        // Compares only the beginning, since the reason for "r>" is given here just up to its
        // colon.
        EXPECT_EQ(r.mensaje.substr(0, std::string(m.motivo).size()), m.motivo);
        EXPECT_EQ(a.nodos().size(), antes);
    }
}

TEST(AlumnoArbol, NoSeMarcaAbiertaUnaRamaQueChoca) {
    arbol_del_alumno a(clase_arbol::conjunto,
                       raices_de_conjunto({leer("p"), leer("q"), leer("-p")}), internos);
    EXPECT_EQ(a.marcar_abierta(3).mensaje, "esa rama tiene p y -p (lineas 1 y 3): se cierra");
    EXPECT_EQ(a.cerrar(3, 1, 2).mensaje, "p y q no son contradictorias");
    arbol_del_alumno b(clase_arbol::conjunto, raices_de_conjunto({leer("p"), leer("q")}), internos);
    EXPECT_TRUE(b.marcar_abierta(2).aceptada);
    EXPECT_EQ(b.marcar_abierta(2).mensaje, "la rama de la linea 2 ya esta marcada abierta");
    EXPECT_EQ(b.cerrar(2, 1, 2).mensaje, "la rama de la linea 2 esta marcada abierta");
    const dibujo_arbol d = dibujar_alumno(b, {});
    ASSERT_EQ(d.marcas.size(), 1u);
    EXPECT_EQ(d.marcas[0].texto, "O p=V, q=V");
    EXPECT_EQ(d.elementos[1].texto, "2. q  (sentencia 2)");
    EXPECT_EQ(b.terminar().mensaje,
              "El arbol esta completo. Hay una rama abierta: el conjunto es consistente; "
              "modelo: p=V, q=V.");
}

// Following "Mostrar el siguiente paso" to the end gives a complete tree that says what the
// program's own tree says; the hints never name a move the engine then refuses.
TEST(AlumnoArbol, SiguientePasoHastaTerminar) {
    generador_sentencias g(1618);
    for (int caso = 0; caso < 300; ++caso) {
        // tirada(n) gives 0 to n-1, so this is 1 to 4 sentences over 1 to 5 letters, at most three
        // levels deep.
        const conjunto_generado c = generar_conjunto(g, 1 + static_cast<int>(g.tirada(4)),
                                                     1 + static_cast<int>(g.tirada(5)), 3);
        const auto raices = raices_de_conjunto(c.formulas);
        arbol_del_alumno a(clase_arbol::conjunto, raices, internos);
        int movimientos = 0;
        // siguiente_paso() proposes and aplicar() makes the move. The cap of 5000 turns hints that
        // never finish into a failure instead of a hang.
        for (;;) {
            const movimiento_arbol m = a.siguiente_paso();
            if (m.clase == clase_movimiento::ninguno)
                break;
            const respuesta_alumno r = a.aplicar(m);
            ASSERT_TRUE(r.aceptada) << caso << ": " << m.texto << ": " << r.mensaje;
            ASSERT_LT(++movimientos, 5000);
        }
        const terminar_alumno t = a.terminar();
        ASSERT_TRUE(t.completo) << caso;
        const arbol_semantico programa =
            construir_arbol(clase_arbol::conjunto, raices, internos, {});
        // rfind from position 0 returning 0 is a prefix test. Just the verdict is compared, so the
        // two trees may order their lines differently.
        ASSERT_EQ(t.mensaje.rfind("El arbol esta completo. Todas las ramas se cierran", 0) == 0,
                  programa.cerrado())
            << caso << ": " << t.mensaje;
    }
}

TEST(AlumnoArbol, TextoDelSiguientePaso) {
    arbol_del_alumno a = silogismo();
    EXPECT_EQ(a.siguiente_paso().texto, "Desarrollar la linea 3 (condicional negado): p, -r");
    a.aplicar(a.siguiente_paso());
    EXPECT_EQ(a.siguiente_paso().texto, "Desarrollar la linea 1 (condicional): -p | q");
    a.aplicar(a.siguiente_paso());
    EXPECT_EQ(a.siguiente_paso().texto,
              "Cerrar la rama de la linea 6: p y -p (lineas 4 y 6) son contradictorias");
}

TEST(AlumnoArbol, SentenciasDeUnLado) {
    const std::pair<const char*, std::vector<std::string>> casos[] = {
        {"p, -r", {"p", "-r"}}, {"  p>q  ", {"p>q"}}, {"p,,q,", {"p", "q"}}, {"", {}}, {" , ", {}},
    };
    // Commas separate, outer spaces are trimmed and empty pieces are dropped: "p,,q," gives p and
    // q, and " , " gives an empty side, not a side holding an empty sentence.
    for (const auto& [texto, lado] : casos)
        EXPECT_EQ(sentencias_de_lado(texto), lado) << texto;
}

} // namespace
