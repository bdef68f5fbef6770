// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student's work in a tool window (an argument, a proof, a tree of the student's own) is never
// lost without a question. A window that holds such work derives from `trabajo_sin_guardar` too,
// and says what its work is (`trabajo_actual`: the work as it would be written, compared with what
// was written or opened last) and how it is saved (`guardar_trabajo`).
//
// While the work differs from the one saved, opened or started last, and the window is not empty,
// the title begins with "*".
// Closing the window in any way that can be refused (its close box, "Cerrar", Ctrl+W, the main
// window leaving) first asks "Guardar", "No guardar" or "Cancelar" of it and of every window it
// opened that holds work of its own, as they would all go with it; so does "Nuevo", which then
// empties the window (`vaciar_trabajo`), and so does the window before a file it has read takes
// the place of its work. Escape never closes such a window: it leaves menus and
// dialogs only.
#include <optional>
#include <string>

#include <wx/frame.h>
#include <wx/string.h>
#include <wx/toplevel.h>

class trabajo_sin_guardar {
public:
    // Whether the work differs from the one saved, opened or started last.
    bool sin_guardar() const;
    // The question, when the work is unsaved: true when the window may lose it (it was saved, or
    // the student chose "No guardar", or there was nothing to lose); false on "Cancelar" or when
    // the save did not write it.
    bool puede_perderse();
    // The work as it is now becomes the saved one: after a save, an open, a new start.
    void dar_por_guardado();
    // The title shows again whether the work is saved: after every change to it.
    void revisar_titulo();
    // "Nuevo": the question, then the window empty and its emptiness the saved work.
    void empezar_de_nuevo();

    // The question's texts, kept here in one place.
    static wxString pregunta(const wxString& de_que); // "¿Guardar los cambios <de_que>?"
    static const char* const explicacion;             // what "No guardar" does
    static const char* const marca;                   // "*", before the title

protected:
    // `ventana` is the window itself; `de_que` names its work in the question ("del
    // razonamiento"). The window calls dar_por_guardado() once it stands empty, at the end of its
    // constructor.
    trabajo_sin_guardar(wxFrame* ventana, const wxString& de_que);
    virtual ~trabajo_sin_guardar() = default;
    trabajo_sin_guardar(const trabajo_sin_guardar&) = delete;
    trabajo_sin_guardar& operator=(const trabajo_sin_guardar&) = delete;

    // The work as it would be written; the same text for the same work.
    virtual std::string trabajo_actual() const = 0;
    // The window's own save, its file selector and all: true when it wrote the work.
    virtual bool guardar_trabajo() = 0;
    // The end of such a save, given the path written ("" when nothing was): the work saved, told
    // in the status bar as `hecho` and the path. True when it was written.
    bool guardado_en(const std::string& ruta, const wxString& hecho);
    // The window as "Nuevo" leaves it.
    virtual void vaciar_trabajo() = 0;

private:
    wxFrame* ventana_;
    wxString titulo_; // without the mark
    wxString de_que_;
    std::string guardado_;
    std::optional<std::string> vacio_; // the work of the window as it opened, empty
};

// Asks every window with unsaved work that goes when `ventana` does (itself and the windows under
// it), in turn: false as soon as one answers "Cancelar" or is not saved, and then every window
// stays as it was.
bool pueden_perderse_con(wxWindow* ventana);

// Every close of `ventana` that can be refused asks pueden_perderse_con first, and is refused on
// its false; a close that cannot be refused (the session ending) goes on without a question.
void preguntar_al_cerrar(wxTopLevelWindow* ventana);
