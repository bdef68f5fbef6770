// SPDX-License-Identifier: GPL-3.0-or-later
// Where the toolkit does not draw through cairo (Windows), there are no runs of glyphs to draw:
// lista() is false and the callers draw their texts with the DC.
#include "ui/comun/tinta_cairo.h"

tinta_cairo::tinta_cairo(wxDC&, const wxFont&, const wxString&) {}

tinta_cairo::~tinta_cairo() = default;

void tinta_cairo::poner(int, double, double) {}

void tinta_cairo::dibujar(const wxColour&) {}
