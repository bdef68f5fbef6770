// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/aviso_escritura.h"

#include <wx/msgdlg.h>

#include "ui/comun/texto_gui.h"

// Builds the Spanish sentence that names the file and the reason a write failed, and shows that
// same sentence in a modal message box.
wxString texto_fallo_escritura(const std::string& ruta, const resultado_escritura& r) {
    return "No se pudo escribir el archivo \"" + desde_ruta(ruta) + "\": " + motivo_de(r);
}

void avisar_fallo_escritura(const std::string& ruta, const resultado_escritura& r) {
    wxMessageBox(texto_fallo_escritura(ruta, r), "Message", wxOK | wxCENTRE);
}
