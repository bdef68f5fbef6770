// SPDX-License-Identifier: GPL-3.0-or-later
// Reading, checking and saving "simbologia", without windows.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include "engine/archivos/archivo_simbologia.h"
#include "tests/support/gui.h"

namespace {

// Checks the functions that read, check and save the operator symbols, working on real files but
// without windows. The tests that touch the disk first make a temporary folder and then use the
// bare name "simbologia", so the folder object has to exist before the file is written or read.
// The loading tests start from a filled table and a marked option, which tells a value the loader
// wrote from one it left alone. The check of the symbols and the clearing of texts work on memory
// alone.
void escribir(const std::string& contenido) {
    std::ofstream("simbologia") << contenido;
}

// Eight different values that no case file contains, so a place the loader leaves alone still
// shows its own number.
const simbolos_usuario previos = {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7"};

} // namespace

TEST(cargar_tokens_simbologia, sigue_las_reglas_de_archivos_cortos_y_largos) {
    struct caso {
        const char* nombre;
        const char* contenido;
        simbolos_usuario esperados;
        const char* opcion;
    };
    // Tokens are split at blanks, not only at line ends. With "& &&" on the first line everything
    // after it moves one place on: "%" lands in the eighth symbol, "~" becomes the option and the
    // tenth token, "0", is dropped. A file of three tokens fills places 0 to 2, keeps a3 to a7
    // and, having no ninth token, sets the option to "1".
    const caso casos[] = {
        {"nueve lineas",
         "&\n#\n|\n?\n@\n->\n%\n~\n0\n",
         {"&", "#", "|", "?", "@", "->", "%", "~"},
         "0"},
        {"fin de linea de Windows",
         "&\r\n#\r\n|\r\n?\r\n@\r\n>\r\n%\r\n~\r\n1\r\n",
         {"&", "#", "|", "?", "@", ">", "%", "~"},
         "1"},
        {"tres tokens", "&\n#\n|\n", {"&", "#", "|", "a3", "a4", "a5", "a6", "a7"}, "1"},
        {"vacio", "", previos, "1"},
        {"diez tokens: la primera linea tiene dos",
         "& &&\n#\n|\n?\n@\n>\n%\n~\n0\n",
         {"&", "&&", "#", "|", "?", "@", ">", "%"},
         "~"},
        {"noveno token desconocido",
         "&\n#\n|\n?\n@\n>\n%\n~\nsi\n",
         {"&", "#", "|", "?", "@", ">", "%", "~"},
         "si"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        carpeta_temporal carpeta;
        escribir(c.contenido);
        simbolos_usuario simbolos = previos;
        // No case expects "x", so the loader has to set the option even when the file is empty.
        std::string opcion = "x";
        // True means the file could be read: the empty file gives true as well.
        EXPECT_TRUE(cargar_tokens_simbologia("simbologia", simbolos, opcion));
        EXPECT_EQ(simbolos, c.esperados);
        EXPECT_EQ(opcion, c.opcion);
    }
}

TEST(cargar_tokens_simbologia, sin_archivo_conserva_la_tabla_y_la_opcion_es_uno) {
    carpeta_temporal carpeta;
    simbolos_usuario simbolos = previos;
    // Starts at "0", so the "1" expected below can only come from the loader.
    std::string opcion = "0";
    EXPECT_FALSE(cargar_tokens_simbologia("simbologia", simbolos, opcion));
    EXPECT_EQ(simbolos, previos);
    EXPECT_EQ(opcion, "1");
}

TEST(leer_para_selector, repite_el_ultimo_token_en_los_campos_sin_el_suyo) {
    struct caso {
        const char* contenido;
        std::array<std::string, 9> esperados;
    };
    // Unlike the loader, this reader keeps no earlier values. After "&", "#", "|" the last token
    // fills fields 3 to 8, the option's field included; a file of blanks has no token to repeat
    // and leaves all nine empty.
    const caso casos[] = {
        {"&\n#\n|\n", {"&", "#", "|", "|", "|", "|", "|", "|", "|"}},
        {"&\n#\n|\n?\n@\n>\n%\n~\n1\n", {"&", "#", "|", "?", "@", ">", "%", "~", "1"}},
        {"& &&\n#\n|\n?\n@\n>\n%\n~\n0\n", {"&", "&&", "#", "|", "?", "@", ">", "%", "~"}},
        {"  \n", {"", "", "", "", "", "", "", "", ""}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.contenido);
        carpeta_temporal carpeta;
        escribir(c.contenido);
        EXPECT_EQ(leer_para_selector("simbologia"), c.esperados);
    }
    carpeta_temporal sin_archivo;
    EXPECT_EQ(leer_para_selector("simbologia"), (std::array<std::string, 9>{}));
}

TEST(revisar_simbolos, informa_solo_el_primer_problema) {
    struct caso {
        simbolos_usuario simbolos;
        const char* mensaje;
    };
    // The order of the checks matters: an empty symbol is reported before a repeated one, and a
    // repeated one before a long negation. Lengths count characters, not bytes: sixteen arrows of
    // three bytes each pass, while seventeen "#" do not.
    const caso casos[] = {
        {{"&", "#", "|", "?", "@", ">", "%", "~"}, ""},
        {{"&", "#", "!&", "?", "@", "->", "%", "~"}, ""},
        {{"\xE2\x88\xA7", "\xE2\x86\x93", "\xE2\x88\xA8", "\xE2\x86\x91", "\xE2\x8A\x95",
          "\xE2\x86\x92", "\xE2\x86\x94", "\xC2\xAC"},
         ""},
        {{"&", "#", "|", "?", "@", ">", "%", "\xE2\x88\xBC"}, ""},
        {{"&", "#", "|", "?", "@", ">", "%", "\xC2\xAC\xC2\xAC"},
         "Solo un caracter para el negador logico"},
        {{"&",
          "\xE2\x86\x93\xE2\x86\x93\xE2\x86\x93\xE2\x86\x93\xE2\x86\x93\xE2\x86\x93\xE2\x86\x93"
          "\xE2\x86\x93\xE2\x86\x93\xE2\x86\x93\xE2\x86\x93\xE2\x86\x93\xE2\x86\x93\xE2\x86\x93"
          "\xE2\x86\x93\xE2\x86\x93",
          "|", "?", "@", ">", "%", "~"},
         ""},
        {{"&", "#", "|", "?", "@", ">", "%", ""}, "Otorgue un caracter a cada operador logico"},
        {{"", "#", "#", "?", "@", ">", "%", "~~"}, "Otorgue un caracter a cada operador logico"},
        {{"&", "#", "|", "?", "@", ">", "&", "~"},
         "Otorgue simbolos diferentes para cada operador logico"},
        {{"&", "#", "|", "?", "@", ">", "~~", "~~"},
         "Otorgue simbolos diferentes para cada operador logico"},
        {{"&", "#", "|", "?", "@", ">", "%", "~~"}, "Solo un caracter para el negador logico"},
        {{"&", "################", "|", "?", "@", ">", "%", "~"}, ""},
        {{"&", "#################", "|", "?", "@", ">", "%", "~"},
         "Los operadores binarios admiten como maximo 16 caracteres"},
    };
    for (const caso& c : casos)
        EXPECT_EQ(revisar_simbolos(c.simbolos), c.mensaje);
}

TEST(guardar_simbologia, escribe_nueve_lineas_y_no_deja_temporales) {
    carpeta_temporal carpeta;
    // An old file is there first, so saving has to replace it and not just create it.
    escribir("viejo\n");
    ASSERT_TRUE(
        guardar_simbologia("simbologia", {"&", "#", "|", "?", "@", "->", "%", "~"}, "1").ok());
    EXPECT_EQ(leer_archivo("simbologia"), "&\n#\n|\n?\n@\n->\n%\n~\n1\n");
    wxArrayString archivos;
    EXPECT_EQ(wxDir::GetAllFiles(carpeta.ruta(), &archivos), 1u);
}

TEST(guardar_simbologia, si_no_puede_reemplazarlo_no_toca_nada) {
    carpeta_temporal carpeta;
    // A folder where the file should be: the new content cannot take its name.
    wxMkdir("simbologia");
    EXPECT_FALSE(
        guardar_simbologia("simbologia", {"&", "#", "|", "?", "@", ">", "%", "~"}, "0").ok());
    EXPECT_TRUE(wxDirExists("simbologia"));
    wxArrayString archivos;
    // Only files are counted, not folders, so zero means that the failed save left no temporary
    // file behind.
    EXPECT_EQ(wxDir::GetAllFiles(carpeta.ruta(), &archivos), 0u);
    EXPECT_FALSE(guardar_simbologia(carpeta.archivo("no/existe/simbologia").utf8_string(),
                                    {"&", "#", "|", "?", "@", ">", "%", "~"}, "0")
                     .ok());
}

TEST(quitar_no_mostrables, vacia_solo_lo_que_un_campo_no_puede_mostrar) {
    // The limit is 16 characters: seventeen "#" are cleared and sixteen "|" stay. The text with a
    // null byte needs its length given, or it would end at the "a".
    std::array<std::string, 9> textos = {"&",
                                         std::string(17, '#'),
                                         std::string(16, '|'),
                                         std::string("a\0b", 3),
                                         "\t",
                                         "\x7F",
                                         "\x85",
                                         "\xF1",
                                         "1"};
    EXPECT_NE(quitar_no_mostrables(textos), "");
    EXPECT_EQ(textos, (std::array<std::string, 9>{"&", "", std::string(16, '|'), "", "", "", "",
                                                  "\xF1", "1"}));
    EXPECT_EQ(quitar_no_mostrables(textos), "") << "what is left can be shown";
}
