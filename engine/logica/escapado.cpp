// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/escapado.h"

// Rewrites the characters that HTML, LaTeX or tab-separated text would treat as its own, and
// copies the others unchanged. The anadir functions append to destino and keep what it already
// holds, so a caller can build a document in one buffer; the escapado functions start from an
// empty string and return it. Both LaTeX forms share one loop and differ only in a small table of
// spellings. destino and texto must be different strings, since texto is still being read while
// destino grows.
void anadir_escapado_html(std::string& destino, const std::string& texto) {
    std::size_t desde = 0;
    for (;;) {
        const std::size_t i = texto.find_first_of("&<>\"", desde);
        // Copies the plain run before the special character, or the whole rest when none is left:
        // "a<b" appends "a", then "&lt;", then "b".
        destino.append(texto, desde, i == std::string::npos ? std::string::npos : i - desde);
        if (i == std::string::npos)
            return;
        switch (texto[i]) {
        case '&':
            destino += "&amp;";
            break;
        case '<':
            destino += "&lt;";
            break;
        case '>':
            destino += "&gt;";
            break;
        // Only the quote gets here, so a character added to the search above needs its own case.
        default:
            destino += "&quot;";
            break;
        }
        desde = i + 1;
    }
}

std::string escapado_html(const std::string& texto) {
    std::string r;
    anadir_escapado_html(r, texto);
    return r;
}

namespace {

// The three characters the two LaTeX spellings write differently.
struct escrituras_latex {
    const char* tilde;
    const char* circunflejo;
    const char* grave; // nullptr: as itself
};

void anadir_latex(std::string& b, const std::string& texto, const escrituras_latex& e) {
    for (char ch : texto) {
        switch (ch) {
        case '\\':
            // The closing {} ends the command name, so a letter after the backslash is not read as
            // part of it.
            b += "\\textbackslash{}";
            break;
        case '~':
            b += e.tilde;
            break;
        case '^':
            b += e.circunflejo;
            break;
        case '`':
            if (e.grave)
                b += e.grave;
            else
                b += ch;
            break;
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            b += '\\';
            b += ch;
            break;
        default:
            b += ch;
        }
    }
}

} // namespace

void anadir_escapado_latex(std::string& destino, const std::string& texto) {
    anadir_latex(destino, texto,
                 {"\\textasciitilde{}", "\\textasciicircum{}", "\\textasciigrave{}"});
}

void anadir_escapado_latex_en_formula(std::string& destino, const std::string& texto) {
    anadir_latex(destino, texto, {"\\~{}", "\\^{}", nullptr});
}

std::string escapado_latex_en_formula(const std::string& texto) {
    std::string r;
    anadir_escapado_latex_en_formula(r, texto);
    return r;
}

void anadir_celda_tsv(std::string& destino, const std::string& texto) {
    // One blank per character: "\r\n" becomes two.
    for (char ch : texto)
        destino += ch == '\t' || ch == '\n' || ch == '\r' ? ' ' : ch;
}

const simbolos_usuario& simbolos_latex() {
    static const simbolos_usuario simbolos = {
        "\\land ", "\\downarrow ",      "\\lor ", "\\uparrow ", "\\oplus ",
        "\\to ",   "\\leftrightarrow ", "\\neg ",
    };
    return simbolos;
}
