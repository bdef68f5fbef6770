// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/ruta_archivo.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

bool leer_archivo_completo(const std::string& ruta, std::string& bytes) {
    bytes.clear();
    std::error_code error;
    if (std::filesystem::is_directory(ruta_del_sistema(ruta), error))
        return false;
    std::ifstream archivo(ruta_del_sistema(ruta), std::ios::binary);
    if (!archivo)
        return false;
    std::ostringstream contenido;
    contenido << archivo.rdbuf();
    if (archivo.bad())
        return false;
    bytes = std::move(contenido).str();
    return true;
}
