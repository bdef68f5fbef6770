// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that readers only ever see an earlier version or the new one: the
// bytes go to a temporary file in the same folder, are flushed, and the temporary file then
// takes the target's name. A failure leaves the target exactly as it was and removes the
// temporary file. A symbolic link at the target is replaced, never written through.
#include <string>

// Why a write failed, in the words the windows show.
enum class fallo_escritura {
    ninguno,
    sin_permiso,   // the folder or the file does not admit writing (or a read-only file system)
    disco_lleno,   // no space left, a quota, or the file size limit
    es_carpeta,    // a folder has the file's name
    ruta_invalida, // a part of the path is missing or is not a folder
    otro,
};

struct resultado_escritura {
    fallo_escritura fallo = fallo_escritura::ninguno;
    int codigo = 0; // errno of the failing call, 0 on success
    bool ok() const { return fallo == fallo_escritura::ninguno; }
};

// Replaces `ruta` with `contenido`. An existing file keeps its permission bits; a new one gets
// the usual ones (0666 less the umask). With sincronizar the data reach the disk before the
// rename, so a crash cannot leave an empty file under the target's name.
resultado_escritura escribir_entero(const std::string& ruta, const std::string& contenido,
                                    bool sincronizar = true);

// Appends `contenido` to `ruta` (creating it when missing). When the write fails part-way the
// file is cut back to its former length, so what it held stays as it was; a file that did not
// exist before is removed again.
resultado_escritura anadir_al_final(const std::string& ruta, const std::string& contenido);

// The reason in Spanish, for a message: "no hay permiso de escritura", "el disco esta lleno"...
std::string motivo_de(const resultado_escritura& r);
