// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Characters drawn in a font as pictures, to be compared: a symbol has a glyph of its own when
// its picture has ink, differs from the box a font draws for a character it lacks, and differs
// from the character it could pass for.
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
