// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arboles/alumno_arbol.h"

#include <algorithm>

#include "engine/logica/escritura_formula.h"
#include "engine/logica/lectura_formula.h"

namespace {

// Whether two lists hold the same sentences, each as often, in any order.
bool mismas(std::vector<formula> a, std::vector<formula> b) {
    // Needed before the loop, which only looks for what `a` holds: without it {p} against {p, r}
    // would pass with r left over.
    if (a.size() != b.size())
        return false;
    for (const formula& f : a) {
        auto p = std::find(b.begin(), b.end(), f);
        if (p == b.end())
            return false;
        // Each match is used up, so repeats count: {p, p} against {p, r} fails on the second p.
        // Both lists are copies, so the caller's are untouched.
        b.erase(p);
    }
    return true;
}

// Whether the student's sides are the rule's, sides in any order.
bool mismo_resultado(const std::vector<std::vector<formula>>& alumno,
                     const std::vector<std::vector<formula>>& regla) {
    if (alumno.size() != regla.size())
        return false;
    // From here both have the same number of sides, so alumno[1] exists whenever the rule has two.
    if (regla.size() == 1)
        return mismas(alumno[0], regla[0]);
    // Sides are matched whole, straight or swapped; sentences can't be mixed between them: {p} {r,
    // s} equals {r, s} {p} but not {p, r} {s}.
    return (mismas(alumno[0], regla[0]) && mismas(alumno[1], regla[1])) ||
           (mismas(alumno[0], regla[1]) && mismas(alumno[1], regla[0]));
}

std::string linea_txt(int linea) {
    return "la linea " + std::to_string(linea);
}

// "" when `hoja` ends a branch that has no mark yet; otherwise why a move cannot mark it, with
// `abierta` saying how a branch marked open is told.
std::string sin_marcar(const arbol_del_alumno& a, int hoja, const char* abierta) {
    const std::vector<int> h = a.hojas();
    // This also refuses numbers outside the tree, so a caller that gets "" may index nodos_ and
    // marcas_ with hoja - 1.
    if (std::find(h.begin(), h.end(), hoja) == h.end())
        return linea_txt(hoja) + " no es el final de una rama";
    if (a.marca(hoja) == marca_rama::cerrada)
        return "la rama de " + linea_txt(hoja) + " ya esta cerrada";
    if (a.marca(hoja) == marca_rama::abierta)
        return "la rama de " + linea_txt(hoja) + abierta;
    return "";
}

} // namespace

// The roots form a single trunk: each hangs from the one before it, and the first gets parent -1,
// the value that stops every walk up a branch. marcas_ grows with nodos_, one mark per node, here
// and in desarrollar.
arbol_del_alumno::arbol_del_alumno(clase_arbol clase, const std::vector<raiz_arbol>& raices,
                                   const simbolos_usuario& simbolos, bool ceros_y_unos)
    : clase_(clase), simbolos_(simbolos), ceros_y_unos_(ceros_y_unos),
      variables_(variables_de(raices)) {
    for (const raiz_arbol& r : raices) {
        const int i =
            anadir_nodo(nodos_, r.sentencia, static_cast<int>(nodos_.size()) - 1, simbolos_);
        nodos_[static_cast<std::size_t>(i)].origen = r.origen;
        marcas_.push_back(marca_rama::sin_marcar);
    }
    num_raices_ = static_cast<int>(nodos_.size());
}

std::vector<int> arbol_del_alumno::hojas() const {
    std::vector<int> h = hojas_en_orden(nodos_);
    for (int& k : h)
        ++k; // lines, from 1
    return h;
}

// A line outside the tree reads as unmarked, and so does an inner node: only leaves get marks and
// a marked leaf never grows children. sin_marcar alone therefore does not prove that a line ends a
// branch.
marca_rama arbol_del_alumno::marca(int hoja) const {
    if (hoja < 1 || hoja > static_cast<int>(nodos_.size()))
        return marca_rama::sin_marcar;
    return marcas_[static_cast<std::size_t>(hoja - 1)];
}

std::string arbol_del_alumno::justificacion(int linea) const {
    return justificacion_de(nodos_.at(static_cast<std::size_t>(linea - 1)));
}

// Sentences are kept as formulas, so only their written text has to be renewed. Later calls to
// desarrollar_texto read with the new symbols as well.
void arbol_del_alumno::poner_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos) {
    simbolos_ = simbolos;
    ceros_y_unos_ = ceros_y_unos;
    for (nodo_arbol& n : nodos_)
        n.texto = escribir_formula(n.sentencia, simbolos_);
}

// Collects the branch from its leaf up to the root, then turns its literals into text. `hoja` is
// not checked here and must be a line of the tree.
std::string arbol_del_alumno::texto_de_valuacion(int hoja) const {
    std::vector<formula> camino;
    for (int k = hoja - 1; k >= 0; k = nodos_[static_cast<std::size_t>(k)].padre)
        camino.push_back(nodos_[static_cast<std::size_t>(k)].sentencia);
    std::uint32_t valoradas = 0, verdaderas = 0;
    valuacion_de_literales(camino, valoradas, verdaderas);
    return texto_valuacion(variables_, valoradas, verdaderas, ceros_y_unos_);
}

// Climbs from the leaf through the parents, so a leaf is on its own branch. `hoja` must be a line
// of the tree, but `linea` is only compared, never used as an index.
bool arbol_del_alumno::en_camino(int linea, int hoja) const {
    for (int k = hoja - 1; k >= 0; k = nodos_[static_cast<std::size_t>(k)].padre)
        if (k == linea - 1)
            return true;
    return false;
}

std::string arbol_del_alumno::texto_de(int linea) const {
    return nodos_[static_cast<std::size_t>(linea - 1)].texto;
}

// "Abiertas" here means not marked yet: branches marked cerrada or abierta are both left out.
std::vector<int> arbol_del_alumno::hojas_abiertas_bajo(int linea) const {
    std::vector<int> r;
    for (int h : hojas())
        if (marca(h) == marca_rama::sin_marcar && en_camino(linea, h))
            r.push_back(h);
    return r;
}

std::vector<int> arbol_del_alumno::faltan_en(int hoja) const {
    std::vector<int> r;
    for (int k = hoja - 1; k >= 0; k = nodos_[static_cast<std::size_t>(k)].padre) {
        const nodo_arbol& n = nodos_[static_cast<std::size_t>(k)];
        if (n.desarrollo < 0 && !es_literal(n.sentencia))
            r.push_back(k + 1);
    }
    // The walk went from leaf to root; reversed, the line nearest the root comes first, and that
    // is the one marcar_abierta names.
    std::reverse(r.begin(), r.end());
    return r;
}

bool arbol_del_alumno::tiene_choque(int hoja, int& a, int& b) const {
    std::vector<int> camino;
    for (int k = hoja - 1; k >= 0; k = nodos_[static_cast<std::size_t>(k)].padre)
        camino.push_back(k);
    std::reverse(camino.begin(), camino.end());
    for (std::size_t j = 1; j < camino.size(); ++j)
        for (std::size_t i = 0; i < j; ++i)
            if (contradictorias(nodos_[static_cast<std::size_t>(camino[i])].sentencia,
                                nodos_[static_cast<std::size_t>(camino[j])].sentencia)) {
                a = camino[i] + 1;
                b = camino[j] + 1;
                return true;
            }
    return false;
}

// All the refusals come before the first write, so a refused move leaves nodes and marks as they
// were.
respuesta_alumno arbol_del_alumno::desarrollar(int linea,
                                               const std::vector<std::vector<formula>>& resultado) {
    if (linea < 1 || linea > static_cast<int>(nodos_.size()))
        return {false, "no hay " + linea_txt(linea)};
    nodo_arbol& n = nodos_[static_cast<std::size_t>(linea - 1)];
    const auto regla = aplicar_regla(n.sentencia);
    if (!regla)
        return {false, linea_txt(linea) + " es una letra o su negacion: no se desarrolla"};
    // Once is enough for a line: its result goes under every unmarked branch through it, and later
    // branches grow from those.
    if (n.desarrollo >= 0)
        return {false, linea_txt(linea) + " ya se desarrollo"};
    const std::vector<int> bajo = hojas_abiertas_bajo(linea);
    if (bajo.empty())
        return {false, "todas las ramas que pasan por " + linea_txt(linea) +
                           " estan cerradas o marcadas abiertas"};
    if (!mismo_resultado(resultado, regla->ramas))
        return {false, "eso no es lo que da la regla de " + linea_txt(linea)};
    // Counts the lines developed so far, which numbers this move from 0: after two developments
    // the third gets 2. A negative `desarrollo` means not developed.
    int desarrolladas = 0;
    for (const nodo_arbol& m : nodos_)
        desarrolladas += m.desarrollo >= 0 ? 1 : 0;
    // Must be set before the loop below: adding nodes can move the vector's storage and leave `n`
    // dangling.
    n.desarrollo = desarrolladas;
    // `bajo` was taken before anything was added, so the new leaves are not visited in turn.
    for (int hoja : bajo)
        for (const auto& lado : resultado) {
            int arriba = hoja - 1;
            for (const formula& f : lado) {
                arriba = anadir_nodo(nodos_, f, arriba, simbolos_);
                // Taken afresh after each addition, since the previous reference may no longer
                // hold.
                nodo_arbol& m = nodos_[static_cast<std::size_t>(arriba)];
                m.desde = linea;
                m.regla = regla->regla;
                m.paso = desarrolladas;
                marcas_.push_back(marca_rama::sin_marcar);
            }
        }
    return {true, "Linea " + std::to_string(linea) + ": " + nombre_de_regla(regla->regla)};
}

// Reads every sentence before making the move, so one that can't be read refuses the whole move,
// even ahead of a wrong line number. Only the first reading message is passed on.
respuesta_alumno
arbol_del_alumno::desarrollar_texto(int linea,
                                    const std::vector<std::vector<std::string>>& resultado) {
    std::vector<std::vector<formula>> leidas;
    for (const auto& lado : resultado) {
        leidas.emplace_back();
        for (const std::string& t : lado) {
            const lectura_formula l = leer_formula(t, simbolos_);
            if (!l.correcta())
                return {false, "\"" + t + "\" no es una sentencia: " +
                                   (l.mensajes.empty() ? std::string() : l.mensajes[0])};
            leidas.back().push_back(*l.arbol);
        }
    }
    return desarrollar(linea, leidas);
}

respuesta_alumno arbol_del_alumno::cerrar(int hoja, int linea_a, int linea_b) {
    const std::string marcada = sin_marcar(*this, hoja, " esta marcada abierta");
    if (!marcada.empty())
        return {false, marcada};
    // The range goes first, then membership of the branch; both lines are valid indexes after this
    // loop.
    for (int l : {linea_a, linea_b})
        if (l < 1 || l > static_cast<int>(nodos_.size()) || !en_camino(l, hoja))
            return {false, linea_txt(l) + " no esta en la rama de " + linea_txt(hoja)};
    if (!contradictorias(nodos_[static_cast<std::size_t>(linea_a - 1)].sentencia,
                         nodos_[static_cast<std::size_t>(linea_b - 1)].sentencia))
        return {false, texto_de(linea_a) + " y " + texto_de(linea_b) + " no son contradictorias"};
    marcas_[static_cast<std::size_t>(hoja - 1)] = marca_rama::cerrada;
    nodo_arbol& n = nodos_[static_cast<std::size_t>(hoja - 1)];
    // Kept in line order whatever order the student gave: 7 and 2 are stored as 2 and 7.
    n.cierre_a = std::min(linea_a, linea_b);
    n.cierre_b = std::max(linea_a, linea_b);
    return {true, "Rama de " + linea_txt(hoja) + " cerrada: " + std::to_string(n.cierre_a) + " y " +
                      std::to_string(n.cierre_b)};
}

respuesta_alumno arbol_del_alumno::marcar_abierta(int hoja) {
    const std::string marcada = sin_marcar(*this, hoja, " ya esta marcada abierta");
    if (!marcada.empty())
        return {false, marcada};
    // Pending lines are told before a clash, so a branch with both is first sent back to develop.
    const std::vector<int> faltan = faltan_en(hoja);
    if (!faltan.empty())
        return {false, "en esa rama falta desarrollar " + linea_txt(faltan.front())};
    int a = 0, b = 0;
    if (tiene_choque(hoja, a, b))
        return {false, "esa rama tiene " + texto_de(a) + " y " + texto_de(b) + " (lineas " +
                           std::to_string(a) + " y " + std::to_string(b) + "): se cierra"};
    marcas_[static_cast<std::size_t>(hoja - 1)] = marca_rama::abierta;
    return {true, "Rama de " + linea_txt(hoja) + " abierta"};
}

terminar_alumno arbol_del_alumno::terminar() const {
    const std::vector<int> h = hojas();
    if (h.empty())
        return {false, "No hay sentencias."};
    // 0 can stand for "no open branch" because lines start at 1. The first open branch from the
    // left supplies the valuation; if none is open, the tree closes.
    int abierta = 0;
    for (int hoja : h) {
        if (marca(hoja) == marca_rama::sin_marcar)
            return {false, "El arbol no esta completo: la rama de " + linea_txt(hoja) +
                               " no esta cerrada ni marcada abierta."};
        if (marca(hoja) == marca_rama::abierta && abierta == 0)
            abierta = hoja;
    }
    const std::string valuacion = abierta != 0 ? texto_de_valuacion(abierta) : "";
    return {true, "El arbol esta completo. " + texto_conclusion(clase_, abierta == 0, valuacion)};
}

// Tries closing, then developing, then marking open, and returns the first move found. Changes
// nothing; aplicar makes the move.
movimiento_arbol arbol_del_alumno::siguiente_paso() const {
    movimiento_arbol m;
    const std::vector<int> h = hojas();
    for (int hoja : h) {
        int a = 0, b = 0;
        if (marca(hoja) == marca_rama::sin_marcar && tiene_choque(hoja, a, b)) {
            m.clase = clase_movimiento::cerrar;
            m.hoja = hoja;
            m.linea_a = a;
            m.linea_b = b;
            m.texto = "Cerrar la rama de " + linea_txt(hoja) + ": " + texto_de(a) + " y " +
                      texto_de(b) + " (lineas " + std::to_string(a) + " y " + std::to_string(b) +
                      ") son contradictorias";
            return m;
        }
    }
    for (bool ramificar : {false, true})
        for (std::size_t k = 0; k < nodos_.size(); ++k) {
            const nodo_arbol& n = nodos_[k];
            if (n.desarrollo >= 0)
                continue;
            const auto regla = aplicar_regla(n.sentencia);
            // A line whose branches are all marked is passed over, since desarrollar would refuse
            // it.
            if (!regla || regla_ramifica(regla->regla) != ramificar ||
                hojas_abiertas_bajo(n.linea).empty())
                continue;
            m.clase = clase_movimiento::desarrollar;
            m.linea = n.linea;
            m.resultado = regla->ramas;
            std::string lados;
            for (const auto& lado : regla->ramas) {
                lados += lados.empty() ? "" : " | ";
                for (std::size_t j = 0; j < lado.size(); ++j)
                    lados += (j > 0 ? ", " : "") + escribir_formula(lado[j], simbolos_);
            }
            m.texto = "Desarrollar " + linea_txt(n.linea) + " (" + nombre_de_regla(regla->regla) +
                      "): " + lados;
            return m;
        }
    // Reached only when no unmarked branch has a clash or a line left to develop, which is what
    // marcar_abierta demands.
    for (int hoja : h)
        if (marca(hoja) == marca_rama::sin_marcar) {
            m.clase = clase_movimiento::marcar_abierta;
            m.hoja = hoja;
            m.texto = "Marcar abierta la rama de " + linea_txt(hoja);
            return m;
        }
    // `clase` is still ninguno here, which aplicar answers with a refusal.
    m.texto = "El arbol esta terminado.";
    return m;
}

// Goes through the same checks as a move by the student, so an outdated one is refused: applying
// the same development twice fails the second time.
respuesta_alumno arbol_del_alumno::aplicar(const movimiento_arbol& m) {
    switch (m.clase) {
    case clase_movimiento::desarrollar:
        return desarrollar(m.linea, m.resultado);
    case clase_movimiento::cerrar:
        return cerrar(m.hoja, m.linea_a, m.linea_b);
    case clase_movimiento::marcar_abierta:
        return marcar_abierta(m.hoja);
    case clase_movimiento::ninguno:
        break;
    }
    return {false, "no hay nada que hacer"};
}

std::vector<std::string> sentencias_de_lado(const std::string& texto) {
    std::vector<std::string> lado;
    std::size_t desde = 0;
    // `<=` lets the last piece be empty: "p," ends with desde equal to the size, where substr
    // still gives "". Empty text gives an empty list.
    while (desde <= texto.size()) {
        std::size_t coma = texto.find(',', desde);
        if (coma == std::string::npos)
            coma = texto.size();
        std::string trozo = texto.substr(desde, coma - desde);
        const std::size_t a = trozo.find_first_not_of(" \t");
        // For " -r" the first non-blank is at 1 and the last at 2, so 2 characters are kept: "-r".
        // Blanks inside a piece stay.
        if (a != std::string::npos)
            lado.push_back(trozo.substr(a, trozo.find_last_not_of(" \t") - a + 1));
        desde = coma + 1;
    }
    return lado;
}
