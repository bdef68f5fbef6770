// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the platforms' write code shares: an errno as the result of a write, and writing every
// byte of a file.
#include <string>

#include "engine/archivos/escritura_archivo.h"

resultado_escritura fallo_por_errno(int codigo);
// Success for 0, else fallo_por_errno.
resultado_escritura resultado_por_errno(int codigo);

// Writes every byte to the open file `fd`, going on after short writes and interruptions. 0 or
// the errno; a write that takes nothing means a full disk.
int escribir_todo(int fd, const std::string& contenido);
// The platform's one write of at most 1 GiB: how many bytes it wrote, or -1 with errno set.
long escribir_trozo(int fd, const char* datos, unsigned cuantos);
