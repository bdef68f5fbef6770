// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ayuda/eventos_guia.h"

#include "ui/comun/accesible.h"
#include "ui/comun/texto_gui.h"

namespace {

// Fills the guide's layout with the page for the current symbols and passes a clicked example to
// the callback. Links carry only an index, so mostrar replaces contenido together with the page.
const char* const prefijo_ejemplo = "ejemplo:";

} // namespace

eventos_guia::eventos_guia(wxWindow* parent, const simbolos_usuario& simbolos,
                           std::function<void(const std::string&)> cargar_ejemplo)
    : guia_sintaxis(parent), cargar_ejemplo_(std::move(cargar_ejemplo)) {
    mostrar(simbolos);
}

void eventos_guia::mostrar(const simbolos_usuario& simbolos) {
    contenido = guia::guia_de_sintaxis(simbolos);
    vista_guia->SetPage(desde_texto_motor(contenido.pagina));
    dar_texto(vista_guia, vista_guia->ToText());
}

void eventos_guia::enlace_pulsado(wxHtmlLinkEvent& event) {
    wxString resto;
    unsigned long k = 0;
    // The order matters: StartsWith fills resto, ToULong fills k from it, and only then is k
    // compared. Any other link does nothing.
    if (!event.GetLinkInfo().GetHref().StartsWith(prefijo_ejemplo, &resto) || !resto.ToULong(&k) ||
        k >= contenido.ejemplos.size())
        return;
    if (cargar_ejemplo_)
        cargar_ejemplo_(contenido.ejemplos[k].sentencia);
}

void eventos_guia::cerrar(wxCommandEvent&) {
    Close();
}
