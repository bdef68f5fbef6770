#pragma once
#include <wx/toplevel.h>

// The fixed sizes of some windows were chosen for other toolkits' smaller controls; under GTK
// their content would be cut off. Grows the window (never shrinks it) until its sizer's minimum
// fits, and keeps that as its minimum size.
void crecer_hasta_el_contenido(wxTopLevelWindow* ventana);
