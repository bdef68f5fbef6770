// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/app.h>
#include <wx/image.h>

#include "engine/archivos/escritura_archivo.h"
#include "ui/comun/idioma.h"
#include "ui/principal/eventos.h"

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

class mxApplication : public wxApp {
public:
    bool OnInit() override {
        // Before anything is written: a file size limit then fails a write instead of ending
        // the program, and what a killed earlier run left in the working folder goes.
#ifdef __WXMSW__
        // Tells the installer and the uninstaller that a copy is running: they ask the student
        // to close it instead of leaving a half-removed program. The system closes it at exit.
        ::CreateMutexW(nullptr, FALSE, L"VeritabulA.EnMarcha");
#endif
        sobrevivir_al_limite_de_tamano();
        quitar_temporales_abandonados(".");
        usar_idioma_del_escritorio();
        wxInitAllImageHandlers();
        new eventos();
        return true;
    }
};

wxIMPLEMENT_APP(mxApplication);
