// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/archivo_simbologia.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/archivos/codificacion_archivo.h"
#include "engine/logica/operadores.h"
#include "engine/logica/texto_utf8.h"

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

namespace {

// The whole stream as engine text, to be read as tokens.
std::istringstream como_texto(std::istream& archivo) {
    // Through the stream's own copy, which turns a read error (a folder of that name) into an
    // empty text instead of an exception.
    std::ostringstream bytes;
    bytes << archivo.rdbuf();
    return std::istringstream(texto_de_archivo(bytes.str()));
}

} // namespace

void cargar_tokens_simbologia(std::istream& entrada, simbolos_usuario& simbolos,
                              std::string& opcion) {
    opcion = "1";
    std::istringstream archivo = como_texto(entrada);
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

std::array<std::string, 9> leer_para_selector(std::istream& entrada) {
    std::istringstream archivo = como_texto(entrada);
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
        bool mostrable = utf8::contar_caracteres(t) <= max_largo_simbolo;
        utf8::recorrer(t, [&](char32_t codigo, std::size_t, std::size_t) {
            const char32_t c = utf8::como_latin1(codigo);
            mostrable = mostrable && c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
        });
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
    return escribir_entero(ruta, bytes_para_archivo(contenido));
}

std::string revisar_simbolos(const simbolos_usuario& simbolos) {
    for (const std::string& s : simbolos)
        if (s.empty())
            return "Otorgue un caracter a cada operador logico";
    for (size_t i = 0; i < simbolos.size(); ++i)
        for (size_t j = i + 1; j < simbolos.size(); ++j)
            if (simbolos[i] == simbolos[j])
                return "Otorgue simbolos diferentes para cada operador logico";
    if (!utf8::un_caracter(simbolos[7]))
        return "Solo un caracter para el negador logico";
    for (size_t i = 0; i < 7; ++i)
        if (utf8::contar_caracteres(simbolos[i]) > max_largo_simbolo)
            return "Los operadores binarios admiten como maximo " +
                   std::to_string(max_largo_simbolo) + " caracteres";
    return "";
}

std::string revisar_eleccion(const simbolos_usuario& simbolos) {
    const std::string problema = revisar_simbolos(simbolos);
    if (!problema.empty())
        return problema;
    const int ambigua = ranura_ambigua(simbolos);
    if (ambigua < 0)
        return "";
    const std::size_t k = static_cast<std::size_t>(ambigua);
    return "El simbolo \"" + simbolos[k] + "\" de " + conectivas[k].nombre +
           " se compone solo de otros simbolos elegidos, y una sentencia que lo lleve se podria "
           "leer de varias maneras: elija otro";
}

int ranura_ambigua(const simbolos_usuario& simbolos) {
    for (std::size_t k = 0; k < simbolos.size(); ++k) {
        const std::string& s = simbolos[k];
        if (s.empty())
            continue;
        // se_alcanza[p]: the first p bytes of s are a run of the other symbols.
        std::vector<bool> se_alcanza(s.size() + 1, false);
        se_alcanza[0] = true;
        for (std::size_t p = 0; p < s.size(); ++p) {
            if (!se_alcanza[p])
                continue;
            for (std::size_t j = 0; j < simbolos.size(); ++j) {
                const std::string& otro = simbolos[j];
                if (j != k && !otro.empty() && otro != s && s.compare(p, otro.size(), otro) == 0)
                    se_alcanza[p + otro.size()] = true;
            }
        }
        if (se_alcanza[s.size()])
            return static_cast<int>(k);
    }
    return -1;
}

bool es_signo_de_libro(char32_t c) {
    struct rango {
        char32_t desde, hasta;
    };
    static constexpr rango signos[] = {
        {0xA1, 0xAC},     {0xAE, 0xBF},     {0xD7, 0xD7},     {0xF7, 0xF7},
        {0x2010, 0x2027}, {0x2030, 0x205E}, {0x2190, 0x23FF}, {0x25A0, 0x25FF},
        {0x27C0, 0x27FF}, {0x2900, 0x2AFF},
    };
    for (const rango& r : signos)
        if (c >= r.desde && c <= r.hasta)
            return true;
    return false;
}

const std::vector<juego_de_simbolos_listo>& juegos_de_simbolos_listos() {
    static const std::vector<juego_de_simbolos_listo> juegos = {
        {"Los del programa", {".", "#", "|", "?", "@", ">", "%", "-"}},
        // Conjuncion Negativa is joint denial (neither), Disjuncion Negativa alternative denial.
        {"Los de los libros",
         {"\xE2\x88\xA7", "\xE2\x86\x93", "\xE2\x88\xA8", "\xE2\x86\x91", "\xE2\x8A\x95",
          "\xE2\x86\x92", "\xE2\x86\x94", "\xC2\xAC"}},
        {"Solo teclado", {"&", "!|", "|", "!&", "^", "->", "=", "~"}},
    };
    return juegos;
}
