#pragma once
// The settings file "simbologia": nine white-space separated tokens, the eight operator symbols
// in slot order and then the ones-and-zeros option ("1" or "0"). It is read as tokens, not lines,
// so either line end works and a symbol never holds white space.
#include <array>
#include <istream>
#include <string>

#include "engine/sentencia.h"

extern const char* const nombre_archivo_simbologia; // "simbologia", in the working folder

// The main window's reading: a slot for which no token is left keeps its symbol; the option is
// "1" unless a ninth token says otherwise. Returns false, changing only the option to "1", when
// the file cannot be opened.
bool cargar_tokens_simbologia(const std::string& ruta, simbolos_usuario& simbolos,
                              std::string& opcion);

// The selector's reading: nine texts taken with one working string, so that the fields after the
// last token repeat it (all empty when there is no token or no file).
std::array<std::string, 9> leer_para_selector(const std::string& ruta);

// Replaces the file with the eight symbols and the option, one per line. The new content goes to
// a temporary file beside it which then takes its name, so a failed write leaves the old file
// whole. Returns false when nothing could be written.
bool guardar_simbologia(const std::string& ruta, const simbolos_usuario& simbolos,
                        const std::string& opcion);

// The selector's checks, in order of precedence: the message of the first that fails, or an
// empty text when the symbols may be saved.
std::string revisar_simbolos(const simbolos_usuario& simbolos);
