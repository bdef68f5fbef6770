// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives real windows through real events, as a user's clicks and keys would.
#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

void pulsar(wxButton* boton);
void elegir(wxChoice* lista, int indice);
void pulsar_enter(wxTextCtrl* campo);
void elegir_menu(wxFrame* ventana, wxMenuItem* item);
// A key pressed in `ventana`, with wxMOD_CONTROL and wxMOD_SHIFT as `modificadores` asks.
void pulsar_tecla(wxWindow* ventana, int codigo, int modificadores = wxMOD_NONE);
// The whole file as bytes; empty when it cannot be read.
std::string leer_archivo(const wxString& ruta);

// Runs pending events and idle handlers, e.g. after a window was destroyed.
void dejar_correr_eventos();

// Runs each test in a fresh temporary folder made the working directory, and leaves it after.
class carpeta_temporal {
public:
    carpeta_temporal();
    ~carpeta_temporal();
    const wxString& ruta() const { return ruta_; }
    wxString archivo(const wxString& nombre) const;

private:
    wxString anterior_;
    wxString ruta_;
};
