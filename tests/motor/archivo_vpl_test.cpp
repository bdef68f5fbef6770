// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/archivo_vpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using registros = std::vector<std::string>;

TEST(archivo_vpl, registros) {
    using namespace std::string_literals;
    const std::pair<std::string, registros> casos[] = {
        {"", {}},
        {"{a.b}", {"a.b"}},
        {"{a.b}{-c}{(p>q).p>q}", {"a.b", "-c", "(p>q).p>q"}},
        {"{}", {""}},
        {"{}{}", {"", ""}},
        // Bytes between records and line ends belong to the next record.
        {"{a}\n{b}\r\n", {"a", "\nb"}},
        // Whatever follows the last "}" is dropped, a record never closed included.
        {"{a}{b", {"a"}},
        {"{a", {}},
        // No validation: stray braces only split and vanish.
        {"a}b}", {"a", "b"}},
        {"{{a}}", {"a", ""}},
        {"x{y{z}", {"xyz"}},
        {"{a\0b}"s, {"a\0b"s}},
        // A file without the UTF-8 mark is Latin-1; with it, UTF-8 as it stands.
        {"{\xe1\xff}", {"\xc3\xa1\xc3\xbf"}},
        {"\xef\xbb\xbf{a\xe2\x88\xa7"
         "b}{\xc2\xac"
         "c}",
         {"a\xe2\x88\xa7"
          "b",
          "\xc2\xac"
          "c"}},
        {"\xef\xbb{a}",
         {"\xc3\xaf\xc2\xbb"
          "a"}},
    };
    for (const auto& [bytes, esperados] : casos) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(leer_registros_vpl(bytes), esperados);
    }
}

TEST(archivo_vpl, aperturas) {
    EXPECT_EQ(contar_aperturas(""), 0u);
    EXPECT_EQ(contar_aperturas("{a}"), 1u);
    EXPECT_EQ(contar_aperturas("{a}{b}"), 2u);
    EXPECT_EQ(contar_aperturas("{{a}"), 2u);
    EXPECT_EQ(contar_aperturas("a}b}"), 0u);
}

TEST(archivo_vpl, archivo_grande) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += "{a.b|-c}";
    const registros r = leer_registros_vpl(bytes);
    ASSERT_EQ(r.size(), 100000u);
    EXPECT_EQ(r.front(), "a.b|-c");
    EXPECT_EQ(r.back(), "a.b|-c");
}

TEST(archivo_vpl, un_registro_sin_cerrar_al_final_es_una_lectura_danada) {
    struct caso {
        std::string bytes;
        std::vector<std::string> registros;
        bool danada;
        std::string resto;
    };
    const caso casos[] = {
        {"{a|b}{c}", {"a|b", "c"}, false, ""},
        {"{a|b}{e|f", {"a|b"}, true, "e|f"},
        {"{e|f", {}, true, "e|f"},
        {"{a}{", {"a"}, true, ""},
        {"{a}\n", {"a"}, false, ""}, // an editor's line end after the last record is harmless
        {"{a}x{y{z", {"a"}, true, "yz"},
        {"\xEF\xBB\xBF{p\xE2\x88\xA7", {}, true, "p\xE2\x88\xA7"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.bytes);
        const lectura_vpl l = leer_vpl(c.bytes);
        EXPECT_EQ(l.registros, c.registros);
        EXPECT_EQ(l.danada, c.danada);
        EXPECT_EQ(l.resto, c.resto);
    }
    EXPECT_TRUE(cabe_en_vpl("a|b"));
    EXPECT_FALSE(cabe_en_vpl("a}b"));
    EXPECT_FALSE(cabe_en_vpl("{"));
}
