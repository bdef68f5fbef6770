// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Reads the whole file at `ruta` into `bytes`, exactly as stored. False, leaving `bytes` empty,
// when it cannot be opened or read, or names a folder.
bool leer_archivo_completo(const std::string& ruta, std::string& bytes);
