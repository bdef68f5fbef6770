// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An errno as the result of a write, for the platforms' write code.
#include "engine/archivos/escritura_archivo.h"

resultado_escritura fallo_por_errno(int codigo);
// Success for 0, else fallo_por_errno.
resultado_escritura resultado_por_errno(int codigo);
