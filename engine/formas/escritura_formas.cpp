// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/escritura_formas.h"

#include <cstddef>

namespace {

constexpr std::size_t conjuncion = 0;
constexpr std::size_t disyuncion = 2;
constexpr std::size_t negacion = 7;

void escribir_literales(std::string& r, const termino& t, const std::vector<char>& variables,
                        const std::string& union_, const std::string& negador) {
    bool primero = true;
    for (std::size_t c = 0; c < variables.size(); ++c) {
        if (!t.tiene(static_cast<int>(c)))
            continue;
        if (!primero)
            r += union_;
        primero = false;
        if (t.negada(static_cast<int>(c)))
            r += negador;
        r += variables[c];
    }
}

} // namespace

int operaciones_de(const forma_normal& forma) {
    if (!forma.existe() || forma.terminos.empty())
        return 0;
    int negadas = 0;
    for (const termino& t : forma.terminos)
        negadas += termino{t.variables & ~t.afirmadas, 0}.literales();
    return forma.num_literales() - 1 + negadas;
}

forma_escrita escribir_forma(const forma_normal& forma, const simbolos_usuario& simbolos) {
    forma_escrita r;
    if (!forma.existe())
        return r;
    const std::string& y = simbolos[conjuncion];
    const std::string& o = simbolos[disyuncion];
    const std::string& no = simbolos[negacion];
    if (y.empty() || o.empty() || no.size() != 1) {
        r.estado = estado_escritura::simbolos_incompletos;
        return r;
    }
    const bool disyuntiva = forma.tipo == tipo_forma::disyuntiva;
    // Inside a term the literals are joined by the conjunction, between terms stands the
    // disjunction; a conjunctive form swaps them and encloses its longer clauses.
    const std::string& dentro = disyuntiva ? y : o;
    const std::string& entre = disyuntiva ? o : y;
    const bool encerrar = !disyuntiva && forma.terminos.size() > 1;
    std::string& t = r.texto;
    t.reserve(static_cast<std::size_t>(forma.num_literales()) * (2 + dentro.size()) +
              forma.terminos.size() * (entre.size() + 2));
    for (std::size_t k = 0; k < forma.terminos.size(); ++k) {
        const termino& termino_k = forma.terminos[k];
        if (k > 0)
            t += entre;
        const bool parentesis = encerrar && termino_k.literales() > 1;
        if (parentesis)
            t += '(';
        escribir_literales(t, termino_k, forma.variables, dentro, no);
        if (parentesis)
            t += ')';
    }
    r.estado = estado_escritura::escrita;
    r.operaciones = operaciones_de(forma);
    return r;
}
