// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing ".vpl" proposition files: sentences written back to back as
// "{" + sentence + "}", binary, no header; Latin-1, or UTF-8 after its mark when a sentence needs
// it (engine/archivos/codificacion_archivo.h).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/archivos/escritura_archivo.h"

// Splits the bytes of a whole file, as engine text, into its records. A running text starts empty;
// "}" ends a record (the running text, possibly empty, becomes one, and starts again empty); "{" is
// dropped; every other byte, line ends included, is appended. Bytes after the last "}" are
// dropped. Nothing is validated: a file without "{" still gives one record per "}". Linear time.
std::vector<std::string> leer_registros_vpl(const std::string& bytes);

// A file's records, and whether it ends in a damaged one: a record opened with "{" and never
// closed, as a write cut short leaves it. The damaged record's text is not among the records.
struct lectura_vpl {
    std::vector<std::string> registros;
    bool danada = false;
    std::string resto; // the damaged record's text, after its "{"
};
lectura_vpl leer_vpl(const std::string& archivo);

// A ".vpl" record cannot hold "{" or "}", which mark where records begin and end: such a
// sentence (possible with a brace as an operator symbol) would come back changed.
bool cabe_en_vpl(const std::string& texto);
extern const char* const aviso_llaves_vpl;

// Replaces `ruta` with a file of these records, in order.
resultado_escritura escribir_registros_vpl(const std::vector<std::string>& textos,
                                           const std::string& ruta);

// The number of "{" bytes: a file with more than one holds several sentences.
std::size_t contar_aperturas(const std::string& bytes);

// True when `ruta` names a file or a folder that can be opened for reading, or anything else
// (a pipe, a device), which is not opened to find out.
bool existe_archivo(const std::string& ruta);

// Replaces `ruta` with a file holding the one record of `texto`; on failure the old file stays
// whole.
resultado_escritura escribir_vpl(const std::string& texto, const std::string& ruta);

// Adds the record of `texto` after the bytes already in `ruta`, in the file's own encoding; a
// Latin-1 file that cannot hold it is written anew in UTF-8. When the write fails part-way
// the file is cut back to its former length, so the earlier records stay as they were.
resultado_escritura anadir_vpl(const std::string& texto, const std::string& ruta);
