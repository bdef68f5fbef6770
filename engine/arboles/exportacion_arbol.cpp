// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arboles/exportacion_arbol.h"

#include <iomanip>
#include <sstream>

#include "engine/logica/escapado.h"
#include "engine/logica/escritura_formula.h"
#include "engine/logica/letra_de_sentencias.h"

namespace {

// Turns a truth tree into text in two separate ways. The LaTeX writer walks the nodes from index 0
// and nests brackets as it goes, with the branch ends worked out beforehand; the SVG writer works
// from a finished drawing, so a tree laid out here and a drawing computed elsewhere end in the
// same code. Coordinates go through one formatter that fixes one decimal and the classic locale,
// since a decimal comma would spoil the SVG attributes.
std::string numero(double v) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o << std::fixed << std::setprecision(1) << v;
    return o.str();
}

} // namespace

std::string arbol_a_latex(const arbol_semantico& arbol) {
    std::string t = "% \\usepackage{forest}\n\\begin{forest}\nfor tree={align=center}\n";
    if (arbol.nodos.empty())
        return t + "\\end{forest}\n";
    // Indexed by node, not by branch, so that the walk below can look up the mark of the node it
    // is writing. An empty string means no mark, which is also what a branch neither closed nor
    // open leaves.
    std::vector<std::string> marcas(arbol.nodos.size());
    for (std::size_t r = 0; r < arbol.ramas.size(); ++r) {
        const rama_arbol& rama = arbol.ramas[r];
        const nodo_arbol& h = arbol.nodos[static_cast<std::size_t>(rama.hoja)];
        if (rama.final == final_rama_arbol::cerrada)
            marcas[static_cast<std::size_t>(rama.hoja)] = "[{$\\times$ " +
                                                          std::to_string(h.cierre_a) + ", " +
                                                          std::to_string(h.cierre_b) + "}]";
        else if (rama.final == final_rama_arbol::abierta)
            marcas[static_cast<std::size_t>(rama.hoja)] =
                "[{$\\circ$ " + arbol.texto_de_valuacion(static_cast<int>(r)) + "}]";
    }
    // Depth first with an explicit stack: a node opens its bracket, its children follow, and
    // the bracket closes after the last of them.
    struct marco {
        int nodo;
        bool cerrar;
    };
    std::vector<marco> pila{{0, false}};
    int sangria = 0;
    while (!pila.empty()) {
        const marco m = pila.back();
        pila.pop_back();
        // This entry was pushed before the children, so it comes up only once their whole subtrees
        // are written; the indent drops first, to line the bracket up with its opening.
        if (m.cerrar) {
            --sangria;
            t += std::string(static_cast<std::size_t>(2 * sangria), ' ') + "]\n";
            continue;
        }
        const nodo_arbol& n = arbol.nodos[static_cast<std::size_t>(m.nodo)];
        // The inner braces keep commas in the sentence or the justification from being taken by
        // forest as the start of a node's options.
        t += std::string(static_cast<std::size_t>(2 * sangria), ' ') + "[{" +
             std::to_string(n.linea) + ". $" + escribir_formula(n.sentencia, simbolos_latex()) +
             "$ \\quad " + arbol.justificacion(m.nodo) + "}";
        if (!marcas[static_cast<std::size_t>(m.nodo)].empty())
            t += " " + marcas[static_cast<std::size_t>(m.nodo)];
        t += "\n";
        ++sangria;
        pila.push_back({m.nodo, true});
        // Pushed in reverse because the stack gives back the last one first: for children 4 and 7,
        // 7 goes in before 4, so 4 and its subtree are written first.
        for (auto h = n.hijos.rbegin(); h != n.hijos.rend(); ++h)
            pila.push_back({*h, false});
    }
    return t + "\\end{forest}\n";
}

std::string dibujo_a_svg(const dibujo_arbol& d) {
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    numero(d.ancho) + "\" height=\"" + numero(d.alto) + "\" viewBox=\"0 0 " +
                    numero(d.ancho) + " " + numero(d.alto) + "\" font-family=\"" +
                    familia_css_de_sentencias +
                    "\" font-size=\"13\">\n"
                    "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    // SVG paints in document order, so the lines go first and the texts end on top of them.
    for (const trazo_dibujo& l : d.trazos)
        t += "<line x1=\"" + numero(l.x1) + "\" y1=\"" + numero(l.y1) + "\" x2=\"" + numero(l.x2) +
             "\" y2=\"" + numero(l.y2) + "\" stroke=\"black\"/>\n";
    auto texto = [&](const caja_arbol& c, const std::string& s) {
        // y is the baseline of the text, not its top: a box at 10 and 22 high puts it at 25.4.
        // Escaping keeps "<" and "&" from being read as markup.
        t += "<text x=\"" + numero(c.centro_x()) + "\" y=\"" + numero(c.y + c.alto * 0.7) +
             "\" text-anchor=\"middle\">" + escapado_html(s) + "</text>\n";
    };
    for (const elemento_dibujo& e : d.elementos)
        texto(e.caja, e.texto);
    for (const marca_dibujo& m : d.marcas)
        texto(m.caja, m.texto);
    return t + "</svg>\n";
}

std::string arbol_a_svg(const arbol_semantico& arbol) {
    opciones_dibujo o;
    o.ancho_caracter = 8;
    return dibujo_a_svg(dibujar_arbol(arbol, o));
}
