// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's sequences turned into the user's symbols as they are typed: random sentences
// typed key by key must mean what they meant in the keyboard set, and a table of the cases
// around the caret and the symbols that keep a sequence as it is.
#include "engine/logica/escritura_con_teclado.h"
#include "engine/logica/lectura_formula.h"
#include "engine/logica/texto_utf8.h"
#include "tests/motor/generador_sentencias.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Sets whose every symbol lies outside the keyboard's sequences, so that every sequence turns:
// the textbook's, another textbook style, and one in ASCII with a symbol of two characters.
const simbolos_usuario otros_de_libro = {"\xC2\xB7",     "\xE2\x86\x93", "\xE2\x88\xA8",
                                         "\xE2\x86\x91", "\xE2\x8A\x95", "\xE2\x8A\x83",
                                         "\xE2\x89\xA1", "\xC2\xAC"}; // · ↓ ∨ ↑ ⊕ ⊃ ≡ ¬
const simbolos_usuario ascii = {"*", "$", "/", "\\", ";", "::", "_", "`"};

// Inserts `caracter` at character `cursor` of `texto`, as a field does with a key.
void insertar(std::string& texto, std::size_t& cursor, const std::string& caracter) {
    std::size_t p = 0;
    for (std::size_t k = 0; k < cursor; ++k)
        p += utf8::largo_en(texto, p);
    texto.insert(p, caracter);
    ++cursor;
}

// Types `teclas` (ASCII) at the caret one by one, each followed by the conversion.
void teclear(std::string& texto, std::size_t& cursor, const std::string& teclas,
             const simbolos_usuario& simbolos) {
    for (char c : teclas) {
        insertar(texto, cursor, std::string(1, c));
        if (const auto r = convertir_lo_tecleado(texto, cursor, simbolos)) {
            texto = r->texto;
            cursor = r->cursor;
        }
    }
}

// The tree as a student writes it with the keyboard set: fully parenthesised, the
// biconditional as "=" or "<->", blanks here and there; one token a piece, so that the typing
// may be split between pieces.
void piezas_de(const nodo_sentencia& n, generador_sentencias& azar,
               std::vector<std::string>& piezas) {
    const auto blanco = [&] {
        if (azar.tirada(5) == 0)
            piezas.emplace_back(" ");
    };
    if (n.operador < 0) {
        piezas.emplace_back(1, n.variable);
        return;
    }
    if (n.operador == 7) {
        piezas.emplace_back("~");
        piezas_de(*n.izquierdo, azar, piezas);
        return;
    }
    piezas.emplace_back("(");
    piezas_de(*n.izquierdo, azar, piezas);
    blanco();
    const auto ranura = static_cast<std::size_t>(n.operador);
    piezas.emplace_back(ranura == 6 && azar.tirada(2) == 0 ? "<->" : simbolos_de_teclado()[ranura]);
    blanco();
    piezas_de(*n.derecho, azar, piezas);
    piezas.emplace_back(")");
}

std::string unidas(std::vector<std::string>::const_iterator desde,
                   std::vector<std::string>::const_iterator hasta) {
    std::string t;
    for (auto p = desde; p != hasta; ++p)
        t += *p;
    return t;
}

// The caret is written "¦" in the table: the text before it and after it.
texto_tecleado con_cursor(const std::string& marcado) {
    const std::string marca = "\xC2\xA6";
    const std::size_t p = marcado.find(marca);
    return {marcado.substr(0, p) + marcado.substr(p + marca.size()),
            utf8::contar_caracteres(marcado.substr(0, p))};
}

simbolos_usuario con(simbolos_usuario s, std::size_t ranura, const char* simbolo) {
    s[ranura] = simbolo;
    return s;
}

} // namespace

// Typed key by key into a field (sometimes its end first, the caret then taken back to the
// start), a sentence written in the keyboard set reads in the user's symbols with the same
// truth table as the generator's tree, and as the same text read with the keyboard set.
TEST(escritura_con_teclado, lo_tecleado_significa_lo_mismo_en_los_simbolos_del_usuario) {
    generador_sentencias azar(36);
    const simbolos_usuario* conjuntos[] = {&simbolos_de_libro(), &otros_de_libro, &ascii};
    for (int n = 0; n < 600; ++n) {
        const auto arbol = azar.arbol(4, 4);
        std::vector<std::string> piezas;
        piezas_de(*arbol, azar, piezas);
        const std::string original = unidas(piezas.begin(), piezas.end());
        // The keyboard set writes the biconditional "=" only.
        std::string en_su_juego = original;
        for (std::size_t p; (p = en_su_juego.find("<->")) != std::string::npos;)
            en_su_juego.replace(p, 3, "=");
        const lectura_formula en_teclado = leer_formula(en_su_juego, simbolos_de_teclado());
        ASSERT_TRUE(en_teclado.correcta()) << original;
        for (const simbolos_usuario* simbolos : conjuntos) {
            const auto corte = piezas.begin() + azar.tirada(static_cast<unsigned>(piezas.size()));
            std::string texto;
            std::size_t cursor = 0;
            teclear(texto, cursor, unidas(corte, piezas.end()), *simbolos);
            const std::string cola = texto;
            cursor = 0;
            teclear(texto, cursor, unidas(piezas.begin(), corte), *simbolos);
            SCOPED_TRACE(original + " typed as " + texto);
            // What stood after the caret stayed as it was, and the caret just before it.
            ASSERT_GE(texto.size(), cola.size());
            EXPECT_EQ(texto.substr(texto.size() - cola.size()), cola);
            EXPECT_EQ(cursor, utf8::contar_caracteres(texto) - utf8::contar_caracteres(cola));
            const lectura_formula leida = leer_formula(texto, *simbolos);
            ASSERT_TRUE(leida.correcta());
            for (unsigned fila = 0; fila < 16; ++fila) {
                ASSERT_EQ(leida.arbol->valor(fila), arbol->valor(fila)) << "row " << fila;
                ASSERT_EQ(leida.arbol->valor(fila), en_teclado.arbol->valor(fila));
            }
        }
    }
}

TEST(escritura_con_teclado, convierte_solo_la_secuencia_que_acaba_en_el_cursor) {
    const simbolos_usuario& libro = simbolos_de_libro();
    const simbolos_usuario conjuncion_circunflejo = con(libro, 0, "^");
    const simbolos_usuario negador_exclamacion = con(libro, 7, "!");
    const struct {
        const char* antes; // just after the key, the caret as "¦"
        const simbolos_usuario& simbolos;
        const char* despues; // "" when nothing changes
    } casos[] = {
        // Every sequence in the textbook's symbols, the longest one ending at the caret.
        {"p&¦", libro, "p∧¦"},
        {"p!|¦", libro, "p↓¦"},
        {"p|¦", libro, "p∨¦"},
        {"p!&¦", libro, "p↑¦"},
        {"p^¦", libro, "p⊕¦"},
        {"p->¦", libro, "p→¦"},
        {"p=¦", libro, "p↔¦"},
        {"p<->¦", libro, "p↔¦"},
        {"~¦", libro, "¬¦"},
        // Inside the text, after characters of several bytes, or with a sequence further on.
        {"(p->¦q)", libro, "(p→¦q)"},
        {"¬p∧q->¦", libro, "¬p∧q→¦"},
        {"p->¦q->r", libro, "p→¦q->r"},
        {"→->¦", libro, "→→¦"},
        // Half a sequence, or one that does not end at the caret.
        {"p-¦", libro, ""},
        {"p<-¦", libro, ""},
        {"p!¦", libro, ""},
        {"p->q¦", libro, ""},
        {"p¦->", libro, ""},
        {"¦", libro, ""},
        // A sequence all of whose characters are in the user's symbols stays as typed: the
        // keyboard set itself, the program's own "->" (its "-" and ">"), a conjunction "^".
        // One with a character no symbol has could not be read as typed, and converts: the
        // program's own "&", "~", "!|" and "<->", the keyboard set's "<->", "&" where "^" is
        // the conjunction, and a negator "!" does not keep "!|" from being joint denial.
        {"p&¦", simbolos_de_teclado(), ""},
        {"p->¦", simbolos_de_teclado(), ""},
        {"p<->¦", simbolos_de_teclado(), "p=¦"},
        {"~¦", simbolos_de_teclado(), ""},
        {"p->¦", simbolos_del_programa(), ""},
        {"p<->¦", simbolos_del_programa(), "p%¦"},
        {"p!|¦", simbolos_del_programa(), "p#¦"},
        {"p&¦", simbolos_del_programa(), "p.¦"},
        {"~¦", simbolos_del_programa(), "-¦"},
        {"p^¦", conjuncion_circunflejo, ""},
        {"p&¦", conjuncion_circunflejo, "p^¦"},
        {"p->¦", conjuncion_circunflejo, "p→¦"},
        {"!|¦", negador_exclamacion, "↓¦"},
        {"p!&¦", negador_exclamacion, "p↑¦"},
        // A symbol that cannot be written: empty, or a negator of more than one character.
        {"p->¦", con(libro, 5, ""), ""},
        {"~¦", con(libro, 7, "no"), ""},
        // A symbol of several characters leaves the caret after all of them.
        {"p->¦q", ascii, "p::¦q"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antes);
        const texto_tecleado antes = con_cursor(c.antes);
        const auto r = convertir_lo_tecleado(antes.texto, antes.cursor, c.simbolos);
        if (*c.despues == 0) {
            EXPECT_FALSE(r.has_value()) << r->texto;
            continue;
        }
        ASSERT_TRUE(r.has_value());
        const texto_tecleado despues = con_cursor(c.despues);
        EXPECT_EQ(r->texto, despues.texto);
        EXPECT_EQ(r->cursor, despues.cursor);
    }
    // A caret past the end is no place to have typed at.
    EXPECT_FALSE(convertir_lo_tecleado("p->", 4, libro).has_value());
}

// What the buttons' tooltips and the guide tell a student to type for each operator.
TEST(escritura_con_teclado, las_teclas_de_cada_operador) {
    using teclas = std::vector<std::string>;
    const simbolos_usuario& libro = simbolos_de_libro();
    EXPECT_EQ(teclas_de(0, libro), teclas{"&"});
    EXPECT_EQ(teclas_de(6, libro), (teclas{"=", "<->"}));
    EXPECT_EQ(teclas_de(1, simbolos_de_teclado()), teclas{"!|"});
    EXPECT_EQ(teclas_de(0, simbolos_del_programa()), (teclas{"&", "."}));
    EXPECT_EQ(teclas_de(5, simbolos_del_programa()), teclas{">"});
    EXPECT_EQ(teclas_de(5, ascii), (teclas{"->", "::"}));
    // A negator "!" leaves "!|" its joint denial: its "|" is in no symbol.
    EXPECT_EQ(teclas_de(1, con(libro, 7, "!")), teclas{"!|"});
}
