#pragma once
// Fixture: a real main window, built in a fresh working folder and destroyed after each test.
#include <gtest/gtest.h>

#include "tests/support/gui.h"
#include "ui/main/eventos.h"

class ventana_principal : public ::testing::Test {
protected:
    void SetUp() override { ventana = new eventos(); }
    void TearDown() override {
        ventana->Destroy();
        dejar_correr_eventos();
    }

    carpeta_temporal carpeta;
    eventos* ventana = nullptr;
};
