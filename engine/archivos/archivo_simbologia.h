// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file "simbologia": nine white-space separated tokens, the eight operator symbols
// in slot order and then the ones-and-zeros option ("1" or "0"). It is read as tokens, not lines,
// so either line end works and a symbol never holds white space.
#include <array>
#include <istream>
#include <string>
#include <vector>

#include "engine/archivos/escritura_archivo.h"
#include "engine/logica/sentencia.h"

extern const char* const nombre_archivo_simbologia; // "simbologia", in the working folder

// The longest symbol a binary operator may have. Longer ones would not show whole on the
// buttons and in the fields, and no student needs them.
constexpr std::size_t max_largo_simbolo = 16;

// Symbols and option chosen in the selector.
struct simbologia_elegida {
    simbolos_usuario simbolos;
    std::string opcion;
};

// The main window's reading: a slot for which no token is left keeps its symbol; the option is
// "1" unless a ninth token says otherwise. Returns false, changing only the option to "1", when
// the file cannot be read: missing, a folder, a pipe or a device, larger than the readers take.
bool cargar_tokens_simbologia(const std::string& ruta, simbolos_usuario& simbolos,
                              std::string& opcion);
void cargar_tokens_simbologia(std::istream& archivo, simbolos_usuario& simbolos,
                              std::string& opcion);

// The selector's reading: nine texts taken with one working string, so that the fields after the
// last token repeat it (all empty when there is no token or no file).
std::array<std::string, 9> leer_para_selector(const std::string& ruta);
std::array<std::string, 9> leer_para_selector(std::istream& archivo);

// Empties every text of a selector's reading that a field could not show whole: longer than
// max_largo_simbolo, or holding a control byte (NUL included). Returns the message that tells
// the user so, or "" when every text can be shown. The file is not touched: it changes only when
// the user saves symbols they can see.
std::string quitar_no_mostrables(std::array<std::string, 9>& textos);

// Replaces the file with the eight symbols and the option, one per line, through
// escribir_entero: a failed write leaves the old file whole, and says why.
resultado_escritura guardar_simbologia(const std::string& ruta, const simbolos_usuario& simbolos,
                                       const std::string& opcion);

// The keyboard characters a symbol may hold, in the order the selector's filter lists them.
extern const char* const caracteres_de_simbolo; // "!$%=/&?*`^\\;,.-_:[]{@|}#~>"

// A character beyond ASCII that may stand in a symbol: the signs of logic and mathematics that
// textbooks use (¬ · × and the Arrows, Mathematical Operators and neighbouring blocks), never a
// letter, a digit, a space or a control character.
bool es_signo_de_libro(char32_t c);

// The ready sets the selector offers, each with the name it shows.
struct juego_de_simbolos_listo {
    const char* nombre;
    simbolos_usuario simbolos;
};
const std::vector<juego_de_simbolos_listo>& juegos_de_simbolos_listos();

// One of caracteres_de_simbolo or a sign of logic textbooks: what the selector lets be typed.
bool admitido_en_simbolo(char32_t c);

// The symbols read from "simbologia" against the selector's own rules (every character admitted,
// then revisar_simbolos), told with the operator they concern, as in "el simbolo de Conjuncion
// (\"a\") lleva caracteres que un simbolo no admite"; "" when they may be used. A set with a symbol
// made of the others passes: files that hold one are read and used as they always were.
std::string problema_de_simbologia(const simbolos_usuario& simbolos);

// The first slot whose symbol is nothing but a run of the other slots' symbols ("&|&" beside "&"
// and "|"), or -1. A sentence holding such a symbol can be read in more than one way, and the
// messages it gets baffle. A symbol that only contains another one ("!&" beside "&") is fine.
int ranura_ambigua(const simbolos_usuario& simbolos);

// The selector's checks, in order of precedence: the message of the first that fails, or an
// empty text when the symbols may be saved.
std::string revisar_simbolos(const simbolos_usuario& simbolos);
// What "Listo!" asks of a new choice: revisar_simbolos, and then that no symbol is a run of the
// others (ranura_ambigua). A file that already holds such a set is still read and used.
std::string revisar_eleccion(const simbolos_usuario& simbolos);
