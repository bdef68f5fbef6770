// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/dibujo_karnaugh.h"

#include <algorithm>

namespace {

// Okabe and Ito's palette without its yellow, which hardly shows on white.
struct color {
    unsigned char r, g, b;
    bool texto_blanco;
};
constexpr color paleta[] = {
    {0xE6, 0x9F, 0x00, false}, // orange
    {0x00, 0x72, 0xB2, true},  // blue
    {0x00, 0x9E, 0x73, true},  // bluish green
    {0xCC, 0x79, 0xA7, false}, // reddish purple
    {0x56, 0xB4, 0xE9, false}, // sky blue
    {0xD5, 0x5E, 0x00, true},  // vermilion
    {0x00, 0x00, 0x00, true},  // black
};
// This count and num_trazos should share no factor: with 8 colours and 4 dash patterns the pair
// would repeat after 8 groups instead of 28.
constexpr int num_colores = sizeof(paleta) / sizeof(paleta[0]);
constexpr trazo_linea trazos[] = {trazo_linea::continua, trazo_linea::raya_larga,
                                  trazo_linea::raya_corta, trazo_linea::raya_y_punto};
// Written by hand, so it must change together with trazos: estilo_de_grupo takes its index modulo
// this number.
constexpr int num_trazos = 4;

// Without a measuring function the guess is 8 pixels per byte, so a symbol of several UTF-8 bytes
// counts as wider than one character.
int ancho_de(const medidas_karnaugh& medidas, const std::string& t) {
    return medidas.ancho_de_texto ? medidas.ancho_de_texto(t) : 8 * static_cast<int>(t.size());
}

// With the default text height of 16 this gives max(40, 48) = 48.
int celda_pedida(const medidas_karnaugh& medidas) {
    return medidas.celda > 0 ? medidas.celda : std::max(40, 3 * medidas.alto_texto);
}

// Wide enough for the corner text ("ab\cd") and every row's values.
int ancho_de_cabecera(const mapa_karnaugh& mapa, const std::string& verdadero,
                      const std::string& falso, const medidas_karnaugh& medidas) {
    const std::string esquina = letras_karnaugh(mapa.variables_de_fila, mapa.variables) + "\\" +
                                letras_karnaugh(mapa.variables_de_columna, mapa.variables);
    int ancho = ancho_de(medidas, esquina);
    for (std::uint32_t v : mapa.valores_de_fila)
        ancho = std::max(
            ancho, ancho_de(medidas, codigo_karnaugh(v, mapa.variables_de_fila, verdadero, falso)));
    return ancho + 12;
}

} // namespace

// Solves the width formula of disponer_karnaugh for the cell side, leaving the legend out. Four
// maps of 4 columns with headers of 40 and the default measures, in 1000 pixels: 1000 - 20 - 160 -
// 90 = 730 free, 730 / 16 = 45, below the 48 asked for, so 45. In 600 pixels it would be 20, and
// the minimum of 38 wins: the maps are then wider than asked. The result takes effect when the
// caller puts it in medidas.celda before the layout.
int celda_que_cabe(const mapa_karnaugh& mapa, const std::string& verdadero,
                   const std::string& falso, int ancho, const medidas_karnaugh& medidas) {
    const int libre = ancho - 2 * medidas.margen -
                      mapa.num_mapas * ancho_de_cabecera(mapa, verdadero, falso, medidas) -
                      (mapa.num_mapas - 1) * medidas.separacion;
    const int cabe = libre / (mapa.num_mapas * mapa.columnas);
    const int minima = 2 * medidas.alto_texto + 6;
    return std::max(minima, std::min(cabe, celda_pedida(medidas)));
}

// The group number must not be negative, since it indexes both tables through a remainder.
estilo_grupo estilo_de_grupo(int grupo) {
    // 7 colours and 4 dash patterns: the pair repeats only after 28 groups, and two groups next to
    // each other in the list always differ in both.
    const color& c = paleta[grupo % num_colores];
    estilo_grupo e;
    e.rojo = c.r;
    e.verde = c.g;
    e.azul = c.b;
    e.texto_blanco = c.texto_blanco;
    e.trazo = trazos[grupo % num_trazos];
    // The width changes every 4 groups, so groups 0 and 4, which share a dash pattern, are 3 and 2
    // wide as well as differing in colour.
    e.grosor = (grupo / num_trazos) % 2 == 0 ? 3 : 2;
    return e;
}

dibujo_karnaugh disponer_karnaugh(const mapa_karnaugh& mapa, const std::string& verdadero,
                                  const std::string& falso,
                                  const std::vector<std::string>& terminos,
                                  const medidas_karnaugh& medidas) {
    // The lambda hides the function of the same name, and the :: is what reaches that function;
    // without it the name would mean the lambda itself.
    const auto ancho_de = [&](const std::string& t) { return ::ancho_de(medidas, t); };
    const int h = medidas.alto_texto;
    dibujo_karnaugh d;
    d.celda = celda_pedida(medidas);
    const int celda = d.celda;

    const std::string esquina = letras_karnaugh(mapa.variables_de_fila, mapa.variables) + "\\" +
                                letras_karnaugh(mapa.variables_de_columna, mapa.variables);
    // The same helper serves celda_que_cabe, so a cell side computed there fits the header drawn
    // here.
    const int ancho_cabecera = ancho_de_cabecera(mapa, verdadero, falso, medidas);
    const int alto_cabecera = h + 8;
    // A single map has no title, and its header moves up into that space.
    const int alto_titulo = mapa.num_mapas > 1 ? h + 8 : 0;
    const int ancho_mapa = ancho_cabecera + mapa.columnas * celda;

    const int y_cabecera = medidas.margen + alto_titulo;
    const int y_rejilla = y_cabecera + alto_cabecera;
    for (int m = 0; m < mapa.num_mapas; ++m) {
        const int x = medidas.margen + m * (ancho_mapa + medidas.separacion);
        const int x_rejilla = x + ancho_cabecera;
        const caja_karnaugh rejilla{x_rejilla, y_rejilla, mapa.columnas * celda,
                                    mapa.filas * celda};
        // Added in map order, because the outlines below look up their map's block by p.mapa.
        d.rejillas.push_back(rejilla);
        if (mapa.num_mapas > 1)
            d.titulos.push_back(
                {{x_rejilla, medidas.margen, rejilla.ancho, alto_titulo},
                 letras_karnaugh(mapa.variables_de_mapa, mapa.variables) + " = " +
                     codigo_karnaugh(mapa.valores_de_mapa[static_cast<std::size_t>(m)],
                                     mapa.variables_de_mapa, verdadero, falso)});
        d.esquinas.push_back({{x, y_cabecera, ancho_cabecera, alto_cabecera}, esquina});
        for (int c = 0; c < mapa.columnas; ++c)
            d.cabeceras.push_back(
                {{x_rejilla + c * celda, y_cabecera, celda, alto_cabecera},
                 codigo_karnaugh(mapa.valores_de_columna[static_cast<std::size_t>(c)],
                                 mapa.variables_de_columna, verdadero, falso)});
        for (int f = 0; f < mapa.filas; ++f)
            d.cabeceras.push_back(
                {{x, y_rejilla + f * celda, ancho_cabecera, celda},
                 codigo_karnaugh(mapa.valores_de_fila[static_cast<std::size_t>(f)],
                                 mapa.variables_de_fila, verdadero, falso)});
        for (int f = 0; f < mapa.filas; ++f)
            for (int c = 0; c < mapa.columnas; ++c)
                d.celdas.push_back({{x_rejilla + c * celda, y_rejilla + f * celda, celda, celda},
                                    mapa.celda(m, f, c).valor ? verdadero : falso});
    }
    // This is the width of the maps alone. The legend's position is derived from it, and each
    // legend row may widen it afterwards.
    d.ancho = medidas.margen + mapa.num_mapas * ancho_mapa +
              (mapa.num_mapas - 1) * medidas.separacion + medidas.margen;
    const int abajo_de_los_mapas = y_rejilla + mapa.filas * celda + medidas.margen;
    // Beside a single map the legend uses the room a window has to the side; under maps side by
    // side, which already take the width.
    const bool al_lado = mapa.num_mapas == 1;
    const int x_leyenda = al_lado ? d.ancho + medidas.separacion : medidas.margen;
    int y = al_lado ? y_rejilla : abajo_de_los_mapas;

    for (std::size_t g = 0; g < mapa.grupos.size(); ++g) {
        const int grupo = static_cast<int>(g);
        // Groups that share an edge of cells would hide each other's line: each keeps its own
        // distance from the cell borders.
        const int hueco = std::min(3 + 3 * (grupo % 4), celda / 4);
        const std::string numero = std::to_string(grupo + 1);
        const int alto_etiqueta = h;
        const int ancho_etiqueta = std::max(h, ancho_de(numero) + 6);
        for (const pieza_karnaugh& p : mapa.grupos[g].piezas) {
            const caja_karnaugh& rejilla = d.rejillas[static_cast<std::size_t>(p.mapa)];
            int x1 = rejilla.x + p.columna * celda, x2 = x1 + p.ancho * celda;
            int y1 = rejilla.y + p.fila * celda, y2 = y1 + p.alto * celda;
            // Only closed sides move inwards. An open one stays on the cell border, so the outline
            // runs up to the edge where the group wraps.
            if (!p.abierta_izquierda)
                x1 += hueco;
            if (!p.abierta_derecha)
                x2 -= hueco;
            if (!p.abierta_arriba)
                y1 += hueco;
            if (!p.abierta_abajo)
                y2 -= hueco;
            trazo_karnaugh t;
            t.grupo = grupo;
            t.caja = {x1, y1, x2 - x1, y2 - y1};
            t.abierta_arriba = p.abierta_arriba;
            t.abierta_abajo = p.abierta_abajo;
            t.abierta_izquierda = p.abierta_izquierda;
            t.abierta_derecha = p.abierta_derecha;
            // The number sits on a corner of the outline, a different corner for consecutive
            // groups, kept inside the map.
            const int esquina_x = (grupo % 4 == 1 || grupo % 4 == 3) ? x2 : x1;
            const int esquina_y = grupo % 4 >= 2 ? y2 : y1;
            // The label is centred on the corner and then pushed back inside the block: at an open
            // left side a label 16 wide would start 8 pixels outside, and is moved to the block's
            // left edge. std::clamp needs its lower bound not above the upper one, so the block
            // must be at least as large as the label.
            const int ex = std::clamp(esquina_x - ancho_etiqueta / 2, rejilla.x,
                                      rejilla.derecha() - ancho_etiqueta);
            const int ey = std::clamp(esquina_y - alto_etiqueta / 2, rejilla.y,
                                      rejilla.abajo() - alto_etiqueta);
            t.etiqueta = {ex, ey, ancho_etiqueta, alto_etiqueta};
            d.trazos.push_back(t);
        }
        fila_leyenda l;
        l.grupo = grupo;
        const int alto_fila = h + 6;
        // The sample is centred in the row's height: with h = 16 the row is 22 high and the sample
        // covers y + 9 to y + 13. Its 36 pixels leave a gap of 8 before the number.
        l.muestra = {x_leyenda, y + alto_fila / 2 - 2, 36, 4};
        l.etiqueta = {x_leyenda + 44, y + 3, ancho_etiqueta, alto_etiqueta};
        // A list of terms shorter than the groups gives the remaining rows an empty text, instead
        // of reading past its end.
        const std::string termino = g < terminos.size() ? terminos[g] : std::string();
        l.termino = {{l.etiqueta.derecha() + 8, y + 3, ancho_de(termino), h}, termino};
        d.ancho = std::max(d.ancho, l.termino.caja.derecha() + medidas.margen);
        d.leyenda.push_back(l);
        y += alto_fila;
    }
    // Beside a single map either the map or the legend can be the taller one. Under several maps y
    // starts at their lower limit, so the legend decides.
    d.alto = std::max(abajo_de_los_mapas, y + medidas.margen);
    return d;
}

// Each variable is read at its own bit of valores, not packed by axis, and the order of the list
// sets the order of the characters. With valores = 4 and variables {2, 0}, bit 2 is set and bit 0
// is not, which gives "VF".
std::string codigo_karnaugh(std::uint32_t valores, const std::vector<int>& variables,
                            const std::string& verdadero, const std::string& falso) {
    std::string r;
    for (int v : variables)
        r += ((valores >> v) & 1u) ? verdadero : falso;
    return r;
}

// Follows the list in the same order as codigo_karnaugh, so the letters in the corner line up with
// the values in the headers.
std::string letras_karnaugh(const std::vector<int>& variables, const std::vector<char>& nombres) {
    std::string r;
    for (int v : variables)
        r += nombres[static_cast<std::size_t>(v)];
    return r;
}
