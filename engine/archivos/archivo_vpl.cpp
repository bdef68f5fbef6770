// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/archivo_vpl.h"
#include "engine/archivos/ruta_archivo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/codificacion_archivo.h"
#include "engine/logica/texto_utf8.h"

// Turns a file of sentences in braces into a list of texts, and texts back into such a file.
// Reading decodes the bytes first and cuts at the braces afterwards; writing puts the braces on,
// encodes the result and returns what the write reports. A brace inside a sentence is not escaped,
// so callers need cabe_en_vpl to accept a text before they write it. Appending must also respect
// the encoding the file already has.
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
        // Text after the last "}" is still in actual at this point and is not returned.
        if (llave == fin)
            break;
        if (*llave == '}') {
            registros.push_back(std::move(actual));
            // A string that has been moved from holds an unspecified value, so it is emptied
            // before the next record is gathered.
            actual.clear();
        }
        p = llave + 1;
    }
    return registros;
}

std::size_t contar_aperturas(const std::string& bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '{'));
}

lectura_vpl leer_vpl(const std::string& archivo) {
    lectura_vpl r;
    r.registros = leer_registros_vpl(archivo);
    const std::string texto = texto_de_archivo(archivo);
    const std::size_t ultimo_cierre = texto.rfind('}');
    // Looks for a record that was opened but not closed. In "{p}{q>" the last "}" is at 2, so the
    // search starts at 3, finds "{" there and leaves "q>" in resto. With no "}" at all it starts
    // at 0.
    const std::size_t desde = ultimo_cierre == std::string::npos ? 0 : ultimo_cierre + 1;
    const std::size_t apertura = texto.find('{', desde);
    if (apertura != std::string::npos) {
        r.danada = true;
        // No "}" can appear from here on, so dropping "{" leaves resto free of braces.
        for (std::size_t p = apertura; p < texto.size(); ++p)
            if (texto[p] != '{')
                r.resto += texto[p];
    }
    return r;
}

const char* const aviso_llaves_vpl =
    "La sentencia tiene \"{\" o \"}\", que un archivo .vpl usa para separar sus sentencias: no "
    "se guarda, porque se leeria cambiada. Se puede analizar y exportar como HTML o CSV.";

bool cabe_en_vpl(const std::string& texto) {
    return texto.find_first_of("{}") == std::string::npos;
}

namespace {

// Records follow one another with no line between them: nothing to give the platform's ending.
const char* const sin_lineas = "\n";

std::string registro(const std::string& texto) {
    return "{" + texto + "}";
}

} // namespace

namespace {

// A file the readers would refuse is never written: the old one stays as it was.
resultado_escritura escribir_vpl_entero(const std::string& ruta, const std::string& bytes) {
    if (bytes.size() > max_bytes_de_archivo)
        return {fallo_escritura::demasiado_grande, 0};
    return escribir_entero(ruta, bytes);
}

resultado_escritura anadir_vpl_al_final(const std::string& ruta, const std::string& antes,
                                        const std::string& bytes) {
    if (antes.size() + bytes.size() > max_bytes_de_archivo)
        return {fallo_escritura::demasiado_grande, 0};
    return anadir_al_final(ruta, bytes);
}

} // namespace

resultado_escritura escribir_registros_vpl(const std::vector<std::string>& textos,
                                           const std::string& ruta) {
    std::string todo;
    for (const std::string& t : textos)
        todo += registro(t);
    return escribir_vpl_entero(ruta, bytes_para_archivo(todo, sin_lineas));
}

bool existe_archivo(const std::string& ruta) {
    std::error_code error;
    const auto estado = std::filesystem::status(ruta_del_sistema(ruta), error);
    if (!std::filesystem::exists(estado))
        return false;
    // Only a file or a folder is opened to see whether it can be read: opening a pipe would wait
    // for a writer.
    if (!std::filesystem::is_regular_file(estado) && !std::filesystem::is_directory(estado))
        return true;
    return std::ifstream(ruta_del_sistema(ruta)).is_open();
}

resultado_escritura escribir_vpl(const std::string& texto, const std::string& ruta) {
    return escribir_vpl_entero(ruta, bytes_para_archivo(registro(texto), sin_lineas));
}

resultado_escritura anadir_vpl(const std::string& texto, const std::string& ruta) {
    const std::string nuevo = registro(texto);
    // A read error leaves it empty, and the append says why it fails.
    std::string antes;
    if (leer_archivo_completo(ruta, antes).fallo == fallo_lectura::demasiado_grande)
        return {fallo_escritura::demasiado_grande, 0};
    if (antes.empty())
        return anadir_vpl_al_final(ruta, antes, bytes_para_archivo(nuevo, sin_lineas));
    // A file in UTF-8, with its mark or without, stays UTF-8 with one more valid record.
    if (!se_lee_como_latin1(antes))
        return anadir_vpl_al_final(ruta, antes, utf8::normalizado(nuevo));
    if (utf8::cabe_en_latin1(nuevo) && se_lee_como_latin1(antes + utf8::a_latin1(nuevo)))
        return anadir_vpl_al_final(ruta, antes, utf8::a_latin1(nuevo));
    // A Latin-1 file cannot hold the new record (or would read with it as UTF-8): the whole file
    // is written anew in UTF-8, its earlier records unchanged in meaning.
    return escribir_vpl_entero(ruta,
                               marca_utf8 + utf8::desde_latin1(antes) + utf8::normalizado(nuevo));
}
