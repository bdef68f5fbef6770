// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole file read as it is stored: what the windows import and open, and the frame of the
// program's line files (archivo_de_lineas.h), read it through here.
#include <string>

// Reads the whole file at `ruta` into `bytes`, exactly as stored. False, leaving `bytes` empty,
// when it cannot be opened or read, or names a folder.
bool leer_archivo_completo(const std::string& ruta, std::string& bytes);
