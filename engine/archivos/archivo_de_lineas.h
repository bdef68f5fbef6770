// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of the program's own line files (".vrz" arguments, ".vdn" proofs, and any format to
// come): plain text that a student can read and write by hand. The first line names the format
// and its version ("VeritabulA razonamiento 2"); then one item a line, each after a prefix of
// its own ("Premisa: "); last, from version 2 on, the end line "Fin", after which nothing may
// follow but its line end. A file cut short (a full disk, a copy broken off) lacks it and is
// refused as such, never read as the shorter content it happens to start with. Files of version
// 1, which had no end line, are read as they always were. Lines end in "\n" ("\r\n" is read
// too); empty lines are skipped, and a "\r" left inside a line refuses the file, since no text of
// these files holds a line break.
//
// The file's text is engine text, kept as every file of the program keeps it
// (engine/archivos/codificacion_archivo.h): Latin-1 when every character fits, otherwise UTF-8
// after the byte order mark. It is written whole or not at all (escribir_entero).
//
// A format gives its lines' meaning; the frame gives the rest, with the same messages for every
// format: a file too large, of a later version, of another kind, empty or cut, a line that
// breaks a rule ("Linea 3: ..."), a file that cannot be read (a folder, a pipe or a device) or
// written. The size limit is the same for reading and writing: no file is saved that could
// not be opened again.
//
// The sentences of a file are written in the operator symbols of the user who wrote it, and the
// second line says which, each symbol between brackets, in slot order:
//   Simbolos: [&] [!|] [|] [!&] [^] [->] [=] [~]
// A file without that line (written before files said it, or by hand) is in whatever symbols
// the reader uses now. Symbols that could not be told apart (one missing, two alike) are not
// written: such a file is read as one without the line.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/archivos/escritura_archivo.h"
#include "engine/logica/simbolos_usuario.h"

// What a format tells the frame about itself, for its messages.
struct formato_de_lineas {
    const char* extension;        // ".vrz"
    const char* cabecera;         // "VeritabulA razonamiento 2": its first line, with the version
                                  // it writes; every earlier version is read too
    const char* uno;              // "un razonamiento": one file's content, as messages name it
    const char* el;               // "el razonamiento"
    const char* plural;           // "razonamientos", as in "la version 2 del formato de ..."
    const char* retorno_de_carro; // what a line with a "\r" inside it is told, after "Linea N: "
    std::size_t max_bytes;        // a larger file is refused before it is read
};

// The last line of a file of version 2 or later, which the format's text ends with.
extern const char* const linea_final; // "Fin"

// The path with the format's extension added, unless it already ends so.
std::string con_extension(const formato_de_lineas& f, const std::string& ruta);

// True when the text holds a line break ("\n" or "\r"): it cannot stand in a line of the file.
bool tiene_salto(const std::string& texto);
bool empieza_con(const std::string& linea, const std::string& prefijo);
// What follows a line's prefix, without the one blank after it (which may be left out).
std::string despues_de(const std::string& linea, const std::string& prefijo);

// Text between brackets, with "\]" for "]" and "\\" for "\" inside: "[a\]b]" for "a]b".
std::string entre_corchetes(const std::string& texto);
// The text between brackets that starts at p (on the "["), moving p past the "]"; false when
// there is no such text.
bool leer_corchetes(const std::string& linea, std::size_t& p, std::string& texto);

// The file's text with the symbols line put after its first line; the text as it was when the
// symbols could not be told apart (problema_de_simbologia).
std::string con_linea_de_simbolos(const std::string& texto, const simbolos_usuario& simbolos);

// Reads the lines of a whole file's bytes: after the first line, checked against the format's
// own, every line that is not empty goes to `cada` with its number (from 1) and without its line
// end. `cada` answers "" or what is wrong with the line. Returns "" when the whole file was read,
// or the message that refuses it. With `simbolos`, the format records its symbols: a symbols
// line as the second line goes there (nothing stays there for a file without one), and one
// anywhere else, or one that does not say eight symbols that can be told apart, refuses the file.
std::string
leer_lineas(const formato_de_lineas& f, const std::string& bytes,
            const std::function<std::string(const std::string& linea, std::size_t numero)>& cada,
            std::optional<simbolos_usuario>* simbolos = nullptr);

// The bytes of the file at `ruta`, into `bytes`. Returns "" or the message that refuses the file:
// it cannot be read, is a folder, a pipe, a device or a socket, or is larger than the format
// takes.
std::string leer_bytes_de_lineas(const formato_de_lineas& f, const std::string& ruta,
                                 std::string& bytes);

// A format's reading is a struct of its own with `ok`, what the file holds, and `mensaje`. Once
// leer_lineas has gone through the file: `leida` with ok, or, when there is a `problema`, a
// reading that holds nothing but that message, so that no file is ever half read.
template <class Lectura> Lectura lectura_terminada(Lectura leida, const std::string& problema) {
    if (problema.empty()) {
        leida.ok = true;
        return leida;
    }
    Lectura rechazada;
    rechazada.mensaje = problema;
    return rechazada;
}

// The format's file at `ruta`, read whole and then through `leer`, the format's reading of
// bytes; a file that cannot be read is refused with the frame's message.
template <class Lectura>
Lectura leer_archivo_de_lineas(const formato_de_lineas& f, const std::string& ruta,
                               Lectura (*leer)(const std::string& bytes)) {
    std::string bytes;
    const std::string problema = leer_bytes_de_lineas(f, ruta, bytes);
    return problema.empty() ? leer(bytes) : lectura_terminada(Lectura(), problema);
}

struct guardado_archivo {
    // "" when the file was written; otherwise what to tell the user.
    std::string mensaje;
    resultado_escritura escritura; // the write's own result, when one was tried
    bool ok() const { return mensaje.empty(); }
};
// Replaces `ruta` with the file's text (engine text, before its encoding), with the symbols line
// when `simbolos` are given. With a `problema` (the text could not be made: a sentence with a
// line break), or when the file would be larger than the format reads, nothing is written and
// the message says why.
guardado_archivo guardar_lineas(const formato_de_lineas& f, const std::string& ruta,
                                const std::string& texto, const std::string& problema,
                                const simbolos_usuario* simbolos = nullptr);
// The same for a content and the format's `texto` of it, which says in its second argument why
// the content cannot be kept in the file.
template <class Contenido>
guardado_archivo guardar_lineas(const formato_de_lineas& f, const std::string& ruta,
                                const Contenido& contenido,
                                std::string (*texto)(const Contenido&, std::string* problema),
                                const simbolos_usuario* simbolos = nullptr) {
    std::string problema;
    const std::string escrito = texto(contenido, &problema);
    return guardar_lineas(f, ruta, escrito, problema, simbolos);
}
