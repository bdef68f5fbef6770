// SPDX-License-Identifier: GPL-3.0-or-later
// The ".vpl" record splitter on any bytes, against the byte-at-a-time reading rule applied to
// the file's text (Latin-1, or UTF-8 after its mark); and every record written back and read
// again unchanged.
#include "engine/archivos/archivo_vpl.h"
#include "engine/archivos/codificacion_archivo.h"
#include "engine/logica/texto_utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    const std::string bytes(reinterpret_cast<const char*>(datos), tam);
    std::vector<std::string> esperados;
    std::string corriente;
    std::size_t aperturas = 0;
    for (char c : texto_de_archivo(bytes)) {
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
    for (const std::string& registro : esperados)
        if (texto_de_archivo(bytes_para_archivo(registro)) != utf8::normalizado(registro))
            std::abort();
    return 0;
}
