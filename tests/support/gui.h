// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives real windows through real events, as a user's clicks and keys would.
#include <set>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

void pulsar(wxButton* boton);
void elegir(wxChoice* lista, int indice);
// Enter in a text field or a combo box.
void pulsar_enter(wxWindow* campo);
void elegir_menu(wxFrame* ventana, wxMenuItem* item);
// Ticks or clears a check box as a click does.
void marcar(wxCheckBox* casilla, bool marcada);
// Picks a file in a picker as the user's choice in its native dialog would.
void elegir_archivo(wxFilePickerCtrl* selector, const wxString& ruta);
// A key pressed in `ventana`, with wxMOD_CONTROL and wxMOD_SHIFT as `modificadores` asks.
void pulsar_tecla(wxWindow* ventana, int codigo, int modificadores = wxMOD_NONE);
// The same key as GTK hands it to the window's keyboard hook (wxEVT_CHAR_HOOK): from `control`,
// the one that has the focus, before the control itself sees it.
void pulsar_tecla_en_la_ventana(wxWindow* control, int codigo, int modificadores = wxMOD_NONE);

// What the window's status bar says.
wxString estado_de(wxFrame* ventana);

// The windows of type T among the children of `padre`.
template <class T> std::set<T*> hijas_de(wxWindow* padre) {
    std::set<T*> r;
    for (wxWindow* w : padre->GetChildren())
        if (auto* f = dynamic_cast<T*>(w))
            r.insert(f);
    return r;
}

// The one window of type T that `accion` opened as a child of `padre`, or nullptr.
template <class T, class F> T* abierta_por(wxWindow* padre, F accion) {
    const std::set<T*> antes = hijas_de<T>(padre);
    accion();
    T* nueva = nullptr;
    for (T* w : hijas_de<T>(padre))
        if (!antes.count(w))
            nueva = w;
    return nueva;
}

// Lets a worker's results arrive, and the windows' timers tick, until `listo` holds. Bounded by
// the test's own time limit only.
template <class F> void esperar_a(F listo) {
    while (!listo()) {
        wxYield();
        wxMilliSleep(1);
    }
}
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
