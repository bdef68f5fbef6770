// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/archivo_vpl.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/archivos/codificacion_archivo.h"
#include "engine/logica/texto_utf8.h"

std::vector<std::string> leer_registros_vpl(const std::string& archivo) {
    const std::string bytes = texto_de_archivo(archivo);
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
    return escribir_entero(ruta, bytes_para_archivo(registro(texto)));
}

resultado_escritura anadir_vpl(const std::string& texto, const std::string& ruta) {
    const std::string nuevo = registro(texto);
    std::ifstream archivo(ruta, std::ios::binary);
    std::ostringstream copia; // a read error leaves it empty, and the append says why it fails
    if (archivo)
        copia << archivo.rdbuf();
    const std::string antes = copia.str();
    if (antes.empty())
        return anadir_al_final(ruta, bytes_para_archivo(nuevo));
    if (empieza_con_marca_utf8(antes))
        return anadir_al_final(ruta, utf8::normalizado(nuevo));
    if (utf8::cabe_en_latin1(nuevo))
        return anadir_al_final(ruta, utf8::a_latin1(nuevo));
    // A Latin-1 file cannot hold the new record: the whole file is written anew in UTF-8, its
    // earlier records unchanged in meaning.
    return escribir_entero(ruta, marca_utf8 + utf8::desde_latin1(antes) + utf8::normalizado(nuevo));
}
