// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/archivo_simbologia.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/codificacion_archivo.h"
#include "engine/logica/operadores.h"
#include "engine/logica/simbolos_usuario.h"
#include "engine/logica/texto_utf8.h"

// Reads, writes and checks the eight operator symbols and the option that goes with them. Bytes
// from a path or a stream are turned into engine text and split at white space, either into the
// main window's symbols or into the selector's nine texts; saving goes the other way, one token a
// line. The checks work on symbols already in memory, and neither loading nor saving calls them,
// so a caller has to run them itself. Slot order is shared by the file, the symbol array and the
// names in conectivas, with negation in slot 7.
const char* const nombre_archivo_simbologia = "simbologia";
const char* const caracteres_de_simbolo = "!$%=/&?*`^\\;,.-_:[]{@|}#~>";

bool cargar_tokens_simbologia(const std::string& ruta, simbolos_usuario& simbolos,
                              std::string& opcion) {
    opcion = "1";
    // A folder, a pipe or a device of that name is no settings file: as if there were none.
    std::string bytes;
    if (!leer_archivo_completo(ruta, bytes))
        return false;
    // The bytes are complete before any symbol is touched, so a failed read cannot leave a
    // half-changed set.
    std::istringstream archivo(bytes);
    cargar_tokens_simbologia(archivo, simbolos, opcion);
    return true;
}

namespace {

// The whole stream as engine text, to be read as tokens.
std::istringstream como_texto(std::istream& archivo) {
    // Through the stream's own copy, which turns a read error into an empty text instead of an
    // exception.
    std::ostringstream bytes;
    // An empty stream inserts nothing and only sets the fail state of `bytes`; its text is still
    // "", so the callers simply find no tokens.
    bytes << archivo.rdbuf();
    return std::istringstream(texto_de_archivo(bytes.str()));
}

} // namespace

void cargar_tokens_simbologia(std::istream& entrada, simbolos_usuario& simbolos,
                              std::string& opcion) {
    opcion = "1";
    std::istringstream archivo = como_texto(entrada);
    for (std::string& simbolo : simbolos) {
        // Extraction goes to a local first, so a failed one cannot clear the symbol already held.
        // After the first failure the later ones fail too: a file of three tokens replaces slots 0
        // to 2, and leaves slots 3 to 7 as they were and the option at "1".
        std::string token;
        if (archivo >> token)
            simbolo = token;
    }
    std::string token;
    if (archivo >> token)
        opcion = token;
}

std::array<std::string, 9> leer_para_selector(const std::string& ruta) {
    std::string bytes;
    if (!leer_archivo_completo(ruta, bytes))
        return {};
    std::istringstream archivo(bytes);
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
        // Assigned even when no token was read: for a file holding just "& |", the first text is
        // "&" and the other eight are "|".
        texto = de_trabajo;
    }
    return textos;
}

std::string quitar_no_mostrables(std::array<std::string, 9>& textos) {
    bool quitado = false;
    for (std::string& t : textos) {
        // The limit counts characters, not bytes, so a sign stored in several bytes counts once.
        // The ninth text, the option, goes through the same test.
        bool mostrable = utf8::contar_caracteres(t) <= max_largo_simbolo;
        utf8::recorrer(t, [&](char32_t codigo, std::size_t, std::size_t) {
            // Refuses the controls below 0x20, DEL (0x7F) and the range 0x80 to 0x9F; 0xA0 and
            // above pass.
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
    // An empty symbol would leave a blank line, which the token reading skips, moving every later
    // symbol up one slot. Symbols must therefore have passed the check for empty ones before they
    // come here.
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
    // Slots 0 to 6 are the binary operators: 16 characters pass and 17 are refused.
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
    for (std::size_t k = 0; k < simbolos.size(); ++k) {
        bool admitido = true;
        utf8::recorrer(simbolos[k], [&](char32_t c, std::size_t, std::size_t) {
            admitido = admitido && admitido_en_simbolo(c);
        });
        if (!admitido)
            return "El simbolo de " + std::string(conectivas[k].nombre) + " (\"" + simbolos[k] +
                   "\") lleva caracteres que un simbolo no admite";
    }
    // Empty and repeated symbols have been refused by now, so a slot found here really is built
    // from different symbols.
    const int ambigua = ranura_ambigua(simbolos);
    if (ambigua < 0)
        return "";
    const std::size_t k = static_cast<std::size_t>(ambigua);
    return "El simbolo \"" + simbolos[k] + "\" de " + conectivas[k].nombre +
           " se compone solo de otros simbolos elegidos, y una sentencia que lo lleve se podria "
           "leer de varias maneras: elija otro";
}

// Tries each symbol as a target and marks which of its prefixes the other symbols can spell. For
// "&|&" beside "&" and "|", the marks go from 0 to 1, 2 and 3, the full length, so its slot is
// returned. For "!&" beside "&" with no "!" in the set, nothing matches at 0 and the end is not
// reached.
int ranura_ambigua(const simbolos_usuario& simbolos) {
    for (std::size_t k = 0; k < simbolos.size(); ++k) {
        const std::string& s = simbolos[k];
        if (s.empty())
            continue;
        // se_alcanza[p]: the first p bytes of s are a run of the other symbols.
        std::vector<bool> se_alcanza(s.size() + 1, false);
        se_alcanza[0] = true;
        // Matches only mark positions further on, so the mark at p is final when the loop gets
        // there.
        for (std::size_t p = 0; p < s.size(); ++p) {
            if (!se_alcanza[p])
                continue;
            for (std::size_t j = 0; j < simbolos.size(); ++j) {
                const std::string& otro = simbolos[j];
                // Near the end compare sees only the bytes left, and a longer `otro` cannot equal
                // them, so the index below stays within s.size(). Skipping `otro != s` keeps a
                // duplicate from counting as a run of one symbol.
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
    // Both ends are included. The gaps matter: 0xAD is the soft hyphen, and 0x2028 to 0x202F hold
    // line separators, direction controls and a narrow space, none of which could be seen in a
    // symbol.
    static constexpr rango signos[] = {
        {0xA1, 0xAC},     {0xAE, 0xBF},     {0xD7, 0xD7},     {0xF7, 0xF7},     {0x2010, 0x2027},
        {0x2030, 0x205E}, {0x2190, 0x23FF}, {0x25A0, 0x25FF}, {0x27C0, 0x27FF}, {0x2900, 0x2AFF},
    };
    for (const rango& r : signos)
        if (c >= r.desde && c <= r.hasta)
            return true;
    return false;
}

const std::vector<juego_de_simbolos_listo>& juegos_de_simbolos_listos() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<juego_de_simbolos_listo> juegos = {
        {"Los del programa", simbolos_del_programa()},
        {"Los de los libros", simbolos_de_libro()},
        {"Solo teclado", simbolos_de_teclado()},
    };
    return juegos;
}

bool admitido_en_simbolo(char32_t c) {
    // strchr also finds the terminating NUL of the list, so without the test for 0 a NUL would be
    // admitted.
    if (c < 0x80)
        return c != 0 && std::strchr(caracteres_de_simbolo, static_cast<int>(c)) != nullptr;
    return es_signo_de_libro(c);
}

namespace {

// A symbol quoted in a message: a control character (NUL among them) shows as "?", so the
// message neither ends early nor hides it.
std::string a_la_vista(const std::string& simbolo) {
    std::string r;
    // p and n are the character's place and length in bytes, so a visible character is copied
    // exactly as it was stored.
    utf8::recorrer(simbolo, [&](char32_t c, std::size_t p, std::size_t n) {
        const char32_t l = utf8::como_latin1(c);
        if (l < 0x20 || l == 0x7F || (l >= 0x80 && l < 0xA0))
            r += '?';
        else
            r.append(simbolo, p, n);
    });
    return r;
}

} // namespace

// Applies the limits of revisar_simbolos again in its own code, to be able to name the operator; a
// rule changed in one must be changed in the other. Characters are checked before duplicates, so
// two slots that both hold "a" are told about the character, not the repetition.
std::string problema_de_simbologia(const simbolos_usuario& simbolos) {
    auto nombre = [](std::size_t k) { return std::string(conectivas[k].nombre); };
    for (std::size_t k = 0; k < simbolos.size(); ++k)
        if (simbolos[k].empty())
            return "falta el simbolo de " + nombre(k);
    for (std::size_t k = 0; k < simbolos.size(); ++k) {
        bool admitido = true;
        utf8::recorrer(simbolos[k], [&](char32_t c, std::size_t, std::size_t) {
            admitido = admitido && admitido_en_simbolo(c);
        });
        if (!admitido)
            return "el simbolo de " + nombre(k) + " (\"" + a_la_vista(simbolos[k]) +
                   "\") lleva caracteres que un simbolo no admite";
    }
    for (std::size_t i = 0; i < simbolos.size(); ++i)
        for (std::size_t j = i + 1; j < simbolos.size(); ++j)
            if (simbolos[i] == simbolos[j])
                return nombre(i) + " y " + nombre(j) + " tienen el mismo simbolo (\"" +
                       a_la_vista(simbolos[i]) + "\")";
    // Empty symbols were refused above, so failing here means more than one character, as the
    // message says.
    if (!utf8::un_caracter(simbolos[7]))
        return "el simbolo de Negacion (\"" + a_la_vista(simbolos[7]) +
               "\") tiene mas de un caracter";
    for (std::size_t k = 0; k < 7; ++k)
        if (utf8::contar_caracteres(simbolos[k]) > max_largo_simbolo)
            return "el simbolo de " + nombre(k) + " tiene mas de " +
                   std::to_string(max_largo_simbolo) + " caracteres";
    return "";
}
