// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/cobertura.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <queue>
#include <utility>

namespace {

// A sparse 0/1 matrix held both ways, by rows and by columns (compressed: the cells of row f are
// celdas_fila[inicio_fila[f] .. inicio_fila[f + 1]), ascending).
struct matriz {
    std::vector<int> inicio_fila{0}, celdas_fila;
    std::vector<int> inicio_columna{0}, celdas_columna;
    std::vector<std::int64_t> coste; // per column
    std::vector<int> origen;         // per column: its column in the problem
    std::vector<int> origen_fila;    // per row: its row in the problem

    int filas() const { return static_cast<int>(inicio_fila.size()) - 1; }
    int columnas() const { return static_cast<int>(inicio_columna.size()) - 1; }
    std::size_t celdas() const { return celdas_fila.size(); }
    std::size_t bytes() const {
        return (celdas_fila.size() + celdas_columna.size() + inicio_fila.size() +
                inicio_columna.size() + origen.size() + origen_fila.size()) *
                   sizeof(int) +
               coste.size() * sizeof(std::int64_t);
    }

    struct tramo {
        const int* b;
        const int* e;
        const int* begin() const { return b; }
        const int* end() const { return e; }
        int size() const { return static_cast<int>(e - b); }
    };
    tramo fila(int f) const {
        return {celdas_fila.data() + inicio_fila[static_cast<std::size_t>(f)],
                celdas_fila.data() + inicio_fila[static_cast<std::size_t>(f) + 1]};
    }
    tramo columna(int c) const {
        return {celdas_columna.data() + inicio_columna[static_cast<std::size_t>(c)],
                celdas_columna.data() + inicio_columna[static_cast<std::size_t>(c) + 1]};
    }

    // Fills the column side from the row side.
    void trasponer() {
        const std::size_t nc = coste.size();
        inicio_columna.assign(nc + 1, 0);
        for (int c : celdas_fila)
            ++inicio_columna[static_cast<std::size_t>(c) + 1];
        for (std::size_t c = 0; c < nc; ++c)
            inicio_columna[c + 1] += inicio_columna[c];
        celdas_columna.assign(celdas_fila.size(), 0);
        std::vector<int> lleno(inicio_columna.begin(), inicio_columna.end() - 1);
        for (int f = 0; f < filas(); ++f)
            for (int c : fila(f))
                celdas_columna[static_cast<std::size_t>(lleno[static_cast<std::size_t>(c)]++)] = f;
    }
};

// The rows and columns of m that are marked alive, renumbered; columns left without a live row
// are dropped, rows left without a column are kept (they make the matrix infeasible).
matriz extraer(const matriz& m, const std::vector<char>& fila_viva,
               const std::vector<char>& col_viva) {
    std::vector<int> nueva(static_cast<std::size_t>(m.columnas()), -1);
    matriz r;
    for (int c = 0; c < m.columnas(); ++c) {
        if (!col_viva[static_cast<std::size_t>(c)])
            continue;
        bool usada = false;
        for (int f : m.columna(c))
            if (fila_viva[static_cast<std::size_t>(f)]) {
                usada = true;
                break;
            }
        if (!usada)
            continue;
        nueva[static_cast<std::size_t>(c)] = static_cast<int>(r.coste.size());
        r.coste.push_back(m.coste[static_cast<std::size_t>(c)]);
        r.origen.push_back(m.origen[static_cast<std::size_t>(c)]);
    }
    for (int f = 0; f < m.filas(); ++f) {
        if (!fila_viva[static_cast<std::size_t>(f)])
            continue;
        for (int c : m.fila(f))
            if (nueva[static_cast<std::size_t>(c)] >= 0)
                r.celdas_fila.push_back(nueva[static_cast<std::size_t>(c)]);
        r.inicio_fila.push_back(static_cast<int>(r.celdas_fila.size()));
        r.origen_fila.push_back(m.origen_fila[static_cast<std::size_t>(f)]);
    }
    r.trasponer();
    return r;
}

// m without the rows that column c covers and without the columns c and excluidas.
matriz restringir(const matriz& m, int c, const std::vector<int>& excluidas) {
    std::vector<char> fila_viva(static_cast<std::size_t>(m.filas()), 1);
    std::vector<char> col_viva(static_cast<std::size_t>(m.columnas()), 1);
    for (int f : m.columna(c))
        fila_viva[static_cast<std::size_t>(f)] = 0;
    col_viva[static_cast<std::size_t>(c)] = 0;
    for (int e : excluidas)
        col_viva[static_cast<std::size_t>(e)] = 0;
    return extraer(m, fila_viva, col_viva);
}

// What a reduction leaves: the columns it had to take, and the smaller matrix still to cover.
struct reducida {
    bool factible = true;
    std::vector<int> elegidas; // problem columns
    std::int64_t coste = 0;
    matriz resto;
};

// Essential columns and dominated rows and columns, repeated until nothing changes. Stopping
// early (when the limit runs out) is safe: every step only drops what some cheapest cover can do
// without.
class reductor {
public:
    reductor(const matriz& m, limite_busqueda& limite)
        : m_(m), limite_(limite), fila_viva_(static_cast<std::size_t>(m.filas()), 1),
          col_viva_(static_cast<std::size_t>(m.columnas()), 1),
          cuenta_fila_(static_cast<std::size_t>(m.filas())),
          cuenta_col_(static_cast<std::size_t>(m.columnas())),
          marca_fila_(static_cast<std::size_t>(m.filas()), 0),
          marca_col_(static_cast<std::size_t>(m.columnas()), 0),
          fila_sucia_(static_cast<std::size_t>(m.filas()), 1),
          col_sucia_(static_cast<std::size_t>(m.columnas()), 1) {
        for (int f = 0; f < m.filas(); ++f) {
            cuenta_fila_[static_cast<std::size_t>(f)] = m.fila(f).size();
            if (m.fila(f).size() == 0)
                infactible_ = true;
            else if (m.fila(f).size() == 1)
                unitarias_.push_back(f);
        }
        for (int c = 0; c < m.columnas(); ++c) {
            cuenta_col_[static_cast<std::size_t>(c)] = m.columna(c).size();
            if (m.columna(c).size() == 0)
                col_viva_[static_cast<std::size_t>(c)] = 0;
        }
    }

    reducida reducir() {
        while (!infactible_) {
            esenciales();
            if (infactible_ || limite_.agotado())
                break;
            bool cambio = dominancia_filas();
            cambio = dominancia_columnas() || cambio;
            if (!cambio && unitarias_.empty())
                break;
        }
        reducida r;
        r.factible = !infactible_;
        r.elegidas = std::move(elegidas_);
        r.coste = coste_;
        if (r.factible)
            r.resto = extraer(m_, fila_viva_, col_viva_);
        return r;
    }

private:
    void quitar_fila(int f) {
        fila_viva_[static_cast<std::size_t>(f)] = 0;
        for (int c : m_.fila(f)) {
            if (!col_viva_[static_cast<std::size_t>(c)])
                continue;
            col_sucia_[static_cast<std::size_t>(c)] = 1;
            if (--cuenta_col_[static_cast<std::size_t>(c)] == 0)
                col_viva_[static_cast<std::size_t>(c)] = 0;
        }
    }

    void quitar_columna(int c) {
        col_viva_[static_cast<std::size_t>(c)] = 0;
        for (int f : m_.columna(c)) {
            if (!fila_viva_[static_cast<std::size_t>(f)])
                continue;
            fila_sucia_[static_cast<std::size_t>(f)] = 1;
            const int quedan = --cuenta_fila_[static_cast<std::size_t>(f)];
            if (quedan == 0)
                infactible_ = true;
            else if (quedan == 1)
                unitarias_.push_back(f);
        }
    }

    void elegir(int c) {
        elegidas_.push_back(m_.origen[static_cast<std::size_t>(c)]);
        coste_ += m_.coste[static_cast<std::size_t>(c)];
        col_viva_[static_cast<std::size_t>(c)] = 0;
        for (int f : m_.columna(c))
            if (fila_viva_[static_cast<std::size_t>(f)])
                quitar_fila(f);
    }

    // A row with a single column: that column is in every cover.
    void esenciales() {
        while (!unitarias_.empty() && !infactible_) {
            const int f = unitarias_.back();
            unitarias_.pop_back();
            if (!fila_viva_[static_cast<std::size_t>(f)])
                continue;
            for (int c : m_.fila(f))
                if (col_viva_[static_cast<std::size_t>(c)]) {
                    elegir(c);
                    break;
                }
        }
    }

    // The live rows (or columns) whose sets shrank since they were last compared, fewest cells
    // first; the others would compare as before. At first every one counts as shrunk.
    std::vector<int> sucias_por_cuenta(const std::vector<char>& viva, std::vector<char>& sucia,
                                       const std::vector<int>& cuenta) const {
        std::vector<int> orden;
        for (std::size_t i = 0; i < viva.size(); ++i)
            if (viva[i] && sucia[i]) {
                orden.push_back(static_cast<int>(i));
                sucia[i] = 0;
            }
        std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
            return cuenta[static_cast<std::size_t>(a)] < cuenta[static_cast<std::size_t>(b)];
        });
        return orden;
    }

    // A row whose live columns include all of another row's is covered whenever that one is.
    bool dominancia_filas() {
        bool cambio = false;
        for (int f : sucias_por_cuenta(fila_viva_, fila_sucia_, cuenta_fila_)) {
            if (!fila_viva_[static_cast<std::size_t>(f)])
                continue;
            if (limite_.agotado())
                return cambio;
            ++sello_;
            int rara = -1;
            for (int c : m_.fila(f)) {
                if (!col_viva_[static_cast<std::size_t>(c)])
                    continue;
                marca_col_[static_cast<std::size_t>(c)] = sello_;
                if (rara < 0 || cuenta_col_[static_cast<std::size_t>(c)] <
                                    cuenta_col_[static_cast<std::size_t>(rara)])
                    rara = c;
            }
            const int propias = cuenta_fila_[static_cast<std::size_t>(f)];
            for (int g : m_.columna(rara)) {
                if (g == f || !fila_viva_[static_cast<std::size_t>(g)] ||
                    cuenta_fila_[static_cast<std::size_t>(g)] < propias)
                    continue;
                int comunes = 0;
                for (int c : m_.fila(g))
                    comunes += col_viva_[static_cast<std::size_t>(c)] &&
                               marca_col_[static_cast<std::size_t>(c)] == sello_;
                if (comunes == propias) {
                    quitar_fila(g);
                    cambio = true;
                }
            }
        }
        return cambio;
    }

    // A column whose live rows another column, of no greater cost, also covers can be swapped
    // for that one in any cover.
    bool dominancia_columnas() {
        bool cambio = false;
        for (int c : sucias_por_cuenta(col_viva_, col_sucia_, cuenta_col_)) {
            if (!col_viva_[static_cast<std::size_t>(c)])
                continue;
            if (limite_.agotado())
                return cambio;
            ++sello_;
            int rara = -1;
            for (int f : m_.columna(c)) {
                if (!fila_viva_[static_cast<std::size_t>(f)])
                    continue;
                marca_fila_[static_cast<std::size_t>(f)] = sello_;
                if (rara < 0 || cuenta_fila_[static_cast<std::size_t>(f)] <
                                    cuenta_fila_[static_cast<std::size_t>(rara)])
                    rara = f;
            }
            const int propias = cuenta_col_[static_cast<std::size_t>(c)];
            for (int d : m_.fila(rara)) {
                if (d == c || !col_viva_[static_cast<std::size_t>(d)] ||
                    cuenta_col_[static_cast<std::size_t>(d)] < propias ||
                    m_.coste[static_cast<std::size_t>(d)] > m_.coste[static_cast<std::size_t>(c)])
                    continue;
                int comunes = 0;
                for (int f : m_.columna(d))
                    comunes += fila_viva_[static_cast<std::size_t>(f)] &&
                               marca_fila_[static_cast<std::size_t>(f)] == sello_;
                if (comunes == propias) {
                    quitar_columna(c);
                    cambio = true;
                    break;
                }
            }
        }
        return cambio;
    }

    const matriz& m_;
    limite_busqueda& limite_;
    std::vector<char> fila_viva_, col_viva_;
    std::vector<int> cuenta_fila_, cuenta_col_; // live columns of a row, live rows of a column
    std::vector<int> marca_fila_, marca_col_;
    int sello_ = 0;
    std::vector<char> fila_sucia_, col_sucia_; // shrank since last compared
    std::vector<int> unitarias_;               // rows that were left with one column
    std::vector<int> elegidas_;
    std::int64_t coste_ = 0;
    bool infactible_ = false;
};

reducida reducir(const matriz& m, limite_busqueda& limite) {
    return reductor(m, limite).reducir();
}

// The independent blocks of m: rows that share no column, directly or through other rows, fall
// into different blocks. Returns them smallest first, or nothing when m is one block.
std::vector<matriz> bloques(const matriz& m) {
    std::vector<int> bloque_fila(static_cast<std::size_t>(m.filas()), -1);
    std::vector<char> col_vista(static_cast<std::size_t>(m.columnas()), 0);
    std::vector<std::vector<int>> filas_de;
    std::vector<int> pendientes;
    for (int f0 = 0; f0 < m.filas(); ++f0) {
        if (bloque_fila[static_cast<std::size_t>(f0)] >= 0)
            continue;
        const int b = static_cast<int>(filas_de.size());
        filas_de.emplace_back();
        bloque_fila[static_cast<std::size_t>(f0)] = b;
        pendientes.push_back(f0);
        while (!pendientes.empty()) {
            const int f = pendientes.back();
            pendientes.pop_back();
            filas_de.back().push_back(f);
            for (int c : m.fila(f)) {
                if (col_vista[static_cast<std::size_t>(c)])
                    continue;
                col_vista[static_cast<std::size_t>(c)] = 1;
                for (int g : m.columna(c))
                    if (bloque_fila[static_cast<std::size_t>(g)] < 0) {
                        bloque_fila[static_cast<std::size_t>(g)] = b;
                        pendientes.push_back(g);
                    }
            }
        }
    }
    if (filas_de.size() <= 1)
        return {};
    std::vector<matriz> r;
    std::vector<int> nueva(static_cast<std::size_t>(m.columnas()), -1);
    for (std::vector<int>& filas : filas_de) {
        std::sort(filas.begin(), filas.end());
        matriz b;
        std::vector<int> usadas;
        for (int f : filas) {
            for (int c : m.fila(f)) {
                int& n = nueva[static_cast<std::size_t>(c)];
                if (n < 0) {
                    n = static_cast<int>(b.coste.size());
                    b.coste.push_back(m.coste[static_cast<std::size_t>(c)]);
                    b.origen.push_back(m.origen[static_cast<std::size_t>(c)]);
                    usadas.push_back(c);
                }
                b.celdas_fila.push_back(n);
            }
            b.inicio_fila.push_back(static_cast<int>(b.celdas_fila.size()));
            b.origen_fila.push_back(m.origen_fila[static_cast<std::size_t>(f)]);
        }
        for (int c : usadas)
            nueva[static_cast<std::size_t>(c)] = -1;
        b.trasponer();
        r.push_back(std::move(b));
    }
    std::stable_sort(r.begin(), r.end(),
                     [](const matriz& a, const matriz& b) { return a.celdas() < b.celdas(); });
    return r;
}

// Rows that pairwise share no column each need a column of their own: the cheapest of each adds
// up to a lower bound. Rows with few columns are tried first.
std::int64_t cota_inferior(const matriz& m) {
    std::vector<int> orden(static_cast<std::size_t>(m.filas()));
    for (int f = 0; f < m.filas(); ++f)
        orden[static_cast<std::size_t>(f)] = f;
    std::stable_sort(orden.begin(), orden.end(),
                     [&](int a, int b) { return m.fila(a).size() < m.fila(b).size(); });
    std::vector<char> usada(static_cast<std::size_t>(m.columnas()), 0);
    std::int64_t cota = 0;
    for (int f : orden) {
        bool libre = true;
        for (int c : m.fila(f))
            if (usada[static_cast<std::size_t>(c)]) {
                libre = false;
                break;
            }
        if (!libre)
            continue;
        std::int64_t menor = -1;
        for (int c : m.fila(f)) {
            usada[static_cast<std::size_t>(c)] = 1;
            const std::int64_t k = m.coste[static_cast<std::size_t>(c)];
            if (menor < 0 || k < menor)
                menor = k;
        }
        cota += menor;
    }
    return cota;
}

// Lagrangian relaxation: with a price u_f >= 0 on every row, each cover costs at least
//   L(u) = sum of u_f + sum over columns of min(0, reducido_c),  reducido_c = coste_c - sum of
//   u_f over the rows of c,
// and a cover that holds column c at least L(u) + max(0, reducido_c). The prices are raised where
// rows are left uncovered and lowered where they are covered twice (subgradient steps towards
// objetivo), which brings L close to the linear-programming bound, far above the independent
// rows' on the cyclic matrices where the search spends its time. The prices found are rounded
// down to whole numbers and the bound recomputed in integers, so rounding never makes it unsound.
struct relajacion {
    std::int64_t cota = 0;
    std::vector<std::int64_t> reducido; // per column
};

relajacion relajar(const matriz& m, std::int64_t objetivo, limite_busqueda& limite,
                   std::vector<double>& precios_guardados) {
    const std::size_t nf = static_cast<std::size_t>(m.filas());
    const std::size_t nc = static_cast<std::size_t>(m.columnas());
    if (nf == 0)
        return {0, std::vector<std::int64_t>(m.coste.begin(), m.coste.end())};
    std::vector<double> precio(nf), mejor_precio, reducido(nc);
    std::vector<double> direccion(nf);
    for (std::size_t f = 0; f < nf; ++f) {
        double menor = -1;
        for (int c : m.fila(static_cast<int>(f))) {
            const double k =
                static_cast<double>(m.coste[static_cast<std::size_t>(c)]) / m.columna(c).size();
            if (menor < 0 || k < menor)
                menor = k;
        }
        const double guardado = precios_guardados[static_cast<std::size_t>(m.origen_fila[f])];
        precio[f] = guardado >= 0 ? guardado : menor;
    }
    long double mejor = -1;
    // Prices left by an earlier node over the same rows are a good start: smaller steps.
    double paso_relativo =
        precios_guardados[static_cast<std::size_t>(m.origen_fila[0])] >= 0 ? 0.25 : 1.0;
    int sin_mejora = 0;
    for (int vuelta = 0; vuelta < 100 && !limite.agotado(); ++vuelta) {
        long double valor = 0;
        for (double p : precio)
            valor += p;
        for (std::size_t c = 0; c < nc; ++c) {
            double r = static_cast<double>(m.coste[c]);
            for (int f : m.columna(static_cast<int>(c)))
                r -= precio[static_cast<std::size_t>(f)];
            reducido[c] = r;
            if (r < 0)
                valor += r;
        }
        if (valor > mejor) {
            mejor = valor;
            mejor_precio = precio;
            sin_mejora = 0;
        } else if (++sin_mejora == 4) {
            paso_relativo /= 2;
            sin_mejora = 0;
        }
        if (mejor >= objetivo || paso_relativo < 1e-3)
            break;
        // A row's direction: 1 minus the columns of negative reduced cost that cover it.
        double norma = 0;
        for (std::size_t f = 0; f < nf; ++f) {
            double d = 1;
            for (int c : m.fila(static_cast<int>(f)))
                if (reducido[static_cast<std::size_t>(c)] < 0)
                    d -= 1;
            if (precio[f] <= 0 && d < 0)
                d = 0;
            direccion[f] = d;
            norma += d * d;
        }
        if (norma == 0)
            break;
        const double paso =
            paso_relativo * static_cast<double>(static_cast<long double>(objetivo) - valor) / norma;
        for (std::size_t f = 0; f < nf; ++f)
            precio[f] = std::max(0.0, precio[f] + paso * direccion[f]);
    }
    relajacion r;
    r.reducido.resize(nc);
    if (mejor_precio.empty()) // out of time before the first round: the starting prices
        mejor_precio = precio;
    std::vector<std::int64_t> entero(nf);
    for (std::size_t f = 0; f < nf; ++f)
        precios_guardados[static_cast<std::size_t>(m.origen_fila[f])] = mejor_precio[f];
    for (std::size_t f = 0; f < nf; ++f) {
        entero[f] = static_cast<std::int64_t>(std::floor(std::max(0.0, mejor_precio[f])));
        r.cota += entero[f];
    }
    for (std::size_t c = 0; c < nc; ++c) {
        std::int64_t k = m.coste[c];
        for (int f : m.columna(static_cast<int>(c)))
            k -= entero[static_cast<std::size_t>(f)];
        r.reducido[c] = k;
        if (k < 0)
            r.cota += k;
    }
    return r;
}

struct resultado {
    bool hallado = false;
    std::vector<int> columnas; // problem columns
    std::int64_t coste = 0;

    void sumar(const resultado& otro) {
        columnas.insert(columnas.end(), otro.columnas.begin(), otro.columnas.end());
        coste += otro.coste;
    }
};

// Greedy cover: the column that covers the most uncovered rows for its price, again and again;
// then every column whose rows the others cover is dropped, costliest first. The price is a
// column's cost, or (precios_de) a blend with its reduced cost under the relaxation, which
// steers the greedy choice towards the columns a cheap cover needs.
resultado voraz(const matriz& m, const std::vector<double>& precio) {
    std::vector<char> cubierta(static_cast<std::size_t>(m.filas()), 0);
    std::vector<int> nuevas(static_cast<std::size_t>(m.columnas()));
    using candidato = std::pair<double, int>;
    std::priority_queue<candidato> cola;
    for (int c = 0; c < m.columnas(); ++c) {
        nuevas[static_cast<std::size_t>(c)] = m.columna(c).size();
        cola.push({m.columna(c).size() / precio[static_cast<std::size_t>(c)], c});
    }
    int sin_cubrir = m.filas();
    std::vector<int> elegidas;
    while (sin_cubrir > 0 && !cola.empty()) {
        const auto [valor, c] = cola.top();
        cola.pop();
        const int n = nuevas[static_cast<std::size_t>(c)];
        if (n == 0)
            continue;
        const double actual = n / precio[static_cast<std::size_t>(c)];
        if (actual < valor) {
            cola.push({actual, c});
            continue;
        }
        elegidas.push_back(c);
        for (int f : m.columna(c)) {
            if (cubierta[static_cast<std::size_t>(f)])
                continue;
            cubierta[static_cast<std::size_t>(f)] = 1;
            --sin_cubrir;
            for (int d : m.fila(f))
                --nuevas[static_cast<std::size_t>(d)];
        }
    }
    std::vector<int> veces(static_cast<std::size_t>(m.filas()), 0);
    for (int c : elegidas)
        for (int f : m.columna(c))
            ++veces[static_cast<std::size_t>(f)];
    std::stable_sort(elegidas.begin(), elegidas.end(), [&](int a, int b) {
        return m.coste[static_cast<std::size_t>(a)] > m.coste[static_cast<std::size_t>(b)];
    });
    resultado r;
    r.hallado = true;
    for (int c : elegidas) {
        bool sobra = true;
        for (int f : m.columna(c))
            if (veces[static_cast<std::size_t>(f)] < 2) {
                sobra = false;
                break;
            }
        if (sobra) {
            for (int f : m.columna(c))
                --veces[static_cast<std::size_t>(f)];
            continue;
        }
        r.columnas.push_back(m.origen[static_cast<std::size_t>(c)]);
        r.coste += m.coste[static_cast<std::size_t>(c)];
    }
    return r;
}

std::vector<double> precios_de(const matriz& m, const std::vector<std::int64_t>* reducido = nullptr,
                               double peso = 0) {
    std::vector<double> p(static_cast<std::size_t>(m.columnas()));
    for (std::size_t c = 0; c < p.size(); ++c) {
        const double coste = static_cast<double>(m.coste[c]);
        const double r =
            reducido ? static_cast<double>(std::max<std::int64_t>((*reducido)[c], 1)) : coste;
        p[c] = std::max(1.0, (1 - peso) * coste + peso * r);
    }
    return p;
}

// The cheapest of the greedy covers by the relaxation's prices, at a few blends.
resultado voraz_por_precios(const matriz& m, const relajacion& rel) {
    resultado mejor;
    for (double peso : {0.9, 0.75, 1.0}) {
        resultado r = voraz(m, precios_de(m, &rel.reducido, peso));
        if (!mejor.hallado || r.coste < mejor.coste)
            mejor = std::move(r);
    }
    return mejor;
}

// The row to branch on (the one with the fewest columns) and its columns, the one of least
// reduced cost first: the relaxation's best guess at what a cheap cover holds.
std::vector<int> columnas_para_ramificar(const matriz& m,
                                         const std::vector<std::int64_t>& reducido) {
    int elegida = 0;
    for (int f = 1; f < m.filas(); ++f)
        if (m.fila(f).size() < m.fila(elegida).size())
            elegida = f;
    std::vector<int> cols(m.fila(elegida).begin(), m.fila(elegida).end());
    std::stable_sort(cols.begin(), cols.end(), [&](int a, int b) {
        return reducido[static_cast<std::size_t>(a)] < reducido[static_cast<std::size_t>(b)];
    });
    return cols;
}

class busqueda {
public:
    busqueda(limite_busqueda& limite, int filas)
        : limite_(limite), precios_(static_cast<std::size_t>(filas), -1.0) {}

    // Set when some branch was given up without proof (a matrix too large to branch on).
    bool heuristica = false;

    // The cheapest cover of m that costs less than cota, if the search finds one.
    resultado resolver(matriz m, std::int64_t cota) {
        if (limite_.agotado())
            return {};
        ++limite_.progreso().nodos;
        reducida red = reducir(m, limite_);
        m = matriz{};
        if (!red.factible || red.coste >= cota)
            return {};
        resultado base{true, std::move(red.elegidas), red.coste};
        if (red.resto.filas() == 0)
            return base;
        return repartir(std::move(red.resto), std::move(base), cota);
    }

    // The cheapest cover of a reduced matrix of one block that costs less than cota.
    resultado bloque(matriz m, std::int64_t cota) {
        resultado acumulado{true, {}, 0};
        for (;;) {
            if (limite_.agotado())
                return {};
            const std::int64_t resta = cota - acumulado.coste;
            // The relaxation bounds the block, and drops every column that no cover cheap
            // enough can hold; what that leaves is reduced again.
            const relajacion rel = relajar(m, resta, limite_, precios_);
            if (rel.cota >= resta)
                return {};
            // Too large to keep a copy per level: the greedy cover by the relaxation's prices is
            // the answer, unproven.
            if (m.celdas() > celdas_para_ramificar || memoria_ + m.bytes() > memoria_maxima) {
                heuristica = true;
                resultado r = voraz_por_precios(m, rel);
                if (r.coste >= resta)
                    return {};
                acumulado.sumar(r);
                return acumulado;
            }
            std::vector<char> col_viva(static_cast<std::size_t>(m.columnas()), 1);
            bool quitadas = false;
            for (std::size_t c = 0; c < col_viva.size(); ++c)
                if (rel.reducido[c] > 0 && rel.cota + rel.reducido[c] >= resta) {
                    col_viva[c] = 0;
                    quitadas = true;
                }
            if (quitadas) {
                const matriz sin_ellas =
                    extraer(m, std::vector<char>(static_cast<std::size_t>(m.filas()), 1), col_viva);
                m = matriz{};
                reducida red = reducir(sin_ellas, limite_);
                if (!red.factible)
                    return {};
                acumulado.sumar({true, std::move(red.elegidas), red.coste});
                if (acumulado.coste >= cota)
                    return {};
                if (red.resto.filas() == 0)
                    return acumulado;
                std::vector<matriz> partes = bloques(red.resto);
                if (!partes.empty())
                    return repartir_bloques(std::move(partes), std::move(acumulado), cota);
                m = std::move(red.resto);
                continue;
            }
            // A good cover early makes the branches prune sooner.
            resultado mejor;
            resultado voraz_r = voraz_por_precios(m, rel);
            if (voraz_r.coste < resta) {
                mejor = acumulado;
                mejor.sumar(voraz_r);
            }
            resultado r = ramificar(std::move(m), rel.reducido,
                                    mejor.hallado ? mejor.coste - acumulado.coste : resta);
            if (!r.hallado)
                return mejor;
            acumulado.sumar(r);
            return acumulado;
        }
    }

private:
    static constexpr std::size_t celdas_para_ramificar = 60000;
    static constexpr std::size_t memoria_maxima = std::size_t{96} << 20;

    resultado repartir(matriz resto, resultado base, std::int64_t cota) {
        std::vector<matriz> partes = bloques(resto);
        if (partes.empty()) {
            resultado r = bloque(std::move(resto), cota - base.coste);
            if (!r.hallado)
                return {};
            base.sumar(r);
            return base;
        }
        resto = matriz{};
        return repartir_bloques(std::move(partes), std::move(base), cota);
    }

    // Independent blocks are covered one by one; each may cost what the bound leaves after the
    // blocks already covered and the lower bounds of those still to come.
    resultado repartir_bloques(std::vector<matriz> partes, resultado base, std::int64_t cota) {
        std::vector<std::int64_t> cotas;
        std::int64_t pendiente = 0;
        for (const matriz& p : partes) {
            cotas.push_back(cota_inferior(p));
            pendiente += cotas.back();
        }
        if (base.coste + pendiente >= cota)
            return {};
        for (std::size_t i = 0; i < partes.size(); ++i) {
            pendiente -= cotas[i];
            resultado r = bloque(std::move(partes[i]), cota - base.coste - pendiente);
            if (!r.hallado)
                return {};
            base.sumar(r);
        }
        return base;
    }

    resultado ramificar(matriz m, const std::vector<std::int64_t>& reducido, std::int64_t cota) {
        memoria_ += m.bytes();
        resultado mejor;
        std::vector<int> excluidas;
        for (int c : columnas_para_ramificar(m, reducido)) {
            if (limite_.agotado())
                break;
            const std::int64_t k = m.coste[static_cast<std::size_t>(c)];
            resultado r = resolver(restringir(m, c, excluidas), cota - k);
            if (r.hallado) {
                r.columnas.push_back(m.origen[static_cast<std::size_t>(c)]);
                r.coste += k;
                cota = r.coste;
                mejor = std::move(r);
            }
            excluidas.push_back(c);
        }
        memoria_ -= m.bytes();
        return mejor;
    }

    limite_busqueda& limite_;
    std::size_t memoria_ = 0;     // bytes of the matrices held by the levels above
    std::vector<double> precios_; // the relaxation's last prices, by row of the problem; -1: none
};

} // namespace

solucion_cobertura resolver_cobertura(const problema_cobertura& problema, limite_busqueda& limite,
                                      const std::function<void(std::int64_t)>& al_mejorar) {
    solucion_cobertura s;
    matriz m;
    m.coste = problema.costes;
    m.origen.resize(problema.costes.size());
    for (std::size_t c = 0; c < m.origen.size(); ++c)
        m.origen[c] = static_cast<int>(c);
    for (const std::vector<int>& fila : problema.filas) {
        if (fila.empty()) {
            s.factible = false;
            return s;
        }
        std::vector<int> ordenada = fila;
        std::sort(ordenada.begin(), ordenada.end());
        ordenada.erase(std::unique(ordenada.begin(), ordenada.end()), ordenada.end());
        m.celdas_fila.insert(m.celdas_fila.end(), ordenada.begin(), ordenada.end());
        m.inicio_fila.push_back(static_cast<int>(m.celdas_fila.size()));
        m.origen_fila.push_back(m.filas() - 1);
    }
    m.trasponer();

    limite.progreso().fase = progreso_minimizacion::etapa::cobertura;
    reducida red = reducir(m, limite);
    m = matriz{};
    s.optima = !limite.agotado();
    std::vector<matriz> partes;
    if (red.resto.filas() > 0) {
        partes = bloques(red.resto);
        if (partes.empty())
            partes.push_back(std::move(red.resto));
    }
    // A greedy cover of every block first, so that there is a whole answer from the start.
    std::vector<resultado> mejores;
    std::int64_t total = red.coste;
    for (const matriz& p : partes) {
        mejores.push_back(voraz(p, precios_de(p)));
        total += mejores.back().coste;
    }
    if (al_mejorar)
        al_mejorar(total);
    busqueda b(limite, static_cast<int>(problema.filas.size()));
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (limite.agotado()) {
            s.optima = false;
            break;
        }
        b.heuristica = false;
        resultado r = b.bloque(std::move(partes[i]), mejores[i].coste);
        if (r.hallado) {
            total -= mejores[i].coste - r.coste;
            mejores[i] = std::move(r);
            if (al_mejorar)
                al_mejorar(total);
        }
        if (b.heuristica || limite.agotado())
            s.optima = false;
        s.demasiado_grande = s.demasiado_grande || b.heuristica;
    }
    s.columnas = std::move(red.elegidas);
    s.coste = red.coste;
    for (const resultado& r : mejores) {
        s.columnas.insert(s.columnas.end(), r.columnas.begin(), r.columnas.end());
        s.coste += r.coste;
    }
    std::sort(s.columnas.begin(), s.columnas.end());
    limite.avisar();
    return s;
}
