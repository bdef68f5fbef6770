// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole file read as it is stored: every reader of the program goes through here (what the
// windows import and open, "simbologia", and the frame of the program's line files,
// archivo_de_lineas.h).
//
// Only a regular file is read. A pipe with no writer, a socket, a terminal or /dev/zero would
// block the window for good or fill the memory: they are refused without waiting on them, and
// a file is never read past the reader's limit, even one that grows while it is read.
#include <cstddef>
#include <string>

// The largest file a reader of the program takes, and so the largest any writer of it makes.
// Far beyond anything a student writes, and small enough to read without a pause.
constexpr std::size_t max_bytes_de_archivo = 16u << 20;

// Why a file was not read.
enum class fallo_lectura {
    ninguno,
    no_se_abre,       // missing, or not open to this user
    es_carpeta,       // a folder has the name
    no_es_normal,     // a pipe, a device or a socket
    demasiado_grande, // more than the reader's limit
    error_al_leer,    // the system failed part-way
};

struct lectura_archivo {
    fallo_lectura fallo = fallo_lectura::ninguno;
    explicit operator bool() const { return fallo == fallo_lectura::ninguno; }
};

// Reads the whole file at `ruta` into `bytes`, exactly as stored, when it is a regular file of
// at most `limite` bytes. On failure `bytes` is left empty and the answer says why.
lectura_archivo leer_archivo_completo(const std::string& ruta, std::string& bytes,
                                      std::size_t limite = max_bytes_de_archivo);

// The reason in Spanish, for a message after "No se pudo leer el archivo ...: "; "" when
// there is nothing to add (a file that cannot be opened says so by itself).
std::string motivo_de(fallo_lectura fallo, std::size_t limite = max_bytes_de_archivo);

// Why a writer refuses a file larger than the readers take, for a message after "No se pudo
// guardar ...: ".
std::string pasaria_del_limite(std::size_t limite = max_bytes_de_archivo);
