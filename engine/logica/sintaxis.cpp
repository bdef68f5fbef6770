// SPDX-License-Identifier: GPL-3.0-or-later
// The two syntax phases. Their messages are the program's own texts, typos and blanks included;
// they are listed by students' teachers and must not be "corrected".
#include "engine/logica/alfabeto.h"
#include "engine/logica/sentencia.h"
#include "engine/logica/texto_utf8.h"

#include <cstddef>
#include <unordered_set>
#include <vector>

using alfabeto::es_minuscula;

namespace {

const char* const faltan_variables_pares = "Error de sintaxis, pueden faltar variables";

// A character of the text: its code and where its bytes are.
struct caracter {
    char32_t codigo;
    std::size_t inicio, largo;
};

std::vector<caracter> caracteres_de(const std::string& t) {
    std::vector<caracter> r;
    r.reserve(t.size());
    utf8::recorrer(t, [&](char32_t c, std::size_t p, std::size_t n) { r.push_back({c, p, n}); });
    return r;
}

// The character's byte when it is ASCII, and otherwise a byte that equals no ASCII one: what
// the rules that look only for letters, digits, parentheses and the internal alphabet compare.
char ascii_de(char32_t c) {
    return c < 0x80 ? static_cast<char>(c) : '\x80';
}
bool minuscula(char32_t c) {
    return es_minuscula(ascii_de(c));
}

// Which characters belong to the user's symbols, and which one, if any, is the negator.
struct juego_de_simbolos {
    std::unordered_set<char32_t> de_operador; // every character of the eight symbols
    bool hay_negador = false;
    char32_t negador = 0;

    explicit juego_de_simbolos(const simbolos_usuario& s) {
        for (const std::string& simbolo : s)
            utf8::recorrer(simbolo,
                           [&](char32_t c, std::size_t, std::size_t) { de_operador.insert(c); });
        if (utf8::un_caracter(s[7])) {
            hay_negador = true;
            negador = utf8::codigo_en(s[7], 0, s[7].size());
        }
    }
    bool es_negador(char32_t c) const { return hay_negador && c == negador; }
    bool es_de_operador(char32_t c) const { return de_operador.count(c) > 0; }
    bool es_valido(char32_t c) const {
        return minuscula(c) || c == '(' || c == ')' || es_de_operador(c);
    }
    // A character no rule knows: neither valid nor a digit or a capital, which have messages
    // of their own. The pair rules take it for an operand, so that it is reported as the
    // invalid symbol it is wherever it stands, next to an operator too.
    bool es_desconocido(char32_t c) const {
        return !es_valido(c) && !alfabeto::es_digito(ascii_de(c)) &&
               !alfabeto::es_mayuscula(ascii_de(c));
    }
};

// Phase 1, the first character and the rule for each pair of neighbours. end is the end of the
// text, which satisfies no rule.
bool estructura_correcta(const std::vector<caracter>& tecleado, const std::vector<caracter>& t,
                         const juego_de_simbolos& j) {
    if (tecleado.empty())
        return false;
    const char32_t primero = tecleado[0].codigo;
    if (!minuscula(primero) && !j.es_negador(primero) && primero != '(' &&
        !j.es_desconocido(primero))
        return false;
    for (std::size_t p = 0; p < t.size(); ++p) {
        const char32_t c = t[p].codigo;
        const bool fin = p + 1 >= t.size();
        const char32_t n = fin ? 0 : t[p + 1].codigo;
        const bool n_operando =
            !fin && (minuscula(n) || n == '(' || j.es_negador(n) || j.es_desconocido(n));
        if (c == '(' || j.es_negador(c)) {
            if (!n_operando)
                return false;
        } else if (j.es_de_operador(c)) {
            if (!n_operando && !(!fin && j.es_de_operador(n)))
                return false;
        }
    }
    return true;
}

// Where an internal character would be read as an operator: an operand (or the back-quote, one
// below 'a') on its left, or the start of the text, and one on its right. Bytes will do: every
// character compared is ASCII, and no byte of a longer character is.
bool en_posicion_de_operador(const std::string& t, std::size_t p) {
    const bool antes = p == 0 || es_minuscula(t[p - 1]) || t[p - 1] == '`' || t[p - 1] == ')';
    if (!antes || p + 1 >= t.size())
        return false;
    const char n = t[p + 1];
    return es_minuscula(n) || n == '`' || n == '(' || n == '-';
}

std::string texto_de(const std::string& t, const caracter& c) {
    return t.substr(c.inicio, c.largo);
}

} // namespace

bool sentencia::comprobar_simbolos(const std::string& tecleado, std::vector<std::string>& errores,
                                   const simbolos_usuario& s) {
    const juego_de_simbolos j(s);
    const std::string& t = pasos[0];
    const std::vector<caracter> letras = caracteres_de(tecleado);

    if (!estructura_correcta(letras, caracteres_de(t), j)) {
        errores.emplace_back(faltan_variables_pares);
        // A broken sentence gets no other message, but for characters no rule knows: those are
        // always named, so the student sees what to remove.
        for (const caracter& c : letras)
            if (j.es_desconocido(c.codigo))
                errores.push_back("Simbolo no valido{ " + texto_de(tecleado, c) + " }");
        return true;
    }

    for (const char interno : std::string(alfabeto::internos)) {
        bool es_simbolo = false;
        for (const std::string& simbolo : s)
            es_simbolo = es_simbolo || (simbolo.size() == 1 && simbolo[0] == interno);
        if (es_simbolo)
            continue;
        for (std::size_t p = t.find(interno); p != std::string::npos; p = t.find(interno, p + 1))
            if (en_posicion_de_operador(t, p))
                errores.emplace_back("Operador desconocido o incompleto");
    }

    std::size_t abiertos = 0, cerrados = 0;
    for (char c : tecleado) {
        abiertos += c == '(';
        cerrados += c == ')';
    }
    if (abiertos > cerrados)
        errores.emplace_back("Falta cerrar un parentesis");
    else if (cerrados > abiertos)
        errores.emplace_back("Falta abrir un parentesis");

    for (char c : tecleado) {
        if (alfabeto::es_digito(c))
            errores.push_back(std::string("No estan permitidos los numeros { '") + c + "' }");
        else if (alfabeto::es_mayuscula(c))
            errores.push_back(std::string("No estan permitidos las mayusculas { '") + c + "' }");
    }
    for (const caracter& c : letras)
        if (!j.es_valido(c.codigo))
            errores.push_back("Simbolo no valido{ " + texto_de(tecleado, c) + " }");

    return !errores.empty();
}

namespace {

enum class clase { ninguna, letra, abre, cierra, binario, negador };

clase clase_de(char c) {
    if (es_minuscula(c))
        return clase::letra;
    if (c == '(')
        return clase::abre;
    if (c == ')')
        return clase::cierra;
    if (alfabeto::es_binario(c))
        return clase::binario;
    if (c == alfabeto::negador)
        return clase::negador;
    return clase::ninguna;
}

} // namespace

bool sentencia::comprobar_sintaxis(std::vector<std::string>& errores) {
    const std::string& texto_actual = pasos[0];
    // longitud_inicial is a public field; never let it lead the scan outside the text.
    std::size_t bytes = texto_actual.size();
    if (longitud_inicial >= 0 && static_cast<std::size_t>(longitud_inicial) < bytes)
        bytes = static_cast<std::size_t>(longitud_inicial);
    // The rules go character by character. They compare only ASCII characters, so each
    // character stands in t as its ASCII byte or one that matches none; the messages quote the
    // characters themselves.
    const std::vector<caracter> letras = caracteres_de(texto_actual);
    std::string t;
    t.reserve(letras.size());
    std::size_t longitud = 0;
    for (const caracter& c : letras) {
        t.push_back(ascii_de(c.codigo));
        longitud += c.inicio < bytes;
    }

    bool hubo_letra = false;
    // A character left untranslated takes the class of the one before it. At position 0 it has
    // none to take: then it is checked under no class at all.
    clase anterior = clase::ninguna;
    for (std::size_t p = 0; p < longitud; ++p) {
        const char c = t[p];
        clase k = clase_de(c);
        if (k == clase::ninguna)
            k = anterior;
        anterior = k;

        const bool hay_siguiente = p + 1 < t.size();
        const char n = hay_siguiente ? t[p + 1] : '\0';
        const std::string par =
            texto_de(texto_actual, letras[p]) +
            (hay_siguiente ? texto_de(texto_actual, letras[p + 1]) : std::string());
        auto anota = [&](const char* prefijo, const char* sufijo) {
            errores.push_back(prefijo + par + sufijo);
        };

        switch (k) {
        case clase::letra:
            hubo_letra = true;
            if (hay_siguiente && es_minuscula(n))
                anota("variables seguidass { '", "' }");
            else if (hay_siguiente && n == '(')
                anota("falta operador entre variables y parentesis { '", "' }");
            else if (hay_siguiente && n == '-')
                anota("operador unario fuera de rangoo { '", "' }");
            break;
        case clase::abre:
            if (hay_siguiente && n == ')')
                anota("parentesis vacios {} '", "' }");
            break;
        case clase::cierra:
            if (hay_siguiente && n == '(')
                anota("operador faltante entre parentesis { '", "' }");
            else if (hay_siguiente && n == '-')
                anota("operador unario fuera de rango { '", "' }");
            if (hay_siguiente && es_minuscula(n))
                anota("operador faltante entre parentesis y variable { '", "' }");
            break;
        case clase::binario:
            if (hay_siguiente && alfabeto::es_binario(n))
                anota("operadores dobles { '", "' }");
            if (hay_siguiente && n == ')')
                anota("falta variable entre operador y parentesis { '", "' }");
            if (p == 0 || !(es_minuscula(t[p - 1]) || t[p - 1] == ')'))
                errores.emplace_back("faltan variables {} ");
            if (p + 1 == t.size())
                errores.emplace_back("faltan variables {}");
            break;
        case clase::negador:
            if (hay_siguiente && alfabeto::es_binario(n) && n != '@')
                anota("negador y operador binario juntos { '", "' }");
            if (hay_siguiente && n == ')')
                anota("negador o parentesis juntos{ '", "' }");
            if (t.size() == 1)
                errores.emplace_back("faltan variables {...} ");
            break;
        case clase::ninguna:
            break;
        }
    }
    if (!hubo_letra)
        errores.emplace_back("faltan variables {} ");
    return errores.empty();
}
