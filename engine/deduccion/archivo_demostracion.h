// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The proof file (".vdn"): a plain text file of the program's own, that a student can read and
// even write by hand.
//
//   VeritabulA deduccion 2
//   Simbolos: [.] [#] [|] [?] [@] [>] [%] [-]
//   Conclusion: p>r
//   Reglas: R IC EC ID ED IO MP IB EB IN EN EFQ RAA DN Def
//   Linea: 0 [Pr] [] p>q
//   Linea: 0 [Pr] [] q>r
//   Linea: 1 [Sup] [] p
//   Linea: 1 [MP] [1, 3] q
//   Linea: 1 [MP] [2, 4] r
//   Linea: 0 [IO] [3-5] p>r
//   Fin
//
// The first line names the format and its version; the second, the symbols its sentences are
// written in (engine/archivos/archivo_de_lineas.h), a line that files written before it came
// and those written by hand may lack. Then, in any order among the proof's lines:
// the goal after "Conclusion: " (at most once; a proof without one has no such line), and the
// allowed rules after "Reglas: " (at most once: their abbreviations separated by blanks; without
// the line, the default set). Then each line of the proof, in order, after "Linea: ": its depth,
// its rule and its citations as typed, each between brackets, and its sentence as typed, which
// runs to the end of the line, blanks included. Inside the brackets "\]" stands for "]" and
// "\\" for "\". The one blank after a colon or a closing bracket may be left out. Lines end in
// "\n" ("\r\n" is read too); empty lines are skipped. The last line, "Fin", tells a whole file
// from a cut one (files of version 1 have none). No text holds a line break, so a proof where
// one does cannot be saved.
//
// The rest is every line file's (engine/archivos/archivo_de_lineas.h): the text's encoding,
// the writing whole or not at all, and the messages of a file that cannot be read. A proof is
// read back exactly as it was written.
//
// Reading never half-succeeds: a file that breaks any rule gives a Spanish message that says
// where, and no proof.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/archivo_de_lineas.h"
#include "engine/deduccion/demostracion.h"

extern const char* const extension_demostracion;        // ".vdn"
extern const char* const cabecera_archivo_demostracion; // "VeritabulA deduccion 2"
// A file larger than this is no proof a student wrote: it is refused before it is read, and
// never written.
constexpr std::size_t max_bytes_archivo_demostracion = max_bytes_de_archivo;
// Deeper than this no proof goes; a file that says more is refused.
constexpr int max_profundidad_demostracion = 1000;

// The path with ".vdn" added, unless it already ends so.
std::string con_extension_demostracion(const std::string& ruta);

// The file's text (engine text, before its encoding), or "" with a message in `problema` when a
// text holds a line break or a depth is negative.
std::string texto_archivo_demostracion(const demostracion& d, std::string* problema = nullptr);

using guardado_demostracion = guardado_archivo;
// Replaces `ruta` with the proof, its sentences said to be in `simbolos` when given. Nothing is
// written when the proof cannot be kept in the file.
guardado_demostracion guardar_demostracion(const demostracion& d, const std::string& ruta,
                                           const simbolos_usuario* simbolos = nullptr);

struct lectura_demostracion {
    bool ok = false;
    demostracion prueba;                      // empty unless ok
    std::string mensaje;                      // why the file is refused; "" when ok
    std::optional<simbolos_usuario> simbolos; // what its sentences are written in, if it says
};
// The proof in the bytes of a whole file.
lectura_demostracion leer_demostracion(const std::string& bytes);
// The proof in the file at `ruta`; a file that cannot be read is refused with a message.
lectura_demostracion leer_archivo_demostracion(const std::string& ruta);
