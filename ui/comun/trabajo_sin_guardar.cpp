// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/trabajo_sin_guardar.h"

#include <vector>

#include <wx/msgdlg.h>

#include "ui/comun/texto_gui.h"

// Work counts as unsaved when what trabajo_actual() gives differs from the copy dar_por_guardado
// last took; that comparison drives the title's mark and the question asked before work is lost.
// Closing a window puts the question to it and then, down the tree, to the windows it opened, and
// one refusal stops the close. The first dar_por_guardado also fixes what counts as empty, so it
// must come before the user's first edit.
const char* const trabajo_sin_guardar::explicacion = "Si no los guarda, se perderan.";
const char* const trabajo_sin_guardar::marca = "*";

wxString trabajo_sin_guardar::pregunta(const wxString& de_que) {
    return wxString::FromUTF8("¿Guardar los cambios ") + de_que + "?";
}

// The title is copied here and revisar_titulo puts the mark before that copy, so a title set on
// the window later would be overwritten.
trabajo_sin_guardar::trabajo_sin_guardar(wxFrame* ventana, const wxString& de_que)
    : ventana_(ventana), titulo_(ventana->GetTitle()), de_que_(de_que) {
    preguntar_al_cerrar(ventana_);
}

// A window emptied (every field cleared, "Borrar") has nothing to lose, whatever was saved last.
bool trabajo_sin_guardar::sin_guardar() const {
    const std::string actual = trabajo_actual();
    // With A saved and the window then cleared back to the first copy E, the text differs from A
    // but equals E, so nothing is asked.
    return actual != guardado_ && !(vacio_ && actual == *vacio_);
}

void trabajo_sin_guardar::dar_por_guardado() {
    guardado_ = trabajo_actual();
    if (!vacio_)
        vacio_ = guardado_;
    revisar_titulo();
}

bool trabajo_sin_guardar::guardado_en(const std::string& ruta, const wxString& hecho) {
    // An empty path counts as not saved: the copy and the mark stay as they were.
    if (ruta.empty())
        return false;
    dar_por_guardado();
    ventana_->SetStatusText(hecho + desde_ruta(ruta));
    return true;
}

void trabajo_sin_guardar::revisar_titulo() {
    const wxString titulo = sin_guardar() ? marca + titulo_ : titulo_;
    if (ventana_->GetTitle() != titulo)
        ventana_->SetTitle(titulo);
}

bool trabajo_sin_guardar::puede_perderse() {
    if (!sin_guardar())
        return true;
    // The student sees which window asks.
    ventana_->Raise();
    wxMessageDialog pregunta_guardar(ventana_, pregunta(de_que_), titulo_,
                                     wxYES_NO | wxCANCEL | wxICON_WARNING);
    pregunta_guardar.SetExtendedMessage(explicacion);
    pregunta_guardar.SetYesNoCancelLabels("&Guardar", "&No guardar", "&Cancelar");
    switch (pregunta_guardar.ShowModal()) {
    case wxID_YES:
        return guardar_trabajo();
    case wxID_NO:
        return true;
    default:
        return false;
    }
}

void trabajo_sin_guardar::empezar_de_nuevo() {
    if (!puede_perderse())
        return;
    vaciar_trabajo();
    // Taken after the emptying, so that the next edit is compared with the emptied window.
    dar_por_guardado();
}

void preguntar_al_cerrar(wxTopLevelWindow* ventana) {
    ventana->Bind(wxEVT_CLOSE_WINDOW, [ventana](wxCloseEvent& ev) {
        // A close that cannot be vetoed goes through unasked.
        if (ev.CanVeto() && !pueden_perderse_con(ventana)) {
            ev.Veto();
            return;
        }
        ev.Skip();
    });
}

bool pueden_perderse_con(wxWindow* ventana) {
    if (auto* trabajo = dynamic_cast<trabajo_sin_guardar*>(ventana))
        if (!trabajo->puede_perderse())
            return false;
    // The windows it opened are destroyed with it, unasked: they are asked here. A copy, since a
    // question shown is a child too while it runs.
    const std::vector<wxWindow*> hijas(ventana->GetChildren().begin(),
                                       ventana->GetChildren().end());
    // The first refusal ends the round, but work already saved for earlier windows stays saved.
    for (wxWindow* hija : hijas)
        if (hija->IsTopLevel() && !hija->IsBeingDeleted() && !pueden_perderse_con(hija))
            return false;
    return true;
}
