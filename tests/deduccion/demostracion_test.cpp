// SPDX-License-Identifier: GPL-3.0-or-later
// Each rule on its right uses and its typical wrong ones, the structure of subproofs and what a
// line may cite, the proof's state, the citations' syntax, checking again after an edit, and the
// argument's validity before a proof.
#include "tests/deduccion/apoyo_deduccion.h"

namespace {

struct caso_regla {
    const char* que;
    const char* cuerpo;  // the proof's lines, as in its file, all rules allowed
    const char* mensaje; // of its last line; "" when it is correct
};

// Premises used by most rows: 1 p>q, 2 p, 3 -q, 4 p.q, 5 p|q, 6 p%q, 7 -p.
const char* const premisas = "Linea: 0 [Pr] [] p>q\n"
                             "Linea: 0 [Pr] [] p\n"
                             "Linea: 0 [Pr] [] -q\n"
                             "Linea: 0 [Pr] [] p.q\n"
                             "Linea: 0 [Pr] [] p|q\n"
                             "Linea: 0 [Pr] [] p%q\n"
                             "Linea: 0 [Pr] [] -p\n";

// Good uses sit beside wrong ones that each miss one requirement. For modus ponens, [1, 2] q is
// right; [3, 2] has no conditional, [1, 3] has -q where p is needed, and [1, 2] p states the wrong
// result. The shared premises contradict each other, since 2 is p and 7 is -p, so every sentence
// follows from them. What a wrong row tests is therefore the form of the rule and not whether its
// sentence follows: that last p is refused although it is premise 2 itself. Adding, removing or
// reordering premises shifts the numbers used throughout the table.
const caso_regla casos_de_reglas[] = {
    {"reiteracion", "Linea: 0 [R] [2] p", ""},
    {"reiteracion de otra", "Linea: 0 [R] [2] q",
     "Reiteracion copia una linea: la linea 2 es p, no q"},
    {"conjuncion introducida", "Linea: 0 [IC] [2, 3] p.-q", ""},
    {"conjuncion introducida en otro orden", "Linea: 0 [IC] [2, 3] -q.p", ""},
    {"conjuncion de otras lineas", "Linea: 0 [IC] [2, 2] p.-q",
     "Introduccion de la conjuncion necesita A y B para A.B: las lineas 2 y 2 no son p y -q"},
    {"conjuncion que no lo es", "Linea: 0 [IC] [2, 3] p|-q",
     "Introduccion de la conjuncion da A.B: la linea 8 no es una conjuncion"},
    {"conjuncion eliminada", "Linea: 0 [EC] [4] q", ""},
    {"conjuncion eliminada de otra cosa", "Linea: 0 [EC] [5] q",
     "Eliminacion de la conjuncion necesita A.B: la linea 5 no es una conjuncion"},
    {"conjuncion eliminada mal", "Linea: 0 [EC] [4] r",
     "Eliminacion de la conjuncion da uno de los lados de A.B: r no es ninguno de los de la "
     "linea 4"},
    {"disyuncion introducida", "Linea: 0 [ID] [2] r|p", ""},
    {"disyuncion introducida sin el lado", "Linea: 0 [ID] [2] r|q",
     "Introduccion de la disjuncion necesita uno de los lados de A|B: la linea 2 no es r ni q"},
    {"disyuncion que no lo es", "Linea: 0 [ID] [2] r.p",
     "Introduccion de la disjuncion da A|B: la linea 8 no es una disjuncion"},
    {"casos",
     "Linea: 1 [Sup] [] p\nLinea: 1 [ID] [8] q|p\nLinea: 1 [Sup] [] q\n"
     "Linea: 1 [ID] [10] q|p\nLinea: 0 [ED] [5, 8-9, 10-11] q|p",
     ""},
    {"casos que no llegan a lo mismo",
     "Linea: 1 [Sup] [] p\nLinea: 1 [ID] [8] q|p\nLinea: 1 [Sup] [] q\n"
     "Linea: 1 [ID] [10] p|q\nLinea: 0 [ED] [5, 8-9, 10-11] q|p",
     "Eliminacion de la disjuncion necesita que cada supuesto termine en q|p: el de la linea 10 "
     "termina en p|q"},
    {"casos sin disyuncion",
     "Linea: 1 [Sup] [] p\nLinea: 1 [R] [8] p\nLinea: 1 [Sup] [] q\n"
     "Linea: 1 [R] [2] p\nLinea: 0 [ED] [4, 8-9, 10-11] p",
     "Eliminacion de la disjuncion necesita A|B: la linea 4 no es una disjuncion"},
    {"casos con un supuesto que no es un lado",
     "Linea: 1 [Sup] [] p\nLinea: 1 [R] [8] p\nLinea: 1 [Sup] [] -q\n"
     "Linea: 1 [R] [2] p\nLinea: 0 [ED] [5, 8-9, 10-11] p",
     "Eliminacion de la disjuncion necesita un supuesto de cada lado de A|B: los supuestos de "
     "las lineas 8 y 10 no son p y q"},
    {"condicional introducido", "Linea: 1 [Sup] [] q\nLinea: 1 [R] [2] p\nLinea: 0 [IO] [8-9] q>p",
     ""},
    {"condicional con otro antecedente",
     "Linea: 1 [Sup] [] q\nLinea: 1 [R] [2] p\nLinea: 0 [IO] [8-9] r>p",
     "Introduccion del condicional necesita un supuesto del antecedente: el supuesto de la "
     "linea 8 es q, no r"},
    {"condicional con otro consecuente",
     "Linea: 1 [Sup] [] q\nLinea: 1 [R] [2] p\nLinea: 0 [IO] [8-9] q>r",
     "Introduccion del condicional necesita que el supuesto termine en el consecuente: el de la "
     "linea 8 termina en p, no en r"},
    {"modus ponens", "Linea: 0 [MP] [1, 2] q", ""},
    {"modus ponens en otro orden", "Linea: 0 [MP] [2, 1] q", ""},
    {"modus ponens con las lineas como un rango al reves", "Linea: 0 [MP] [2-1] q",
     "la linea 8 cita 2-1, que termina antes de empezar"},
    {"un supuesto citado al reves",
     "Linea: 1 [Sup] [] q\nLinea: 1 [R] [2] p\nLinea: 0 [IO] [9-8] q>p",
     "la linea 10 cita 9-8, que termina antes de empezar"},
    {"modus ponens por su otro nombre", "Linea: 0 [EO] [1, 2] q", ""},
    {"modus ponens sin condicional", "Linea: 0 [MP] [3, 2] q",
     "Modus ponens necesita A y A>B: la linea 2 no es un condicional"},
    {"modus ponens sin antecedente", "Linea: 0 [MP] [1, 3] q",
     "Modus ponens necesita A y A>B: la linea 3 no es p, el antecedente de la linea 1"},
    {"modus ponens que da otra cosa", "Linea: 0 [MP] [1, 2] p",
     "Modus ponens da el consecuente de la linea 1, q, no p"},
    {"bicondicional introducido",
     "Linea: 1 [Sup] [] p\nLinea: 1 [MP] [1, 8] q\nLinea: 1 [Sup] [] q\nLinea: 1 [R] [2] p\n"
     "Linea: 0 [IB] [8-9, 10-11] p%q",
     ""},
    {"bicondicional de un solo lado",
     "Linea: 1 [Sup] [] p\nLinea: 1 [MP] [1, 8] q\nLinea: 1 [Sup] [] p\nLinea: 1 [MP] [1, 10] q\n"
     "Linea: 0 [IB] [8-9, 10-11] p%q",
     "Introduccion del bicondicional necesita un supuesto de A que termine en B y otro de B que "
     "termine en A: los de las lineas 8 y 10 no van de p a q y de q a p"},
    {"bicondicional eliminado", "Linea: 0 [EB] [6, 2] q", ""},
    {"bicondicional eliminado al reves",
     "Linea: 0 [R] [4]  p.q\nLinea: 0 [EC] [8] q\n"
     "Linea: 0 [EB] [9, 6] p",
     ""},
    {"bicondicional eliminado sin un lado", "Linea: 0 [EB] [6, 3] q",
     "Eliminacion del bicondicional necesita A y A%B: la linea 3 no es ninguno de los lados de "
     "la linea 6"},
    {"bicondicional que da el mismo lado", "Linea: 0 [EB] [6, 2] p",
     "Eliminacion del bicondicional da el otro lado de la linea 6, q, no p"},
    {"negacion introducida",
     "Linea: 1 [Sup] [] q\nLinea: 1 [EN] [8, 3] q.-q\nLinea: 0 [IN] [8-9] -q", ""},
    {"negacion introducida sin contradiccion",
     "Linea: 1 [Sup] [] q\nLinea: 1 [R] [2] p\nLinea: 0 [IN] [8-9] -q",
     "Introduccion de la negacion necesita que el supuesto termine en una contradiccion, B.-B: "
     "la linea 9 no lo es"},
    {"negacion de otro supuesto",
     "Linea: 1 [Sup] [] q\nLinea: 1 [EN] [8, 3] q.-q\nLinea: 0 [IN] [8-9] -p",
     "Introduccion de la negacion necesita un supuesto de A para -A: el supuesto de la linea 8 "
     "es q, no p"},
    {"contradiccion", "Linea: 0 [EN] [2, 7] p.-p", ""},
    {"contradiccion en el otro orden", "Linea: 0 [EN] [7, 2] -p.p", ""},
    {"contradiccion sin negacion", "Linea: 0 [EN] [2, 3] p.-p",
     "Eliminacion de la negacion necesita A y -A: la linea 3 no es la negacion de la linea 2, "
     "ni al reves"},
    {"contradiccion mal escrita", "Linea: 0 [EN] [2, 7] p.p",
     "Eliminacion de la negacion da la contradiccion A.-A: la linea 8 no es p.-p"},
    {"ex falso", "Linea: 0 [EN] [2, 7] p.-p\nLinea: 0 [EFQ] [8] r>s", ""},
    {"ex falso sin contradiccion", "Linea: 0 [EFQ] [4] r",
     "Ex falso quodlibet necesita una contradiccion, A.-A: la linea 4 no lo es"},
    {"reduccion al absurdo",
     "Linea: 1 [Sup] [] -q\nLinea: 1 [R] [2] p\nLinea: 1 [EN] [9, 7] p.-p\n"
     "Linea: 0 [RAA] [8-10] q",
     ""},
    {"reduccion al absurdo de un supuesto sin negar",
     "Linea: 1 [Sup] [] q\nLinea: 1 [EN] [8, 3] q.-q\nLinea: 0 [RAA] [8-9] q",
     "Reduccion al absurdo necesita un supuesto de -A para A: el supuesto de la linea 8 es q, "
     "no -q"},
    {"doble negacion quitada", "Linea: 0 [DN] [2] --p\nLinea: 0 [DN] [8] p", ""},
    {"una regla de supuestos que cita una linea", "Linea: 0 [IN] [2] --p",
     "la linea 8 cita 2, pero la linea 2 no es un supuesto"},
    {"doble negacion puesta", "Linea: 0 [DN] [2] --p", ""},
    {"doble negacion que no lo es", "Linea: 0 [DN] [2] -p",
     "Doble negacion da --A de A: la linea 8 no es --p"},
    {"modus tollens", "Linea: 0 [MT] [1, 3] -p", ""},
    {"modus tollens sin la negacion del consecuente", "Linea: 0 [MT] [1, 2] -p",
     "Modus tollens necesita A>B y -B: la linea 2 no es -q, la negacion del consecuente de la "
     "linea 1"},
    {"silogismo disyuntivo", "Linea: 0 [SD] [5, 7] q", ""},
    {"silogismo disyuntivo sin negar un lado", "Linea: 0 [SD] [5, 2] q",
     "Silogismo disyuntivo necesita A|B y -A: la linea 2 no niega ninguno de los lados de la "
     "linea 5"},
    {"silogismo hipotetico", "Linea: 1 [Sup] [] q>r\nLinea: 1 [SH] [8, 1] p>r", ""},
    {"silogismo hipotetico sin cadena", "Linea: 1 [Sup] [] r>s\nLinea: 1 [SH] [1, 8] p>s",
     "Silogismo hipotetico necesita A>B y B>C: el consecuente de la linea 1 no es el "
     "antecedente de la linea 8, ni al reves"},
    {"de morgan", "Linea: 0 [IC] [7, 3] -p.-q\nLinea: 0 [DM] [8] -(p|q)", ""},
    {"de morgan al reves", "Linea: 0 [IC] [7, 3] -p.-q\nLinea: 0 [DM] [8] -(p.q)",
     "De Morgan da -(p|q) de la linea 8, no -(p.q)"},
    {"de morgan sin su forma", "Linea: 0 [DM] [4] -p|-q",
     "De Morgan cambia -(A.B) por -A|-B y -(A|B) por -A.-B, o al reves: la linea 4 no tiene "
     "ninguna de esas formas"},
    {"contraposicion", "Linea: 0 [CP] [1] -q>-p", ""},
    {"contraposicion sin cambiar los lados", "Linea: 0 [CP] [1] -p>-q",
     "Contraposicion da -B>-A de A>B: la linea 8 no es -q>-p"},
    {"tercero excluido", "Linea: 0 [TND] [] (r>s)|-(r>s)", ""},
    {"tercero excluido que no lo es", "Linea: 0 [TND] [] r|-s",
     "Tercero excluido da A|-A: la linea 8 no tiene esa forma"},
    {"tercero excluido que cita", "Linea: 0 [TND] [2] p|-p",
     "Tercero excluido no cita nada, y la linea 8 cita 2"},
    {"premisa despues de otras lineas", "Linea: 0 [R] [2] p\nLinea: 0 [Pr] [] r",
     "la premisa de la linea 9 esta despues de la linea 8, que no es una premisa: las premisas "
     "van al principio"},
    {"definicion de la disyuncion negativa dentro",
     "Linea: 1 [Sup] [] r>(p?q)\n"
     "Linea: 1 [Def] [8] r>-(p.q)",
     ""},
    {"definicion de vuelta", "Linea: 1 [Sup] [] -(p|q).r\nLinea: 1 [Def] [8] (p#q).r", ""},
    {"definicion de la exclusiva", "Linea: 1 [Sup] [] p@q\nLinea: 1 [Def] [8] -(p%q)", ""},
    {"definicion equivocada", "Linea: 1 [Sup] [] p@q\nLinea: 1 [Def] [8] -(p.q)",
     "Definicion cambia un A@B por -(A%B), un A?B por -(A.B) o un A#B por -(A|B), o al reves, "
     "en un solo lugar: la linea 9 no sale asi de la linea 8"},
    {"definicion en dos lugares",
     "Linea: 1 [Sup] [] (p@q).(p@q)\n"
     "Linea: 1 [Def] [8] -(p%q).-(p%q)",
     "Definicion cambia un A@B por -(A%B), un A?B por -(A.B) o un A#B por -(A|B), o al reves, "
     "en un solo lugar: la linea 9 no sale asi de la linea 8"},
};

// Builds a whole proof for each row and looks at the results line by line. The proof's overall
// state is not examined, so a row may end inside an open assumption, as the hypothetical syllogism
// ones do, and the conclusion p is there just to give the proof a goal.
TEST(reglas_deduccion, cada_regla_en_sus_usos_buenos_y_malos) {
    for (const caso_regla& c : casos_de_reglas) {
        // The premises end in a newline and the row does not, so one is added after it. The goal
        // and premises come first to keep the row's numbering starting at 8.
        demostracion d = prueba(std::string("Conclusion: p\n") + premisas + c.cuerpo + "\n");
        // The set of rules belongs to the proof, so it has to be widened after parsing and before
        // checking. Rows for rules such as MT, SD or TND would otherwise depend on the set the
        // parsed proof came with.
        d.reglas = reglas_permitidas::todas();
        const revision_demostracion r = revisar(d);
        // An assertion and not an expectation, because back() below must not be called on an empty
        // list.
        ASSERT_FALSE(r.lineas.empty()) << c.que;
        // Everything before the last line has to be accepted, the seven premises included. A wrong
        // row thus fails at the line it is about, and not because a helper line cited by it was
        // already bad. Writing i + 1 < size() avoids subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < r.lineas.size(); ++i)
            EXPECT_TRUE(r.lineas[i].correcta) << c.que << ": " << r.lineas[i].mensaje;
        const revision_linea& ultima = r.lineas.back();
        // The whole text is compared, including line numbers and sentences, so rewording a message
        // in the checker means updating its rows here.
        EXPECT_EQ(ultima.mensaje, c.mensaje) << c.que;
        // The expected verdict is derived from the message: an empty one means correct. Checking
        // the flag as well catches a line that carries an error text but is still marked correct,
        // or the reverse.
        EXPECT_EQ(ultima.correcta, std::string(c.mensaje).empty()) << c.que;
    }
}

// The messages write sentences and the rules' shapes in the user's own symbols, whatever their
// length.
TEST(reglas_deduccion, los_mensajes_hablan_con_los_simbolos_del_usuario) {
    // Some of these symbols are longer than one character, so a message that put them in place of
    // single ones must grow: the rule's shape A>B has to come out as A->B.
    const simbolos_usuario propios = {"&", "#", "v", "?", "@", "->", "<->", "~"};
    demostracion d;
    d.conclusion = "q";
    // Two premises, then two different misuses of modus ponens, then an assumption that is never
    // closed. The misuses give the messages checked first, and the open assumption matters for the
    // state checked at the end.
    d.lineas = {{0, "p -> q", "Pr", ""},
                {0, "~q", "Pr", ""},
                {0, "q", "MP", "2, 2"},
                {0, "~p & q", "MP", "1, 2"},
                {1, "p", "Sup", ""}};
    // The checker is called directly here because the user's symbols have to be passed to it.
    // Indexes count from 0 while messages count from 1, so r.lineas[2] is the line the user sees
    // as 3.
    const revision_demostracion r = revisar_demostracion(d, propios);
    EXPECT_EQ(r.lineas[2].mensaje,
              "Modus ponens necesita A y A->B: la linea 2 no es un condicional");
    EXPECT_EQ(r.lineas[3].mensaje,
              "Modus ponens necesita A y A->B: la linea 2 no es p, el antecedente de la linea 1");
    // The same citations suit modus tollens, p -> q with ~q, so now the result alone is wrong: it
    // should be ~p and the line says ~p & q. The message prints it as ~p&q, without the spaces it
    // was typed with.
    d.lineas[3] = {0, "~p & q", "MT", "1, 2"};
    d.reglas.permitir(regla_deduccion::modus_tollens);
    EXPECT_EQ(revisar_demostracion(d, propios).lineas[3].mensaje,
              "Modus tollens da la negacion del antecedente de la linea 1, ~p, no ~p&q");
    EXPECT_EQ(revisar_demostracion(d, propios).estado, "la linea 3 no es correcta");
    d.lineas.erase(d.lineas.begin() + 2);
    // With its sentence corrected, the modus tollens line is accepted and no wrong line is left to
    // hide the open assumption.
    d.lineas[2].sentencia = "~p";
    // The goal q has not been reached either, but the open assumption is what the state reports,
    // under its new number 4.
    EXPECT_EQ(revisar_demostracion(d, propios).estado,
              "el supuesto de la linea 4 no se ha cerrado");
}

} // namespace

// The counterexample told beside "El razonamiento no es valido": the first deciding row's values.
TEST(validez_de_la_demostracion, el_primer_contraejemplo_con_sus_valores) {
    // Each invalid argument here has exactly one falsifying row, so the expected text does not
    // depend on the order in which rows are tried. For p|q and p>r with goal r, r must be false,
    // which makes p false and then q true. The last three expect an empty text for different
    // reasons: a valid argument, a conclusion that does not read, and no conclusion at all. An
    // empty text alone therefore does not mean the argument is valid.
    const struct {
        const char* cuerpo;
        const char* contraejemplo;
    } casos[] = {
        {"Conclusion: p\nLinea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] q\n", "p=F, q=V"},
        {"Conclusion: r\nLinea: 0 [Pr] [] p|q\nLinea: 0 [Pr] [] p>r\n", "p=F, q=V, r=F"},
        {"Conclusion: q\nLinea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] p\n", ""},
        {"Conclusion: q>\nLinea: 0 [Pr] [] p\n", ""},
        {"Linea: 0 [Pr] [] p\n", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuerpo);
        // Validity is worked out from the parsed proof without checking its lines first, so these
        // cases need no more than premises and a goal.
        EXPECT_EQ(primer_contraejemplo(validez_de(prueba(c.cuerpo), simbolos_internos)),
                  c.contraejemplo);
    }
}
