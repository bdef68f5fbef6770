// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixtures: a real main window, built in a fresh working folder holding a "simbologia", and
// destroyed after each test; the start-up selector answered unseen, or running for real.
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "tests/support/dialogos.h"
#include "tests/support/gui.h"
#include "tests/support/ventana_principal.h"
#include "tests/support/ventanas.h"
#include "ui/principal/eventos.h"
#include "ui/simbolos/eventos_selector.h"

// The main window opened by the test itself, on the "simbologia" it chooses.
class con_ventana_principal : public ::testing::Test {
protected:
    // Writes "simbologia" byte for byte, then opens the main window on it.
    void abrir(const char* simbologia) {
        std::ofstream("simbologia", std::ios::binary) << simbologia;
        wxTEST_DIALOG(ventana = new eventos(),
                      esperar_dialogo<eventos_selector>([](eventos_selector*) { return wxID_OK; }));
    }
    void TearDown() override {
        if (ventana && !wxPendingDelete.Member(ventana))
            ventana->Destroy();
        dejar_correr_eventos();
    }

    void hacer(const wxString& sentencia) { hacer_en_principal(ventana, sentencia); }
    wxString estado() const { return ventana->barra_estado->GetStatusText(); }

    carpeta_temporal carpeta;
    eventos* ventana = nullptr;
};

// The main window on the internal symbols, "V" and "F", open before each test starts.
class ventana_principal : public con_ventana_principal {
protected:
    void SetUp() override { abrir(".\n#\n|\n?\n@\n>\n%\n-\n0\n"); }
};

// The main window started as the program starts it, the start-up selector running for real in
// front of it; then waited for until it has settled on screen.
class arranque_en_vivo : public ::testing::Test {
protected:
    void TearDown() override {
        if (ventana)
            ventana->Destroy();
        dejar_correr_eventos();
    }
    // `en_el_selector` runs inside the selector's modal loop, and answers it.
    void arrancar_con(std::function<void(eventos_selector*)> en_el_selector) {
        dialogo_en_vivo<eventos_selector> en_vivo(std::move(en_el_selector));
        ventana = new eventos();
        ASSERT_TRUE(en_vivo.usado);
        esperar_a_la_vista(ventana);
    }

    carpeta_temporal carpeta;
    eventos* ventana = nullptr;
};
