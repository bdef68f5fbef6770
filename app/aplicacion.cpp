// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

#include "engine/archivos/escritura_archivo.h"
#include "ui/comun/idioma.h"
#include "ui/principal/eventos.h"

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

class mxApplication : public wxApp {
public:
    bool OnInit() override {
        // The files to open (a double click, "Abrir con", `veritabula ARCHIVO`), named from the
        // folder the program was started in.
        std::vector<wxString> archivos;
        for (int k = 1; k < argc; ++k) {
            wxFileName archivo(argv[k]);
            archivo.MakeAbsolute();
            archivos.push_back(archivo.GetFullPath());
        }
#ifdef __WXMSW__
        // The program keeps "simbologia" and "anafile.html" in its working folder. Windows starts
        // it for a file in whatever folder it likes: it works in the documents folder then, as
        // when it starts from the Start menu.
        if (!archivos.empty())
            wxSetWorkingDirectory(wxStandardPaths::Get().GetDocumentsDir());
#endif
#ifdef __WXMSW__
        // Tells the installer and the uninstaller that a copy is running: they ask the student
        // to close it instead of leaving a half-removed program. The system closes it at exit.
        ::CreateMutexW(nullptr, FALSE, L"VeritabulA.EnMarcha");
#endif
        // Before anything is written: a file size limit then fails a write instead of ending
        // the program, and what a killed earlier run left in the working folder goes.
        sobrevivir_al_limite_de_tamano();
        quitar_temporales_abandonados(".");
        usar_idioma_del_escritorio();
        wxInitAllImageHandlers();
        eventos* ventana = new eventos();
        ventana->abrir_archivos_dados(archivos);
        return true;
    }
};

wxIMPLEMENT_APP(mxApplication);
