// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/codificacion_archivo.h"

#include "engine/logica/texto_utf8.h"

// Converts between engine text, which is UTF-8 with "\n" line ends, and the bytes kept in files.
// Writing puts in the line ends first, then picks Latin-1 or marked UTF-8. Reading and writing
// both decide through se_lee_como_latin1, so bytes written as Latin-1 are read back as Latin-1.
// HTML pages take a separate path that carries no mark.
const char marca_utf8[] = "\xEF\xBB\xBF";

#ifdef _WIN32
const char* const fin_de_linea = "\r\n";
#else
const char* const fin_de_linea = "\n";
#endif

std::string con_fin_de_linea(std::string_view texto, std::string_view fin) {
    if (fin == "\n")
        return std::string(texto);
    std::string r;
    // The extra sixteenth is room for "\r\n": 1600 bytes reserve 1700, enough for 100 line ends
    // growing by one byte each. With more, the string simply grows.
    r.reserve(texto.size() + texto.size() / 16);
    for (char c : texto) {
        if (c == '\n')
            r += fin;
        else
            r += c;
    }
    return r;
}

bool empieza_con_marca_utf8(std::string_view bytes) {
    // substr stops at the end, so a file shorter than three bytes compares unequal.
    return bytes.substr(0, 3) == std::string_view(marca_utf8, 3);
}

namespace {

bool solo_ascii(std::string_view t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

bool se_lee_como_latin1(std::string_view bytes) {
    return !empieza_con_marca_utf8(bytes) && (solo_ascii(bytes) || !utf8::valido(bytes));
}

std::string texto_de_archivo(std::string_view bytes) {
    if (empieza_con_marca_utf8(bytes))
        return std::string(bytes.substr(3));
    if (!se_lee_como_latin1(bytes))
        return std::string(bytes);
    return utf8::desde_latin1(bytes);
}

std::string bytes_para_archivo(std::string_view texto_en_lineas, std::string_view fin) {
    // Done before the encoding is chosen, so that the check below sees the exact bytes the file
    // will hold.
    const std::string texto = con_fin_de_linea(texto_en_lineas, fin);
    if (utf8::cabe_en_latin1(texto)) {
        // A text whose Latin-1 bytes start with "ï»¿" or make valid UTF-8 ("Ã©") would read
        // back as something else: it goes in UTF-8 instead.
        std::string latin1 = utf8::a_latin1(texto);
        if (se_lee_como_latin1(latin1))
            return latin1;
    }
    return marca_utf8 + utf8::normalizado(texto);
}

std::string bytes_para_html(std::string_view pagina_en_lineas) {
    const std::string pagina = con_fin_de_linea(pagina_en_lineas);
    // Reports of whole tables run to megabytes of plain ASCII: those need no look at characters.
    if (solo_ascii(pagina))
        return std::string(pagina);
    if (utf8::cabe_en_latin1(pagina))
        return utf8::a_latin1(pagina);
    std::string r = utf8::normalizado(pagina);
    const std::string cabeza = "<head>";
    const std::size_t p = r.find(cabeza);
    const std::string declaracion = "<meta charset=\"utf-8\">";
    if (p == std::string::npos)
        return declaracion + r;
    // Inserts just past the tag: in "<html><head>" p is 6 and the declaration goes in at 12.
    return r.insert(p + cabeza.size(), declaracion);
}
