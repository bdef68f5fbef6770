// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new, empty folder for a test's files, in the system's temporary folder, on every platform.
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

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
