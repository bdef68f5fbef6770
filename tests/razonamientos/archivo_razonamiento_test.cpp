// SPDX-License-Identifier: GPL-3.0-or-later
// The argument file: what it holds, round trips in both encodings, bad files refused with a
// message, failed writes that leave the old file, and premises from a ".vpl".
#include "engine/archivos/codificacion_archivo.h"
#include "engine/logica/simbolos_usuario.h"
#include "engine/razonamientos/archivo_razonamiento.h"

#include <gtest/gtest.h>

#include "tests/archivos_hostiles.h"
#include "tests/carpeta_temporal.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class archivo_razonamiento : public prueba_en_carpeta {};

// What the program writes: the head of version 2, and the end line after the sentences.
const std::string cabecera = "VeritabulA razonamiento 2\n";
const std::string fin = "Fin\n";
// Files of version 1, written before files had an end line, or by hand.
const std::string cabecera_1 = "VeritabulA razonamiento 1\n";

} // namespace

TEST_F(archivo_razonamiento, lo_que_se_escribe) {
    const razonamiento r{{"p>q", " ", "p ", ""}, "q"};
    EXPECT_EQ(texto_archivo_razonamiento(r),
              cabecera + "Premisa: p>q\nPremisa: p \nConclusion: q\n" + fin);
    EXPECT_EQ(texto_archivo_razonamiento({{"p"}, "  "}), cabecera + "Premisa: p\n" + fin);
    EXPECT_EQ(texto_archivo_razonamiento({}), cabecera + fin);
    EXPECT_EQ(con_extension_razonamiento("clase"), "clase.vrz");
    EXPECT_EQ(con_extension_razonamiento("clase.vrz"), "clase.vrz");
    EXPECT_EQ(con_extension_razonamiento("clase.vpl"), "clase.vpl.vrz");

    // Latin-1 while every character fits, byte for byte; the textbook's symbols need UTF-8.
    ASSERT_TRUE(guardar_razonamiento({{"p\xC2\xB7q"}, "p"}, ruta("latin1.vrz")).ok());
    EXPECT_EQ(leer_bytes(ruta("latin1.vrz")),
              con_fin_de_linea(cabecera + "Premisa: p\xB7q\nConclusion: p\n" + fin));
    ASSERT_TRUE(guardar_razonamiento({{"p\xE2\x86\x92q", "p"}, "q"}, ruta("utf8.vrz")).ok());
    EXPECT_EQ(leer_bytes(ruta("utf8.vrz")),
              marca_utf8 +
                  con_fin_de_linea(cabecera +
                                   "Premisa: p\xE2\x86\x92q\nPremisa: p\nConclusion: q\n" + fin));
}

TEST_F(archivo_razonamiento, ida_y_vuelta) {
    // No case holds a blank premise: the writer drops those, so the list read back would be
    // shorter than the one saved. The leading blank of " p > q" survives because the reader takes
    // off only the one blank that follows the colon.
    const std::vector<razonamiento> casos = {
        {{"p>q", "p"}, "q"},
        {{}, "p|-p"},
        {{"p|q", "-p"}, ""},
        {{" p > q", "a\tb", "p\xC3\xA1"}, " (q"}, // blanks, a tab, a wrong sentence: kept as typed
        {{"p\xE2\x88\xA7q", "\xC2\xAC"
                            "p"},
         "q\xE2\x86\x94r"},
        {std::vector<std::string>(25, "a.b"), "a"},
    };
    for (const razonamiento& r : casos) {
        SCOPED_TRACE(r.conclusion);
        // Every case saves to the same path, so from the second one on this also covers replacing
        // an existing file, including a longer one by a shorter one.
        const std::string archivo = ruta("ida.vrz");
        ASSERT_TRUE(guardar_razonamiento(r, archivo).ok());
        const lectura_razonamiento l = leer_archivo_razonamiento(archivo);
        ASSERT_TRUE(l.ok) << l.mensaje;
        EXPECT_EQ(l.mensaje, "");
        EXPECT_EQ(l.argumento.premisas, r.premisas);
        EXPECT_EQ(l.argumento.conclusion, r.conclusion);
    }
}

TEST_F(archivo_razonamiento, lo_que_se_lee_de_mas) {
    // Written by hand: CRLF, empty and blank lines, no blank after the colon, the conclusion
    // first, no line end at the close.
    const lectura_razonamiento l = leer_razonamiento(
        "VeritabulA razonamiento 1\r\n\r\nConclusion:q\r\nPremisa: p>q\r\nPremisa:   \r\n"
        "Premisa:p");
    ASSERT_TRUE(l.ok) << l.mensaje;
    EXPECT_EQ(l.argumento.premisas, (std::vector<std::string>{"p>q", "p"}));
    EXPECT_EQ(l.argumento.conclusion, "q");
    // A file without the mark is Latin-1.
    const lectura_razonamiento latin = leer_razonamiento(cabecera_1 + "Premisa: p\xB7q\n");
    ASSERT_TRUE(latin.ok);
    EXPECT_EQ(latin.argumento.premisas, std::vector<std::string>{"p\xC2\xB7q"});
}

TEST_F(archivo_razonamiento, archivos_malos) {
    struct caso {
        std::string bytes;
        std::string mensaje;
    };
    const std::string ajeno = "El archivo no es un razonamiento de VeritabulA: su primera linea "
                              "no es \"VeritabulA razonamiento 2\"";
    const caso casos[] = {
        {"", "El archivo esta vacio: un razonamiento empieza por \"VeritabulA razonamiento 2\""},
        {"{p>q}{q}", ajeno},
        {"Premisa: p\n", ajeno},
        {"veritabula razonamiento 1\n", ajeno},
        {"VeritabulA razonamiento 1 \n", ajeno},
        {"VeritabulA razonamiento x\n", ajeno},
        {"VeritabulA razonamiento 0\n", ajeno},
        {"VeritabulA razonamiento 02\n", ajeno},
        {"VeritabulA razonamiento 3\nPremisa: p\n",
         "El archivo es de la version 3 del formato de razonamientos, posterior a la que lee este "
         "programa (2)"},
        {"\xEF\xBB\xBFVeritabulA razonamiento 12\n",
         "El archivo es de la version 12 del formato de razonamientos, posterior a la que lee "
         "este programa (2)"},
        {cabecera_1 + "Premisa: p\nConclusion: q\nConclusion: r\n",
         "Linea 4: el razonamiento ya tiene conclusion, en la linea 3"},
        {cabecera + "Premisa: p\nConclusion: q\nConclusion: r\n" + fin,
         "Linea 4: el razonamiento ya tiene conclusion, en la linea 3"},
        {cabecera_1 + "Premisa: p\nq\n",
         "Linea 3: se esperaba \"Premisa: \" o \"Conclusion: \" al principio"},
        {cabecera_1 + "premisa: p\n",
         "Linea 2: se esperaba \"Premisa: \" o \"Conclusion: \" al principio"},
        {cabecera_1 + " Premisa: p\n",
         "Linea 2: se esperaba \"Premisa: \" o \"Conclusion: \" al principio"},
        {cabecera_1 + "Fin\n",
         "Linea 2: se esperaba \"Premisa: \" o \"Conclusion: \" al principio"},
        {cabecera_1 + "Premisa: p\rq\n",
         "Linea 2: tiene un retorno de carro dentro de la sentencia"},
        {cabecera + "Premisa: p\rq\n" + fin,
         "Linea 2: tiene un retorno de carro dentro de la sentencia"},
        // The end line ends the file: a file going on after it was put together wrong.
        {cabecera + "Premisa: p\n" + fin + "Premisa: q\n" + fin,
         "Linea 3: el archivo sigue despues de \"Fin\", que lo termina: esta danado"},
        {cabecera + "Premisa: p\n" + fin + "\n",
         "El archivo esta cortado o danado: le falta la linea \"Fin\" con que termina un "
         "razonamiento"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.bytes);
        const lectura_razonamiento l = leer_razonamiento(c.bytes);
        EXPECT_FALSE(l.ok);
        EXPECT_EQ(l.mensaje, c.mensaje);
        EXPECT_TRUE(l.argumento.premisas.empty());
        EXPECT_TRUE(l.argumento.conclusion.empty());
    }
    // Past the size limit a file is not even read.
    poner_bytes(ruta("grande.vrz"), cabecera + std::string(max_bytes_archivo_razonamiento, '\n'));
    EXPECT_EQ(leer_archivo_razonamiento(ruta("grande.vrz")).mensaje,
              "El archivo es demasiado grande para ser un razonamiento (mas de 16 MiB)");
    const std::string falta = ruta("no_esta.vrz");
    EXPECT_EQ(leer_archivo_razonamiento(falta).mensaje,
              "No se pudo leer el archivo \"" + falta + "\"");
    EXPECT_EQ(leer_archivo_razonamiento(carpeta.string()).mensaje,
              "No se pudo leer el archivo \"" + carpeta.string() + "\": es una carpeta");
}

TEST_F(archivo_razonamiento, lo_que_no_se_puede_guardar_deja_el_archivo_como_estaba) {
    const std::string archivo = ruta("clase.vrz");
    poner_bytes(archivo, "lo de antes");
    const guardado_razonamiento g = guardar_razonamiento({{"p", "q\nr"}, "q"}, archivo);
    EXPECT_FALSE(g.ok());
    EXPECT_EQ(g.mensaje, "La premisa 2 tiene un salto de linea, y el archivo guarda cada "
                         "sentencia en una linea: no se ha guardado");
    EXPECT_EQ(leer_bytes(archivo), "lo de antes");
    EXPECT_EQ(guardar_razonamiento({{"p"}, "q\r"}, archivo).mensaje,
              "La conclusion tiene un salto de linea, y el archivo guarda cada sentencia en una "
              "linea: no se ha guardado");
    EXPECT_EQ(leer_bytes(archivo), "lo de antes");

    // A write that fails says why, in the words of every other write.
    const guardado_razonamiento sin_carpeta = guardar_razonamiento({{"p"}, "q"}, ruta("no/a.vrz"));
    EXPECT_FALSE(sin_carpeta.ok());
    EXPECT_EQ(sin_carpeta.escritura.fallo, fallo_escritura::ruta_invalida);
    EXPECT_EQ(sin_carpeta.mensaje, "No se pudo guardar el razonamiento: la carpeta no existe");
}

// A file says the symbols it was written in, right after its first line; opened under other
// symbols its sentences come out in those, meaning what they meant. Files without the line
// (every file written before it) are read as before, in whatever symbols are in use.
TEST_F(archivo_razonamiento, guarda_sus_simbolos_y_se_abre_con_otros) {
    const std::vector<const simbolos_usuario*> juegos = {
        &simbolos_del_programa(), &simbolos_de_libro(), &simbolos_de_teclado()};
    const razonamiento interno{{"(p>q).(q>r)", "-r", ""}, "-p"};
    for (const simbolos_usuario* de : juegos) {
        const razonamiento escrito = en_simbolos(interno, simbolos_del_programa(), *de);
        const std::string archivo = ruta("juego.vrz");
        ASSERT_TRUE(guardar_razonamiento(escrito, archivo, de).ok());
        const lectura_razonamiento l = leer_archivo_razonamiento(archivo);
        ASSERT_TRUE(l.ok) << l.mensaje;
        ASSERT_TRUE(l.simbolos.has_value());
        EXPECT_EQ(*l.simbolos, *de);
        EXPECT_EQ(l.argumento.premisas,
                  (std::vector<std::string>{escrito.premisas[0], escrito.premisas[1]}));
        for (const simbolos_usuario* a : juegos) {
            const razonamiento abierto = en_simbolos(l.argumento, *l.simbolos, *a);
            EXPECT_EQ(abierto.premisas,
                      (std::vector<std::string>{a_simbolos_usuario("(p>q).(q>r)", *a),
                                                a_simbolos_usuario("-r", *a)}));
            EXPECT_EQ(abierto.conclusion, a_simbolos_usuario("-p", *a));
        }
    }
    // A symbol holding "]" or "\\" goes escaped, and comes back whole.
    simbolos_usuario con_corchete = simbolos_del_programa();
    con_corchete[0] = "]";
    con_corchete[2] = "\\/";
    ASSERT_TRUE(guardar_razonamiento({{"p]q"}, ""}, ruta("corchete.vrz"), &con_corchete).ok());
    EXPECT_EQ(leer_bytes(ruta("corchete.vrz")),
              con_fin_de_linea(cabecera + "Simbolos: [\\]] [#] [\\\\/] [?] [@] [>] [%] [-]\n" +
                               "Premisa: p]q\n" + fin));
    EXPECT_EQ(leer_archivo_razonamiento(ruta("corchete.vrz")).simbolos, con_corchete);

    // Symbols that cannot be told apart (none chosen yet) are not written: such a file reads as
    // one written before.
    const simbolos_usuario vacios{};
    ASSERT_TRUE(guardar_razonamiento({{"p"}, ""}, ruta("vacios.vrz"), &vacios).ok());
    EXPECT_EQ(leer_bytes(ruta("vacios.vrz")), con_fin_de_linea(cabecera + "Premisa: p\n" + fin));
    const lectura_razonamiento antiguo = leer_razonamiento(cabecera_1 + "Premisa: p>q\n");
    ASSERT_TRUE(antiguo.ok);
    EXPECT_FALSE(antiguo.simbolos.has_value());
    EXPECT_EQ(antiguo.argumento.premisas, std::vector<std::string>{"p>q"});
}

#ifndef _WIN32
TEST_F(archivo_razonamiento, lo_que_no_es_un_archivo_se_rechaza_sin_esperar) {
    comprobar_hostiles<lectura_razonamiento>(
        carpeta, leer_archivo_razonamiento, [](const lectura_razonamiento& l) {
            return l.argumento.premisas.empty() && l.argumento.conclusion.empty() && !l.simbolos;
        });
}
#endif

namespace {

bool mismo_razonamiento(const lectura_razonamiento& a, const lectura_razonamiento& b) {
    return a.argumento.premisas == b.argumento.premisas &&
           a.argumento.conclusion == b.argumento.conclusion && a.simbolos == b.simbolos;
}

} // namespace

// A file cut short (a full disk, a copy broken off) is told, never opened as the shorter
// argument it starts with: "p>q" cut after its "p" would otherwise open as the premise "p".
TEST_F(archivo_razonamiento, un_archivo_cortado_en_cualquier_byte_se_dice) {
    const razonamiento r{{"p>q", "p\xE2\x86\x92q"}, "q"};
    const std::string utf8 = bytes_para_archivo(
        con_linea_de_simbolos(texto_archivo_razonamiento(r), simbolos_del_programa()), "\n");
    ASSERT_TRUE(empieza_con_marca_utf8(utf8));
    const std::string texto = texto_archivo_razonamiento({{"p>q", "p"}, "q"});
    const std::string latin1 = bytes_para_archivo(texto, "\n");
    const std::string crlf = bytes_para_archivo(texto, "\r\n");
    for (const std::string* bytes : {&utf8, &latin1, &crlf})
        comprobar_cortes(*bytes, leer_razonamiento, mismo_razonamiento);
    EXPECT_EQ(leer_razonamiento(cabecera + "Premisa: p>q\nPremisa: p\nFi").mensaje,
              "El archivo esta cortado o danado: le falta la linea \"Fin\" con que termina un "
              "razonamiento");
    EXPECT_EQ(leer_razonamiento("VeritabulA razon").mensaje,
              "El archivo esta cortado o danado: le falta la linea \"Fin\" con que termina un "
              "razonamiento");
}

// Whatever editor wrote it: UTF-8 with the mark or without, Latin-1, either line end.
TEST(archivo_razonamiento_codificacion, se_lee_lo_que_escribe_cualquier_editor) {
    const std::pair<std::string, std::string> casos[] = {
        {"VeritabulA razonamiento 1\nPremisa: p\xE2\x86\x92q\n", "p\xE2\x86\x92q"},
        {"\xEF\xBB\xBFVeritabulA razonamiento 1\nPremisa: p\xE2\x86\x92q\n", "p\xE2\x86\x92q"},
        {"VeritabulA razonamiento 1\r\nPremisa: p\xE2\x86\x92q\r\n", "p\xE2\x86\x92q"},
        {"VeritabulA razonamiento 2\r\nPremisa: p\xC2\xACq\r\nFin\r\n", "p\xC2\xACq"},
        // Latin-1, as the program writes it when every character fits.
        {"VeritabulA razonamiento 1\nPremisa: p\xACq\xB7r\n", "p\xC2\xACq\xC2\xB7r"},
        {"VeritabulA razonamiento 1\r\nPremisa: \xE1\xE9\r\n", "\xC3\xA1\xC3\xA9"},
    };
    for (const auto& [bytes, premisa] : casos) {
        SCOPED_TRACE(bytes);
        const lectura_razonamiento l = leer_razonamiento(bytes);
        ASSERT_TRUE(l.ok) << l.mensaje;
        EXPECT_EQ(l.argumento.premisas, std::vector<std::string>{premisa});
    }
}

// 300 sentences of 60,000 characters each fit their fields, but not a file the program opens:
// it is not written, the old file stays, and the message says the limit.
TEST_F(archivo_razonamiento, lo_que_no_se_podria_abrir_no_se_guarda) {
    const std::string archivo = ruta("grande.vrz");
    poner_bytes(archivo, "lo de antes");
    const razonamiento enorme{std::vector<std::string>(300, std::string(60000, 'p')), "q"};
    const guardado_razonamiento g = guardar_razonamiento(enorme, archivo);
    EXPECT_FALSE(g.ok());
    EXPECT_EQ(g.mensaje, "No se pudo guardar el razonamiento: el archivo pasaria de 16 MiB, y el "
                         "programa no abre archivos mayores");
    EXPECT_EQ(leer_bytes(archivo), "lo de antes");
    EXPECT_EQ(entradas(), 1u);
    // Right at the limit it is written, and opened again.
    const std::size_t sobra = max_bytes_archivo_razonamiento -
                              bytes_para_archivo(texto_archivo_razonamiento({{"p"}, ""})).size();
    const razonamiento justo{{std::string(sobra + 1, 'p')}, ""};
    ASSERT_TRUE(guardar_razonamiento(justo, archivo).ok());
    EXPECT_EQ(leer_bytes(archivo).size(), max_bytes_archivo_razonamiento);
    EXPECT_TRUE(leer_archivo_razonamiento(archivo).ok);
}

TEST(archivo_razonamiento_simbolos, una_linea_de_simbolos_danada_rechaza_el_archivo) {
    const std::string no_se_entienden = "Linea 2: los simbolos del archivo no se entienden: se "
                                        "esperaban ocho, cada uno entre corchetes";
    struct caso {
        std::string simbolos;
        std::string mensaje;
    };
    const caso casos[] = {
        {"Simbolos: [&] [|]", no_se_entienden},
        {"Simbolos:", no_se_entienden},
        {"Simbolos: [&] [!|] [|] [!&] [^] [->] [=] [~", no_se_entienden},
        {"Simbolos: [&] [!|] [|] [!&] [^] [->] [=] [\\~]", no_se_entienden},
        {"Simbolos: [&] [!|] [|] [!&] [^] [->] [=] [~] [x]",
         "Linea 2: los simbolos del archivo no se entienden: hay algo despues del octavo"},
        {"Simbolos: [&] [!|] [|] [!&] [^] [->] [&] [~]",
         "Linea 2: los simbolos del archivo no sirven: Conjuncion y Bicondicional tienen el "
         "mismo simbolo (\"&\")"},
        {"Simbolos: [&] [!|] [|] [!&] [^] [->] [=] []",
         "Linea 2: los simbolos del archivo no sirven: falta el simbolo de Negacion"},
        {"Premisa: p\nSimbolos: [&] [!|] [|] [!&] [^] [->] [=] [~]",
         "Linea 3: los simbolos del archivo van en la linea 2, justo despues de la primera"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.simbolos);
        const lectura_razonamiento l =
            leer_razonamiento(cabecera + c.simbolos + "\nPremisa: p\n" + fin);
        EXPECT_FALSE(l.ok);
        EXPECT_EQ(l.mensaje, c.mensaje);
        EXPECT_FALSE(l.simbolos.has_value());
    }
}

TEST(premisas_de_vpl, cada_registro_una_premisa) {
    const premisas_de_vpl p = leer_premisas_de_vpl("{p>q}{p}{}");
    EXPECT_EQ(p.premisas, (std::vector<std::string>{"p>q", "p", ""}));
    EXPECT_EQ(p.aviso, "");
    // The mark is not taken as part of the first premise. The record left open is quoted in the
    // notice and not returned, while the complete one before it still is: a notice does not mean
    // that the list is empty.
    const premisas_de_vpl d = leer_premisas_de_vpl("\xEF\xBB\xBF{p\xE2\x88\xA7q}{r|");
    EXPECT_EQ(d.premisas, std::vector<std::string>{"p\xE2\x88\xA7q"});
    EXPECT_EQ(d.aviso, "El archivo termina en una sentencia danada (\"r|\"), que no se ha "
                       "importado: se importaron sus 1 sentencias completas");
}
