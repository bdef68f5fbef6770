// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/tabla_informe.h"

#include <algorithm>
#include <cstring>

namespace {

// Recognises one rigid HTML table by comparing literals and turns it into a tabla_informe, with no
// general parsing. leer_tabla_informe moves a lector, a cursor over the markup, through the
// opening tag, leer_cabecera and then leer_fila row by row; markup that fits none of the expected
// tags ends the attempt. The header has to come first because its cell count fixes the width of
// the rows. Cell texts are pooled by indice_de_valor, so a cell takes one byte in celdas.
constexpr std::string_view abre_tabla = "<table border=\"0\" >";
constexpr std::string_view cierra_tabla = "</table>";
constexpr std::string_view fila_cabecera = "<tr align=\"center\" BGCOLOR=\"#6E6E6E\">";
constexpr std::string_view fila_datos = "<tr align=\"center\" >";
constexpr std::string_view cierra_fila = "</tr>";
constexpr std::string_view celda_simple = "<td>";
constexpr std::string_view celda_clara = "<td >";
constexpr std::string_view celda_sombreada = "<td BGCOLOR=\"#BDBDBD\">";
constexpr std::string_view cierra_celda = "</td>";

// These five bytes only, whatever the locale: a vertical tab or a no-break space counts as text.
bool es_blanco(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
}

char minuscula(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Walks the markup; every step either consumes what it expects or leaves the position alone.
class lector {
public:
    // The text is not copied and must outlive the lector. `pos` must not lie past its end, since
    // tomar subtracts it from the size.
    lector(std::string_view texto, std::size_t pos) : texto_(texto), pos_(pos) {}

    std::size_t pos() const { return pos_; }

    void saltar_blancos() {
        while (pos_ < texto_.size() && es_blanco(texto_[pos_]))
            ++pos_;
    }

    // Tag and attribute names may come in either case, as HTML allows; the writer's own
    // spelling is tried first because it is what the files hold.
    bool tomar(std::string_view literal) {
        // Must come before memcmp, which reads literal.size() bytes from the position.
        if (texto_.size() - pos_ < literal.size())
            return false;
        const char* aqui = texto_.data() + pos_;
        if (std::memcmp(aqui, literal.data(), literal.size()) != 0) {
            // The fold covers attribute values too, so "#6e6e6e" matches "#6E6E6E"; a different
            // number of blanks does not match.
            for (std::size_t i = 0; i < literal.size(); ++i)
                if (minuscula(aqui[i]) != minuscula(literal[i]))
                    return false;
        }
        pos_ += literal.size();
        return true;
    }

    // The text before the next tag.
    std::string_view texto_hasta_etiqueta() {
        // Stops on the '<' without taking it, so the caller can still match the closing tag. With
        // no '<' left the rest is returned, and the caller's next tomar fails.
        std::size_t fin = texto_.find('<', pos_);
        if (fin == std::string_view::npos)
            fin = texto_.size();
        std::string_view texto = texto_.substr(pos_, fin - pos_);
        pos_ = fin;
        return texto;
    }

private:
    std::string_view texto_;
    std::size_t pos_;
};

std::string_view recortar(std::string_view texto) {
    while (!texto.empty() && es_blanco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && es_blanco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

// Index of `texto` among the distinct values, added when new; -1 when there are too many.
int indice_de_valor(std::vector<std::string>& valores, std::string_view crudo) {
    std::string_view recortado = recortar(crudo);
    // A trimmed text with no '&' and no inner blank is already what texto_de_celda would return,
    // so it is looked up without building a string.
    const bool simple = std::none_of(recortado.begin(), recortado.end(),
                                     [](char c) { return c == '&' || es_blanco(c); });
    std::string normalizado;
    if (!simple) {
        normalizado = texto_de_celda(recortado);
        // The view now points into normalizado, which therefore has to live outside this block.
        recortado = normalizado;
    }
    for (std::size_t i = 0; i < valores.size(); ++i)
        if (valores[i] == recortado)
            return static_cast<int>(i);
    // Tested after the search, so a full pool still accepts repeats: with 52 values stored, only a
    // 53rd distinct text gives -1.
    if (valores.size() == max_valores_distintos)
        return -1;
    valores.emplace_back(recortado);
    return static_cast<int>(valores.size() - 1);
}

// Appends one header per cell until the row closes. A row without cells is refused, which keeps
// columnas() above zero for code that divides by it.
bool leer_cabecera(lector& l, tabla_informe& tabla) {
    l.saltar_blancos();
    if (!l.tomar(fila_cabecera))
        return false;
    for (;;) {
        l.saltar_blancos();
        if (l.tomar(cierra_fila))
            return !tabla.cabeceras.empty();
        if (!l.tomar(celda_simple) && !l.tomar(celda_clara))
            return false;
        std::string_view crudo = l.texto_hasta_etiqueta();
        if (!l.tomar(cierra_celda))
            return false;
        tabla.cabeceras.push_back(texto_de_celda(crudo));
    }
}

// The first row sets each column's shading and later rows must agree. On failure the cells already
// read stay in tabla.celdas; the caller clears them.
bool leer_fila(lector& l, tabla_informe& tabla, bool primera) {
    const std::size_t columnas = tabla.columnas();
    std::size_t columna = 0;
    for (;;) {
        l.saltar_blancos();
        if (l.tomar(cierra_fila))
            return columna == columnas;
        bool sombreada;
        if (l.tomar(celda_clara) || l.tomar(celda_simple))
            sombreada = false;
        else if (l.tomar(celda_sombreada))
            sombreada = true;
        else
            return false;
        std::string_view crudo = l.texto_hasta_etiqueta();
        // The count is tested before sombreadas is indexed: with 3 headers, a fourth cell ends the
        // read here.
        if (!l.tomar(cierra_celda) || columna == columnas)
            return false;
        // the report shades whole columns; a table shaded otherwise is drawn by the stock code
        if (primera)
            tabla.sombreadas[columna] = sombreada;
        else if (tabla.sombreadas[columna] != sombreada)
            return false;
        const int indice = indice_de_valor(tabla.valores, crudo);
        if (indice < 0)
            return false;
        // The index is at most 51, so it fits a byte.
        tabla.celdas.push_back(static_cast<unsigned char>(indice));
        ++columna;
    }
}

} // namespace

std::size_t buscar_tabla_informe(std::string_view html, std::size_t desde) {
    return html.find(abre_tabla, desde);
}

bool leer_tabla_informe(std::string_view html, std::size_t desde, tabla_informe& tabla,
                        std::size_t& fin) {
    // The readers below only append, so they need an empty table to start from.
    tabla = tabla_informe{};
    lector l(html, desde);
    if (!l.tomar(abre_tabla) || !leer_cabecera(l, tabla))
        return false;
    tabla.sombreadas.assign(tabla.columnas(), false);
    // A table that closes right after its header is accepted, with no rows.
    for (bool primera = true;; primera = false) {
        l.saltar_blancos();
        if (l.tomar(cierra_tabla)) {
            fin = l.pos();
            return true;
        }
        if (!l.tomar(fila_datos) || !leer_fila(l, tabla, primera)) {
            tabla = tabla_informe{};
            return false;
        }
    }
}

std::string texto_de_celda(std::string_view crudo) {
    static constexpr struct {
        std::string_view entidad;
        char caracter;
    } entidades[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};

    std::string texto;
    texto.reserve(crudo.size());
    bool blanco_pendiente = false;
    for (std::size_t i = 0; i < crudo.size();) {
        if (es_blanco(crudo[i])) {
            // A blank is only noted here and written once another character follows. Leading
            // blanks are dropped because texto is still empty, trailing ones because nothing
            // follows: "  V  F " becomes "V F".
            blanco_pendiente = !texto.empty();
            ++i;
            continue;
        }
        if (blanco_pendiente) {
            texto += ' ';
            blanco_pendiente = false;
        }
        char caracter = crudo[i];
        std::size_t largo = 1;
        if (caracter == '&') {
            for (const auto& e : entidades) {
                // compare stops at the end of crudo, so an entity cut short does not match and its
                // '&' is copied as it is. Decoded characters are not read again: "&amp;lt;" gives
                // "&lt;".
                if (crudo.compare(i, e.entidad.size(), e.entidad) == 0) {
                    caracter = e.caracter;
                    largo = e.entidad.size();
                    break;
                }
            }
        }
        texto += caracter;
        i += largo;
    }
    return texto;
}
