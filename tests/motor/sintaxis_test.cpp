// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/sentencia.h"
#include "tests/motor/simbolos_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mensajes = std::vector<std::string>;

const char* const estructura = "Error de sintaxis, pueden faltar variables";

// Both phases the way every caller runs them: phase 2 only when phase 1 found nothing.
mensajes errores_de(const std::string& frase, const simbolos_usuario& simbolos) {
    sentencia s(frase);
    mensajes errores;
    const bool con_errores = s.comprobar_simbolos(frase, errores, simbolos);
    EXPECT_EQ(con_errores, !errores.empty());
    if (con_errores)
        return errores;
    s.traducir(simbolos);
    const bool correcta = s.comprobar_sintaxis(errores);
    EXPECT_EQ(correcta, errores.empty());
    return errores;
}

struct caso {
    const char* frase;
    simbolos_usuario simbolos;
    mensajes esperados;
};

} // namespace

TEST(sintaxis, mensajes_de_ambas_fases) {
    const simbolos_usuario internos = simbolos_internos();
    const caso casos[] = {
        // Phase 1: structure, one message and nothing else.
        {"", internos, {estructura}},
        {"a.", internos, {estructura}},
        {"a.B", internos, {estructura}},
        {"-", internos, {estructura}},
        {"()", internos, {estructura}},
        {"a()", internos, {estructura}},
        {"(-)", internos, {estructura}},
        {".a", internos, {estructura}},
        {")a(", internos, {estructura}},
        {"a.b1(", internos, {estructura}},
        // A character no rule knows is an invalid symbol wherever it stands, next to an
        // operator or first too ("\xBF" is a stray byte, a character of its own).
        {"a.\xBF.b", internos, {"Simbolo no valido{ \xBF }"}},
        {"\xBF", internos, {"Simbolo no valido{ \xBF }"}},
        {"a&\xBF\xBF&b",
         simbolos_con({{0, "&"}}),
         {"Simbolo no valido{ \xBF }", "Simbolo no valido{ \xBF }"}},
        {"a.\xBF.", internos, {estructura, "Simbolo no valido{ \xBF }"}},
        // Phase 1: the other rules, in their order.
        {"(a.b", internos, {"Falta cerrar un parentesis"}},
        {"a.b)", internos, {"Falta abrir un parentesis"}},
        {"aB1.b",
         internos,
         {"No estan permitidos las mayusculas { 'B' }", "No estan permitidos los numeros { '1' }",
          "Simbolo no valido{ B }", "Simbolo no valido{ 1 }"}},
        {"(a.b1",
         internos,
         {"Falta cerrar un parentesis", "No estan permitidos los numeros { '1' }",
          "Simbolo no valido{ 1 }"}},
        {"a.b",
         simbolos_con({{0, "&"}}),
         {"Operador desconocido o incompleto", "Simbolo no valido{ . }"}},
        {"a.b", simbolos_con({{0, ".."}}), {"Operador desconocido o incompleto"}},
        // The back-quote counts as an operand when deciding whether "." stands as an operator.
        {"a`.b",
         simbolos_con({{0, "&"}}),
         {"Operador desconocido o incompleto", "Simbolo no valido{ ` }", "Simbolo no valido{ . }"}},
        {"a$b", internos, {"Simbolo no valido{ $ }"}},
        // Phase 2, quoted in the internal alphabet.
        {"ab", internos, {"variables seguidass { 'ab' }"}},
        {"abc", internos, {"variables seguidass { 'ab' }", "variables seguidass { 'bc' }"}},
        {"a..b", internos, {"operadores dobles { '..' }", "faltan variables {} "}},
        {"(a.b)(c.d)", internos, {"operador faltante entre parentesis { ')(' }"}},
        {"a(b.c)", internos, {"falta operador entre variables y parentesis { 'a(' }"}},
        {"a-b", internos, {"operador unario fuera de rangoo { 'a-' }"}},
        {"a~b", simbolos_con({{7, "~"}}), {"operador unario fuera de rangoo { 'a-' }"}},
        {"(a)-b", internos, {"operador unario fuera de rango { ')-' }"}},
        {"(a)b", internos, {"operador faltante entre parentesis y variable { ')b' }"}},
        {"a&&b", simbolos_con({{0, "&"}}), {"variables seguidass { '&b' }"}},
        // Balanced in count, not in order: both phases pass.
        {"b)>(a", internos, {}},
        {"a)?(b", internos, {}},
        {"-(a.b)|c", internos, {}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(std::string("«") + c.frase + "»");
        EXPECT_EQ(errores_de(c.frase, c.simbolos), c.esperados);
    }
}

// Phase 2 on internal texts that phase 1 would have stopped: every rule of its table.
TEST(sintaxis, segunda_fase_sola) {
    const std::pair<const char*, mensajes> casos[] = {
        {"a.", {"faltan variables {}"}},
        {".a", {"faltan variables {} "}},
        {"a.)", {"falta variable entre operador y parentesis { '.)' }"}},
        {"-@a", {"faltan variables {} "}},
        {"-.a", {"negador y operador binario juntos { '-.' }", "faltan variables {} "}},
        {"-)", {"negador o parentesis juntos{ '-)' }", "faltan variables {} "}},
        {"-", {"faltan variables {...} ", "faltan variables {} "}},
        {"()", {"parentesis vacios {} '()' }", "faltan variables {} "}},
        {"", {"faltan variables {} "}},
        {"a.b", {}},
        // An untranslated character at the very start has no class to borrow.
        {"~a", {}},
        {"~~", {"faltan variables {} "}},
    };
    for (const auto& [frase, esperados] : casos) {
        SCOPED_TRACE(std::string("«") + frase + "»");
        sentencia s(frase);
        s.traducir(simbolos_internos());
        mensajes errores;
        EXPECT_EQ(s.comprobar_sintaxis(errores), esperados.empty());
        EXPECT_EQ(errores, esperados);
    }
}

// Messages already in the list count for the result of either phase, and stay first.
TEST(sintaxis, la_lista_se_comparte_entre_fases) {
    sentencia s("a.b");
    mensajes errores = {"anterior"};
    EXPECT_TRUE(s.comprobar_simbolos("a.b", errores, simbolos_internos()));
    s.traducir(simbolos_internos());
    EXPECT_FALSE(s.comprobar_sintaxis(errores));
    EXPECT_EQ(errores, mensajes{"anterior"});
}

// A symbol whose characters fall past the eighth character of the eight symbols put together
// is still an operator: "->" must not make every implication a structural error.
TEST(sintaxis, simbolos_de_varios_caracteres) {
    const simbolos_usuario largos = {"&&", "!&", "||", "!|", "^^", "->", "<->", "~"};
    EXPECT_EQ(errores_de("a->b", largos), mensajes{});
    EXPECT_EQ(errores_de("(a<->~b)&&c", largos), mensajes{});
    EXPECT_EQ(errores_de("a->", largos), mensajes{estructura});
    EXPECT_EQ(errores_de("a=>b", largos), mensajes{"Simbolo no valido{ = }"});
}

// Before any symbol set has been saved all eight symbols are empty: no character is an operator
// or the negator, a bare variable is a correct sentence, and anything else is reported.
TEST(sintaxis, simbolos_vacios) {
    const simbolos_usuario vacios{};
    EXPECT_EQ(errores_de("a", vacios), mensajes{});
    EXPECT_EQ(errores_de("(a)", vacios), mensajes{});
    EXPECT_EQ(errores_de("a.b", vacios),
              (mensajes{"Operador desconocido o incompleto", "Simbolo no valido{ . }"}));
    // Without symbols "-" is a character no rule knows, named wherever it stands.
    EXPECT_EQ(errores_de("-a", vacios),
              (mensajes{"Operador desconocido o incompleto", "Simbolo no valido{ - }"}));
    EXPECT_EQ(errores_de("", vacios), mensajes{estructura});
}
