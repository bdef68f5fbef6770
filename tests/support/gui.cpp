// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/gui.h"

#include <fstream>
#include <sstream>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

void pulsar(wxButton* boton) {
    wxCommandEvent ev(wxEVT_BUTTON, boton->GetId());
    ev.SetEventObject(boton);
    // Handlers run before this call returns, so a test can check their effect on its next line.
    boton->ProcessWindowEvent(ev);
}

void elegir(wxChoice* lista, int indice) {
    // SetSelection sends no wxEVT_CHOICE itself, hence the event built by hand, with the index and
    // text a user's choice would carry.
    lista->SetSelection(indice);
    wxCommandEvent ev(wxEVT_CHOICE, lista->GetId());
    ev.SetEventObject(lista);
    ev.SetInt(indice);
    ev.SetString(lista->GetString(indice));
    lista->ProcessWindowEvent(ev);
}

void pulsar_enter(wxTextCtrl* campo) {
    wxCommandEvent ev(wxEVT_TEXT_ENTER, campo->GetId());
    ev.SetEventObject(campo);
    ev.SetString(campo->GetValue());
    campo->ProcessWindowEvent(ev);
}

void elegir_menu(wxFrame* ventana, wxMenuItem* item) {
    wxCommandEvent ev(wxEVT_MENU, item->GetId());
    ev.SetEventObject(ventana);
    ventana->ProcessWindowEvent(ev);
}

void pulsar_tecla(wxWindow* ventana, int codigo, int modificadores) {
    wxKeyEvent ev(wxEVT_KEY_DOWN);
    ev.m_keyCode = codigo;
    ev.SetControlDown(modificadores & wxMOD_CONTROL);
    ev.SetShiftDown(modificadores & wxMOD_SHIFT);
    ev.SetEventObject(ventana);
    ventana->ProcessWindowEvent(ev);
}

std::string leer_archivo(const wxString& ruta) {
    std::ifstream f(ruta.utf8_string(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void dejar_correr_eventos() {
    wxTheApp->ProcessPendingEvents();
    // Destroy() on a top-level window only schedules its deletion, which idle processing then
    // carries out.
    wxTheApp->ProcessIdle();
}

carpeta_temporal::carpeta_temporal() : anterior_(wxGetCwd()) {
    ruta_ = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/veritabula_prueba_");
    // CreateTempFileName makes an empty file to claim a unique name; it has to go before a folder
    // can take that name.
    wxRemoveFile(ruta_);
    wxMkdir(ruta_);
    wxSetWorkingDirectory(ruta_);
}

carpeta_temporal::~carpeta_temporal() {
    // Step out first: otherwise the process would still be standing in the folder being removed,
    // and later relative paths would have no base.
    wxSetWorkingDirectory(anterior_);
    wxFileName::Rmdir(ruta_, wxPATH_RMDIR_RECURSIVE);
}

wxString carpeta_temporal::archivo(const wxString& nombre) const {
    return ruta_ + "/" + nombre;
}
