// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new, empty folder for a test's files, in the system's temporary folder, on every platform;
// the files in it read and written byte for byte; and a fixture that gives each test one.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

inline std::filesystem::path nueva_carpeta_temporal(const std::string& prefijo) {
    std::random_device azar;
    for (int intento = 0; intento < 100; ++intento) {
        const std::filesystem::path carpeta =
            std::filesystem::temp_directory_path() / (prefijo + std::to_string(azar()));
        std::error_code error;
        // create_directory is false for a folder that was already there: not ours to use.
        if (std::filesystem::create_directory(carpeta, error))
            return carpeta;
    }
    throw std::runtime_error("no temporary folder for " + prefijo);
}

// The whole file as bytes; empty when it cannot be read.
inline std::string leer_bytes(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream b;
    b << f.rdbuf();
    return b.str();
}

// The file made to hold exactly `bytes`.
inline void poner_bytes(const std::filesystem::path& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary) << bytes;
}

// Fixture: each test works in a folder of its own, named after the test and removed after it.
class prueba_en_carpeta : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        carpeta = nueva_carpeta_temporal(std::string("veritabula_") + prueba->test_suite_name() +
                                         "_" + prueba->name() + "_");
    }
    void TearDown() override { std::filesystem::remove_all(carpeta); }

    std::string ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }
    // How many entries the folder holds: a write leaves no temporary file behind.
    std::size_t entradas() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(carpeta), {}));
    }

    std::filesystem::path carpeta;
};
