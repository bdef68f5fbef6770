#include <wx/app.h>
#include <wx/image.h>

#include "ui/main/eventos.h"

class mxApplication : public wxApp {
public:
    bool OnInit() override {
        wxInitAllImageHandlers();
        new eventos();
        return true;
    }
};

wxIMPLEMENT_APP(mxApplication);
