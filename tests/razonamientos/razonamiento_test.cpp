// SPDX-License-Identifier: GPL-3.0-or-later
// The check of an argument, the classic forms by both methods, and the joint table's shape.
#include "engine/logica/lectura_formula.h"
#include "engine/razonamientos/razonamiento.h"
#include "engine/razonamientos/resolucion_razonamiento.h"
#include "engine/razonamientos/tabla_abreviada.h"
#include "engine/razonamientos/tabla_razonamiento.h"
#include "tests/motor/simbolos_prueba.h"
#include "tests/razonamientos/apoyo_razonamientos.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

// Follows arguments from their written sentences to a verdict. The check comes first, since its
// result, with sentences and variables, is what both the truth table and the short table take; the
// tests then compare the two methods on the same check, and look at the table's columns, rows and
// limits. The last test goes through the single call that runs these steps and picks which method
// decides. Rows are numbered from 1 and columns from 0 throughout.
const simbolos_usuario internos = simbolos_internos();

// Expects nothing of the result, unlike a helper for accepted arguments, so that tests can look at
// refused ones and their messages too.
revision_razonamiento revisar(const std::vector<std::string>& premisas,
                              const std::string& conclusion, const simbolos_usuario& s = internos) {
    return revisar_razonamiento({premisas, conclusion}, s);
}

} // namespace

TEST(revision_razonamiento, cada_mensaje_lleva_delante_su_lugar) {
    const simbolos_usuario teclado = juegos_de_prueba()[1];
    struct caso {
        std::vector<std::string> premisas;
        std::string conclusion;
        simbolos_usuario simbolos;
    };
    // The last case is written in the keyboard symbols, so its arrow and tilde only read properly
    // with that set; each case therefore carries its own symbols.
    const caso casos[] = {
        {{"p>q", "p.", "q"}, "r", internos},
        {{"p>q"}, "(p", internos},
        {{"pq", "", "A"}, "p..q", internos},
        {{"p->q", "p.q"}, "~~p|q)", teclado},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.conclusion);
        std::vector<std::string> esperados;
        // The expected list comes from reading each sentence alone, in row order, with the
        // conclusion last. An empty row adds nothing but still counts: in the third case a message
        // about A would begin with "Premisa 3".
        for (std::size_t i = 0; i < c.premisas.size(); ++i)
            if (!c.premisas[i].empty())
                for (const std::string& m : leer_formula(c.premisas[i], c.simbolos).mensajes)
                    esperados.push_back("Premisa " + std::to_string(i + 1) + ": " + m);
        for (const std::string& m : leer_formula(c.conclusion, c.simbolos).mensajes)
            esperados.push_back("Conclusion: " + m);
        // Without this, a reader that found no errors would give two empty lists, and the
        // comparison below would pass without testing anything.
        ASSERT_FALSE(esperados.empty());
        const revision_razonamiento r = revisar(c.premisas, c.conclusion, c.simbolos);
        EXPECT_EQ(r.mensajes, esperados);
        // One wrong sentence is enough to leave the whole list empty, even if others, such as p>q
        // in the first case, read well.
        EXPECT_TRUE(r.sentencias.empty());
    }
    // The loop takes its wording from the reader itself; these two checks fix the literal text as
    // well.
    EXPECT_EQ(revisar({"p"}, "(q").mensajes,
              std::vector<std::string>{"Conclusion: Falta cerrar un parentesis"});
    // A sentence with two errors gives two messages, and each one carries the place in front.
    EXPECT_EQ(revisar({"p", "a..b"}, "").mensajes,
              (std::vector<std::string>{"Premisa 2: operadores dobles { '..' }",
                                        "Premisa 2: faltan variables {} "}));
}

TEST(revision_razonamiento, filas_en_blanco_y_blancos) {
    // Blank rows are skipped and the others keep their row's number; blanks inside a sentence
    // go, as in the main window; a conclusion of blanks is no conclusion.
    const revision_razonamiento r = revisar({"  ", "p > q", "", " p"}, "   ");
    ASSERT_TRUE(r.correcta());
    // Of the four rows, the first and third are blank, so the sentences kept are those of rows 2
    // and 4, under those numbers.
    ASSERT_EQ(r.sentencias.size(), 2u);
    EXPECT_EQ(r.sentencias[0].nombre(), "Premisa 2");
    EXPECT_EQ(r.sentencias[0].texto, "p>q");
    EXPECT_EQ(r.sentencias[1].nombre(), "Premisa 4");
    EXPECT_FALSE(r.tiene_conclusion());
    // Counts the premises kept, not the rows written, so it may be lower than the number in the
    // last premise's name.
    EXPECT_EQ(r.num_premisas(), 2);
    EXPECT_EQ(revisar({"p", "", "q)"}, "").mensajes,
              std::vector<std::string>{"Premisa 3: Falta abrir un parentesis"});

    // Nothing at all is refused; a conclusion alone is an argument.
    EXPECT_EQ(revisar({"", " "}, " ").mensajes,
              std::vector<std::string>{mensaje_razonamiento_vacio});
    EXPECT_TRUE(revisar({}, "p|-p").correcta());
    // A tab is not a blank: the row is a sentence, and a wrong one.
    EXPECT_FALSE(revisar({"\t"}, "p").correcta());
}

TEST(revision_razonamiento, variables_en_orden_de_aparicion) {
    const revision_razonamiento r = revisar({"q>p", "r.q"}, "s|p");
    // The premises are read first and the conclusion last: q>p gives q and p, r.q adds only r, and
    // s|p adds only s. This order sets the table's columns and so its row numbers.
    EXPECT_EQ(r.variables(), (std::vector<char>{'q', 'p', 'r', 's'}));
    // One sentence alone gets the main window's order.
    EXPECT_EQ(revisar({}, "(z|a).-m").variables(), (std::vector<char>{'z', 'a', 'm'}));
}

// The classic forms, valid and invalid, by the table and by the short table. Rows are numbered
// over the variables in order of appearance, row 1 all true.
TEST(veredicto, formas_clasicas_por_ambos_metodos) {
    // Both methods are held to the same class, while the list of rows is complete only for the
    // table; the short table has just one row to offer.
    struct forma {
        const char* nombre;
        std::vector<std::string> premisas;
        std::string conclusion;
        clase_veredicto clase;
        std::vector<int> filas; // counterexamples, or models without a conclusion
    };
    // With two variables the rows are VV, VF, FV and FF. Affirming the consequent fails at row 3,
    // where p is false and q true; p>q alone fails at row 2, where p is true and q false.
    const forma formas[] = {
        {"modus ponens", {"p>q", "p"}, "q", clase_veredicto::valido, {}},
        {"modus tollens", {"p>q", "-q"}, "-p", clase_veredicto::valido, {}},
        {"silogismo hipotetico", {"p>q", "q>r"}, "p>r", clase_veredicto::valido, {}},
        {"silogismo disyuntivo", {"p|q", "-p"}, "q", clase_veredicto::valido, {}},
        {"dilema constructivo", {"p>q", "r>s", "p|r"}, "q|s", clase_veredicto::valido, {}},
        {"dilema destructivo", {"p>q", "r>s", "-q|-s"}, "-p|-r", clase_veredicto::valido, {}},
        {"afirmacion del consecuente", {"p>q", "q"}, "p", clase_veredicto::no_valido, {3}},
        {"negacion del antecedente", {"p>q", "-p"}, "-q", clase_veredicto::no_valido, {3}},
        {"premisas inconsistentes", {"p", "-p"}, "q", clase_veredicto::premisas_inconsistentes, {}},
        {"inconsistentes y conclusion tautologia",
         {"p.-p"},
         "q|-q",
         clase_veredicto::premisas_inconsistentes,
         {}},
        {"sin premisas, tautologia", {}, "p|-p", clase_veredicto::valido, {}},
        {"sin premisas, contingencia", {}, "p>q", clase_veredicto::no_valido, {2}},
        {"conjunto consistente", {"p|q", "-p"}, "", clase_veredicto::consistente, {3}},
        {"conjunto inconsistente", {"p.q", "-p|-q"}, "", clase_veredicto::inconsistente, {}},
        {"disyuncion exclusiva", {"p@q", "q"}, "-p", clase_veredicto::valido, {}},
        {"bicondicional", {"p%q"}, "p>q", clase_veredicto::valido, {}},
        {"conjuncion negativa", {"p#q"}, "-p.-q", clase_veredicto::valido, {}},
        {"disyuncion negativa", {"p?q", "p"}, "q", clase_veredicto::no_valido, {2}},
    };
    for (const forma& f : formas) {
        SCOPED_TRACE(f.nombre);
        const revision_razonamiento r = revisar(f.premisas, f.conclusion);
        // The message is read only when the check fails, which is when there are messages; for a
        // correct argument the index would have nothing to point at.
        ASSERT_TRUE(r.correcta()) << r.mensajes[0];

        const resultado_tabla t = calcular_tabla(r, internos, {});
        ASSERT_EQ(t.estado, estado_tabla::hecha);
        EXPECT_EQ(t.veredicto.clase, f.clase);
        EXPECT_EQ(t.veredicto.metodo, metodo_veredicto::tabla_de_verdad);
        EXPECT_EQ(t.tabla.filas_que_deciden(), f.filas);
        // The verdict keeps its own count of these rows, which must match the list in the table;
        // both are zero for the valid forms.
        EXPECT_EQ(t.veredicto.filas_que_deciden, f.filas.size());

        const resultado_abreviada a = tabla_abreviada(r, internos, {});
        EXPECT_EQ(a.veredicto.clase, f.clase);
        EXPECT_EQ(a.veredicto.metodo, metodo_veredicto::tabla_abreviada);
        // An equal class does not show that the branches leading to it hold, so they are checked
        // separately.
        EXPECT_TRUE(comprobar_ramas(a));
        // An open short table has found a row. It need not be the first in the list, so it is only
        // required to be one of the rows that decide; a closed one has no row to compare.
        if (a.estado == estado_abreviada::abierta) {
            EXPECT_TRUE(t.tabla.decide(a.fila_en_la_tabla)) << a.fila_en_la_tabla;
        }
    }
}

TEST(veredicto, lineas_de_la_tabla) {
    // The auto return type gives a copy of the lines rather than a reference, so they outlive the
    // temporary result they are taken from.
    auto lineas = [](const std::vector<std::string>& p, const std::string& c) {
        return calcular_tabla(revisar(p, c), internos, {}).veredicto.lineas;
    };
    EXPECT_EQ(lineas({"p>q", "p"}, "q"),
              (std::vector<std::string>{
                  "El razonamiento es valido",
                  "Ninguna de las 4 filas es un contraejemplo (premisas verdaderas y conclusion "
                  "falsa)",
                  "Metodo: por la tabla de verdad (4 filas)"}));
    EXPECT_EQ(lineas({"p>q", "q"}, "p"),
              (std::vector<std::string>{
                  "El razonamiento no es valido",
                  "Contraejemplos (premisas verdaderas y conclusion falsa): 1 de las 4 filas: 3",
                  "Metodo: por la tabla de verdad (4 filas)"}));
    // Inconsistent premises make the argument valid whatever it concludes, so this verdict has
    // four lines instead of three, one of them a warning about it.
    EXPECT_EQ(lineas({"p", "-p"}, "q"),
              (std::vector<std::string>{
                  "El razonamiento es valido",
                  "las premisas son inconsistentes: el razonamiento es valido, pero no por su "
                  "conclusion",
                  "Ninguna de las 4 filas hace verdaderas todas las premisas",
                  "Metodo: por la tabla de verdad (4 filas)"}));
    EXPECT_EQ(lineas({"p|q"}, ""),
              (std::vector<std::string>{"Las premisas son consistentes",
                                        "Modelos (todas las premisas verdaderas): 3 de las 4 "
                                        "filas: 1, 2, 3",
                                        "Metodo: por la tabla de verdad (4 filas)"}));
    // The row count follows the variables in use: p alone gives 2 rows, against 4 for the
    // two-variable arguments above.
    EXPECT_EQ(lineas({"p", "-p"}, ""),
              (std::vector<std::string>{"Las premisas son inconsistentes",
                                        "Ninguna de las 2 filas hace verdaderas todas las "
                                        "premisas",
                                        "Metodo: por la tabla de verdad (2 filas)"}));
    // A long list of rows names the first twenty and counts the rest.
    const std::vector<std::string> muchas = lineas({}, "a.b.c.d.e");
    // Must stop here on failure, as the next check reads the second line.
    ASSERT_EQ(muchas.size(), 3u);
    // Five variables give 32 rows, and the conjunction is true only in row 1, which leaves 31
    // counterexamples. Rows 2 to 21 are the twenty named, and 31 - 20 = 11 are counted.
    EXPECT_EQ(muchas[1], "Contraejemplos (premisas verdaderas y conclusion falsa): 31 de las 32 "
                         "filas: 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, "
                         "20, 21... (y 11 mas)");
}

TEST(tabla_razonamiento, forma_de_la_tabla) {
    // p>q, -(q.r) therefore -p|r: variables p, q, r in order of appearance.
    const revision_razonamiento r = revisar({"p > q", "-(q.r)"}, "-p|r");
    opciones_tabla o;
    o.subexpresiones = true;
    o.ceros_y_unos = true;
    const resultado_tabla t = calcular_tabla(r, internos, o);
    ASSERT_EQ(t.estado, estado_tabla::hecha);
    EXPECT_TRUE(t.aviso.empty());
    const tabla_razonamiento& tabla = t.tabla;
    ASSERT_EQ(tabla.filas(), 8);
    std::vector<std::string> cabeceras, titulos;
    // The header is the bare text of the column, while the title of a sentence's column has its
    // place in front.
    for (int c = 0; c < tabla.columnas(); ++c) {
        cabeceras.push_back(tabla.cabecera(c));
        titulos.push_back(tabla.titulo_de_columna(c));
    }
    // After the three variables, each sentence comes right after its own sub-expressions: p>q has
    // none to add, q.r precedes the second premise, and -p precedes the conclusion.
    EXPECT_EQ(cabeceras,
              (std::vector<std::string>{"p", "q", "r", "p>q", "q.r", "-(q.r)", "-p", "-p|r"}));
    EXPECT_EQ(titulos[3], "Premisa 1: p>q");
    EXPECT_EQ(titulos[5], "Premisa 2: -(q.r)");
    EXPECT_EQ(titulos[7], "Conclusion: -p|r");
    EXPECT_EQ(tabla.columna(4).clase, clase_columna::subexpresion);
    // Sentences count from 0 with the conclusion after the premises, so 1 is the second premise
    // and 2 the conclusion. There is no sentence 3, hence the -1 further down.
    EXPECT_EQ(tabla.columna(4).sentencia, 1);
    EXPECT_EQ(tabla.columna_de_sentencia(2), 7);
    EXPECT_EQ(tabla.columna_de_sentencia(3), -1);

    // Row 1 all true, the first variable slowest; cells in ones and zeros.
    std::string p, q, r_, conclusion;
    // The strings hold one cell per row from top to bottom. With eight rows, p changes after four,
    // q after two and r at each row.
    for (int f = 1; f <= 8; ++f) {
        p += tabla.caracter(f, 0);
        q += tabla.caracter(f, 1);
        r_ += tabla.caracter(f, 2);
        conclusion += tabla.caracter(f, 7);
    }
    EXPECT_EQ(p, "11110000");
    EXPECT_EQ(q, "11001100");
    EXPECT_EQ(r_, "10101010");
    // In rows 1 to 4 p is 1, so -p|r follows r and gives 1010; in rows 5 to 8 p is 0 and the
    // conclusion is 1.
    EXPECT_EQ(conclusion, "10101111");
    // Counterexamples: p>q and -(q.r) true, -p|r false: p=1, q=1, r=0, row 2.
    EXPECT_EQ(tabla.filas_que_deciden(), std::vector<int>{2});
    for (int f = 1; f <= 8; ++f)
        EXPECT_EQ(tabla.decide(f), f == 2) << f;
    EXPECT_EQ(std::string(tabla.nombre_de_lo_que_decide()), "Contraejemplo");

    // Outside the table nothing fails.
    EXPECT_FALSE(tabla.valor(0, 0));
    EXPECT_FALSE(tabla.valor(9, 0));
    EXPECT_EQ(tabla.caracter(1, 99), '\0');
    EXPECT_EQ(tabla.cabecera(-1), "");
    EXPECT_EQ(tabla.bits(99), nullptr);
    EXPECT_FALSE(tabla.decide(9));
}

TEST(tabla_razonamiento, siguiente_fila_que_decide) {
    const resultado_tabla t = calcular_tabla(revisar({"p|q"}, ""), internos, {});
    ASSERT_EQ(t.tabla.filas_que_deciden(), (std::vector<int>{1, 2, 3}));
    // Each pair is a starting row and the row expected after it. Row 0 stands for no row yet and
    // gives the first; 3 wraps round to 1, and 4 does too although it is not a deciding row
    // itself.
    const int esperadas[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {4, 1}};
    for (const auto& e : esperadas)
        EXPECT_EQ(t.tabla.siguiente_que_decide(e[0]), e[1]) << e[0];
    const resultado_tabla ninguna = calcular_tabla(revisar({"p"}, "p"), internos, {});
    // Zero means that no row decides, and cannot be confused with a row because they start at 1.
    EXPECT_EQ(ninguna.tabla.siguiente_que_decide(0), 0);
}

TEST(tabla_razonamiento, dieciseis_variables_y_no_mas) {
    // Twenty premises over sixteen variables: the table has 65,536 rows.
    std::vector<std::string> premisas;
    // The letters wrap at 16, so the premises form a ring a>b, b>c, up to p>a, and the last four
    // repeat the first four. The ring forces the sixteen variables to be equal.
    for (int k = 0; k < 20; ++k)
        premisas.push_back(std::string(1, static_cast<char>('a' + k % 16)) + ">" +
                           static_cast<char>('a' + (k + 1) % 16));
    const resultado_tabla t = calcular_tabla(revisar(premisas, "a>p"), internos, {});
    ASSERT_EQ(t.estado, estado_tabla::hecha);
    EXPECT_EQ(t.tabla.filas(), 65536);
    // Sixteen variables, then twenty premises and the conclusion. Repeated premises keep their own
    // columns, since no sentence is merged with another.
    EXPECT_EQ(t.tabla.columnas(), 16 + 21);
    EXPECT_EQ(t.veredicto.clase, clase_veredicto::valido);
    EXPECT_EQ(t.tabla.filas_con_premisas_verdaderas(), 2u); // all true, or all false

    // Here q is the seventeenth letter but only the second variable: the limit is on how many
    // distinct variables there are, not on which letters they are.
    const resultado_tabla mas = calcular_tabla(revisar({"a>q"}, "q"), internos, {});
    EXPECT_EQ(mas.estado, estado_tabla::hecha);
    // Joins a to q, seventeen variables, one more than the table admits.
    std::string diecisiete = "a";
    for (char v = 'b'; v <= 'q'; ++v)
        diecisiete += std::string(".") + v;
    const resultado_tabla no = calcular_tabla(revisar({diecisiete}, "a"), internos, {});
    EXPECT_EQ(no.estado, estado_tabla::demasiadas_variables);
    EXPECT_FALSE(no.veredicto.decidido());
    // No rows are left behind when the table refuses, so nothing can be shown as if it were a
    // result.
    EXPECT_TRUE(no.tabla.vacia());
    EXPECT_EQ(no.veredicto.lineas,
              (std::vector<std::string>{
                  "La tabla de verdad no ha decidido",
                  "El razonamiento tiene 17 variables distintas y la tabla de verdad admite 16",
                  "Metodo: por la tabla de verdad"}));
}

TEST(tabla_razonamiento, cancelada_y_sin_subexpresiones) {
    // The flag is already set before the call, so the outcome does not depend on timing. The
    // options hold only its address, so it has to outlive the calculation.
    std::atomic<bool> cancelar{true};
    opciones_tabla o;
    o.cancelar = &cancelar;
    const resultado_tabla t = calcular_tabla(revisar({"p>q"}, "q"), internos, o);
    EXPECT_EQ(t.estado, estado_tabla::cancelada);
    EXPECT_FALSE(t.veredicto.decidido());
    EXPECT_EQ(t.veredicto.lineas[1], "Se cancelo antes de terminar la tabla");

    // Sentences with more operations than the table shows as columns: variables and sentences
    // only, and a word about it.
    std::string larga = "a";
    // Even steps add a disjunction and a negation and odd steps a conjunction: 2,100 steps make
    // 3,150 operations, over just a, b and c.
    for (int k = 0; k < 2100; ++k)
        larga += k % 2 ? ".b" : "|-c";
    opciones_tabla con;
    con.subexpresiones = true;
    const resultado_tabla l = calcular_tabla(revisar({larga}, "a"), internos, con);
    // Too many sub-expressions do not stop the table: it is finished with three variables and two
    // sentences as columns, and the notice says what was left out.
    ASSERT_EQ(l.estado, estado_tabla::hecha);
    EXPECT_EQ(l.tabla.columnas(), 3 + 2);
    EXPECT_NE(l.aviso.find("se muestran solo las variables y las sentencias"), std::string::npos);
}

TEST(tabla_razonamiento, subexpresiones_repetidas_una_vez) {
    opciones_tabla o;
    o.subexpresiones = true;
    // (p.q) appears twice in the premise: one column for it; the conclusion has its own.
    const resultado_tabla t =
        calcular_tabla(revisar({"(p.q)|(p.q)>-r"}, "p.q"), juegos_de_prueba()[0], o);
    std::vector<std::string> cabeceras;
    for (int c = 0; c < t.tabla.columnas(); ++c)
        cabeceras.push_back(t.tabla.cabecera(c));
    // A sub-expression is written without the parentheses it does not need, p.q|p.q, while the
    // premise keeps those that were typed. The conclusion p.q has its own column even though the
    // same text is already there.
    EXPECT_EQ(cabeceras, (std::vector<std::string>{"p", "q", "r", "p.q", "p.q|p.q", "-r",
                                                   "(p.q)|(p.q)>-r", "p.q"}));
}

TEST(resolver_razonamiento, lo_que_muestra_una_ventana) {
    // A refused sentence: the messages, nothing decided.
    const razonamiento_resuelto mal = resolver_razonamiento({{"p>"}, "q"}, internos, {});
    EXPECT_FALSE(mal.correcto());
    EXPECT_EQ(mal.lineas,
              std::vector<std::string>{"Premisa 1: Error de sintaxis, pueden faltar variables"});
    // A refused argument gets neither method, so both results must be tested for presence before
    // they are used.
    EXPECT_FALSE(mal.tabla || mal.abreviada);
    EXPECT_FALSE(mal.veredicto.decidido());

    // Up to 16 variables the table decides, and the short table agrees.
    const razonamiento_resuelto mp = resolver_razonamiento({{"p>q", "q"}, "p"}, internos, {});
    ASSERT_TRUE(mp.tabla && mp.abreviada);
    EXPECT_EQ(mp.veredicto.metodo, metodo_veredicto::tabla_de_verdad);
    // The lines shown are the table's own; the short table is kept beside it for comparison and
    // adds none here.
    EXPECT_EQ(mp.lineas, mp.tabla->veredicto.lineas);
    EXPECT_EQ(mp.abreviada->veredicto.clase, mp.veredicto.clase);
    opciones_resolucion sin_abreviada;
    sin_abreviada.con_tabla_abreviada = false;
    EXPECT_FALSE(resolver_razonamiento({{"p>q"}, "q"}, internos, sin_abreviada).abreviada);

    // Past them the short table decides, and says why.
    std::string larga = "a";
    // Chains the 26 letters, far beyond the table's 16. With them all true each conditional is
    // true, and so is the premise a, so the set has a model.
    for (char v = 'b'; v <= 'z'; ++v)
        larga += std::string(">") + v;
    const razonamiento_resuelto r = resolver_razonamiento({{larga, "a"}, ""}, internos, {});
    EXPECT_FALSE(r.tabla);
    ASSERT_TRUE(r.abreviada);
    EXPECT_EQ(r.veredicto.metodo, metodo_veredicto::tabla_abreviada);
    EXPECT_EQ(r.veredicto.clase, clase_veredicto::consistente);
    // The reason for the change of method is added after the short table's verdict, as the last
    // line.
    EXPECT_EQ(r.lineas.back(), "El razonamiento tiene 26 variables distintas y la tabla de verdad "
                               "admite 16: decide la tabla abreviada");

    std::atomic<bool> cancelar{true};
    opciones_resolucion cancelada;
    cancelada.cancelar = &cancelar;
    const razonamiento_resuelto c = resolver_razonamiento({{"p>q"}, "q"}, internos, cancelada);
    EXPECT_FALSE(c.veredicto.decidido());
    // A cancelled table is still present in the result, with its state, unlike the case of too
    // many variables, where there is none.
    EXPECT_EQ(c.tabla->estado, estado_tabla::cancelada);
}
