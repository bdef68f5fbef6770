// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/app.h>
#include <wx/image.h>

#include "ui/comun/idioma.h"
#include "ui/main/eventos.h"

class mxApplication : public wxApp {
public:
    bool OnInit() override {
        usar_idioma_del_escritorio();
        wxInitAllImageHandlers();
        new eventos();
        return true;
    }
};

wxIMPLEMENT_APP(mxApplication);
