// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence face's files loaded for this process alone (FR_PRIVATE): nothing is installed
// into the system, so the program still installs without an administrator, and its uninstaller
// leaves no font behind.
#include <windows.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/fontenum.h>

#include "ui/comun/fuente_de_sentencias.h"

int cargar_fuentes_de(const wxString& carpeta) {
    // The regular face and the bold one (the normal forms' sentence).
    int cargadas = 0;
    for (const char* archivo : {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"}) {
        const wxString ruta = wxFileName(carpeta, archivo).GetFullPath();
        if (wxFileExists(ruta) && AddFontResourceExW(ruta.wc_str(), FR_PRIVATE, nullptr) > 0)
            ++cargadas;
    }
    // The face list may have been read before: read again with the new faces in it.
    if (cargadas > 0)
        wxFontEnumerator::InvalidateCache();
    return cargadas;
}
