// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/tabla_informe_compacta.h"

#include <cstddef>
#include <vector>

namespace {

// Converts a tabla_informe to and from a short line-based text inside one custom element, and puts
// that element in place of the HTML table in a page. compactar_tabla writes the headers (C), the
// shading flags (S), the distinct values (V) and then a line per row with one letter per cell.
// descompactar_tabla takes the text between the tags, expects the same order and refuses what does
// not fit. Tabs and line feeds are separators, so texts carry them escaped.
constexpr std::string_view abre = "<veritabula_tabla>";
constexpr std::string_view cierra = "</veritabula_tabla>";

// Writer and reader share this table, so an entry serves both directions. '&' must be in it
// because it starts every reference.
constexpr struct {
    char caracter;
    std::string_view referencia;
} escapes[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'\t', "&#9;"}, {'\n', "&#10;"}, {'\r', "&#13;"}};

void escribir_texto(std::string& salida, const std::string& texto) {
    for (char c : texto) {
        bool escapado = false;
        for (const auto& e : escapes) {
            if (c == e.caracter) {
                salida += e.referencia;
                escapado = true;
                break;
            }
        }
        if (!escapado)
            salida += c;
    }
}

// Stricter than texto_de_celda: an '&' that starts no known reference fails the read, since
// escribir_texto never writes one. `texto` may then be partly filled.
bool leer_texto(std::string_view crudo, std::string& texto) {
    texto.clear();
    for (std::size_t i = 0; i < crudo.size();) {
        if (crudo[i] != '&') {
            texto += crudo[i++];
            continue;
        }
        bool conocido = false;
        for (const auto& e : escapes) {
            if (crudo.compare(i, e.referencia.size(), e.referencia) == 0) {
                texto += e.caracter;
                i += e.referencia.size();
                conocido = true;
                break;
            }
        }
        if (!conocido)
            return false;
    }
    return true;
}

// 0 to 25 give 'A' to 'Z' and 26 to 51 give 'a' to 'z', so 27 is 'b'. The index must be below 52,
// which is the limit max_valores_distintos sets.
char letra_de(std::size_t indice) {
    return indice < 26 ? static_cast<char>('A' + indice) : static_cast<char>('a' + indice - 26);
}

int indice_de(char letra) {
    if (letra >= 'A' && letra <= 'Z')
        return letra - 'A';
    if (letra >= 'a' && letra <= 'z')
        return letra - 'a' + 26;
    return -1;
}

// A tab goes before each text, not between texts, so an empty list (the mark alone) differs from a
// list of one empty text (the mark and a tab).
void escribir_lista(std::string& salida, char marca, const std::vector<std::string>& textos) {
    salida += marca;
    for (const std::string& t : textos) {
        salida += '\t';
        escribir_texto(salida, t);
    }
    salida += '\n';
}

// The next line of `resto` (without its LF), which is consumed; false when none is left.
bool siguiente_linea(std::string_view& resto, std::string_view& linea) {
    // A tail without LF stays in `resto`, where descompactar_tabla finds it at the end.
    const std::size_t fin = resto.find('\n');
    if (fin == std::string_view::npos)
        return false;
    linea = resto.substr(0, fin);
    resto.remove_prefix(fin + 1);
    return true;
}

bool leer_lista(std::string_view linea, char marca, std::vector<std::string>& textos) {
    if (linea.empty() || linea[0] != marca)
        return false;
    linea.remove_prefix(1);
    if (linea.empty())
        return true;
    if (linea[0] != '\t')
        return false;
    linea.remove_prefix(1);
    for (;;) {
        // Without a further tab fin is npos and substr takes the rest, so the last text needs no
        // terminator.
        const std::size_t fin = linea.find('\t');
        textos.emplace_back();
        if (!leer_texto(linea.substr(0, fin), textos.back()))
            return false;
        if (fin == std::string_view::npos)
            return true;
        linea.remove_prefix(fin + 1);
    }
}

} // namespace

std::string compactar_tabla(const tabla_informe& tabla) {
    std::string salida;
    // Only an estimate; longer headers just make the string grow.
    salida.reserve(tabla.celdas.size() + tabla.filas() + 256);
    salida += abre;
    salida += '\n';
    escribir_lista(salida, 'C', tabla.cabeceras);
    salida += 'S';
    for (bool s : tabla.sombreadas)
        salida += s ? '1' : '0';
    salida += '\n';
    escribir_lista(salida, 'V', tabla.valores);
    const std::size_t columnas = tabla.columnas();
    for (std::size_t i = 0; i < tabla.celdas.size(); ++i) {
        salida += letra_de(tabla.celdas[i]);
        // Ends the row after its last cell: with 3 columns, after i = 2, 5, 8. A table without
        // columns must have no cells, or this would divide by zero.
        if ((i + 1) % columnas == 0)
            salida += '\n';
    }
    salida += cierra;
    return salida;
}

// `tabla` is emptied first and filled as the lines are read, so its contents count only when the
// result is true.
bool descompactar_tabla(std::string_view interior, tabla_informe& tabla) {
    tabla = tabla_informe{};
    std::string_view resto = interior;
    std::string_view linea;
    // The opening tag is followed by a line feed, so the interior begins with an empty line.
    if (!siguiente_linea(resto, linea) || !linea.empty())
        return false;
    if (!siguiente_linea(resto, linea) || !leer_lista(linea, 'C', tabla.cabeceras) ||
        tabla.cabeceras.empty())
        return false;
    const std::size_t columnas = tabla.columnas();
    // The mark and one flag per header: 3 columns need exactly 4 characters.
    if (!siguiente_linea(resto, linea) || linea.size() != columnas + 1 || linea[0] != 'S')
        return false;
    for (std::size_t c = 1; c <= columnas; ++c) {
        if (linea[c] != '0' && linea[c] != '1')
            return false;
        tabla.sombreadas.push_back(linea[c] == '1');
    }
    if (!siguiente_linea(resto, linea) || !leer_lista(linea, 'V', tabla.valores) ||
        tabla.valores.size() > max_valores_distintos)
        return false;
    const int distintos = static_cast<int>(tabla.valores.size());
    // The remaining text has a character per cell plus the line feeds, so this is enough for all
    // cells.
    tabla.celdas.reserve(resto.size());
    while (siguiente_linea(resto, linea)) {
        if (linea.size() != columnas)
            return false;
        for (char letra : linea) {
            const int indice = indice_de(letra);
            // valor() indexes `valores` unchecked, so a letter beyond the list is refused here:
            // with two values only 'A' and 'B' pass.
            if (indice < 0 || indice >= distintos)
                return false;
            tabla.celdas.push_back(static_cast<unsigned char>(indice));
        }
    }
    // Anything left is a line without its LF, such as a row cut short.
    return resto.empty();
}

// Only the first table found is tried. `pagina` is untouched when the result is false. `html` must
// not be a view of `pagina`, which is cleared while `html` is still to be copied.
bool compactar_informe(std::string_view html, std::string& pagina) {
    const std::size_t inicio = buscar_tabla_informe(html);
    if (inicio == std::string_view::npos)
        return false;
    tabla_informe tabla;
    std::size_t fin = 0;
    if (!leer_tabla_informe(html, inicio, tabla, fin))
        return false;
    const std::string elemento = compactar_tabla(tabla);
    pagina.clear();
    pagina.reserve(inicio + elemento.size() + (html.size() - fin));
    pagina.append(html.substr(0, inicio));
    pagina += elemento;
    pagina.append(html.substr(fin));
    return true;
}
