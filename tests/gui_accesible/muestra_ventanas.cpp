// SPDX-License-Identifier: GPL-3.0-or-later
// Opens every window of the program at once, as a student would open them from the main
// window's menus, and keeps them open until it is ended, for a screen reader's view to be read
// from outside (leer_ventanas.py). "listo" on standard output says that all are shown.
//
// Usage: muestra_ventanas FOLDER — the main window's "simbologia" is written in FOLDER.
// Then each line read on standard input is a sentence that the main window analyses, as typed
// in its field and " Hacer ", or else, when it starts with "!", an order: "!tabla" puts the
// keyboard in the analysis table and presses Down and Right there, as a student would. "listo"
// again says that it is done.
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "tests/support/gui.h"
#include "tests/support/mando_arboles.h"
#include "tests/support/mando_comparacion.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/mando_formas.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/ventana_principal.h"
#include "ui/comparacion/eventos_equiva.h"
#include "ui/comparacion/eventos_negacion.h"
#include "ui/principal/eventos.h"
#include "ui/principal/panel_analisis.h"
#include "ui/simbolos/eventos_selector.h"
#include "ui/sudoku/eventos_sudoku.h"

namespace {

void dejar_correr(int milisegundos) {
    wxStopWatch reloj;
    while (reloj.Time() < milisegundos) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// Real keys through the X server into the analysis table. Without a window manager the
// keyboard goes to the window under the pointer: the main window comes on top and the pointer
// over the table.
void teclas_en_la_tabla(eventos* principal) {
    wxWindow* tabla = principal->vista_analisis->tabla;
    principal->Raise();
    dejar_correr(100);
    wxUIActionSimulator simulador;
    const wxRect r = tabla->GetScreenRect();
    simulador.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
    dejar_correr(100);
    tabla->SetFocus();
    dejar_correr(200);
    for (int tecla : {WXK_DOWN, WXK_RIGHT}) {
        simulador.Char(tecla);
        dejar_correr(150);
    }
}

// Reads the sentences for the main window as they come, without stopping its event loop.
class lector_de_ordenes : public wxTimer {
public:
    explicit lector_de_ordenes(eventos* principal) : principal_(principal) { Start(50); }

    void Notify() override {
        pollfd entrada{STDIN_FILENO, POLLIN, 0};
        while (poll(&entrada, 1, 0) > 0 && (entrada.revents & (POLLIN | POLLHUP)) != 0) {
            char c = 0;
            if (read(STDIN_FILENO, &c, 1) != 1) {
                Stop();
                return;
            }
            if (c != '\n') {
                linea_ += c;
                continue;
            }
            if (linea_ == "!tabla") {
                Stop(); // the keys run the event loop: no order is read meanwhile
                teclas_en_la_tabla(principal_);
                Start(50);
            } else {
                hacer_en_principal(principal_, wxString::FromUTF8(linea_));
            }
            linea_.clear();
            std::printf("listo\n");
            std::fflush(stdout);
        }
    }

private:
    eventos* principal_;
    std::string linea_;
};

class muestra : public wxApp {
public:
    bool OnInit() override {
        delete wxLog::SetActiveTarget(new wxLogStderr);
        if (argc < 2 || !wxSetWorkingDirectory(argv[1])) {
            std::fprintf(stderr, "uso: muestra_ventanas CARPETA\n");
            return false;
        }
        eventos* principal = abrir_ventana_principal();
        // The dialogs that the program shows modally are shown here modeless, so that all stay
        // open together; what a screen reader reads of them is the same.
        (new eventos_selector(principal))->Show();
        // Each comparison with its verdict, and its errors.
        for (disposicion_comparacion* d :
             {static_cast<disposicion_comparacion*>(
                  new eventos_equiva(&principal->tabla_simbolos.simbolos, principal)),
              static_cast<disposicion_comparacion*>(
                  new eventos_negacion(&principal->tabla_simbolos.simbolos, principal))}) {
            d->Show();
            mando_comparacion{d}.probar("p.q", "-(-p|-q)");
        }
        mando_formas::abrir(principal, "p.q");
        mando_razonamientos::abrir(principal);
        mando_arboles::abrir(principal, "p.q");
        mando_deduccion::abrir(principal);
        elegir_menu(principal, principal->item_guia_sintaxis);
        (new eventos_sudoku(principal))->Show();
        lector_ = new lector_de_ordenes(principal);
        CallAfter([] {
            std::printf("listo\n");
            std::fflush(stdout);
        });
        return true;
    }

    int OnExit() override {
        delete lector_;
        return wxApp::OnExit();
    }

private:
    lector_de_ordenes* lector_ = nullptr;
};

} // namespace

wxIMPLEMENT_APP(muestra);
