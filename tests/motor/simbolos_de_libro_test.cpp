// SPDX-License-Identifier: GPL-3.0-or-later
// Symbols beyond Latin-1 (the textbook's ¬ ∧ ∨ → ↔ ⊕ ↑ ↓) behave exactly as one-byte symbols do:
// the same outcome, the same messages naming the same characters, the same table.
#include "engine/archivos/archivo_simbologia.h"
#include "engine/archivos/archivo_vpl.h"
#include "engine/archivos/codificacion_archivo.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/simbolos_usuario.h"
#include "engine/logica/texto_utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The textbook's signs, as the selector offers them: several bytes each.
const simbolos_usuario& de_libro = simbolos_de_libro();
// One ASCII character per slot, none of them an internal one, so that the two sets differ only
// in how many bytes a character takes.
const simbolos_usuario de_teclado = {"&", "$", "^", "!", "=", "/", "*", "~"};
// A character neither set knows, in each: it must be named as invalid in both.
const std::string desconocido_ascii = ";";
const std::string desconocido_libro = "\xE2\x88\xA9"; // ∩

std::string al_libro(const std::string& texto) {
    std::map<char, std::string> cambio;
    for (std::size_t k = 0; k < de_teclado.size(); ++k)
        cambio[de_teclado[k][0]] = de_libro[k];
    cambio[desconocido_ascii[0]] = desconocido_libro;
    std::string r;
    for (char c : texto)
        r += cambio.count(c) ? cambio[c] : std::string(1, c);
    return r;
}

std::vector<std::string> al_libro(const std::vector<std::string>& textos) {
    std::vector<std::string> r;
    for (const std::string& t : textos)
        r.push_back(al_libro(t));
    return r;
}

} // namespace

TEST(simbolos_de_libro, se_comportan_como_los_de_un_byte_en_frases_generadas) {
    // Short random strings over variables, both sets' characters, parentheses and a few
    // characters with messages of their own: most are wrong in some way, which is the point.
    const std::string piezas = "pqrpqr&$^!=/*~~(()); A1";
    std::mt19937 azar(24);
    int analizadas = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string frase;
        const int largo = 1 + static_cast<int>(azar() % 12);
        for (int k = 0; k < largo; ++k) {
            const char c = piezas[azar() % piezas.size()];
            if (c != ' ')
                frase += c;
        }
        SCOPED_TRACE(frase);
        const resultado_analisis a = analizar_texto(frase, de_teclado, false);
        const resultado_analisis b = analizar_texto(al_libro(frase), de_libro, false);
        ASSERT_EQ(a.final, b.final);
        ASSERT_EQ(al_libro(a.mensajes), b.mensajes);
        ASSERT_EQ(al_libro(a.registro.forma_interna), b.registro.forma_interna);
        if (a.tiene_tabla()) {
            ++analizadas;
            ASSERT_EQ(a.registro.clasificar(), b.registro.clasificar());
            for (int c = 0; c < a.registro.tabla.columnas(); ++c)
                for (int f = 0; f < a.registro.tabla.filas(); ++f)
                    ASSERT_EQ(a.registro.tabla.caracter(f, c), b.registro.tabla.caracter(f, c));
        }
    }
    EXPECT_GT(analizadas, 500) << "the generator should reach the table too";
}

TEST(simbolos_de_libro, negador_de_varios_bytes_y_simbolos_que_comparten_bytes) {
    // ∼ (three bytes) as the negator; ∧ and ∨ share their first two bytes, so only whole
    // characters may match.
    simbolos_usuario s = de_libro;
    s[7] = "\xE2\x88\xBC";
    const resultado_analisis r = analizar_texto("\xE2\x88\xBCp\xE2\x88\xA8p", s, false);
    EXPECT_EQ(r.final, desenlace::analizada);
    EXPECT_EQ(r.registro.clasificar(), "tautologia");
    const resultado_analisis mal = analizar_texto("p\xE2\x88\xAAq", s, false); // ∪
    EXPECT_EQ(mal.mensajes, std::vector<std::string>{"Simbolo no valido{ \xE2\x88\xAA }"});
    // A stray byte equal to the last byte of ∧ is a character of its own, never part of one.
    const resultado_analisis suelto = analizar_texto("p\xA7q", de_libro, false);
    EXPECT_EQ(suelto.mensajes, std::vector<std::string>{"Simbolo no valido{ \xA7 }"});
}

TEST(texto_utf8, caracteres_y_bytes_sueltos) {
    struct caso {
        std::string texto;
        std::size_t caracteres;
        bool latin1;
    };
    const caso casos[] = {
        {"", 0, true},
        {"p&q", 3, true},
        {"\xC2\xAC"
         "p",
         2, true},
        {"p\xE2\x88\xA7q", 3, false},
        {"\xF0\x9F\x98\x80", 1, false},
        {"\xAC"
         "p",
         2, true},                     // a stray byte: Latin-1 ¬
        {"\xE2\x88", 2, true},         // a sequence cut short: two stray bytes
        {"\xC0\xAF", 2, true},         // overlong "/"
        {"\xED\xA0\x80", 3, true},     // an encoded surrogate
        {"\xF4\x90\x80\x80", 4, true}, // past U+10FFFF
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(utf8::contar_caracteres(c.texto), c.caracteres);
        EXPECT_EQ(utf8::cabe_en_latin1(c.texto), c.latin1);
        std::string otra_vez;
        utf8::recorrer(c.texto, [&](char32_t codigo, std::size_t, std::size_t) {
            otra_vez += utf8::codificar(codigo);
        });
        EXPECT_EQ(otra_vez, c.texto) << "reading by characters changes nothing";
        EXPECT_EQ(utf8::contar_caracteres(utf8::normalizado(c.texto)), c.caracteres);
    }
    EXPECT_TRUE(utf8::un_caracter("\xC2\xAC"));
    EXPECT_FALSE(utf8::un_caracter("\xC2\xAC\xC2\xAC"));
    EXPECT_FALSE(utf8::un_caracter(""));
    EXPECT_EQ(utf8::a_latin1("\xC2\xAC"
                             "p\xF1"),
              "\xAC"
              "p\xF1");
    EXPECT_EQ(utf8::desde_latin1("\xAC"
                                 "p"),
              "\xC2\xAC"
              "p");
}

TEST(codificacion_archivo, latin1_cuando_cabe_y_utf8_con_marca_cuando_no) {
    struct caso {
        std::string texto;
        std::string bytes;
    };
    const caso casos[] = {
        {"{p&q}", "{p&q}"},
        {"{\xC2\xAC"
         "p}",
         "{\xAC"
         "p}"}, // ¬ is Latin-1: written as earlier versions did
        {"{p\xE2\x88\xA7q}", "\xEF\xBB\xBF{p\xE2\x88\xA7q}"},
        {"{\xC2\xAC"
         "p\xE2\x88\xA7q}",
         "\xEF\xBB\xBF{\xC2\xAC"
         "p\xE2\x88\xA7q}"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(bytes_para_archivo(c.texto), c.bytes);
        EXPECT_EQ(texto_de_archivo(c.bytes), c.texto);
    }
    // A Latin-1 text that would begin with the mark's bytes is written in UTF-8.
    EXPECT_EQ(texto_de_archivo(bytes_para_archivo("\xC3\xAF\xC2\xBB\xC2\xBF"
                                                  "a")),
              "\xC3\xAF\xC2\xBB\xC2\xBF"
              "a");
    // Every Latin-1 file reads as its characters, whatever its bytes.
    std::string todos;
    for (int b = 1; b < 256; ++b)
        todos.push_back(static_cast<char>(b));
    EXPECT_EQ(bytes_para_archivo(texto_de_archivo(todos)), con_fin_de_linea(todos));

    EXPECT_EQ(bytes_para_html("<html><head><title></title></head><body>\xC2\xAC</body></html>"),
              "<html><head><title></title></head><body>\xAC</body></html>");
    EXPECT_EQ(bytes_para_html("<html><head><title></title></head><body>\xE2\x88\xA7</body></html>"),
              "<html><head><meta charset=\"utf-8\"><title></title></head><body>\xE2\x88\xA7"
              "</body></html>");
}

TEST(codificacion_archivo, fin_de_linea_del_sistema_al_escribir_y_cualquiera_al_leer) {
    EXPECT_EQ(con_fin_de_linea("{p}\n{q}\n", "\r\n"), "{p}\r\n{q}\r\n");
    EXPECT_EQ(con_fin_de_linea("{p}\n", "\n"), "{p}\n");
    EXPECT_EQ(bytes_para_archivo("a\nb\n"), con_fin_de_linea("a\nb\n"));
    EXPECT_EQ(bytes_para_archivo("\xE2\x88\xA7\n"),
              std::string(marca_utf8) + con_fin_de_linea("\xE2\x88\xA7\n"));

    // Whichever platform wrote it, "simbologia" reads the same; a ".vpl" record keeps its bytes.
    EXPECT_EQ(leer_vpl("{a\r\nb}").registros, std::vector<std::string>{"a\r\nb"});
    for (const char* fin : {"\n", "\r\n"}) {
        SCOPED_TRACE(fin == std::string("\n") ? "LF" : "CR LF");
        std::istringstream simbologia(con_fin_de_linea("&\n$\n^\n!\n=\n/\n*\n~\n0\n", fin));
        simbolos_usuario leidos;
        std::string opcion;
        cargar_tokens_simbologia(simbologia, leidos, opcion);
        EXPECT_EQ(leidos, de_teclado);
        EXPECT_EQ(opcion, "0");
    }
}

TEST(ranura_ambigua, un_simbolo_hecho_solo_de_otros_se_rechaza_al_elegir) {
    struct caso {
        simbolos_usuario simbolos;
        int ranura;
    };
    const caso casos[] = {
        {{"&", "#", "|", "?", "@", ">", "%", "~"}, -1},
        {{"&", "!&", "|", "!|", "^", "->", "=", "~"}, -1}, // containing another is fine
        {{"&", "#", "&&&|~&~|&~&", "|", "@", ">", "%", "~"}, 2},
        {{"&", "#", "|", "?", "@", ">", "&&", "~"}, 6},
        {{"&", "#", "|", "?", "@", "~&", "%", "~"}, 5}, // the negator counts as a piece too
        {{"->", "#", "|", "?", "@", "-", ">", "~"}, 0},
        {{"\xE2\x88\xA7", "#", "\xE2\x88\xA7\xE2\x88\xA7", "?", "@", ">", "%", "~"}, 2},
    };
    for (const caso& c : casos)
        EXPECT_EQ(ranura_ambigua(c.simbolos), c.ranura);
    const simbolos_usuario ambiguos = {"&", "#", "&|", "?", "@", ">", "%", "|"};
    EXPECT_EQ(revisar_simbolos(ambiguos), "") << "a file that holds them is still used";
    EXPECT_EQ(revisar_eleccion(ambiguos),
              "El simbolo \"&|\" de Disjuncion se compone solo de otros simbolos elegidos, y una "
              "sentencia que lo lleve se podria leer de varias maneras: elija otro");
}

TEST(juegos_de_simbolos_listos, pasan_la_revision_y_dicen_lo_mismo) {
    // One sentence with every operator, written in each set: the same table in all of them.
    const std::string interna = "-(p.q)#r|s?(p@q)>(r%-s)";
    std::vector<std::string> columnas;
    for (const juego_de_simbolos_listo& juego : juegos_de_simbolos_listos()) {
        SCOPED_TRACE(juego.nombre);
        EXPECT_EQ(revisar_eleccion(juego.simbolos), "");
        const std::string texto = a_simbolos_usuario(interna, juego.simbolos);
        const resultado_analisis r = analizar_texto(texto, juego.simbolos, false);
        ASSERT_EQ(r.final, desenlace::analizada) << texto;
        EXPECT_EQ(r.registro.forma_interna, interna);
        std::string ultima;
        for (int f = 0; f < r.registro.tabla.filas(); ++f)
            ultima += r.registro.tabla.caracter(f, r.registro.tabla.columnas() - 1);
        columnas.push_back(ultima);
    }
    ASSERT_EQ(columnas.size(), 3u);
    EXPECT_EQ(columnas[0], columnas[1]);
    EXPECT_EQ(columnas[0], columnas[2]);
}

TEST(es_signo_de_libro, signos_si_letras_y_blancos_no) {
    for (char32_t c : {U'¬', U'·', U'×', U'∧', U'∨', U'→', U'↔', U'⊕', U'↑', U'↓', U'⊃', U'≡', U'∼',
                       U'⇒', U'⊻', U'⟶'})
        EXPECT_TRUE(es_signo_de_libro(c)) << static_cast<unsigned>(c);
    for (char32_t c : {U'a', U'é', U'ñ', U'λ', U'\u00A0', U'\u00AD', U'\u2003', U'\u2028', U'1',
                       U'\u0085', U'(', U' '})
        EXPECT_FALSE(es_signo_de_libro(c)) << static_cast<unsigned>(c);
}

TEST(problema_de_simbologia, nombra_el_operador_y_deja_pasar_lo_que_el_selector_admite) {
    struct caso {
        simbolos_usuario simbolos;
        const char* problema;
    };
    const caso casos[] = {
        {{"&", "#", "|", "?", "@", ">", "%", "~"}, ""},
        {{"&", "#", "&|", "?", "@", ">", "%", "|"}, ""}, // made of the others: still read
        {de_libro, ""},
        {{"a", "#", "|", "?", "@", ">", "%", "~"},
         "el simbolo de Conjuncion (\"a\") lleva caracteres que un simbolo no admite"},
        {{"&", "#", "|", "?", "@", ">", "%", "x"},
         "el simbolo de Negacion (\"x\") lleva caracteres que un simbolo no admite"},
        {{"&", "#", "(", "?", "@", ">", "%", "~"},
         "el simbolo de Disjuncion (\"(\") lleva caracteres que un simbolo no admite"},
        {{"&", "#", "|", "?", "@", ">", "%", std::string("~\0", 2)},
         "el simbolo de Negacion (\"~?\") lleva caracteres que un simbolo no admite"},
        {{"&", "#", "|", "?", "@", ">", "", "~"}, "falta el simbolo de Bicondicional"},
        {{"&", "#", "|", "?", "@", ">", "&", "~"},
         "Conjuncion y Bicondicional tienen el mismo simbolo (\"&\")"},
        {{"&", "#", "|", "?", "@", ">", "%", "~~"},
         "el simbolo de Negacion (\"~~\") tiene mas de un caracter"},
        {{"&", "#################", "|", "?", "@", ">", "%", "~"},
         "el simbolo de Conjuncion Negativa tiene mas de 16 caracteres"},
    };
    for (const caso& c : casos)
        EXPECT_EQ(problema_de_simbologia(c.simbolos), std::string(c.problema));
}
