// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/implicantes_primos.h"

#include "engine/logica/operadores.h"

#include <cstddef>
#include <cstdint>

namespace {

// Bits of a word whose position has bit j clear, for j < 6: the column of a variable that flips
// every 2^j rows.
constexpr const std::uint64_t* con_bit_a_cero = patron_de_variable;

// The bit sets I(S) are stored compacted. Variables 0 to 5 are the bit position inside a word
// and keep their place; every variable from 6 up is a bit of the word index, and once it is
// free it is dropped from the index, so I(S) takes 2^(n - 6 - free high variables) words (at
// least one). "altos" lists the high variables still in the index, lowest first: index bit i
// is variable altos[i].
class buscador {
public:
    buscador(const funcion_booleana& f, std::vector<termino>& primos, limite_busqueda& limite)
        : n_(f.num_variables()), primos_(primos), limite_(limite),
          todas_((std::uint32_t{1} << n_) - 1), hijos_(static_cast<std::size_t>(n_ + 1)),
          acumulado_(static_cast<std::size_t>(n_ + 1)) {}

    bool empezar(const std::vector<std::uint64_t>& bits) {
        limite_.progreso().combinaciones = std::uint64_t{1} << n_;
        limite_.progreso().combinaciones_vistas = 0;
        std::vector<int> altos;
        for (int j = 6; j < n_; ++j)
            altos.push_back(j);
        return recorrer(bits.data(), bits.size(), altos, 0, 0, 0);
    }

private:
    bool recorrer(const std::uint64_t* conjunto, std::size_t palabras,
                  const std::vector<int>& altos, std::uint32_t libres, int desde, int nivel) {
        if (limite_.agotado())
            return false;
        const std::size_t nivel_i = static_cast<std::size_t>(nivel);
        // Room for every child: as large as this set for a low variable, half for a high one.
        std::vector<std::uint64_t>& hijos = hijos_[nivel_i];
        hijos.assign(static_cast<std::size_t>(n_ - desde) * palabras, 0);
        std::vector<std::uint64_t>& acumulado = acumulado_[nivel_i];
        acumulado.assign(palabras, 0);
        std::size_t inicio_hijo[32] = {};
        std::size_t palabras_hijo[32] = {};
        std::uint32_t hijos_no_vacios = 0;
        std::size_t libre = 0;
        for (int j = 0; j < n_; ++j) {
            if ((libres >> j) & 1u)
                continue;
            const bool con_hijo = j >= desde;
            std::uint64_t* hijo = hijos.data() + libre;
            std::uint64_t alguno = 0;
            if (j < 6) {
                // Cubes whose neighbour across variable j is in the set too; they grow into the
                // child in place.
                const unsigned paso = 1u << j;
                const std::uint64_t bajo = con_bit_a_cero[j];
                for (std::size_t w = 0; w < palabras; ++w) {
                    const std::uint64_t s = conjunto[w];
                    const std::uint64_t ambos = s & (((s & bajo) << paso) | ((s >> paso) & bajo));
                    acumulado[w] |= ambos;
                    if (con_hijo) {
                        hijo[w] = ambos;
                        alguno |= ambos;
                    }
                }
                if (con_hijo) {
                    inicio_hijo[j] = libre;
                    palabras_hijo[j] = palabras;
                    libre += palabras;
                }
            } else {
                std::size_t pos = 0;
                while (altos[pos] != j)
                    ++pos;
                const std::size_t salto = std::size_t{1} << pos;
                for (std::size_t w = 0; w < palabras; ++w)
                    acumulado[w] |= conjunto[w] & conjunto[w ^ salto];
                if (con_hijo) {
                    // The child drops index bit pos: word w' of the child is the AND of the two
                    // words whose index has w' with 0 and 1 inserted at pos.
                    const std::size_t mitad = palabras / 2;
                    for (std::size_t w2 = 0; w2 < mitad; ++w2) {
                        const std::size_t w0 = ((w2 >> pos) << (pos + 1)) | (w2 & (salto - 1));
                        hijo[w2] = conjunto[w0] & conjunto[w0 | salto];
                        alguno |= hijo[w2];
                    }
                    inicio_hijo[j] = libre;
                    palabras_hijo[j] = mitad;
                    libre += mitad;
                }
            }
            if (alguno)
                hijos_no_vacios |= std::uint32_t{1} << j;
        }
        // The cubes that cannot grow are prime; each cube is read at its representative, the
        // minterm with its free low variables at 0 (the free high ones are out of the index).
        std::uint64_t bajo =
            n_ < 6 ? (std::uint64_t{1} << (std::uint32_t{1} << n_)) - 1 : ~std::uint64_t{0};
        for (int j = 0; j < 6 && j < n_; ++j)
            if ((libres >> j) & 1u)
                bajo &= con_bit_a_cero[j];
        for (std::size_t w = 0; w < palabras; ++w) {
            std::uint64_t primos = conjunto[w] & ~acumulado[w] & bajo;
            if (!primos)
                continue;
            std::uint32_t alto = 0;
            for (std::size_t i = 0; i < altos.size(); ++i)
                if ((w >> i) & 1u)
                    alto |= std::uint32_t{1} << altos[i];
            while (primos) {
                const unsigned b = static_cast<unsigned>(__builtin_ctzll(primos));
                primos &= primos - 1;
                primos_.push_back({todas_ & ~libres, alto | b});
            }
        }
        progreso_minimizacion& progreso = limite_.progreso();
        progreso.implicantes_primos = primos_.size();
        ++progreso.combinaciones_vistas; // this one
        for (int j = desde; j < n_; ++j) {
            if (!((hijos_no_vacios >> j) & 1u)) {
                // An empty set ends its branch: the sets that free j and any variables after it.
                progreso.combinaciones_vistas += std::uint64_t{1} << (n_ - 1 - j);
                continue;
            }
            // The child's recursion fills the next level's buffers, so this one stays intact.
            const std::uint64_t* hijo = hijos.data() + inicio_hijo[j];
            const std::uint32_t con_j = libres | (std::uint32_t{1} << j);
            bool sigue;
            if (j < 6) {
                sigue = recorrer(hijo, palabras_hijo[j], altos, con_j, j + 1, nivel + 1);
            } else {
                std::vector<int> quedan;
                for (int a : altos)
                    if (a != j)
                        quedan.push_back(a);
                sigue = recorrer(hijo, palabras_hijo[j], quedan, con_j, j + 1, nivel + 1);
            }
            if (!sigue)
                return false;
        }
        return true;
    }

    int n_;
    std::vector<termino>& primos_;
    limite_busqueda& limite_;
    std::uint32_t todas_;
    std::vector<std::vector<std::uint64_t>> hijos_, acumulado_; // one of each per level
};

} // namespace

bool implicantes_primos(const funcion_booleana& f, std::vector<termino>& primos,
                        limite_busqueda& limite) {
    limite.progreso().fase = progreso_minimizacion::etapa::implicantes_primos;
    buscador b(f, primos, limite);
    const bool completo = b.empezar(f.bits());
    limite.avisar();
    return completo;
}
