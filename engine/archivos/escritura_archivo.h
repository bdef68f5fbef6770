// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that readers only ever see an earlier version or the new one, and a
// process killed in the middle leaves nothing half-written behind.
//
// The bytes go first to a file without a name in the target's folder (O_TMPFILE), which the
// kernel removes by itself if the process dies; only when every byte is there does the file get
// a name. Where the file system has no unnamed files the temporary is created under a hidden
// name from the start. Either way a temporary that gets a name is called
// ".<name>.veritabula-<pid>-XXXXXX" and is locked (flock) by the process writing it, so that the
// one a killed process could leave is known for certain as this program's own, and stale: see
// quitar_temporales_abandonados. A failure leaves the target exactly as it was and removes the
// temporary file.
#include <cstddef>
#include <string>

// Why a write failed, in the words the windows show.
enum class fallo_escritura {
    ninguno,
    sin_permiso,   // the folder or the file does not admit writing (or a read-only file system)
    disco_lleno,   // no space left, a quota, or the file size limit
    es_carpeta,    // a folder has the file's name
    ruta_invalida, // a part of the path is missing or is not a folder
    ya_existe,     // something has the name already, and the write may not replace it
    // The file would pass what the program's readers take (archivo_completo.h): not written.
    demasiado_grande,
    otro,
};

struct resultado_escritura {
    fallo_escritura fallo = fallo_escritura::ninguno;
    int codigo = 0; // errno of the failing call, 0 on success
    bool ok() const { return fallo == fallo_escritura::ninguno; }
};

// Replaces `ruta` with `contenido`. An existing file keeps its permission bits; a new one gets
// the usual ones (0666 less the umask). With sincronizar the data reach the disk before the
// file takes the name, so a crash cannot leave an empty file under the target's name. A
// symbolic link at the target is replaced, never written through; a device or a pipe is
// written to in place; a folder is refused.
resultado_escritura escribir_entero(const std::string& ruta, const std::string& contenido,
                                    bool sincronizar = true);

// Creates `ruta` holding `contenido`, or refuses (ya_existe) when anything already has that
// name: a file, a link, even a dangling one, a device. The file gets its name only once it is
// whole and on the disk, and in the same step that checks that the name is free, so a file of
// that name that appears meanwhile is never replaced, and a process killed in the middle leaves
// no file under the name. A folder is refused (es_carpeta).
resultado_escritura crear_entero(const std::string& ruta, const std::string& contenido);

// Appends `contenido` to `ruta` (creating it when missing). When the write fails part-way the
// file is cut back to its former length, so what it held stays as it was; a file that did not
// exist before is removed again.
resultado_escritura anadir_al_final(const std::string& ruta, const std::string& contenido);

// The reason in Spanish, for a message: "no hay permiso de escritura", "el disco esta lleno"...
std::string motivo_de(const resultado_escritura& r);

// A file size limit (RLIMIT_FSIZE) makes the kernel send SIGXFSZ to a process that writes past
// it, and that signal ends the process. Caught instead, the write fails with EFBIG and is told
// like a full disk. The handler does nothing, and a program this one started gets the usual
// disposition back.
void sobrevivir_al_limite_de_tamano();

// Removes from the folder `carpeta` (not its subfolders) the temporary files that writes of this
// program left when their process was killed: regular files of this user named as above whose
// process no longer runs and that nobody holds locked. Nothing else is touched. Meant for the
// start of the program, before it writes anything: a name carrying this process's own pid is
// then from an earlier process of the same number. Returns how many it removed.
std::size_t quitar_temporales_abandonados(const std::string& carpeta);
