#pragma once
// Writing ".vpl" proposition files: records "{" + sentence + "}" back to back, bytes as they are.
#include <string>

#include "engine/sentencia.h"

// True when `ruta` names something that can be opened for reading.
bool existe_archivo(const std::string& ruta);

// Creates or truncates `ruta` holding the one record of `s`'s text.
bool escribir_vpl(const sentencia& s, const std::string& ruta);

// Adds the record of `texto` after the bytes already in `ruta`. When the write fails part-way
// the file is cut back to its former length, so the earlier records stay as they were.
bool anadir_vpl(const std::string& texto, const std::string& ruta);
