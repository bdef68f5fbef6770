// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real windows for the GUI tests and the benchmarks under Xvfb alike: nothing here needs
// GoogleTest or has a main().
#include <wx/string.h>
#include <wx/window.h>

class eventos;

// Counts the paints of a window. GTK paints from the event loop when its frame clock ticks, so
// a change is on screen only once the loop has run a paint.
class contador_pintadas {
public:
    explicit contador_pintadas(wxWindow* ventana);
    ~contador_pintadas();
    contador_pintadas(const contador_pintadas&) = delete;
    contador_pintadas& operator=(const contador_pintadas&) = delete;

    int cuantas() const { return pintadas_; }
    // Runs the event loop until the window has painted more than `desde` times; false after
    // five seconds without.
    bool esperar(int desde);
    // Has the whole window painted again and waits for it.
    bool pintar();

private:
    void contar(wxPaintEvent& ev);

    wxWindow* ventana_;
    int pintadas_ = 0;
};

// Runs the event loop for `milisegundos`. GTK paints a window at most once per frame (60 a
// second) and times the next frame from the last one: an action right after a paint is painted
// only when that frame is due. A user's click comes later than that; let the window rest first.
void reposar(int milisegundos);

// The program's main window, built in the working folder after writing there a "simbologia"
// with the internal symbols (".", "#", "|", "?", "@", ">", "%", "-") and values "V"/"F"; the
// start-up symbol selector is answered unseen. Destroy it with Destroy().
eventos* abrir_ventana_principal();

// The sentence typed into the main window's field and analysed with " Hacer ".
void hacer_en_principal(eventos* principal, const wxString& sentencia);
