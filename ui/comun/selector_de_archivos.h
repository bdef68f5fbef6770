// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file selectors of the windows, asked in one place. The title and the types are the
// caller's, in Spanish. A file to be written gets the extension of the type it is saved as when
// the name typed has none: an HTML table exported as "tabla" is "tabla.html", and a CSV export
// named "tabla" after it is "tabla.csv", not the same file.
//
// The types come as a wxWidgets wildcard, a description and a pattern for each type:
// "Razonamientos (*.vrz)|*.vrz|Todos los archivos (*)|*", or a bare pattern ("*.vpl"). A type's
// extension is its pattern's ("*.vrz": ".vrz"); a pattern such as "*" gives none.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/string.h>
#include <wx/window.h>

#include "engine/archivos/escritura_archivo.h"
#include "ui/comun/texto_gui.h"

// The extensions of the types, in their order; "" for a type without one.
std::vector<wxString> extensiones_de_tipos(const wxString& tipos);

// A file chosen to be written.
struct archivo_elegido {
    wxString ruta;        // empty when the user cancelled
    wxString extension;   // of the type the file is written as, as the types spell it
    bool anadida = false; // the extension was added to the name typed
};

// The file a name typed in a save selector stands for, with the type `elegido` (from 0) chosen
// in it. A name that ends in the extension of one of the types, in any case (".PNG" as ".png"),
// is kept as typed, and is of that type; any other name gets the chosen type's extension added
// ("tabla.txt" as HTML: "tabla.txt.html"). Only the file's own name counts: in "mis.notas/tabla"
// there is none, and ".vrz" ends in ".vrz". Touches no file.
archivo_elegido nombre_para_guardar(const wxString& ruta, const wxString& tipos, int elegido);

// The toolkit's selector as it comes: `estilo` as wxFileDialog takes it (wxFD_OPEN, wxFD_SAVE and
// their flags), the path as the user chose it, "" when cancelled. `elegido`, when given, gets the
// type chosen.
wxString pedir_archivo(wxWindow* padre, const wxString& titulo, const wxString& nombre,
                       const wxString& tipos, long estilo, int* elegido = nullptr);

// A file that exists, to be read: its path, or "" when the user cancels.
wxString pedir_archivo_para_abrir(wxWindow* padre, const wxString& titulo, const wxString& tipos);

// A file to be written, `nombre` offered: named as nombre_para_guardar says. The selector asks
// before it replaces a file of the name typed; a name that was given its extension is asked
// about here, since the selector never saw it. An empty ruta when the user cancels either.
archivo_elegido pedir_archivo_para_guardar(wxWindow* padre, const wxString& titulo,
                                           const wxString& nombre, const wxString& tipos);

// An export to a file the user chooses (pedir_archivo_para_guardar), which `escribir` writes
// whole. A failure is told in a box (avisar_fallo_escritura); what was written, in the window's
// status bar: `hecho` followed by the file's path.
void exportar_a_archivo(wxFrame* ventana, const wxString& titulo, const wxString& nombre,
                        const wxString& tipos, const wxString& hecho,
                        const std::function<resultado_escritura(const std::string&)>& escribir);

// The files a tool window keeps its own work in (a proof's ".vdn", an argument's ".vrz") are read
// and written by the engine, whose answer carries a `mensaje` that says why a file was refused or
// could not be written. That message goes in a box captioned `fallo`.
void avisar_rechazo(wxWindow* padre, const std::string& mensaje, const wxString& fallo);

// Such a file at `ruta` (picked by the user, or given to the program when it started), read by
// `leer` (path -> answer, with `ok`): the answer when the file read; a refusal is told.
template <class Leer>
auto leer_documento(wxWindow* padre, const wxString& ruta, const wxString& fallo, Leer leer)
    -> std::optional<decltype(leer(std::string()))> {
    auto leido = leer(a_ruta(ruta));
    if (!leido.ok) {
        avisar_rechazo(padre, leido.mensaje, fallo);
        return std::nullopt;
    }
    return leido;
}

// Such a file written by `guardar` (path -> answer, with `ok()`) where the user chooses, `nombre`
// offered, under the name `con_extension` makes of the path chosen. The path written, or "" when
// nothing was.
template <class Guardar>
std::string guardar_documento(wxWindow* padre, const wxString& titulo, const wxString& nombre,
                              const wxString& tipos, const wxString& fallo,
                              std::string (*con_extension)(const std::string&), Guardar guardar) {
    const archivo_elegido archivo = pedir_archivo_para_guardar(padre, titulo, nombre, tipos);
    if (archivo.ruta.empty())
        return {};
    const std::string ruta = con_extension(a_ruta(archivo.ruta));
    const auto guardado = guardar(ruta);
    if (!guardado.ok()) {
        avisar_rechazo(padre, guardado.mensaje, fallo);
        return {};
    }
    return ruta;
}
