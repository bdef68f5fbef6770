// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the table view's tests share: the mouse on the view, a picture of it as it paints
// itself, and the clipboard read back.
#include <ostream>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>

#include "engine/informes/copia_tabla.h"
#include "ui/comun/vista_tabla.h"

// Found by GoogleTest beside the type, in the global namespace.
inline bool operator==(const rango_tabla& a, const rango_tabla& b) {
    return a.fila_desde == b.fila_desde && a.fila_hasta == b.fila_hasta &&
           a.columna_desde == b.columna_desde && a.columna_hasta == b.columna_hasta &&
           a.solo_marcadas == b.solo_marcadas;
}

inline std::ostream& operator<<(std::ostream& o, const rango_tabla& r) {
    return o << "rows " << r.fila_desde << "-" << r.fila_hasta << ", columns " << r.columna_desde
             << "-" << r.columna_hasta << (r.solo_marcadas ? ", marked only" : "");
}

// Colours as "#RRGGBB" in GoogleTest's messages.
inline void PrintTo(const wxColour& c, std::ostream* o) {
    *o << c.GetAsString(wxC2S_HTML_SYNTAX);
}

inline void raton(wxWindow* w, wxEventType tipo, wxPoint donde, bool mayusculas = false) {
    wxMouseEvent ev(tipo);
    ev.SetPosition(donde);
    ev.SetShiftDown(mayusculas);
    ev.SetLeftDown(tipo == wxEVT_LEFT_DOWN || tipo == wxEVT_MOTION);
    ev.SetEventObject(w);
    w->ProcessWindowEvent(ev);
}

inline void clic(wxWindow* w, wxPoint donde, bool mayusculas = false) {
    raton(w, wxEVT_LEFT_DOWN, donde, mayusculas);
    raton(w, wxEVT_LEFT_UP, donde, mayusculas);
}

inline wxPoint centro(const wxRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The whole window, drawn as it paints itself.
inline wxImage captura(vista_tabla* t) {
    wxBitmap imagen(t->GetClientSize(), 24);
    wxMemoryDC memoria(imagen);
    t->dibujar(memoria, wxRect(t->GetClientSize()));
    memoria.SelectObject(wxNullBitmap);
    return imagen.ConvertToImage();
}

inline wxColour color_en(const wxImage& imagen, wxPoint p) {
    return wxColour(imagen.GetRed(p.x, p.y), imagen.GetGreen(p.x, p.y), imagen.GetBlue(p.x, p.y));
}

struct portapapeles {
    wxString texto;
    wxString html;
    bool con_html = false;
};

inline portapapeles leer_portapapeles() {
    portapapeles p;
    wxClipboardLocker abierto;
    EXPECT_FALSE(!abierto);
    wxTextDataObject texto;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(texto))
        p.texto = texto.GetText();
    wxHTMLDataObject html;
    p.con_html = wxTheClipboard->IsSupported(wxDF_HTML) && wxTheClipboard->GetData(html);
    p.html = html.GetHTML();
    return p;
}

inline void vaciar_portapapeles() {
    wxClipboardLocker abierto;
    wxTheClipboard->Clear();
}
