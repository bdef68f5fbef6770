// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ventana_principal.h"

#include <chrono>
#include <fstream>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>

#include "tests/support/gui.h"
#include "ui/principal/eventos.h"

contador_pintadas::contador_pintadas(wxWindow* ventana) : ventana_(ventana) {
    // Bound last, so called first: the count is up before the window's own painting runs, and
    // esperar returns only after that painting, when the loop gets back to it.
    ventana_->Bind(wxEVT_PAINT, &contador_pintadas::contar, this);
}

contador_pintadas::~contador_pintadas() {
    ventana_->Unbind(wxEVT_PAINT, &contador_pintadas::contar, this);
}

void contador_pintadas::contar(wxPaintEvent& ev) {
    ++pintadas_;
    ev.Skip();
}

bool contador_pintadas::esperar(int desde) {
    // A loop of our own sleeps until GTK has something to do, instead of spinning beside the
    // X server on a shared processor.
    wxGUIEventLoop bucle;
    wxEventLoopActivator activo(&bucle);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (pintadas_ <= desde && std::chrono::steady_clock::now() < limite)
        bucle.DispatchTimeout(10);
    return pintadas_ > desde;
}

void reposar(int milisegundos) {
    wxGUIEventLoop bucle;
    wxEventLoopActivator activo(&bucle);
    using reloj = std::chrono::steady_clock;
    const auto fin = reloj::now() + std::chrono::milliseconds(milisegundos);
    for (auto ahora = reloj::now(); ahora < fin; ahora = reloj::now())
        bucle.DispatchTimeout(static_cast<unsigned long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(fin - ahora).count() + 1));
}

bool contador_pintadas::pintar() {
    const int antes = pintadas_;
    ventana_->Refresh();
    return esperar(antes);
}

namespace {

// Answers the start-up symbol selector as "Listo!" would, keeping the file.
class selector_aceptado : public wxModalDialogHook {
public:
    selector_aceptado() { Register(); }
    ~selector_aceptado() override { Unregister(); }

protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

} // namespace

eventos* abrir_ventana_principal() {
    std::ofstream("simbologia") << ".\n#\n|\n?\n@\n>\n%\n-\n0\n";
    selector_aceptado aceptar;
    return new eventos();
}

void hacer_en_principal(eventos* principal, const wxString& sentencia) {
    principal->campo_sentencia->SetValue(sentencia);
    pulsar(principal->boton_hacer);
}
