// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/fuente_de_sentencias.h"

#include <wx/fontenum.h>

#ifdef __WXMSW__
#include <wx/filename.h>
#include <wx/stdpaths.h>
#endif

#include "engine/logica/letra_de_sentencias.h"

namespace {

#ifdef __WXMSW__
// Once, before the face is first looked for.
void cargar_fuentes_del_programa() {
    [[maybe_unused]] static const int cargadas =
        cargar_fuentes_de(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
}
#else
// Installed with the system's fonts (the package depends on them).
void cargar_fuentes_del_programa() {}
#endif

} // namespace

wxFont fuente_con_cara(const wxString& cara, const wxWindow* ventana) {
    cargar_fuentes_del_programa();
    const double puntos = ventana->GetFont().GetFractionalPointSize();
    // Asked for a face it lacks, the toolkit would pick any font and still give the face's name.
    if (wxFontEnumerator::IsValidFacename(cara))
        return wxFont(wxFontInfo(puntos).FaceName(cara));
    return wxFont(wxFontInfo(puntos).Family(wxFONTFAMILY_ROMAN));
}

wxFont fuente_de_sentencias(const wxWindow* ventana) {
    return fuente_con_cara(cara_de_sentencias, ventana);
}

void poner_fuente_de_sentencias(wxWindow* ventana) {
    ventana->SetFont(fuente_de_sentencias(ventana));
}
