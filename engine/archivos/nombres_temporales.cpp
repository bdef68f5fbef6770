// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/nombres_temporales.h"

#include <atomic>
#include <chrono>

namespace {

const char marca_temporal[] = ".veritabula-";
// NAME_MAX is 255 bytes on every Linux file system; Windows counts 255 UTF-16 units.
constexpr std::size_t max_nombre_en_temporal = 200;

const char alfabeto_sufijo[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

#ifdef _WIN32
const char separadores[] = "/\\";
#else
const char separadores[] = "/";
#endif

// Plain ASCII ranges, so the locale plays no part and the bytes of an accented UTF-8 letter are
// refused.
bool es_alfanumerico(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string carpeta_de(const std::string& ruta) {
    const auto barra = ruta.find_last_of(separadores);
    if (barra == std::string::npos)
        return "";
    // The separator stays with the folder, so carpeta_de plus nombre_de gives the path back:
    // "a/b.txt" splits into "a/" and "b.txt".
    return ruta.substr(0, barra + 1);
}

std::string nombre_de(const std::string& ruta) {
    const auto barra = ruta.find_last_of(separadores);
    return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

std::string prefijo_temporal(const std::string& ruta, long pid) {
    std::string nombre = nombre_de(ruta);
    if (nombre.size() > max_nombre_en_temporal) {
        std::size_t corte = max_nombre_en_temporal;
        // nombre[corte] is the first byte to go. While it is a UTF-8 continuation byte the cut
        // would split a character, so it moves back: a two-byte letter at 199 and 200 is dropped
        // whole, with corte at 199.
        while (corte > 0 && (static_cast<unsigned char>(nombre[corte]) & 0xC0) == 0x80)
            --corte;
        nombre.resize(corte);
    }
    return carpeta_de(ruta) + "." + nombre + marca_temporal + std::to_string(pid) + "-";
}

long pid_de_temporal(const std::string& nombre) {
    const std::size_t marca = sizeof marca_temporal - 1;
    const std::size_t n = nombre.size();
    const std::size_t largo_sufijo = largo_sufijo_temporal;
    // At least "." and one character of the target's name, the mark, a digit, "-" and the six.
    if (n < 2 + marca + 2 + largo_sufijo || nombre[0] != '.')
        return 0;
    for (std::size_t i = n - largo_sufijo; i < n; ++i)
        if (!es_alfanumerico(nombre[i]))
            return 0;
    if (nombre[n - largo_sufijo - 1] != '-')
        return 0;
    const std::size_t fin_pid = n - largo_sufijo - 1;
    std::size_t inicio_pid = fin_pid;
    while (inicio_pid > 0 && nombre[inicio_pid - 1] >= '0' && nombre[inicio_pid - 1] <= '9')
        --inicio_pid;
    const std::size_t cifras = fin_pid - inicio_pid;
    // Nine digits fit a 32-bit long, so stol cannot overflow; a leading 0 is refused because
    // std::to_string writes none. In ".a.veritabula-42-abcdef" fin_pid is 16 and inicio_pid 14,
    // just the 2 + 12 required, and the mark is compared at 2.
    if (cifras == 0 || cifras > 9 || nombre[inicio_pid] == '0' || inicio_pid < 2 + marca ||
        nombre.compare(inicio_pid - marca, marca, marca_temporal) != 0)
        return 0;
    return std::stol(nombre.substr(inicio_pid, cifras));
}

std::string sufijo_temporal_nuevo() {
    static std::atomic<unsigned long> cuenta{0};
    const auto ahora = std::chrono::steady_clock::now().time_since_epoch();
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count();
    // The atomic count gives concurrent calls different numbers; the product may wrap, as unsigned
    // arithmetic allows.
    unsigned long x = ++cuenta * 2654435761UL + static_cast<unsigned long>(nanos % 1000000000);
    std::string s;
    // Base 62 digits of x, lowest first; the - 1 leaves out the string's closing null.
    for (std::size_t i = 0; i < largo_sufijo_temporal; ++i, x /= sizeof alfabeto_sufijo - 1)
        s += alfabeto_sufijo[x % (sizeof alfabeto_sufijo - 1)];
    return s;
}
