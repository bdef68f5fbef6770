// SPDX-License-Identifier: GPL-3.0-or-later
// The ".vpl" record splitter on any bytes, against the byte-at-a-time reading rule.
#include "engine/archivos/archivo_vpl.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    const std::string bytes(reinterpret_cast<const char*>(datos), tam);
    std::vector<std::string> esperados;
    std::string corriente;
    std::size_t aperturas = 0;
    for (char c : bytes) {
        if (c == '}') {
            esperados.push_back(corriente);
            corriente.clear();
        } else if (c == '{') {
            ++aperturas;
        } else {
            corriente += c;
        }
    }
    if (leer_registros_vpl(bytes) != esperados || contar_aperturas(bytes) != aperturas)
        std::abort();
    return 0;
}
