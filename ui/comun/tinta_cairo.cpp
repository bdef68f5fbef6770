// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/tinta_cairo.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <wx/fontutil.h>
#include <wx/graphics.h>

// Pango lays the whole alphabet out once, here, and each character's glyph, advance and offsets
// are kept by index; poner then only queues glyphs at sums of those numbers, and dibujar sends the
// queue to cairo in one colour and empties it. Whatever fails leaves fuente_ null, so callers
// check lista() before avance or poner, which index unchecked. cr_ is borrowed from the DC's
// graphics context and must not be used after it goes.
tinta_cairo::tinta_cairo(wxDC& dc, const wxFont& letra, const wxString& caracteres) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    const wxNativeFontInfo* nativa = letra.GetNativeFontInfo();
    if (!gc || !nativa || !nativa->description)
        return;
    cr_ = static_cast<cairo_t*>(gc->GetNativeContext());
    if (!cr_)
        return;
    // Laid out once as wxDC::DrawText lays out each text: a Pango layout of this cairo context.
    PangoLayout* disposicion = pango_cairo_create_layout(cr_);
    pango_layout_set_font_description(disposicion, nativa->description);
    const wxScopedCharBuffer utf8 = caracteres.utf8_str();
    pango_layout_set_text(disposicion, utf8.data(), static_cast<int>(utf8.length()));
    PangoLayoutLine* linea = pango_layout_get_line_readonly(disposicion, 0);
    // One run of one glyph per character; anything else (a fallback font, a ligature) is left
    // to the DC.
    const auto* corrida = linea && linea->runs && !linea->runs->next
                              ? static_cast<const PangoGlyphItem*>(linea->runs->data)
                              : nullptr;
    // Index i must mean both character i and glyph i: a ligature of two characters gives 1 glyph
    // against a length of 2 and is refused.
    if (corrida && corrida->glyphs->num_glyphs == static_cast<int>(caracteres.length()) &&
        PANGO_IS_CAIRO_FONT(corrida->item->analysis.font)) {
        for (int i = 0; i < corrida->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& g = corrida->glyphs->glyphs[i];
            indices_.push_back(g.glyph);
            // Pango counts in 1024ths of a unit: a width of 7680 is an advance of 7.5.
            avances_.push_back(static_cast<double>(g.geometry.width) / PANGO_SCALE);
            desvios_x_.push_back(static_cast<double>(g.geometry.x_offset) / PANGO_SCALE);
            desvios_y_.push_back(static_cast<double>(g.geometry.y_offset) / PANGO_SCALE);
        }
        linea_base_ = static_cast<double>(pango_layout_get_baseline(disposicion)) / PANGO_SCALE;
        // A reference of its own, since the font may go with the layout released below; the
        // destructor gives it back.
        fuente_ = cairo_scaled_font_reference(
            pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(corrida->item->analysis.font)));
    }
    g_object_unref(disposicion);
}

tinta_cairo::~tinta_cairo() {
    if (fuente_)
        cairo_scaled_font_destroy(fuente_);
}

void tinta_cairo::poner(int caracter, double x, double y) {
    const auto k = static_cast<std::size_t>(caracter);
    // cairo places a glyph by its baseline, not its top: with y 100, linea_base_ 12 and no offset,
    // it goes at 112.
    puestos_.push_back({indices_[k], x + desvios_x_[k], y + linea_base_ + desvios_y_[k]});
}

void tinta_cairo::dibujar(const wxColour& color) {
    if (!fuente_ || puestos_.empty())
        return;
    std::vector<cairo_glyph_t> glifos(puestos_.size());
    for (std::size_t i = 0; i < puestos_.size(); ++i)
        glifos[i] = {puestos_[i].indice, puestos_[i].x, puestos_[i].y};
    // The DC draws with this same context, so its font and source are put back afterwards.
    cairo_save(cr_);
    cairo_set_scaled_font(cr_, fuente_);
    cairo_set_source_rgba(cr_, color.Red() / 255.0, color.Green() / 255.0, color.Blue() / 255.0,
                          color.Alpha() / 255.0);
    cairo_show_glyphs(cr_, glifos.data(), static_cast<int>(glifos.size()));
    cairo_restore(cr_);
    puestos_.clear();
}
