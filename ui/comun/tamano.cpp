// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/tamano.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/sizer.h>

namespace {

wxSize minimo_de(wxTopLevelWindow* ventana) {
    if (auto* adaptable = dynamic_cast<contenido_adaptable*>(ventana))
        return adaptable->minimo_del_contenido();
    return ventana->GetSizer() ? ventana->GetSizer()->GetMinSize() : wxSize(0, 0);
}

// What the window adds around its client area: menu bar, status bar and, once the window
// manager has told it, the frame's title bar and borders.
wxSize marco_de(const wxTopLevelWindow* ventana) {
    return ventana->GetSize() - ventana->GetClientSize();
}

// The largest client area that the screen shows whole.
wxSize cliente_maximo(const wxTopLevelWindow* ventana) {
    wxSize r = area_de_pantalla(ventana).GetSize() - marco_de(ventana);
    r.IncTo(wxSize(1, 1));
    return r;
}

// The content's minimum, as far as the screen shows it, set as the window's minimum.
wxSize fijar_minimo(wxTopLevelWindow* ventana) {
    wxSize minimo = minimo_de(ventana);
    minimo.DecTo(cliente_maximo(ventana));
    ventana->SetMinClientSize(minimo);
    return minimo;
}

} // namespace

wxRect area_de_pantalla(const wxWindow* ventana) {
    int n = ventana ? wxDisplay::GetFromWindow(ventana) : wxNOT_FOUND;
    if (n == wxNOT_FOUND)
        n = 0;
    return wxDisplay(static_cast<unsigned>(n)).GetClientArea();
}

void crecer_hasta_el_contenido(wxTopLevelWindow* ventana) {
    if (!ventana->GetSizer())
        return;
    const wxSize minimo = fijar_minimo(ventana);
    wxSize cliente = ventana->GetClientSize();
    cliente.IncTo(minimo);
    if (auto* adaptable = dynamic_cast<contenido_adaptable*>(ventana)) {
        wxSize holgado = adaptable->contenido_holgado();
        holgado.DecTo(cliente_maximo(ventana));
        cliente.IncTo(holgado);
    }
    if (cliente != ventana->GetClientSize())
        ventana->SetClientSize(cliente);
}

void caber_en_la_pantalla(wxTopLevelWindow* ventana) {
    if (ventana->IsMaximized() || ventana->IsFullScreen())
        return;
    const wxRect area = area_de_pantalla(ventana);
    const wxSize maximo = cliente_maximo(ventana);
    const wxSize minimo = ventana->GetMinClientSize();
    if (minimo.x > maximo.x || minimo.y > maximo.y) {
        wxSize menor = minimo;
        menor.DecTo(maximo);
        ventana->SetMinClientSize(menor);
    }
    wxSize tamano = ventana->GetSize();
    if (tamano.x > area.width || tamano.y > area.height) {
        tamano.DecTo(area.GetSize());
        ventana->SetSize(tamano);
    }
    const wxPoint donde = ventana->GetPosition();
    // Not placed yet: the window manager places it, within the screen.
    if (donde == wxDefaultPosition && !ventana->IsShown())
        return;
    const wxPoint dentro(std::max(area.x, std::min(donde.x, area.GetRight() + 1 - tamano.x)),
                         std::max(area.y, std::min(donde.y, area.GetBottom() + 1 - tamano.y)));
    if (dentro != donde)
        ventana->Move(dentro);
}

void mantener_el_contenido(wxTopLevelWindow* ventana) {
    crecer_hasta_el_contenido(ventana);
    caber_en_la_pantalla(ventana);
    // The minimum is handed to the window manager as an outer size; once the frame is known,
    // the same client minimum gives the right one. The content may have grown since it was
    // built: GTK sizes a field in a font of its own (the sentences') only once it is realized.
    ventana->Bind(wxEVT_SHOW, [ventana](wxShowEvent& evento) {
        evento.Skip();
        if (!evento.IsShown() || !ventana->GetSizer())
            return;
        crecer_hasta_el_contenido(ventana);
        caber_en_la_pantalla(ventana);
    });
    // A window manager frames a window after it is shown, and the title bar it adds can push the
    // window past the bottom of the screen: the window then shrinks or moves to fit, once the
    // size has settled.
    ventana->Bind(wxEVT_SIZE, [ventana](wxSizeEvent& evento) {
        evento.Skip();
        if (ventana->IsShown() && !area_de_pantalla(ventana).Contains(ventana->GetRect()))
            ventana->CallAfter([ventana] { caber_en_la_pantalla(ventana); });
    });
}
