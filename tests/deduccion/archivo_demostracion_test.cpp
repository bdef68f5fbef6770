// SPDX-License-Identifier: GPL-3.0-or-later
// The proof file: what it holds read back exactly, in Latin-1 or UTF-8; every way a file can be
// bad refused with a message that says where; saving that refuses what the file cannot hold.
// Then the exports, and the argument's validity before a proof.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/archivos/codificacion_archivo.h"
#include "engine/deduccion/exportacion_demostracion.h"
#include "tests/archivos_hostiles.h"
#include "tests/carpeta_temporal.h"
#include "tests/deduccion/apoyo_deduccion.h"

namespace {

// Compares the three parts a proof is made of. The symbols a file declares are not among them:
// they belong to the reading, so tests that care about them compare those separately.
bool iguales(const demostracion& a, const demostracion& b) {
    return a.conclusion == b.conclusion && a.lineas == b.lineas && a.reglas == b.reglas;
}

// Gives the path as a string because the tests build file names by appending to it. Each call
// makes another folder, and the test that asked for it has to remove it.
std::string carpeta_temporal() {
    return nueva_carpeta_temporal("veritabula-deduccion-").string();
}

TEST(archivo_demostracion, lo_guardado_se_lee_exactamente_igual) {
    std::vector<demostracion> pruebas;
    for (auto& [nombre, d] : corpus())
        pruebas.push_back(d);
    // What a hand or a window could put in a line: brackets and backslashes in the rule and
    // the citations, blanks around the sentence, textbook symbols, Latin-1 letters, nothing.
    demostracion rara;
    // The blanks at both ends must survive the round trip, so neither the writer nor the reader
    // may trim them. The arrow, U+2192, has no place in Latin-1 and pushes this proof into UTF-8.
    rara.conclusion = "  p \xE2\x86\x92 q ";
    rara.reglas = reglas_permitidas::todas();
    // All the rules but one, so that the reader has to bring back the exact set and not just
    // recognise "all of them".
    rara.reglas.permitir(regla_deduccion::definicion, false);
    // The second line's rule is the text [x]\y] and its citations hold a backslash and both
    // brackets. In the file those same brackets mark where each field ends, so without escaping
    // the reader would stop at the first inner one and take the rest for something else.
    rara.lineas = {
        {0, " p\xE2\x86\x92q  ", "Pr", ""},
        {2, "", "[x]\\y]", "1, \\]3-5["},
        {1, "a\xC3\xB1o", "", "  "},
        {0, "]", "MP", "1 2"},
    };
    pruebas.push_back(rara);
    // A copy of the odd proof with its only two arrows taken out, in the conclusion and in the
    // first line. The n with tilde in the third line stays, and as it exists in Latin-1 the whole
    // proof now fits that encoding.
    demostracion latina = rara;
    latina.conclusion = "p";
    latina.lineas[0].sentencia = "p";
    pruebas.push_back(latina);
    // A proof with no conclusion and no lines must also be written and read back as itself.
    pruebas.push_back(demostracion());

    for (const demostracion& d : pruebas) {
        std::string problema;
        // An empty `problema` means the text can hold the whole proof. It is checked before
        // reading, so that a refusal by the writer is not mistaken for a fault of the reader.
        const std::string texto = texto_archivo_demostracion(d, &problema);
        ASSERT_TRUE(problema.empty()) << problema;
        // The text goes through the encoding step as a real save would, so the reader has to find
        // out by itself whether it was given Latin-1 or UTF-8.
        const lectura_demostracion l = leer_demostracion(bytes_para_archivo(texto));
        ASSERT_TRUE(l.ok) << l.mensaje << "\n" << texto;
        EXPECT_TRUE(iguales(l.prueba, d)) << texto;
    }
    // Latin-1 when it fits, the mark and UTF-8 when it does not.
    EXPECT_FALSE(empieza_con_marca_utf8(bytes_para_archivo(texto_archivo_demostracion(latina))));
    // The arrows alone decide this: the other proof differs from this one only in lacking them.
    EXPECT_TRUE(empieza_con_marca_utf8(bytes_para_archivo(texto_archivo_demostracion(rara))));
}

// One file gathers the liberties a person may take: both kinds of line break, a blank line, no
// blanks after the colons, the conclusion between two proof lines, a rule in lower case and no
// line break at the end.
TEST(archivo_demostracion, el_archivo_es_texto_que_se_puede_escribir_a_mano) {
    const lectura_demostracion l = leer_demostracion("VeritabulA deduccion 1\r\n"
                                                     "\r\n"
                                                     "Linea:0[Pr][]p>q\r\n"
                                                     "Conclusion:q\r\n"
                                                     "Linea: 0 [Pr] [] p\n"
                                                     "Linea: 0 [mp] [1,2] q");
    ASSERT_TRUE(l.ok) << l.mensaje;
    EXPECT_EQ(l.prueba.conclusion, "q");
    // There is no "Reglas:" line in the file, so the proof gets the default set.
    EXPECT_EQ(l.prueba.reglas, reglas_permitidas::por_defecto());
    ASSERT_EQ(l.prueba.lineas.size(), 3u);
    EXPECT_EQ(l.prueba.lineas[0], (linea_demostracion{0, "p>q", "Pr", ""}));
    // The rule and the citations are kept as typed, "mp" and "1,2". It is the check below that
    // must understand them in that form, not the reader that tidies them up.
    EXPECT_EQ(l.prueba.lineas[2], (linea_demostracion{0, "q", "mp", "1,2"}));
    EXPECT_TRUE(revisar(l.prueba).completa);
}

TEST(archivo_demostracion, un_archivo_malo_se_rechaza_diciendo_donde) {
    // Two headers are used on purpose. After `c` a body needs no end line, so each case shows just
    // its own error; after `c2` the "Fin" line is required, and the cases about a missing or early
    // end need that.
    const std::string c = cabecera_sin_final;
    const std::string c2 = std::string(cabecera_archivo_demostracion) + "\n";
    const std::pair<std::string, std::string> casos[] = {
        {"", "El archivo esta vacio: una demostracion empieza por \"VeritabulA deduccion 2\""},
        {"VeritabulA razonamiento 1\nPremisa: p\n",
         "El archivo no es una demostracion de VeritabulA: su primera linea no es \"VeritabulA "
         "deduccion 2\""},
        {"VeritabulA deduccion 3\n",
         "El archivo es de la version 3 del formato de demostraciones, posterior a la que lee "
         "este programa (2)"},
        {c2 + "Linea: 0 [Pr] [] p\n",
         "El archivo esta cortado o danado: le falta la linea \"Fin\" con que termina una "
         "demostracion"},
        {c2 + "Linea: 0 [Pr p\nFin\n",
         "Linea 2: se esperaba la regla entre corchetes despues de la profundidad"},
        {c2 + "Fin\nLinea: 0 [Pr] [] p\nFin\n",
         "Linea 2: el archivo sigue despues de \"Fin\", que lo termina: esta danado"},
        {c + "Premisa: p\n",
         "Linea 2: se esperaba \"Linea: \", \"Conclusion: \" o \"Reglas: \" al principio"},
        {c + "Linea: x [Pr] [] p\n", "Linea 2: se esperaba la profundidad de la linea, un numero"},
        {c + "Linea: -1 [Pr] [] p\n", "Linea 2: se esperaba la profundidad de la linea, un numero"},
        {c + "Linea: 1001 [Sup] [] p\n", "Linea 2: la profundidad pasa de 1000"},
        {c + "Linea: 99999999999 [Sup] [] p\n", "Linea 2: la profundidad pasa de 1000"},
        {c + "Linea: 0 Pr [] p\n",
         "Linea 2: se esperaba la regla entre corchetes despues de la profundidad"},
        {c + "Linea: 0 [Pr p\n",
         "Linea 2: se esperaba la regla entre corchetes despues de la profundidad"},
        {c + "Linea: 0 [P\\r] [] p\n",
         "Linea 2: se esperaba la regla entre corchetes despues de la profundidad"},
        {c + "Linea: 0 [Pr] p\n", "Linea 2: se esperaban las citas entre corchetes despues de la "
                                  "regla"},
        {c + "Conclusion: p\n\nConclusion: q\n",
         "Linea 4: la demostracion ya tiene conclusion, en la linea 2"},
        {c + "Reglas: MP\nReglas: IC\n",
         "Linea 3: las reglas permitidas ya se han dicho, en la linea 2"},
        {c + "Reglas: MP Tollens\n", "Linea 2: \"Tollens\" no es ninguna regla"},
        {c + "Linea: 0 [Pr] [] p\rq\n", "Linea 2: tiene un retorno de carro en medio"},
    };
    for (const auto& [bytes, mensaje] : casos) {
        const lectura_demostracion l = leer_demostracion(bytes);
        EXPECT_FALSE(l.ok) << bytes;
        EXPECT_EQ(l.mensaje, mensaje) << bytes;
        // Nothing read before the fault may be handed over. With two conclusions, for instance,
        // the first had already been read correctly when the second was refused.
        EXPECT_TRUE(l.prueba.lineas.empty() && l.prueba.conclusion.empty()) << bytes;
    }
    // One byte over the limit. These bytes are no valid header either, so the message also shows
    // that the size is judged before the content.
    EXPECT_EQ(leer_demostracion(std::string(max_bytes_archivo_demostracion + 1, 'x')).mensaje,
              "El archivo es demasiado grande para ser una demostracion (mas de 16 MiB)");
}

TEST(archivo_demostracion, guardar_no_escribe_lo_que_el_archivo_no_puede_guardar) {
    const std::string carpeta = carpeta_temporal();
    const std::string ruta = con_extension_demostracion(carpeta + "/prueba");
    EXPECT_EQ(ruta, carpeta + "/prueba.vdn");
    // Adding the extension to a name that already has it changes nothing, so the name never ends
    // up with two.
    EXPECT_EQ(con_extension_demostracion(ruta), ruta);

    demostracion d = prueba("Conclusion: q\nLinea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] p\n"
                            "Linea: 0 [MP] [1, 2] q\n");
    ASSERT_TRUE(guardar_demostracion(d, ruta).ok());
    // The bytes of a good save, kept to compare against after each refused one.
    const std::string antes = leer_bytes(ruta);
    const lectura_demostracion l = leer_archivo_demostracion(ruta);
    ASSERT_TRUE(l.ok) << l.mensaje;
    EXPECT_TRUE(iguales(l.prueba, d));

    // Each entry spoils a proof in one way and gives the message expected. The lambdas capture
    // nothing, which is what lets them be stored as plain function pointers.
    const std::pair<void (*)(demostracion&), std::string> malas[] = {
        {[](demostracion& x) { x.lineas[1].sentencia = "p\nq"; },
         "La linea 2 tiene un salto de linea, y el archivo guarda cada linea de la demostracion "
         "en una linea: no se ha guardado"},
        {[](demostracion& x) { x.conclusion = "q\r"; },
         "La conclusion tiene un salto de linea, y el archivo guarda cada linea de la "
         "demostracion en una linea: no se ha guardado"},
        {[](demostracion& x) { x.lineas[2].profundidad = -1; },
         "La linea 3 tiene una profundidad que el archivo no admite: no se ha guardado"},
    };
    for (const auto& [cambiar, mensaje] : malas) {
        // A fresh copy each time, so that one case's damage does not carry over to the next.
        demostracion m = d;
        cambiar(m);
        EXPECT_EQ(guardar_demostracion(m, ruta).mensaje, mensaje);
        // A refused save must leave the earlier file as it was, byte for byte: the proof has to be
        // checked before the file on disk is touched.
        EXPECT_EQ(leer_bytes(ruta), antes);
    }
    const guardado_demostracion g = guardar_demostracion(d, carpeta + "/no/hay/tal.vdn");
    EXPECT_FALSE(g.ok());
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with that text. The reason that follows is left open.
    EXPECT_EQ(g.mensaje.rfind("No se pudo guardar la demostracion: ", 0), 0u) << g.mensaje;
    EXPECT_EQ(leer_archivo_demostracion(carpeta).mensaje,
              "No se pudo leer el archivo \"" + carpeta + "\": es una carpeta");
    EXPECT_EQ(leer_archivo_demostracion(carpeta + "/falta.vdn").mensaje,
              "No se pudo leer el archivo \"" + carpeta + "/falta.vdn\"");
    // The file goes first, because rmdir removes only an empty folder.
    std::remove(ruta.c_str());
    rmdir(carpeta.c_str());
}

#ifndef _WIN32
TEST(archivo_demostracion, lo_que_no_es_un_archivo_se_rechaza_sin_esperar) {
    const std::string carpeta = carpeta_temporal();
    // The type is written out because it cannot be deduced from a lambda; once it is given, the
    // lambda converts to the function pointer the helper takes.
    comprobar_hostiles<lectura_demostracion>(
        carpeta, leer_archivo_demostracion, [](const lectura_demostracion& l) {
            return l.prueba.lineas.empty() && l.prueba.conclusion.empty() && !l.simbolos;
        });
    // The helper leaves its pipes, link, socket and subfolder behind, so the whole tree has to go.
    // The link itself is removed, not what it points to.
    std::filesystem::remove_all(carpeta);
}
#endif

// The file of the issue: a proof of "p>r" cut at byte 36 opened as a proof of "p". Every cut of
// a saved proof is told instead.
TEST(archivo_demostracion, una_demostracion_cortada_en_cualquier_byte_se_dice) {
    const demostracion d = prueba("Conclusion: p>r\nLinea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] q>r\n"
                                  "Linea: 1 [Sup] [] p\nLinea: 1 [MP] [1, 3] q\n"
                                  "Linea: 1 [MP] [2, 4] r\nLinea: 0 [IO] [3-5] p>r\n");
    const std::string texto = texto_archivo_demostracion(d);
    const std::string con_simbolos = con_linea_de_simbolos(texto, simbolos_del_programa());
    EXPECT_FALSE(leer_demostracion(con_simbolos.substr(0, 36)).ok);
    // What the one acceptable cut must match: the proof and also the declared symbols, which
    // `iguales` does not look at.
    auto igual = [](const lectura_demostracion& a, const lectura_demostracion& b) {
        return iguales(a.prueba, b.prueba) && a.simbolos == b.simbolos;
    };
    // With "\r\n" endings two prefixes count as the whole file: the one that loses only "\n" and
    // the one that loses both characters. With "\n" there is just one.
    for (const std::string& bytes : {texto, con_simbolos, con_fin_de_linea(texto, "\r\n")})
        comprobar_cortes<lectura_demostracion>(bytes, leer_demostracion, igual);
}

// A proof saved in one set of symbols and opened in another is the same proof: it still checks
// line by line, and a file written before files said their symbols reads as it always did.
TEST(archivo_demostracion, guardada_con_unos_simbolos_se_abre_con_otros) {
    const std::string carpeta = carpeta_temporal();
    const std::string ruta = carpeta + "/simbolos.vdn";
    const demostracion interna = prueba("Conclusion: -q|r\nLinea: 0 [Pr] [] p>r\n"
                                        "Linea: 0 [Pr] [] p\nLinea: 0 [MP] [1, 2] r\n"
                                        "Linea: 0 [ID] [3] -q|r\n");
    // The proof must be complete before any translation, so that a failure further down can be
    // blamed on the change of symbols.
    ASSERT_TRUE(revisar_demostracion(interna, simbolos_del_programa()).completa);
    // Three sets, each used both for writing and for opening: nine combinations, including opening
    // with the same set the file was saved in.
    const simbolos_usuario* juegos[] = {&simbolos_del_programa(), &simbolos_de_libro(),
                                        &simbolos_de_teclado()};
    for (const simbolos_usuario* de : juegos) {
        const demostracion escrita = en_simbolos(interna, simbolos_del_programa(), *de);
        ASSERT_TRUE(guardar_demostracion(escrita, ruta, de).ok());
        const lectura_demostracion l = leer_archivo_demostracion(ruta);
        ASSERT_TRUE(l.ok) << l.mensaje;
        // The reading's symbols are optional, and an empty optional is not equal to any set.
        // Stopping here therefore also guarantees there is a value to dereference below.
        ASSERT_EQ(l.simbolos, *de);
        EXPECT_TRUE(iguales(l.prueba, escrita));
        for (const simbolos_usuario* a : juegos) {
            const demostracion abierta = en_simbolos(l.prueba, *l.simbolos, *a);
            // The expected text is translated straight from the internal symbols, so going through
            // the file's set must give the same result as going directly.
            EXPECT_EQ(abierta.conclusion, a_simbolos_usuario("-q|r", *a));
            EXPECT_EQ(abierta.lineas[0].sentencia, a_simbolos_usuario("p>r", *a));
            // Citations are line numbers, not formulas, and must come through the translation
            // untouched.
            EXPECT_EQ(abierta.lineas[2].citas, "1, 2");
            EXPECT_TRUE(revisar_demostracion(abierta, *a).completa);
        }
    }
    // A file with no symbols line is still read, and the absence is reported as no value instead
    // of a set chosen for it.
    const lectura_demostracion antigua =
        leer_demostracion(cabecera_sin_final + std::string("Linea: 0 [Pr] [] p\n"));
    ASSERT_TRUE(antigua.ok);
    EXPECT_FALSE(antigua.simbolos.has_value());
    const lectura_demostracion danada =
        leer_demostracion(cabecera_sin_final + std::string("Simbolos: [&]\n"));
    EXPECT_EQ(danada.mensaje, "Linea 2: los simbolos del archivo no se entienden: se esperaban "
                              "ocho, cada uno entre corchetes");
    std::remove(ruta.c_str());
    rmdir(carpeta.c_str());
}

// Shared by the tests below. The citations "1,3" and "4, 2" are spaced differently and the last
// rule is in lower case, so that the exports have something to make uniform.
const char* const tollens = "Conclusion: -p\n"
                            "Linea: 0 [Pr] [] p>q\n"
                            "Linea: 0 [Pr] [] -q\n"
                            "Linea: 1 [Sup] [] p\n"
                            "Linea: 1 [MP] [1,3] q\n"
                            "Linea: 1 [EN] [4, 2] q.-q\n"
                            "Linea: 0 [in] [3-5] -p\n";

TEST(exportacion_demostracion, latex_para_el_paquete_fitch) {
    const demostracion d = prueba(tollens);
    // The depth drives the layout: going from 0 to 1 opens a subproof and coming back to 0 closes
    // it. Premises and suppositions become \hypo, the other lines \have. "1,3" comes out as "1, 3"
    // and "in" as "IN", while "4, 2" keeps its order.
    EXPECT_EQ(latex_demostracion(d, revisar(d)), "$\n"
                                                 "\\begin{nd}\n"
                                                 "  \\hypo {1} {p\\to q}\n"
                                                 "  \\hypo {2} {\\neg q}\n"
                                                 "  \\open\n"
                                                 "    \\hypo {3} {p}\n"
                                                 "    \\have {4} {q} \\by{MP}{1, 3}\n"
                                                 "    \\have {5} {q\\land \\neg q} \\by{EN}{4, 2}\n"
                                                 "  \\close\n"
                                                 "  \\have {6} {\\neg p} \\by{IN}{3-5}\n"
                                                 "\\end{nd}\n"
                                                 "$\n");
}

TEST(exportacion_demostracion, texto_con_sus_barras_y_sus_reglas) {
    demostracion d = prueba(tollens);
    // Two subproofs one after the other, and a line that does not read.
    d.lineas.push_back({1, "p", "Sup", ""});
    // Neither the sentence nor the citation can be understood, and the export must still show both
    // as they were written.
    d.lineas.push_back({1, "q)", "R", "x"});
    const simbolos_usuario libro = {
        "\xE2\x88\xA7", "#", "\xE2\x88\xA8", "?", "@", "\xE2\x86\x92", "\xE2\x86\x94", "\xC2\xAC"};
    for (linea_demostracion& l : d.lineas)
        l.sentencia = a_simbolos_usuario(l.sentencia, libro);
    d.conclusion = a_simbolos_usuario(d.conclusion, libro);
    const revision_demostracion r = revisar_demostracion(d, libro);
    EXPECT_EQ(texto_demostracion(d, r, libro), "Conclusion: \xC2\xACp\n"
                                               "1  p\xE2\x86\x92q      Pr\n"
                                               "2  \xC2\xACq       Pr\n"
                                               "   ---\n"
                                               "3  | p      Sup\n"
                                               "   | ---\n"
                                               "4  | q      MP 1, 3\n"
                                               "5  | q\xE2\x88\xA7\xC2\xACq   EN 4, 2\n"
                                               "6  \xC2\xACp       IN 3-5\n"
                                               "7  | p      Sup\n"
                                               "   | ---\n"
                                               "8  | q)     R x\n");
}

TEST(validez_de_la_demostracion, un_argumento_no_valido_se_dice_antes_de_empezar) {
    // From "p>q" and "q" it does not follow that "p": with p false and q true both premises hold
    // and the conclusion fails.
    const demostracion mala = prueba("Conclusion: p\nLinea: 0 [Pr] [] p>q\nLinea: 0 [Pr] [] q\n");
    const razonamiento a = argumento_de(mala);
    EXPECT_EQ(a.premisas, (std::vector<std::string>{"p>q", "q"}));
    EXPECT_EQ(a.conclusion, "p");
    const razonamiento_resuelto v = validez_de(mala, simbolos_internos);
    ASSERT_TRUE(v.veredicto.decidido());
    EXPECT_EQ(v.veredicto.clase, clase_veredicto::no_valido);
    ASSERT_FALSE(v.lineas.empty());
    EXPECT_EQ(v.lineas[0], "El razonamiento no es valido");

    razonamiento con_blanco = a;
    // The blank premise goes between the two real ones, so that dropping it must close the gap and
    // keep their order.
    con_blanco.premisas.insert(con_blanco.premisas.begin() + 1, "  ");
    const demostracion empezada = demostracion_de(con_blanco);
    EXPECT_EQ(empezada.conclusion, "p");
    EXPECT_EQ(empezada.lineas,
              (std::vector<linea_demostracion>{{0, "p>q", "Pr", ""}, {0, "q", "Pr", ""}}));
    EXPECT_EQ(argumento_de(empezada).premisas, a.premisas);

    const razonamiento_resuelto buena = validez_de(prueba(tollens), simbolos_internos);
    EXPECT_EQ(buena.veredicto.clase, clase_veredicto::valido);
    // The conclusion lacks its right-hand side, so there is no argument to judge: the result is
    // reported as not correct.
    const razonamiento_resuelto rota =
        validez_de(prueba("Conclusion: p>\nLinea: 0 [Pr] [] p\n"), simbolos_internos);
    EXPECT_FALSE(rota.correcto());
}

} // namespace
