// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/gui.h"

#include <fstream>
#include <sstream>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace {

// The command event `tipo` sent from `control`, as the toolkit sends it when the user acts.
void mandar(wxWindow* control, wxEventType tipo, int entero = 0, const wxString& texto = {}) {
    wxCommandEvent ev(tipo, control->GetId());
    ev.SetEventObject(control);
    ev.SetInt(entero);
    ev.SetString(texto);
    // Synchronous: the handlers have run when this returns. A command event the control leaves
    // unhandled climbs to its parents.
    control->ProcessWindowEvent(ev);
}

} // namespace

void pulsar(wxButton* boton) {
    mandar(boton, wxEVT_BUTTON);
}

void elegir(wxChoice* lista, int indice) {
    // SetSelection sends no event of its own, so the handlers run only through mandar.
    lista->SetSelection(indice);
    mandar(lista, wxEVT_CHOICE, indice, lista->GetString(indice));
}

void pulsar_enter(wxWindow* campo) {
    // Null for a window that is not a text entry; the event then carries an empty string.
    auto* texto = dynamic_cast<wxTextEntry*>(campo);
    mandar(campo, wxEVT_TEXT_ENTER, 0, texto ? texto->GetValue() : wxString());
}

void elegir_menu(wxFrame* ventana, wxMenuItem* item) {
    wxCommandEvent ev(wxEVT_MENU, item->GetId());
    ev.SetEventObject(ventana);
    ventana->ProcessWindowEvent(ev);
}

void marcar(wxCheckBox* casilla, bool marcada) {
    casilla->SetValue(marcada);
    mandar(casilla, wxEVT_CHECKBOX, marcada ? 1 : 0);
}

void elegir_archivo(wxFilePickerCtrl* selector, const wxString& ruta) {
    selector->SetPath(ruta);
    wxFileDirPickerEvent ev(wxEVT_FILEPICKER_CHANGED, selector, selector->GetId(), ruta);
    selector->ProcessWindowEvent(ev);
}

namespace {

void tecla(wxEventType tipo, wxWindow* ventana, int codigo, int modificadores) {
    wxKeyEvent ev(tipo);
    ev.m_keyCode = codigo;
    // Only Ctrl and Shift are carried over; wxMOD_ALT, for one, is dropped.
    ev.SetControlDown(modificadores & wxMOD_CONTROL);
    ev.SetShiftDown(modificadores & wxMOD_SHIFT);
    ev.SetEventObject(ventana);
    ventana->ProcessWindowEvent(ev);
}

} // namespace

void pulsar_tecla(wxWindow* ventana, int codigo, int modificadores) {
    tecla(wxEVT_KEY_DOWN, ventana, codigo, modificadores);
}

void pulsar_tecla_en_la_ventana(wxWindow* control, int codigo, int modificadores) {
    // Unlike the key-down event, this one climbs to the parents, so a handler on the frame can see
    // it.
    tecla(wxEVT_CHAR_HOOK, control, codigo, modificadores);
}

wxString estado_de(wxFrame* ventana) {
    return ventana->GetStatusBar()->GetStatusText();
}

std::string leer_archivo(const wxString& ruta) {
    // Binary keeps the bytes as written; a file that cannot be opened reads as an empty string.
    std::ifstream f(ruta.utf8_string(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void dejar_correr_eventos() {
    // Pending events go first, so the idle pass sees what their handlers changed; it also deletes
    // windows waiting after Destroy().
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

carpeta_temporal::carpeta_temporal() : anterior_(wxGetCwd()) {
    ruta_ = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/veritabula_prueba_");
    // CreateTempFileName creates a file to reserve the name; it must go before a folder can take
    // that name.
    wxRemoveFile(ruta_);
    wxMkdir(ruta_);
    wxSetWorkingDirectory(ruta_);
}

carpeta_temporal::~carpeta_temporal() {
    // Leave the folder before deleting it. Nested instances must end in reverse order to restore
    // the first one.
    wxSetWorkingDirectory(anterior_);
    wxFileName::Rmdir(ruta_, wxPATH_RMDIR_RECURSIVE);
}

wxString carpeta_temporal::archivo(const wxString& nombre) const {
    return ruta_ + "/" + nombre;
}
