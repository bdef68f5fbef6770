/*
 * Stores sentences on disk as brace-delimited records, either as a new file or after existing
 * ones; both writers build their bytes with the same helper.
 */
#include "ui/main/proposiciones.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

std::string registro(const std::string& texto) {
    return "{" + texto + "}";
}

} // namespace

bool existe_archivo(const std::string& ruta) {
    return std::ifstream(ruta).is_open();
}

bool escribir_vpl(const sentencia& s, const std::string& ruta) {
    std::ofstream archivo(ruta, std::ios::binary | std::ios::trunc);
    if (!archivo)
        return false;
    const std::string bytes = registro(s.texto);
    archivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk may show only now; fail() is therefore
    // asked after it.
    archivo.close();
    return !archivo.fail();
}

bool anadir_vpl(const std::string& texto, const std::string& ruta) {
    std::error_code error;
    // Measured before the stream opens, because append mode creates a missing file. If this fails,
    // error stays set and no cut is tried below.
    const auto longitud_previa = std::filesystem::file_size(ruta, error);
    std::ofstream archivo(ruta, std::ios::binary | std::ios::app);
    if (!archivo)
        return false;
    const std::string bytes = registro(texto);
    archivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    archivo.close();
    if (!archivo.fail())
        return true;
    if (!error)
        std::filesystem::resize_file(ruta, longitud_previa, error);
    return false;
}
