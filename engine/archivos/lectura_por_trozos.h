// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the platforms' readers share: reading an open file in pieces up to a limit.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/archivos/archivo_completo.h"

// The platform's one read into `destino` of at most `cuantos` bytes: how many it read (0 at the
// end of the file), or -1 when it failed. An interrupted read is the platform's to try again.
using leer_un_trozo = std::function<long long(char* destino, std::size_t cuantos)>;

// Appends the file's bytes to `bytes`, never more than limite + 1 of them: one past the limit
// is enough to know the file is too large, whatever it grows to while it is read.
fallo_lectura leer_hasta_el_limite(std::size_t limite, std::string& bytes,
                                   const leer_un_trozo& leer);
