// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/archivo_vpl.h"

#include <algorithm>
#include <fstream>

std::vector<std::string> leer_registros_vpl(const std::string& bytes) {
    std::vector<std::string> registros;
    std::string actual;
    const char* p = bytes.data();
    const char* const fin = p + bytes.size();
    while (p < fin) {
        // Copy the stretch up to the next brace in one go.
        const char* llave = p;
        while (llave < fin && *llave != '{' && *llave != '}')
            ++llave;
        actual.append(p, llave);
        if (llave == fin)
            break;
        if (*llave == '}') {
            registros.push_back(std::move(actual));
            actual.clear();
        }
        p = llave + 1;
    }
    return registros;
}

std::size_t contar_aperturas(const std::string& bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '{'));
}

namespace {

std::string registro(const std::string& texto) {
    return "{" + texto + "}";
}

} // namespace

bool existe_archivo(const std::string& ruta) {
    return std::ifstream(ruta).is_open();
}

resultado_escritura escribir_vpl(const std::string& texto, const std::string& ruta) {
    return escribir_entero(ruta, registro(texto));
}

resultado_escritura anadir_vpl(const std::string& texto, const std::string& ruta) {
    return anadir_al_final(ruta, registro(texto));
}
