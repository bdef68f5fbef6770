// SPDX-License-Identifier: GPL-3.0-or-later
// The two syntax phases. Their messages are the program's own texts, typos and blanks included;
// they are listed by students' teachers and must not be "corrected".
#include "engine/logica/alfabeto.h"
#include "engine/logica/sentencia.h"

#include <array>
#include <cstddef>

using alfabeto::es_minuscula;

namespace {

const char* const faltan_variables_pares = "Error de sintaxis, pueden faltar variables";

// Which bytes are characters of the user's symbols, and which one, if any, is the negator.
struct juego_de_simbolos {
    std::array<bool, 256> de_operador{}; // every character of the eight symbols
    std::array<bool, 256> valido{};      // those plus the parentheses
    bool hay_negador = false;
    char negador = '\0';

    explicit juego_de_simbolos(const simbolos_usuario& s) {
        for (const std::string& simbolo : s)
            for (char c : simbolo)
                de_operador[static_cast<unsigned char>(c)] = true;
        valido = de_operador;
        valido[static_cast<unsigned char>('(')] = valido[static_cast<unsigned char>(')')] = true;
        if (s[7].size() == 1) {
            hay_negador = true;
            negador = s[7][0];
        }
    }
    bool es_negador(char c) const { return hay_negador && c == negador; }
    bool es_de_operador(char c) const { return de_operador[static_cast<unsigned char>(c)]; }
    bool es_valido(char c) const {
        return es_minuscula(c) || valido[static_cast<unsigned char>(c)];
    }
    // A character no rule knows: neither valid nor a digit or a capital, which have messages
    // of their own. The pair rules take it for an operand, so that it is reported as the
    // invalid symbol it is wherever it stands, next to an operator too.
    bool es_desconocido(char c) const {
        return !es_valido(c) && !alfabeto::es_digito(c) && !alfabeto::es_mayuscula(c);
    }
};

// Phase 1, the first character and the rule for each pair of neighbours. end is the end of the
// text, which satisfies no rule.
bool estructura_correcta(const std::string& tecleado, const std::string& t,
                         const juego_de_simbolos& j) {
    if (tecleado.empty())
        return false;
    const char primero = tecleado[0];
    if (!es_minuscula(primero) && !j.es_negador(primero) && primero != '(' &&
        !j.es_desconocido(primero))
        return false;
    for (std::size_t p = 0; p < t.size(); ++p) {
        const char c = t[p];
        const bool fin = p + 1 >= t.size();
        const char n = fin ? '\0' : t[p + 1];
        const bool n_operando =
            !fin && (es_minuscula(n) || n == '(' || j.es_negador(n) || j.es_desconocido(n));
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
// below 'a') on its left, or the start of the text, and one on its right.
bool en_posicion_de_operador(const std::string& t, std::size_t p) {
    const bool antes = p == 0 || es_minuscula(t[p - 1]) || t[p - 1] == '`' || t[p - 1] == ')';
    if (!antes || p + 1 >= t.size())
        return false;
    const char n = t[p + 1];
    return es_minuscula(n) || n == '`' || n == '(' || n == '-';
}

} // namespace

bool sentencia::comprobar_simbolos(const std::string& tecleado, std::vector<std::string>& errores,
                                   const simbolos_usuario& s) {
    const juego_de_simbolos j(s);
    const std::string& t = pasos[0];

    if (!estructura_correcta(tecleado, t, j)) {
        errores.emplace_back(faltan_variables_pares);
        // A broken sentence gets no other message, but for characters no rule knows: those are
        // always named, so the student sees what to remove.
        for (char c : tecleado)
            if (j.es_desconocido(c))
                errores.push_back(std::string("Simbolo no valido{ ") + c + " }");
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
    for (char c : tecleado)
        if (!j.es_valido(c))
            errores.push_back(std::string("Simbolo no valido{ ") + c + " }");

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
    const std::string& t = pasos[0];
    // longitud_inicial is a public field; never let it lead the scan outside the text.
    std::size_t longitud = t.size();
    if (longitud_inicial >= 0 && static_cast<std::size_t>(longitud_inicial) < longitud)
        longitud = static_cast<std::size_t>(longitud_inicial);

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
        const std::string par = t.substr(p, 2);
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
