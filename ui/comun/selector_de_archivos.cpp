// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/selector_de_archivos.h"

#include <algorithm>

#include <wx/arrstr.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include "ui/comun/aviso_escritura.h"
#include "ui/comun/texto_gui.h"

std::vector<wxString> extensiones_de_tipos(const wxString& tipos) {
    const wxArrayString partes = wxSplit(tipos, '|', '\0');
    std::vector<wxString> extensiones;
    // A bare pattern is a type of its own; otherwise every second part is a pattern.
    const std::size_t primero = partes.size() == 1 ? 0 : 1;
    for (std::size_t k = primero; k < partes.size(); k += 2) {
        const wxString& patron = partes[k];
        const bool con_extension = patron.StartsWith("*.") && patron.length() > 2 &&
                                   patron.find_first_of("*?;", 1) == wxString::npos;
        extensiones.push_back(con_extension ? patron.Mid(1) : wxString());
    }
    return extensiones;
}

archivo_elegido nombre_para_guardar(const wxString& ruta, const wxString& tipos, int elegido) {
    const std::vector<wxString> extensiones = extensiones_de_tipos(tipos);
    const wxString nombre = wxFileName(ruta).GetFullName().Lower();
    for (const wxString& e : extensiones)
        if (!e.empty() && nombre.EndsWith(e.Lower()))
            return {ruta, e, false};
    if (extensiones.empty())
        return {ruta, wxString(), false};
    const int ultimo = static_cast<int>(extensiones.size()) - 1;
    const wxString& e = extensiones[static_cast<std::size_t>(std::clamp(elegido, 0, ultimo))];
    return {ruta + e, e, !e.empty()};
}

namespace {

// Windows' selectors open where the program was started, which from the Start menu is the
// documents folder but from a double click is any folder; Windows programs save in the
// documents folder until the user goes elsewhere. Elsewhere they open in the working folder.
wxString carpeta_inicial(long estilo) {
#ifdef __WXMSW__
    if ((estilo & wxFD_SAVE) != 0)
        return wxStandardPaths::Get().GetDocumentsDir();
#else
    (void)estilo;
#endif
    return wxString();
}

} // namespace

wxString pedir_archivo(wxWindow* padre, const wxString& titulo, const wxString& nombre,
                       const wxString& tipos, long estilo, int* elegido) {
    wxFileDialog selector(padre, titulo, carpeta_inicial(estilo), nombre, tipos, estilo);
    // GTK's save selector gives a name without an extension the first type's ("Veritabula_"
    // reads "Veritabula_.vpl"), which the main window's exports add once more: the name offered
    // is put back as it was given.
    if (!nombre.empty())
        selector.SetFilename(nombre);
    if (selector.ShowModal() != wxID_OK)
        return wxString();
    if (elegido)
        *elegido = selector.GetFilterIndex();
    return selector.GetPath();
}

wxString pedir_archivo_para_abrir(wxWindow* padre, const wxString& titulo, const wxString& tipos) {
    return pedir_archivo(padre, titulo, wxEmptyString, tipos, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
}

archivo_elegido pedir_archivo_para_guardar(wxWindow* padre, const wxString& titulo,
                                           const wxString& nombre, const wxString& tipos) {
    int elegido = 0;
    const wxString ruta =
        pedir_archivo(padre, titulo, nombre, tipos, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, &elegido);
    if (ruta.empty())
        return {};
    archivo_elegido archivo = nombre_para_guardar(ruta, tipos, elegido);
    if (archivo.anadida && wxFileExists(archivo.ruta) &&
        wxMessageBox(wxString::Format("El archivo \"%s\" ya existe. Reemplazarlo?", archivo.ruta),
                     "Confirmar accion", wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, padre) != wxYES)
        return {};
    return archivo;
}

void exportar_a_archivo(wxFrame* ventana, const wxString& titulo, const wxString& nombre,
                        const wxString& tipos, const wxString& hecho,
                        const std::function<resultado_escritura(const std::string&)>& escribir) {
    const archivo_elegido archivo = pedir_archivo_para_guardar(ventana, titulo, nombre, tipos);
    if (archivo.ruta.empty())
        return;
    const std::string ruta = a_ruta(archivo.ruta);
    const resultado_escritura r = escribir(ruta);
    if (!r.ok()) {
        avisar_fallo_escritura(ruta, r);
        return;
    }
    ventana->SetStatusText(hecho + archivo.ruta);
}

void avisar_rechazo(wxWindow* padre, const std::string& mensaje, const wxString& fallo) {
    wxMessageBox(desde_texto_motor(mensaje), fallo, wxICON_ERROR, padre);
}
