// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the GUI test programs: starts wxWidgets in this process on the display (Xvfb in the
// test command) and runs the tests inside it. A missing display fails the run; it never skips.
#include <cstdio>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "tests/support/dialogos.h"

namespace {

class aplicacion_pruebas : public wxApp {
public:
    bool OnInit() override { return true; }
};

void aserto_como_fallo(const wxString& file, int line, const wxString& func, const wxString& cond,
                       const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wxWidgets assertion in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) // test discovery at build time needs no display
        return RUN_ALL_TESTS();

    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxApp::SetInstance(new aplicacion_pruebas);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr,
                     "cannot start wxWidgets: no DISPLAY? (run the tests under xvfb-run)\n");
        return 2;
    }
    if (!wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot initialise the test application\n");
        return 2;
    }
    wxSetAssertHandler(aserto_como_fallo);
    guardia_dialogos guardia;
    guardia.Register();

    const int resultado = RUN_ALL_TESTS();

    guardia.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return resultado;
}
