// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the GUI test programs: starts wxWidgets in this process on the display (Xvfb in the
// test command) and runs the tests inside it. A missing display fails the run; it never skips.
#include <gtest/gtest.h>
#include <wx/app.h>

#include "tests/support/arranque_wx.h"
#include "tests/support/dialogos.h"

namespace {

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

    if (!arrancar_wx(argc, argv))
        return 2;
    wxSetAssertHandler(aserto_como_fallo);
    guardia_dialogos guardia;
    guardia.Register();

    const int resultado = RUN_ALL_TESTS();

    guardia.Unregister();
    terminar_wx();
    return resultado;
}
