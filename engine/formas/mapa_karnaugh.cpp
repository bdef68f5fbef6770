// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/mapa_karnaugh.h"

namespace {

// The values of an axis of these variables in Gray order, as minterm bits. The first variable
// of the axis is the high bit of the Gray code.
std::vector<std::uint32_t> eje_gray(const std::vector<int>& variables) {
    const std::size_t k = variables.size();
    std::vector<std::uint32_t> r;
    // An axis without variables still has one position, with no bits set. That is how a function
    // of 2 to 4 variables gets exactly one map.
    for (std::uint32_t p = 0; p < (std::uint32_t{1} << k); ++p) {
        // For two variables p = 0, 1, 2, 3 gives 0, 1, 3, 2, that is 00 01 11 10, so neighbours
        // differ in one bit.
        const std::uint32_t gris = p ^ (p >> 1);
        std::uint32_t bits = 0;
        // Moves each Gray bit to the place of its variable in the minterm. For variables {2, 3}
        // and Gray code 01, the low bit belongs to variable 3, so the result is 8.
        for (std::size_t i = 0; i < k; ++i)
            if ((gris >> (k - 1 - i)) & 1u)
                bits |= std::uint32_t{1} << variables[i];
        r.push_back(bits);
    }
    return r;
}

std::uint32_t mascara_de(const std::vector<int>& variables) {
    std::uint32_t m = 0;
    for (int v : variables)
        m |= std::uint32_t{1} << v;
    return m;
}

// The positions of an axis that the cube reaches form one run, perhaps wrapping around: its
// first position and its length.
std::pair<int, int> tramo_en_eje(const std::vector<std::uint32_t>& eje, std::uint32_t mascara,
                                 const termino& cubo) {
    const int n = static_cast<int>(eje.size());
    std::vector<bool> dentro(static_cast<std::size_t>(n));
    int cuantas = 0;
    for (int p = 0; p < n; ++p) {
        // Only variables that the cube fixes and that belong to this axis are compared; the others
        // are free. If none is fixed here, every position matches.
        const std::uint32_t fijas = cubo.variables & mascara;
        dentro[static_cast<std::size_t>(p)] =
            (eje[static_cast<std::size_t>(p)] & fijas) == (cubo.afirmadas & fijas);
        cuantas += dentro[static_cast<std::size_t>(p)];
    }
    // A full axis has no position with an outside neighbour, so the search below would find no
    // start.
    if (cuantas == n)
        return {0, n};
    // The run starts at the inside position whose predecessor, taken around the edge, is outside.
    // On 00 01 11 10 with the second variable fixed at 0, positions 0 and 3 are inside; 0 follows
    // 3, but 3 follows 2, so the result is {3, 2}.
    for (int p = 0; p < n; ++p)
        if (dentro[static_cast<std::size_t>(p)] &&
            !dentro[static_cast<std::size_t>((p + n - 1) % n)])
            return {p, cuantas};
    return {0, 0};
}

// A rectangle cut along the edges it crosses.
void cortar(const rectangulo_karnaugh& r, int filas, int columnas,
            std::vector<pieza_karnaugh>& piezas) {
    struct parte {
        int desde, largo;
        bool abierta_antes, abierta_despues;
    };
    auto partir = [](int desde, int largo, int total) {
        std::vector<parte> p;
        // A run from 3 of length 2 on an axis of 4 becomes {3, 1}, open after, and {0, 1}, open
        // before.
        if (desde + largo <= total) {
            p.push_back({desde, largo, false, false});
        } else {
            p.push_back({desde, total - desde, false, true});
            p.push_back({0, desde + largo - total, true, false});
        }
        return p;
    };
    // Each row part is paired with each column part, so a group on the four corners, which wraps
    // both ways, gives four pieces.
    for (const parte& f : partir(r.fila, r.alto, filas))
        for (const parte& c : partir(r.columna, r.ancho, columnas))
            piezas.push_back({r.mapa, f.desde, c.desde, f.largo, c.largo, f.abierta_antes,
                              f.abierta_despues, c.abierta_antes, c.abierta_despues});
}

} // namespace

std::optional<mapa_karnaugh> construir_mapa_karnaugh(const funcion_booleana& f,
                                                     const forma_normal* forma) {
    const int n = f.num_variables();
    if (n < 2 || n > 6)
        return std::nullopt;
    mapa_karnaugh k;
    k.variables = f.variables();
    // Rows and columns take at most two variables each, so the fifth and sixth go to choosing the
    // map. The columns get what is left once v has passed the map and row variables.
    const int de_mapa = n <= 4 ? 0 : n - 4;
    const int de_fila = n == 2 || n == 3 ? 1 : 2;
    int v = 0;
    for (int i = 0; i < de_mapa; ++i)
        k.variables_de_mapa.push_back(v++);
    for (int i = 0; i < de_fila; ++i)
        k.variables_de_fila.push_back(v++);
    while (v < n)
        k.variables_de_columna.push_back(v++);
    k.valores_de_mapa = eje_gray(k.variables_de_mapa);
    k.valores_de_fila = eje_gray(k.variables_de_fila);
    k.valores_de_columna = eje_gray(k.variables_de_columna);
    k.num_mapas = static_cast<int>(k.valores_de_mapa.size());
    k.filas = static_cast<int>(k.valores_de_fila.size());
    k.columnas = static_cast<int>(k.valores_de_columna.size());

    // This nesting must match the index computed by celda(): map outermost, column innermost. The
    // three values can be joined with OR because no variable is on two axes.
    for (std::uint32_t bm : k.valores_de_mapa)
        for (std::uint32_t bf : k.valores_de_fila)
            for (std::uint32_t bc : k.valores_de_columna) {
                const std::uint32_t m = bm | bf | bc;
                k.celdas.push_back({m, f.fila_de(m), f.valor(m)});
            }

    if (!forma)
        return k;
    // Set before the check below, so it tells the kind of form even when no groups follow.
    k.grupos_de_ceros = forma->tipo == tipo_forma::conjuntiva;
    // Terms name variables by bit position, so a form over another list of variables would put its
    // groups on the wrong cells.
    if (!forma->existe() || forma->variables != f.variables())
        return k;
    const std::uint32_t en_mapa = mascara_de(k.variables_de_mapa);
    const std::uint32_t en_fila = mascara_de(k.variables_de_fila);
    const std::uint32_t en_columna = mascara_de(k.variables_de_columna);
    for (const termino& t : forma->terminos) {
        // A clause is false where all its literals are false: a or b fails only at a = 0, b = 0.
        // Its opposite term is therefore the cube to draw, while the group keeps the clause
        // itself.
        const termino cubo = k.grupos_de_ceros ? t.opuesto() : t;
        grupo_karnaugh g;
        g.termino_forma = t;
        // The rows and columns do not depend on the map, so one pair of runs serves all the maps
        // the cube reaches.
        const auto [fila, alto] = tramo_en_eje(k.valores_de_fila, en_fila, cubo);
        const auto [columna, ancho] = tramo_en_eje(k.valores_de_columna, en_columna, cubo);
        for (int m = 0; m < k.num_mapas; ++m) {
            const std::uint32_t fijas = cubo.variables & en_mapa;
            // A cube that fixes no map variable passes in every map: with five variables, a term
            // without the first one gets two rectangles, one in each map.
            if ((k.valores_de_mapa[static_cast<std::size_t>(m)] & fijas) !=
                (cubo.afirmadas & fijas))
                continue;
            g.rectangulos.push_back({m, fila, columna, alto, ancho});
            cortar(g.rectangulos.back(), k.filas, k.columnas, g.piezas);
        }
        k.grupos.push_back(std::move(g));
    }
    return k;
}
