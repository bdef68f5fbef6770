// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences' font: each textbook symbol drawn with a glyph of its own from the face itself
// (no other font standing in for it, no box for a missing glyph), told apart from the ASCII
// character it could pass for and from every other symbol, in the regular and the bold face;
// made at the size of the window it is for; and, where the face is missing, a serif font at
// that size in its place.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <wx/fontutil.h>
#include <wx/frame.h>

#include "engine/logica/letra_de_sentencias.h"
#include "engine/logica/simbolos_usuario.h"
#include "tests/support/glifos.h"
#include "ui/comun/fuente_de_sentencias.h"

namespace {

// What Pango draws a text with in a font, as the windows' DCs and fields lay it out: the faces
// of its runs, and whether any character got no glyph at all.
struct dibujado_por {
    std::set<std::string> caras;
    bool sin_glifo = false;
};

dibujado_por como_lo_dibuja_pango(const wxFont& letra, const wxString& texto) {
    dibujado_por r;
    PangoContext* contexto = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* disposicion = pango_layout_new(contexto);
    pango_layout_set_font_description(disposicion, letra.GetNativeFontInfo()->description);
    const wxScopedCharBuffer utf8 = texto.utf8_str();
    pango_layout_set_text(disposicion, utf8.data(), static_cast<int>(utf8.length()));
    for (GSList* c = pango_layout_get_line_readonly(disposicion, 0)->runs; c; c = c->next) {
        const auto* corrida = static_cast<const PangoGlyphItem*>(c->data);
        PangoFontDescription* cara = pango_font_describe(corrida->item->analysis.font);
        r.caras.insert(pango_font_description_get_family(cara));
        pango_font_description_free(cara);
        for (int i = 0; i < corrida->glyphs->num_glyphs; ++i)
            if (corrida->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                r.sin_glifo = true;
    }
    g_object_unref(disposicion);
    g_object_unref(contexto);
    return r;
}

wxString de_utf8(const std::string& s) {
    return wxString::FromUTF8(s.c_str());
}

class fuente_de_sentencias_en : public ::testing::Test {
protected:
    void TearDown() override { marco->Destroy(); }
    wxFrame* marco = new wxFrame(nullptr, wxID_ANY, "fuente");
};

} // namespace

TEST_F(fuente_de_sentencias_en, cada_simbolo_de_libro_tiene_un_glifo_propio_de_la_cara) {
    const wxFont normal = fuente_de_sentencias(marco);
    ASSERT_EQ(normal.GetFaceName().utf8_string(), cara_de_sentencias)
        << "installed by the package's Depends";
    for (const wxFont& letra : {normal, normal.Bold()}) {
        SCOPED_TRACE(letra.GetNativeFontInfoDesc().utf8_string());
        const wxImage caja = texto_dibujado(caracter_sin_glifo, letra);
        std::vector<wxImage> vistos;
        for (const std::string& simbolo : simbolos_de_libro()) {
            SCOPED_TRACE(simbolo);
            const dibujado_por pango = como_lo_dibuja_pango(letra, de_utf8(simbolo));
            EXPECT_EQ(pango.caras, std::set<std::string>{cara_de_sentencias});
            EXPECT_FALSE(pango.sin_glifo);
            const wxImage dibujo = texto_dibujado(de_utf8(simbolo), letra);
            EXPECT_GT(pixeles_con_tinta(dibujo), 0);
            EXPECT_FALSE(mismos_pixeles(dibujo, caja)) << "drawn as a missing glyph";
            for (const wxImage& otro : vistos)
                EXPECT_FALSE(mismos_pixeles(dibujo, otro)) << "drawn as another symbol";
            vistos.push_back(dibujo);
        }
    }
}

// A disjunction read as the letter v ("(kvlvmvn)") or as the truth value V, a conjunction as a
// caret, a negation as a hyphen: at the sizes interface fonts come in, most of the ink of each
// pair differs. The interface's sans-serif face, and its fixed-width twin, draw the disjunction
// and the v alike (a fifth to two fifths of their ink differs at these sizes).
TEST_F(fuente_de_sentencias_en, cada_simbolo_se_ve_distinto_del_caracter_que_parece) {
    struct par {
        const char* simbolo;
        const char* parecido;
    };
    const par pares[] = {
        {"\xE2\x88\xA8", "v"}, {"\xE2\x88\xA8", "V"}, {"\xE2\x88\xA7", "^"}, {"\xC2\xAC", "-"}};
    for (const double puntos : {9.0, 10.0, 11.0, 12.0}) {
        marco->SetFont(wxFontInfo(puntos));
        const wxFont letra = fuente_de_sentencias(marco);
        for (const par& p : pares) {
            SCOPED_TRACE(testing::Message()
                         << p.simbolo << " / " << p.parecido << " at " << puntos);
            EXPECT_GT(tinta_distinta(texto_dibujado(de_utf8(p.simbolo), letra),
                                     texto_dibujado(p.parecido, letra)),
                      0.55);
        }
    }
}

TEST_F(fuente_de_sentencias_en, la_medida_de_la_ventana_y_sin_la_cara_una_con_remates) {
    for (const double puntos : {8.0, 11.0, 16.0}) {
        SCOPED_TRACE(puntos);
        marco->SetFont(wxFontInfo(puntos));
        const wxFont letra = fuente_de_sentencias(marco);
        EXPECT_EQ(letra.GetFaceName().utf8_string(), cara_de_sentencias);
        EXPECT_DOUBLE_EQ(letra.GetFractionalPointSize(), puntos);
        EXPECT_FALSE(letra.GetWeight() == wxFONTWEIGHT_BOLD);

        const wxFont sustituta = fuente_con_cara("Una cara que nadie instalo", marco);
        ASSERT_TRUE(sustituta.IsOk());
        EXPECT_NE(sustituta.GetFaceName(), "Una cara que nadie instalo");
        EXPECT_EQ(sustituta.GetFamily(), wxFONTFAMILY_ROMAN);
        EXPECT_DOUBLE_EQ(sustituta.GetFractionalPointSize(), puntos);
    }
    // The one call a field needs.
    poner_fuente_de_sentencias(marco);
    EXPECT_EQ(marco->GetFont().GetFaceName().utf8_string(), cara_de_sentencias);
    EXPECT_DOUBLE_EQ(marco->GetFont().GetFractionalPointSize(), 16.0);
}
