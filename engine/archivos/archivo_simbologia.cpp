// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/archivo_simbologia.h"

#include <fstream>

const char* const nombre_archivo_simbologia = "simbologia";

bool cargar_tokens_simbologia(const std::string& ruta, simbolos_usuario& simbolos,
                              std::string& opcion) {
    opcion = "1";
    std::ifstream archivo(ruta);
    if (!archivo)
        return false;
    cargar_tokens_simbologia(archivo, simbolos, opcion);
    return true;
}

void cargar_tokens_simbologia(std::istream& archivo, simbolos_usuario& simbolos,
                              std::string& opcion) {
    opcion = "1";
    for (std::string& simbolo : simbolos) {
        std::string token;
        if (archivo >> token)
            simbolo = token;
    }
    std::string token;
    if (archivo >> token)
        opcion = token;
}

std::array<std::string, 9> leer_para_selector(const std::string& ruta) {
    std::ifstream archivo(ruta);
    if (!archivo)
        return {};
    return leer_para_selector(archivo);
}

std::array<std::string, 9> leer_para_selector(std::istream& archivo) {
    std::array<std::string, 9> textos;
    std::string de_trabajo;
    for (std::string& texto : textos) {
        std::string token;
        if (archivo >> token)
            de_trabajo = token;
        texto = de_trabajo;
    }
    return textos;
}

std::string quitar_no_mostrables(std::array<std::string, 9>& textos) {
    bool quitado = false;
    for (std::string& t : textos) {
        bool mostrable = t.size() <= max_largo_simbolo;
        for (char c : t) {
            const auto u = static_cast<unsigned char>(c);
            mostrable = mostrable && u >= 0x20 && u != 0x7F && !(u >= 0x80 && u < 0xA0);
        }
        if (!mostrable) {
            t.clear();
            quitado = true;
        }
    }
    if (!quitado)
        return "";
    return "El archivo simbologia tiene simbolos que no se pueden mostrar (demasiado largos o con "
           "caracteres de control); sus campos quedan vacios. El archivo no cambia hasta que "
           "pulse Listo!";
}

resultado_escritura guardar_simbologia(const std::string& ruta, const simbolos_usuario& simbolos,
                                       const std::string& opcion) {
    std::string contenido;
    for (const std::string& simbolo : simbolos)
        contenido += simbolo + '\n';
    contenido += opcion + '\n';
    return escribir_entero(ruta, contenido);
}

std::string revisar_simbolos(const simbolos_usuario& simbolos) {
    for (const std::string& s : simbolos)
        if (s.empty())
            return "Otorgue un caracter a cada operador logico";
    for (size_t i = 0; i < simbolos.size(); ++i)
        for (size_t j = i + 1; j < simbolos.size(); ++j)
            if (simbolos[i] == simbolos[j])
                return "Otorgue simbolos diferentes para cada operador logico";
    if (simbolos[7].size() != 1)
        return "Solo un caracter para el negador logico";
    for (size_t i = 0; i < 7; ++i)
        if (simbolos[i].size() > max_largo_simbolo)
            return "Los operadores binarios admiten como maximo " +
                   std::to_string(max_largo_simbolo) + " caracteres";
    return "";
}
