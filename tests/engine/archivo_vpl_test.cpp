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
        {"\xef\xbb\xbf{a\xe2\x88\xa7" "b}{\xc2\xac" "c}", {"a\xe2\x88\xa7" "b", "\xc2\xac" "c"}},
        {"\xef\xbb{a}", {"\xc3\xaf\xc2\xbb" "a"}},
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
