// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/texto_utf8.h"

namespace utf8 {

namespace {

// Splits UTF-8 text into characters and converts them to and from code points and Latin-1.
// largo_en does all the validation; codigo_en decodes without checking, so it must get the length
// largo_en gave for the same position. The counting, checking and converting functions advance by
// those lengths, directly or through recorrer. Bytes that begin no valid sequence travel through
// as characters of length 1.
bool continuacion(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

} // namespace

std::size_t largo_en(std::string_view t, std::size_t p) {
    const auto b = static_cast<unsigned char>(t[p]);
    if (b < 0x80)
        return 1;
    std::size_t n;
    char32_t minimo;
    // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF; like a
    // continuation byte in first place, they fall to the last branch and count as one stray byte.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        minimo = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        minimo = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        minimo = 0x10000;
    } else {
        return 1;
    }
    // This must precede the loop, which reads up to t[p + n - 1].
    if (p + n > t.size())
        return 1;
    // The shift keeps the payload bits of the lead byte. For ¬ (C2 AC) n is 2 and the mask 0x1F,
    // so c starts as 2 and ends as (2 << 6) | 0x2C = 0xAC.
    char32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto s = static_cast<unsigned char>(t[p + k]);
        if (!continuacion(s))
            return 1;
        c = (c << 6) | (s & 0x3F);
    }
    // Overlong forms, surrogates and codes past Unicode's last are not characters.
    if (c < minimo || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 1;
    return n;
}

char32_t codigo_en(std::string_view t, std::size_t p, std::size_t largo) {
    const auto b = static_cast<unsigned char>(t[p]);
    // Length 1 means ASCII or a stray byte: a lone AC gives 0xDCAC, a code no valid sequence
    // yields because largo_en rejects surrogates.
    if (largo == 1)
        return b < 0x80 ? b : base_de_bytes_sueltos + b;
    char32_t c = b & (0x7F >> largo);
    for (std::size_t k = 1; k < largo; ++k)
        c = (c << 6) | (static_cast<unsigned char>(t[p + k]) & 0x3F);
    return c;
}

std::size_t contar_caracteres(std::string_view t) {
    std::size_t n = 0;
    for (std::size_t p = 0; p < t.size(); p += largo_en(t, p))
        ++n;
    return n;
}

bool un_caracter(std::string_view t) {
    return !t.empty() && largo_en(t, 0) == t.size();
}

std::string codificar(char32_t c) {
    std::string r;
    if (c < 0x80) {
        r.push_back(static_cast<char>(c));
    } else if (c >= base_de_bytes_sueltos && c < base_de_bytes_sueltos + 0x100) {
        // Tested before the longer forms, since 0xDC00 to 0xDCFF would otherwise be written as a
        // three-byte surrogate.
        r.push_back(static_cast<char>(c - base_de_bytes_sueltos));
    } else if (c < 0x800) {
        r.push_back(static_cast<char>(0xC0 | (c >> 6)));
        r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        r.push_back(static_cast<char>(0xE0 | (c >> 12)));
        r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        r.push_back(static_cast<char>(0xF0 | (c >> 18)));
        r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return r;
}

bool valido(std::string_view t) {
    for (std::size_t p = 0; p < t.size();) {
        const std::size_t n = largo_en(t, p);
        if (n == 1 && static_cast<unsigned char>(t[p]) >= 0x80)
            return false;
        p += n;
    }
    return true;
}

bool cabe_en_latin1(std::string_view t) {
    bool cabe = true;
    recorrer(t,
             [&](char32_t c, std::size_t, std::size_t) { cabe = cabe && como_latin1(c) < 0x100; });
    return cabe;
}

std::string a_latin1(std::string_view t) {
    std::string r;
    r.reserve(t.size());
    recorrer(t, [&](char32_t c, std::size_t, std::size_t) {
        // The cast keeps only the low eight bits, so → (U+2192) would silently become 0x92.
        r.push_back(static_cast<char>(como_latin1(c)));
    });
    return r;
}

std::string desde_latin1(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u < 0x80) {
            r.push_back(b);
        } else {
            // Two bytes are enough for the highest value, FF; E9, for example, becomes C3 A9.
            r.push_back(static_cast<char>(0xC0 | (u >> 6)));
            r.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return r;
}

std::string normalizado(std::string_view t) {
    std::string r;
    r.reserve(t.size());
    // como_latin1 comes before codificar, which would otherwise give the same stray byte back.
    recorrer(t, [&](char32_t c, std::size_t p, std::size_t n) {
        if (n == 1 && c >= base_de_bytes_sueltos)
            r += codificar(como_latin1(c));
        else
            r.append(t, p, n);
    });
    return r;
}

} // namespace utf8
