// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/escritura_con_teclado.h"

#include <algorithm>

#include "engine/logica/texto_utf8.h"

namespace {

// The symbol that stands for the slot in a sentence: an empty one never does, and the negator
// only as one character.
bool se_escribe(std::size_t ranura, const simbolos_usuario& simbolos) {
    const std::string& s = simbolos[ranura];
    return ranura == 7 ? utf8::un_caracter(s) : !s.empty();
}

// Searches bytes, which is enough for an ASCII c: no byte of a multi-byte UTF-8 character equals
// it. Every slot is searched, including a symbol that se_escribe rejects.
bool en_algun_simbolo(char c, const simbolos_usuario& simbolos) {
    return std::any_of(simbolos.begin(), simbolos.end(),
                       [c](const std::string& s) { return s.find(c) != std::string::npos; });
}

// Bytes of 0x80 and above fail whether char is signed (negative, so below the blank) or unsigned
// (above 0x7F).
bool de_teclado(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// Byte offset of character `n` of `t`, or npos when t has fewer characters.
std::size_t byte_del_caracter(const std::string& t, std::size_t n) {
    std::size_t p = 0;
    for (std::size_t k = 0; k < n; ++k) {
        // Tested before each step, so n equal to the number of characters gives t.size(), a caret
        // at the end, and only a larger n gives npos.
        if (p >= t.size())
            return std::string::npos;
        p += utf8::largo_en(t, p);
    }
    return p;
}

} // namespace

const std::vector<secuencia_de_teclado>& secuencias_de_teclado() {
    static const std::vector<secuencia_de_teclado> secuencias = [] {
        std::vector<secuencia_de_teclado> s;
        const simbolos_usuario& teclado = simbolos_de_teclado();
        for (std::size_t k = 0; k < teclado.size(); ++k) {
            // Stores a pointer into the keyboard set's own string, so that set must outlive this
            // list and stay unchanged.
            s.push_back({teclado[k].c_str(), k});
            if (k == 6)
                s.push_back({"<->", 6});
        }
        return s;
    }();
    return secuencias;
}

bool se_convierte(const secuencia_de_teclado& s, const simbolos_usuario& simbolos) {
    if (!se_escribe(s.ranura, simbolos))
        return false;
    // One character missing from the symbols is enough. If they include "->" but no "<", the
    // sequence "<->" converts and "->" does not.
    for (const char* c = s.teclas; *c; ++c)
        if (!en_algun_simbolo(*c, simbolos))
            return true;
    return false;
}

std::optional<texto_tecleado> convertir_lo_tecleado(const std::string& texto, std::size_t cursor,
                                                    const simbolos_usuario& simbolos) {
    const std::size_t fin = byte_del_caracter(texto, cursor);
    if (fin == std::string::npos)
        return std::nullopt;
    const secuencia_de_teclado* mejor = nullptr;
    std::size_t largo_mejor = 0;
    for (const secuencia_de_teclado& s : secuencias_de_teclado()) {
        const std::string teclas = s.teclas;
        // The sequences are ASCII: their bytes are their characters.
        if (teclas.size() <= largo_mejor || teclas.size() > fin ||
            texto.compare(fin - teclas.size(), teclas.size(), teclas) != 0 ||
            !se_convierte(s, simbolos))
            continue;
        mejor = &s;
        largo_mejor = teclas.size();
    }
    if (!mejor)
        return std::nullopt;
    const std::string& simbolo = simbolos[mejor->ranura];
    texto_tecleado r;
    r.texto = texto.substr(0, fin - largo_mejor) + simbolo + texto.substr(fin);
    // fin counts bytes but cursor counts characters. With "↔" as the symbol, "¬p<->" and cursor 5
    // give fin 6: the first 3 bytes are kept and the caret lands at 5 - 3 + 1 = 3.
    r.cursor = cursor - largo_mejor + utf8::contar_caracteres(simbolo);
    return r;
}

std::vector<std::string> teclas_de(std::size_t ranura, const simbolos_usuario& simbolos) {
    std::vector<std::string> teclas;
    for (const secuencia_de_teclado& s : secuencias_de_teclado())
        if (s.ranura == ranura && se_convierte(s, simbolos))
            teclas.emplace_back(s.teclas);
    // A negator of several characters gets no keys at all, even in plain ASCII, because se_escribe
    // rejects it here and inside se_convierte.
    if (se_escribe(ranura, simbolos) && de_teclado(simbolos[ranura]) &&
        std::find(teclas.begin(), teclas.end(), simbolos[ranura]) == teclas.end())
        teclas.push_back(simbolos[ranura]);
    return teclas;
}
