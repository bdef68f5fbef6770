// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the temporary files a whole-file write goes through, on every platform:
// ".<name>.veritabula-<pid>-" and six letters or digits, in the target's own folder, so that
// the one a killed process leaves behind is known for certain as this program's own.
#include <cstddef>
#include <string>

constexpr std::size_t largo_sufijo_temporal = 6;

// The folder part of a path, with its last separator ("" for a bare name), and the name.
std::string carpeta_de(const std::string& ruta);
std::string nombre_de(const std::string& ruta);

// The temporary's name up to its suffix, for a target `ruta` written by process `pid`. The
// target's name is cut short enough for the whole to fit in a folder entry, at a character
// boundary.
std::string prefijo_temporal(const std::string& ruta, long pid);

// The pid written in a temporary file's name, or 0 when the name is not one of them.
long pid_de_temporal(const std::string& nombre);

// Six characters for a name of this process's own: the pid already keeps other processes
// apart, so a count and the clock are enough to avoid this process's earlier names.
std::string sufijo_temporal_nuevo();
