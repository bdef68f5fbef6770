#include "ui/comun/tamano.h"

#include <wx/sizer.h>

void crecer_hasta_el_contenido(wxTopLevelWindow* ventana) {
    wxSizer* sizer = ventana->GetSizer();
    if (!sizer)
        return;
    const wxSize minimo = ventana->ClientToWindowSize(sizer->GetMinSize());
    ventana->SetMinSize(minimo);
    wxSize tamano = ventana->GetSize();
    tamano.IncTo(minimo);
    ventana->SetSize(tamano);
}
