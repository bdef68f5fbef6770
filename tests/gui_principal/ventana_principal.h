// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixture: a real main window, built in a fresh working folder holding a "simbologia" with the
// symbols below, and destroyed after each test. The start-up selector is answered unseen.
#include <fstream>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "tests/support/dialogos.h"
#include "tests/support/gui.h"
#include "ui/principal/eventos.h"
#include "ui/simbolos/eventos_selector.h"

class ventana_principal : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream("simbologia") << ".\n#\n|\n?\n@\n>\n%\n-\n0\n";
        wxTEST_DIALOG(ventana = new eventos(),
                      esperar_dialogo<eventos_selector>([](eventos_selector*) { return wxID_OK; }));
    }
    void TearDown() override {
        if (ventana && !wxPendingDelete.Member(ventana))
            ventana->Destroy();
        dejar_correr_eventos();
    }

    carpeta_temporal carpeta;
    eventos* ventana = nullptr;
};
