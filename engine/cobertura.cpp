/*
 * Looks for the cheapest set of columns that covers every row of a 0/1 matrix, by branch and
 * bound. resolver_cobertura builds the matrix, shrinks it with reductor, splits it into
 * independent blocks and gives each a greedy cover, which busqueda then tries to beat. Inside
 * busqueda each branch takes one column, and the smaller matrix is reduced and split again before
 * the next branching. The bounds handed down as cota are strict: a result with hallado false means
 * that nothing cheaper turned up. Reductions and search share one limite_busqueda; when it runs
 * out during the search, the best cover so far is returned without being called optimal.
 */
#include "engine/cobertura.h"

#include <algorithm>
#include <cstddef>
#include <queue>
#include <utility>

namespace {

// A sparse 0/1 matrix held both ways, by rows and by columns (compressed: the cells of row f are
// celdas_fila[inicio_fila[f] .. inicio_fila[f + 1]), ascending).
struct matriz {
    // Both start arrays open with a 0, so an empty matrix has no rows and no columns. A row is
    // added by appending its cells and then pushing the new end.
    std::vector<int> inicio_fila{0}, celdas_fila;
    std::vector<int> inicio_columna{0}, celdas_columna;
    std::vector<std::int64_t> coste; // per column
    std::vector<int> origen;         // per column: its column in the problem

    int filas() const { return static_cast<int>(inicio_fila.size()) - 1; }
    // Reads the column side, so it is right only once trasponer has run; before that, coste.size()
    // is the number of columns.
    int columnas() const { return static_cast<int>(inicio_columna.size()) - 1; }
    std::size_t celdas() const { return celdas_fila.size(); }
    std::size_t bytes() const {
        return (celdas_fila.size() + celdas_columna.size() + inicio_fila.size() +
                inicio_columna.size() + origen.size()) *
                   sizeof(int) +
               coste.size() * sizeof(std::int64_t);
    }

    // A view into the matrix's own cells, usable in a range for. It must not be used after the
    // matrix is changed or destroyed.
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
        // A counting sort. coste must already hold one entry per column, since its size fixes the
        // column count. For rows {0,1} and {1} the shifted counts are 0,1,2, the sums make the
        // starts 0,1,3, and the cells come out as 0 for the first column and 0,1 for the second.
        const std::size_t nc = coste.size();
        inicio_columna.assign(nc + 1, 0);
        for (int c : celdas_fila)
            ++inicio_columna[static_cast<std::size_t>(c) + 1];
        for (std::size_t c = 0; c < nc; ++c)
            inicio_columna[c + 1] += inicio_columna[c];
        celdas_columna.assign(celdas_fila.size(), 0);
        // The next free slot of each column. Going through the rows in order leaves the rows of
        // each column ascending.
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
    // The new number of each column, -1 for a dropped one. Numbers are given in the old order, so
    // the cells of a row keep theirs.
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
        // Copied from m rather than set to c, so that after several reductions a column still
        // names its place in the problem.
        r.origen.push_back(m.origen[static_cast<std::size_t>(c)]);
    }
    for (int f = 0; f < m.filas(); ++f) {
        if (!fila_viva[static_cast<std::size_t>(f)])
            continue;
        for (int c : m.fila(f))
            if (nueva[static_cast<std::size_t>(c)] >= 0)
                r.celdas_fila.push_back(nueva[static_cast<std::size_t>(c)]);
        r.inicio_fila.push_back(static_cast<int>(r.celdas_fila.size()));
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
    // These may still cover live rows. A row that loses its last column this way is kept by
    // extraer, and the next reduction then finds the branch infeasible.
    for (int e : excluidas)
        col_viva[static_cast<std::size_t>(e)] = 0;
    return extraer(m, fila_viva, col_viva);
}

// What a reduction leaves: the columns it had to take, and the smaller matrix still to cover.
struct reducida {
    // When this is false, resto stays empty and the columns taken so far are no cover.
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
    // m is held by reference and must outlive the reductor. Rows that start with a single column
    // are queued here, later ones by quitar_columna; a row with none makes the matrix infeasible
    // at once.
    reductor(const matriz& m, limite_busqueda& limite)
        : m_(m), limite_(limite), fila_viva_(static_cast<std::size_t>(m.filas()), 1),
          col_viva_(static_cast<std::size_t>(m.columnas()), 1),
          cuenta_fila_(static_cast<std::size_t>(m.filas())),
          cuenta_col_(static_cast<std::size_t>(m.columnas())),
          marca_fila_(static_cast<std::size_t>(m.filas()), 0),
          marca_col_(static_cast<std::size_t>(m.columnas()), 0) {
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

    // To be called once, as it moves elegidas_ out. The essential columns go first, and an
    // infeasible matrix leaves the loop before the dominance passes, which count on each live row
    // having a live column.
    reducida reducir() {
        while (!infactible_) {
            esenciales();
            if (infactible_ || limite_.agotado())
                break;
            bool cambio = dominancia_filas();
            // The call stands before the || so that the column pass runs even when the row pass
            // has already changed something.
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
    // A column that loses its last live row has nothing left to cover and dies too. No live row
    // holds it, so cuenta_fila_ needs no update.
    void quitar_fila(int f) {
        fila_viva_[static_cast<std::size_t>(f)] = 0;
        for (int c : m_.fila(f))
            if (col_viva_[static_cast<std::size_t>(c)] &&
                --cuenta_col_[static_cast<std::size_t>(c)] == 0)
                col_viva_[static_cast<std::size_t>(c)] = 0;
    }

    // The counterpart for columns: a row left with one column is queued for esenciales, and a row
    // left with none ends the reduction as infeasible.
    void quitar_columna(int c) {
        col_viva_[static_cast<std::size_t>(c)] = 0;
        for (int f : m_.columna(c)) {
            if (!fila_viva_[static_cast<std::size_t>(f)])
                continue;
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
        // Cleared before its rows are removed, so that quitar_fila skips this column's count.
        // quitar_columna would not do here: it would take the column away from rows that it is
        // about to cover, and could report them as infeasible.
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
            // A row may have been covered since it was queued, by the essential column of another
            // row.
            if (!fila_viva_[static_cast<std::size_t>(f)])
                continue;
            for (int c : m_.fila(f))
                if (col_viva_[static_cast<std::size_t>(c)]) {
                    elegir(c);
                    break;
                }
        }
    }

    std::vector<int> vivas_por_cuenta(const std::vector<char>& viva,
                                      const std::vector<int>& cuenta) const {
        // Smallest counts first, as a small row is the likeliest to be included in others and a
        // small column the likeliest to be dominated. The list is a snapshot: entries can die
        // during the pass, so the callers check again.
        std::vector<int> orden;
        for (std::size_t i = 0; i < viva.size(); ++i)
            if (viva[i])
                orden.push_back(static_cast<int>(i));
        std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
            return cuenta[static_cast<std::size_t>(a)] < cuenta[static_cast<std::size_t>(b)];
        });
        return orden;
    }

    // A row whose live columns include all of another row's is covered whenever that one is.
    bool dominancia_filas() {
        bool cambio = false;
        for (int f : vivas_por_cuenta(fila_viva_, cuenta_fila_)) {
            if (!fila_viva_[static_cast<std::size_t>(f)])
                continue;
            if (limite_.agotado())
                return cambio;
            // A new stamp makes the marks of earlier rounds stale without clearing the array. The
            // marks start at 0 and the first stamp is 1.
            ++sello_;
            int rara = -1;
            for (int c : m_.fila(f)) {
                if (!col_viva_[static_cast<std::size_t>(c)])
                    continue;
                marca_col_[static_cast<std::size_t>(c)] = sello_;
                // A row that includes all of f's columns also includes this one, so it is enough
                // to look through the rows of the column with the fewest live rows.
                if (rara < 0 || cuenta_col_[static_cast<std::size_t>(c)] <
                                    cuenta_col_[static_cast<std::size_t>(rara)])
                    rara = c;
            }
            const int propias = cuenta_fila_[static_cast<std::size_t>(f)];
            for (int g : m_.columna(rara)) {
                if (g == f || !fila_viva_[static_cast<std::size_t>(g)] ||
                    cuenta_fila_[static_cast<std::size_t>(g)] < propias)
                    continue;
                // With f = {2,5} and g = {2,4,5}, propias is 2 and comunes comes to 2, so g goes:
                // whatever covers f covers g. Of two equal rows the first visited stays, since the
                // other is dead when its turn comes.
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
        for (int c : vivas_por_cuenta(col_viva_, cuenta_col_)) {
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
                // The same shortcut the other way round: a column that covers all of c's rows must
                // appear in the row with the fewest live columns.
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
                // With c covering {1,3} at cost 4 and d covering {1,2,3} at cost 4, comunes equals
                // propias and c goes. Unlike in the row pass it is the outer item that dies, hence
                // the break. Its rows keep d, so this cannot make the matrix infeasible.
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

    // Not altered by the reduction: removals live in the two flag arrays, and extraer builds the
    // smaller matrix at the end. The counts are kept up only for rows and columns that are still
    // alive.
    const matriz& m_;
    limite_busqueda& limite_;
    std::vector<char> fila_viva_, col_viva_;
    std::vector<int> cuenta_fila_, cuenta_col_; // live columns of a row, live rows of a column
    std::vector<int> marca_fila_, marca_col_;
    int sello_ = 0;
    std::vector<int> unitarias_; // rows that were left with one column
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
    // A flood fill: each row without a block starts one, and the stack spreads it through shared
    // columns. Rows {0,1}, {1,2} and {3} give two blocks, the first two rows and the last.
    // col_vista has each column expanded once.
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
    // Also the answer for a matrix without rows. The caller then goes on with its own matrix,
    // which saves a copy.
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
        }
        for (int c : usadas)
            nueva[static_cast<std::size_t>(c)] = -1;
        b.trasponer();
        r.push_back(std::move(b));
    }
    // Small blocks first, so that one that cannot meet its bound is found out before the work on
    // the large ones.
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
    // With rows {0,1}, {1,2} and {3} and costs 3, 5, 4 and 2, row {3} adds 2 and {0,1} adds 3;
    // {1,2} shares column 1 and is skipped. The bound is 5.
    for (int f : orden) {
        bool libre = true;
        for (int c : m.fila(f))
            if (usada[static_cast<std::size_t>(c)]) {
                libre = false;
                break;
            }
        if (!libre)
            continue;
        // -1 stands for no cost seen yet, so costs must not be negative. A row without columns
        // would add it to the bound; the matrices given here come from feasible reductions and
        // have no such row.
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

// A cover of some matrix, named by problem columns so that covers of different blocks can be
// joined. While hallado is false the other fields are not to be used.
struct resultado {
    bool hallado = false;
    std::vector<int> columnas; // problem columns
    std::int64_t coste = 0;

    void sumar(const resultado& otro) {
        columnas.insert(columnas.end(), otro.columnas.begin(), otro.columnas.end());
        coste += otro.coste;
    }
};

// Greedy cover: the column that covers most uncovered rows for its cost, again and again; then
// every column whose rows the others cover is dropped, costliest first.
resultado voraz(const matriz& m) {
    std::vector<char> cubierta(static_cast<std::size_t>(m.filas()), 0);
    std::vector<int> nuevas(static_cast<std::size_t>(m.columnas()));
    using candidato = std::pair<double, int>;
    // Holds each column's rows per unit of cost as they were when it was pushed. The counts can
    // only fall, so an old value is never too low and is put right only when it reaches the top.
    std::priority_queue<candidato> cola;
    for (int c = 0; c < m.columnas(); ++c) {
        nuevas[static_cast<std::size_t>(c)] = m.columna(c).size();
        cola.push({static_cast<double>(m.columna(c).size()) /
                       static_cast<double>(m.coste[static_cast<std::size_t>(c)]),
                   c});
    }
    int sin_cubrir = m.filas();
    std::vector<int> elegidas;
    while (sin_cubrir > 0 && !cola.empty()) {
        const auto [valor, c] = cola.top();
        cola.pop();
        const double actual = static_cast<double>(nuevas[static_cast<std::size_t>(c)]) /
                              static_cast<double>(m.coste[static_cast<std::size_t>(c)]);
        if (nuevas[static_cast<std::size_t>(c)] == 0)
            continue;
        // A column of 4 rows and cost 2 enters at 2.0; once two of its rows are covered it is
        // worth 1.0 and goes back with that value. If nothing has changed, no other column can be
        // worth more, and it is taken.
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
            // Each column that covers f has one new row less to offer, the chosen one included, so
            // its own count ends at 0.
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
    // Holds because each row of m has at least one column: the loop above then ends with nothing
    // uncovered.
    r.hallado = true;
    for (int c : elegidas) {
        // A column can go when each of its rows is covered at least twice. The counts are lowered
        // at once, so two columns that back each other up are not both dropped: with a row covered
        // by just those two, the first leaves it at 1 and the second stays.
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

// The row to branch on (the one with the fewest columns) and its columns, those that cover the
// most rows first, then the cheapest.
std::vector<int> columnas_para_ramificar(const matriz& m) {
    // m needs at least one row. Every cover holds some column of the row picked, so trying them
    // all misses nothing, and the shortest row gives the fewest branches.
    int elegida = 0;
    for (int f = 1; f < m.filas(); ++f)
        if (m.fila(f).size() < m.fila(elegida).size())
            elegida = f;
    std::vector<int> cols(m.fila(elegida).begin(), m.fila(elegida).end());
    std::stable_sort(cols.begin(), cols.end(), [&](int a, int b) {
        if (m.columna(a).size() != m.columna(b).size())
            return m.columna(a).size() > m.columna(b).size();
        return m.coste[static_cast<std::size_t>(a)] < m.coste[static_cast<std::size_t>(b)];
    });
    return cols;
}

class busqueda {
public:
    explicit busqueda(limite_busqueda& limite) : limite_(limite) {}

    // Set when some branch was given up without proof (a matrix too large to branch on).
    bool heuristica = false;

    // The cheapest cover of m that costs less than cota, if the search finds one.
    resultado resolver(matriz m, std::int64_t cota) {
        // One node of the search: reduce, then split or branch. It comes back here through
        // repartir, bloque and ramificar.
        if (limite_.agotado())
            return {};
        ++limite_.progreso().nodos;
        reducida red = reducir(m, limite_);
        // The reduction has its own copy of what is left, so the larger matrix is released before
        // going deeper.
        m = matriz{};
        // Costs do not fall further down, so a reduction that already reaches cota ends the
        // branch.
        if (!red.factible || red.coste >= cota)
            return {};
        resultado base{true, std::move(red.elegidas), red.coste};
        if (red.resto.filas() == 0)
            return base;
        return repartir(std::move(red.resto), std::move(base), cota);
    }

    // The cheapest cover of a reduced matrix of one block that costs less than cota.
    resultado bloque(matriz m, std::int64_t cota) {
        // The cost of the columns fixed by the loop below; cota stays the bound for the whole
        // block, so each comparison adds this first.
        resultado acumulado{true, {}, 0};
        // Too large to keep a copy per level: take the first branch only, without proof, until
        // the matrix shrinks or falls apart.
        while (m.celdas() > celdas_para_ramificar || memoria_ + m.bytes() > memoria_maxima) {
            heuristica = true;
            if (limite_.agotado())
                return {};
            ++limite_.progreso().nodos;
            // Even the lower bound of what is left would reach cota. An equal cost is of no use
            // either, as the caller already has a cover at that price.
            if (acumulado.coste + cota_inferior(m) >= cota)
                return {};
            const int c = columnas_para_ramificar(m).front();
            acumulado.columnas.push_back(m.origen[static_cast<std::size_t>(c)]);
            acumulado.coste += m.coste[static_cast<std::size_t>(c)];
            // No excluded columns, because the other branches of this row are not tried; that is
            // what heuristica records.
            matriz hijo = restringir(m, c, {});
            m = matriz{};
            reducida red = reducir(hijo, limite_);
            hijo = matriz{};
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
        }
        // What is left may cost only the part of the bound not yet spent.
        resultado r = ramificar(std::move(m), cota - acumulado.coste);
        if (!r.hallado)
            return {};
        acumulado.sumar(r);
        return acumulado;
    }

private:
    // Above this many cells a matrix is not branched on. The second limit, 96 MiB, is for the
    // matrices kept by all open levels together, so a deep search can also be forced into single
    // branches by many small ones.
    static constexpr std::size_t celdas_para_ramificar = 60000;
    static constexpr std::size_t memoria_maxima = std::size_t{96} << 20;

    // resto must be reduced and have rows left. The bound is checked here for a single block and
    // in repartir_bloques for several, before any branching.
    resultado repartir(matriz resto, resultado base, std::int64_t cota) {
        std::vector<matriz> partes = bloques(resto);
        if (partes.empty()) {
            if (base.coste + cota_inferior(resto) >= cota)
                return {};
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
            // The block's own lower bound leaves the reserve, as its real cost is about to replace
            // it. With cota 20, base 4 and lower bounds 3 and 5, the first block must cost less
            // than 20 - 4 - 5 = 11; if it costs 6, the second must stay below 20 - 10 = 10.
            pendiente -= cotas[i];
            resultado r = bloque(std::move(partes[i]), cota - base.coste - pendiente);
            // One block without a cover under its bound sinks the whole, the blocks already
            // covered included.
            if (!r.hallado)
                return {};
            base.sumar(r);
        }
        return base;
    }

    resultado ramificar(matriz m, std::int64_t cota) {
        // m stays in memory while its branches are explored, so its bytes count against
        // memoria_maxima until the end. Running out of the limit leaves the loop with break, not
        // return, so that they are taken off again.
        memoria_ += m.bytes();
        resultado mejor;
        std::vector<int> excluidas;
        for (int c : columnas_para_ramificar(m)) {
            if (limite_.agotado())
                break;
            const std::int64_t k = m.coste[static_cast<std::size_t>(c)];
            // k is paid by this branch, so the rest must cost less than cota - k.
            resultado r = resolver(restringir(m, c, excluidas), cota - k);
            if (r.hallado) {
                r.columnas.push_back(m.origen[static_cast<std::size_t>(c)]);
                r.coste += k;
                // Later branches must beat this cover, so the last one found is the cheapest.
                cota = r.coste;
                mejor = std::move(r);
            }
            // Covers with c have had their turn, so the next branches leave it out. For a row
            // {1,4,7} tried in that order, they are the covers with 1, those with 4 but not 1, and
            // those with 7 but neither.
            excluidas.push_back(c);
        }
        memoria_ -= m.bytes();
        return mejor;
    }

    limite_busqueda& limite_;
    std::size_t memoria_ = 0; // bytes of the matrices held by the levels above
};

} // namespace

// The column numbers in problema.filas are used as indices without a check, so they must lie in 0
// .. costes.size() - 1. A row without columns makes the problem infeasible, and the answer comes
// back before any search.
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
        // Sorted and without repeats: a column listed twice would count twice in cuenta_fila_, and
        // its row would not be seen as having a single column.
        std::vector<int> ordenada = fila;
        std::sort(ordenada.begin(), ordenada.end());
        ordenada.erase(std::unique(ordenada.begin(), ordenada.end()), ordenada.end());
        m.celdas_fila.insert(m.celdas_fila.end(), ordenada.begin(), ordenada.end());
        m.inicio_fila.push_back(static_cast<int>(m.celdas_fila.size()));
    }
    m.trasponer();

    limite.progreso().fase = progreso_minimizacion::etapa::cobertura;
    // red.factible needs no check: every row has a column by now, and the reductions take a column
    // away only when a live one covers its rows.
    reducida red = reducir(m, limite);
    m = matriz{};
    // Reductions cut short by the limit are still correct, but the search that would prove the
    // result has no time left.
    s.optima = !limite.agotado();
    std::vector<matriz> partes;
    if (red.resto.filas() > 0) {
        partes = bloques(red.resto);
        // bloques answers with nothing for a single block, which is then the whole matrix.
        if (partes.empty())
            partes.push_back(std::move(red.resto));
    }
    // A greedy cover of every block first, so that there is a whole answer from the start.
    std::vector<resultado> mejores;
    // The cost of the whole answer at each moment: the columns taken by the reduction plus the
    // best cover known for each block.
    std::int64_t total = red.coste;
    for (const matriz& p : partes) {
        mejores.push_back(voraz(p));
        total += mejores.back().coste;
    }
    if (al_mejorar)
        al_mejorar(total);
    busqueda b(limite);
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (limite.agotado()) {
            s.optima = false;
            break;
        }
        b.heuristica = false;
        // The greedy cost is the bound, so only a cheaper cover is accepted. Finding none, with
        // the limit not spent and heuristica false, proves the greedy cover the cheapest. The
        // blocks are already reduced and indivisible, so bloque is called directly and not
        // resolver.
        resultado r = b.bloque(std::move(partes[i]), mejores[i].coste);
        if (r.hallado) {
            // Must come before the old cover is overwritten. If the greedy cover cost 9 and the
            // new one 7, the total falls by 2.
            total -= mejores[i].coste - r.coste;
            mejores[i] = std::move(r);
            if (al_mejorar)
                al_mejorar(total);
        }
        // One block without proof is enough to lose optima for the whole, and no later block sets
        // it back.
        if (b.heuristica || limite.agotado())
            s.optima = false;
    }
    s.columnas = std::move(red.elegidas);
    s.coste = red.coste;
    // Blocks the search did not reach or did not improve still have their greedy cover here, so
    // the answer covers every row even after an early stop.
    for (const resultado& r : mejores) {
        s.columnas.insert(s.columnas.end(), r.columnas.begin(), r.columnas.end());
        s.coste += r.coste;
    }
    std::sort(s.columnas.begin(), s.columnas.end());
    limite.avisar();
    return s;
}
