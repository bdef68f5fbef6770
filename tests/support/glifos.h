// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Characters drawn in a font as pictures, to be compared: a symbol has a glyph of its own when
// its picture has ink, differs from the box a font draws for a character it lacks, and looks
// different from the character it could pass for.
#include <algorithm>
#include <cstring>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/string.h>

// A code point no font draws (the last of the private planes): what a missing glyph looks like.
inline const wxString caracter_sin_glifo = wxString::FromUTF8("\xF4\x8F\xBF\xBD"); // U+10FFFD

// `texto` in black on white, in `letra`, with a margin.
inline wxImage texto_dibujado(const wxString& texto, const wxFont& letra) {
    wxBitmap medida(1, 1, 24);
    wxMemoryDC dc(medida);
    dc.SetFont(letra);
    const wxSize tamano = dc.GetTextExtent(texto);
    wxBitmap imagen(tamano.x + 8, tamano.y + 8, 24);
    dc.SelectObject(imagen);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(texto, 4, 4);
    dc.SelectObject(wxNullBitmap);
    return imagen.ConvertToImage();
}

inline bool mismos_pixeles(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(),
                       static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

// Pixels that are not white.
inline int pixeles_con_tinta(const wxImage& imagen) {
    int n = 0;
    const unsigned char* p = imagen.GetData();
    for (int k = 0; k < imagen.GetWidth() * imagen.GetHeight(); ++k, p += 3)
        if (p[0] != 255 || p[1] != 255 || p[2] != 255)
            ++n;
    return n;
}

// How different two characters look, each drawn alone (texto_dibujado): the share of the ink
// of either that is not ink of the other, the two laid over each other at their first column of
// ink (side bearings move a glyph without changing its look) and on the same baseline. A glyph
// against itself gives 0; the disjunction against the letter v gives about a fifth in a face
// that draws them alike, about three quarters in one that does not.
inline double tinta_distinta(const wxImage& a, const wxImage& b) {
    const auto tinta = [](const wxImage& i, int x, int y) {
        return x >= 0 && y >= 0 && x < i.GetWidth() && y < i.GetHeight() &&
               i.GetRed(x, y) + i.GetGreen(x, y) + i.GetBlue(x, y) < 3 * 128;
    };
    const auto primera_columna = [&](const wxImage& i) {
        for (int x = 0; x < i.GetWidth(); ++x)
            for (int y = 0; y < i.GetHeight(); ++y)
                if (tinta(i, x, y))
                    return x;
        return 0;
    };
    const int xa = primera_columna(a), xb = primera_columna(b);
    int distinta = 0, toda = 0;
    for (int y = 0; y < std::max(a.GetHeight(), b.GetHeight()); ++y)
        for (int x = 0; x < std::max(a.GetWidth() - xa, b.GetWidth() - xb); ++x) {
            const bool en_a = tinta(a, xa + x, y), en_b = tinta(b, xb + x, y);
            toda += en_a || en_b;
            distinta += en_a != en_b;
        }
    return toda ? static_cast<double>(distinta) / toda : 0;
}
