// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program is started with: what a double click or "Abrir con" gives it.
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "ui/deduccion/ventana_deduccion.h"
#include "ui/principal/eventos.h"
#include "ui/razonamientos/ventana_razonamientos.h"

const char* const eventos::aviso_tipo_desconocido =
    "VeritabulA no abre \"%s\": abre razonamientos (.vrz), demostraciones (.vdn) y archivos de "
    "proposiciones (.vpl)";

// An argument or a proof that is refused (told in a box by its window) leaves no empty window
// behind. A ".vpl" that cannot be read says so here: "Importar binario" stays silent about it.
void eventos::abrir_archivos_dados(const std::vector<wxString>& rutas) {
    for (const wxString& ruta : rutas) {
        const wxString tipo = wxFileName(ruta).GetExt().Lower();
        if (tipo == "vrz") {
            ventana_razonamientos* ventana = abrir_razonamientos();
            if (!ventana->abrir(ruta))
                ventana->Destroy();
        } else if (tipo == "vdn") {
            ventana_deduccion* ventana = abrir_deduccion();
            if (!ventana->abrir(ruta))
                ventana->Destroy();
        } else if (tipo == "vpl") {
            if (wxFileExists(ruta) && wxFile::Access(ruta, wxFile::read))
                importar_desde(ruta);
            else
                wxMessageBox("No se pudo leer el archivo \"" + ruta + "\"", "Archivo no abierto",
                             wxOK | wxICON_ERROR, this);
        } else {
            wxMessageBox(wxString::Format(aviso_tipo_desconocido, ruta), "Archivo no abierto",
                         wxOK | wxICON_ERROR, this);
        }
    }
}
