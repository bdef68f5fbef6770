// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/vista_informe.h"

#include <cstring>
#include <fstream>
#include <string>

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/html/winpars.h>
#include <wx/mstream.h>

#include "ui/comun/texto_gui.h"
#include "ui/report/tabla_informe_celda.h"
#include "ui/report/tabla_informe_compacta.h"

namespace {

// How both report writers open their page.
constexpr char apertura_informe[] = "<html><head><title></title></head><body><pre>";

// A memory stream that owns its bytes.
struct bytes_propios {
    std::string bytes;
};
class flujo_en_memoria : private bytes_propios, public wxMemoryInputStream {
public:
    explicit flujo_en_memoria(std::string datos)
        : bytes_propios{std::move(datos)}, wxMemoryInputStream(bytes.data(), bytes.size()) {}
};

// Opens report pages from disk for every wxFileSystem, ahead of the stock handler of local
// files, and hands them over with their table compacted (tabla_informe_compacta.h). Stating the
// charset the view would guess anyway spares the stock HTML reader its own parse of the whole
// page in search of one. Any other file, and a report without a table, is left to the stock
// handler.
class lector_informe : public wxFileSystemHandler {
public:
    bool CanOpen(const wxString& ubicacion) override {
        std::ifstream archivo;
        wxString ruta;
        return abrir_informe(ubicacion, archivo, ruta);
    }

    wxFSFile* OpenFile(wxFileSystem&, const wxString& ubicacion) override {
        std::ifstream archivo;
        wxString ruta;
        if (!abrir_informe(ubicacion, archivo, ruta))
            return nullptr;
        archivo.seekg(0, std::ios::end);
        const std::streamoff tamano = archivo.tellg();
        if (tamano < 0)
            return nullptr;
        std::string bytes(static_cast<std::size_t>(tamano), '\0');
        archivo.seekg(0);
        if (!archivo.read(&bytes[0], static_cast<std::streamsize>(bytes.size())))
            return nullptr;
        std::string pagina;
        if (!compactar_informe(bytes, pagina))
            return nullptr;
        return new wxFSFile(new flujo_en_memoria(std::move(pagina)), ubicacion,
                            "text/html; charset=iso-8859-1", GetAnchor(ubicacion),
                            wxDateTime(wxFileModificationTime(ruta)));
    }

private:
    // Opens the local file named by a "file" location when it begins as a report does.
    static bool abrir_informe(const wxString& ubicacion, std::ifstream& archivo, wxString& ruta) {
        if (GetProtocol(ubicacion) != "file")
            return false;
        ruta = wxFileSystem::URLToFileName(GetRightLocation(ubicacion)).GetFullPath();
        archivo.open(a_ruta(ruta), std::ios::binary);
        constexpr std::size_t largo = sizeof apertura_informe - 1;
        char inicio[largo];
        return archivo.read(inicio, largo) && std::memcmp(inicio, apertura_informe, largo) == 0;
    }
};

// Turns the compact table into its drawing cell, placed as the stock code places a table: in a
// container of its own within the current paragraph.
class manejador_tabla_informe : public wxHtmlWinTagHandler {
public:
    wxString GetSupportedTags() override { return etiqueta_tabla_compacta; }

    bool HandleTag(const wxHtmlTag& etiqueta) override {
        if (!etiqueta.HasEnding())
            return false;
        const std::string interior =
            a_texto_motor(wxString(etiqueta.GetBeginIter(), etiqueta.GetEndIter1()));
        tabla_informe tabla;
        if (!descompactar_tabla(interior, tabla))
            return false;

        wxFont* letra = m_WParser->CreateCurrentFont();
        m_WParser->OpenContainer();
        m_WParser->GetContainer()->InsertCell(
            new celda_tabla_informe(std::move(tabla), *m_WParser->GetDC(), *letra,
                                    m_WParser->GetActualColor(), m_WParser->GetPixelScale()));
        m_WParser->CloseContainer();
        return true;
    }
};

} // namespace

void preparar_vista_informe(wxHtmlWindow* vista) {
    // wxFileSystem tries the handlers added last first, and owns them from here on.
    static bool lector_registrado = false;
    if (!lector_registrado) {
        wxFileSystem::AddHandler(new lector_informe);
        lector_registrado = true;
    }
    // The parser owns its handlers.
    vista->GetParser()->AddTagHandler(new manejador_tabla_informe);
}

void mostrar_pagina_informe(wxHtmlWindow* vista, const std::string& bytes) {
    std::string pagina;
    if (bytes.compare(0, sizeof apertura_informe - 1, apertura_informe) == 0 &&
        compactar_informe(bytes, pagina))
        vista->SetPage(desde_texto_motor(pagina));
    else
        vista->SetPage(desde_texto_motor(bytes));
}
