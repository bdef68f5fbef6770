// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window says when a file could not be written: the file by name and the reason.
#include <string>

#include <wx/string.h>

#include "engine/archivos/escritura_archivo.h"

// "No se pudo escribir el archivo "<ruta>": <motivo>".
wxString texto_fallo_escritura(const std::string& ruta, const resultado_escritura& r);

// The same in a message box captioned "Message", the program's caption for warnings.
void avisar_fallo_escritura(const std::string& ruta, const resultado_escritura& r);
