// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A path as the engine holds it (UTF-8, as the windows give it) made into the system's own.
// On Linux the bytes are the path; Windows opens files by UTF-16 names, and a narrow name there
// would go through the ANSI code page, which cannot hold most of what a student may type.
#include <filesystem>
#include <string>

inline std::filesystem::path ruta_del_sistema(const std::string& ruta) {
#ifdef _WIN32
    return std::filesystem::u8path(ruta);
#else
    return std::filesystem::path(ruta);
#endif
}
