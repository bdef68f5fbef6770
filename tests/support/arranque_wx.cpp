// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/arranque_wx.h"

#include <cstdio>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

class aplicacion_sin_ventanas : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

bool arrancar_wx(int& argc, char** argv) {
    // Start-up errors print instead of opening a dialog nobody answers.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // Set before wxEntryStart, which then uses this instance instead of making one; wxEntryCleanup
    // deletes it.
    wxApp::SetInstance(new aplicacion_sin_ventanas);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wxWidgets: no DISPLAY? (run under xvfb-run)\n");
        return false;
    }
    // wxEntry would go on into the main loop, so initialisation is called by hand.
    if (!wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot initialise the application\n");
        return false;
    }
    return true;
}

void terminar_wx() {
    // OnExit must come first: wxEntryCleanup destroys the application object.
    wxTheApp->OnExit();
    wxEntryCleanup();
}
