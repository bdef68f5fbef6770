// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The argument file (".vrz"): a plain text file of the program's own, so that a student can read
// and even write one by hand.
//
//   VeritabulA razonamiento 2
//   Simbolos: [.] [#] [|] [?] [@] [>] [%] [-]
//   Premisa: p>q
//   Premisa: p
//   Conclusion: q
//   Fin
//
// The first line names the format and its version; the second, the symbols its sentences are
// written in (engine/archivos/archivo_de_lineas.h), a line that files written before it came
// and those written by hand may lack. Then one line per sentence, in order: each
// premise after "Premisa: ", the conclusion, at most one and anywhere among them, after
// "Conclusion: "; the text runs to the end of the line, blanks included (the one blank after the
// colon may be left out). Lines end in "\n" ("\r\n" is read too). Empty lines are skipped, and
// so is a sentence line whose text is blank, as the window skips a blank row; blank rows are not
// written. The last line, "Fin", tells a whole file from a cut one (files of version 1 have none).
// A sentence never holds a line break, so one that does cannot be saved.
//
// The rest is every line file's (engine/archivos/archivo_de_lineas.h): the text's encoding,
// the writing whole or not at all, and the messages of a file that cannot be read.
//
// Reading never half-succeeds: a file that breaks any rule gives a Spanish message that says
// where, and no argument.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/archivo_de_lineas.h"
#include "engine/razonamientos/razonamiento.h"

extern const char* const extension_razonamiento;        // ".vrz"
extern const char* const cabecera_archivo_razonamiento; // "VeritabulA razonamiento 2"
// A file larger than this is no argument a student wrote: it is refused before it is read, and
// never written.
constexpr std::size_t max_bytes_archivo_razonamiento = max_bytes_de_archivo;

// The path with ".vrz" added, unless it already ends so.
std::string con_extension_razonamiento(const std::string& ruta);

// The file's text (engine text, before its encoding), or "" with a message in `problema` when a
// sentence holds a line break.
std::string texto_archivo_razonamiento(const razonamiento& r, std::string* problema = nullptr);

using guardado_razonamiento = guardado_archivo;
// Replaces `ruta` with the argument, its sentences said to be in `simbolos` when given. Nothing
// is written when a sentence holds a line break.
guardado_razonamiento guardar_razonamiento(const razonamiento& r, const std::string& ruta,
                                           const simbolos_usuario* simbolos = nullptr);

struct lectura_razonamiento {
    bool ok = false;
    razonamiento argumento;                   // empty unless ok
    std::string mensaje;                      // why the file is refused; "" when ok
    std::optional<simbolos_usuario> simbolos; // what its sentences are written in, if it says
};
// The argument in the bytes of a whole file.
lectura_razonamiento leer_razonamiento(const std::string& bytes);
// The argument in the file at `ruta`; a file that cannot be read is refused with a message.
lectura_razonamiento leer_archivo_razonamiento(const std::string& ruta);

// Premises from a ".vpl" proposition file: each of its records, in order (leer_vpl). A record
// cut short at the end of the file is left out and told in `aviso`.
struct premisas_de_vpl {
    std::vector<std::string> premisas;
    std::string aviso; // "" when every record was whole
};
premisas_de_vpl leer_premisas_de_vpl(const std::string& bytes);
