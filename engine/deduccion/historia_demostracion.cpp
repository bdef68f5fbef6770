// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deduccion/historia_demostracion.h"

#include <algorithm>

#include "engine/logica/cambio_de_simbolos.h"
#include "engine/logica/extremos_comunes.h"

// Keeps the edits of a proof as a list of differences and a position in it: steps before the
// position are done, those from it on can be redone. Recording a step trims the lines alike at
// both ends and stores the rest in both versions, so one routine can replay it either way. Since a
// step holds line positions and not whole proofs, undo and redo must be given the very state the
// position stands for.
void historia_demostracion::empezar() {
    pasos_.clear();
    posicion_ = 0;
}

void historia_demostracion::anadir(const demostracion& antes, const demostracion& despues,
                                   bool juntar) {
    const std::vector<linea_demostracion>& a = antes.lineas;
    const std::vector<linea_demostracion>& b = despues.lineas;
    // The lines that changed: all but those alike at the start and at the end.
    const extremos_comunes e = extremos_comunes_de(a, b);
    const std::size_t inicio = e.principio;
    const std::size_t final = e.final;
    paso p;
    p.desde = inicio;
    // From lines A, B, C to A, X, C the common ends are one line each, so desde is 1, quitadas
    // holds B and puestas holds X.
    p.quitadas.assign(a.begin() + static_cast<std::ptrdiff_t>(inicio),
                      a.end() - static_cast<std::ptrdiff_t>(final));
    p.puestas.assign(b.begin() + static_cast<std::ptrdiff_t>(inicio),
                     b.end() - static_cast<std::ptrdiff_t>(final));
    p.conclusion_antes = antes.conclusion;
    p.conclusion_despues = despues.conclusion;
    p.reglas_antes = antes.reglas;
    p.reglas_despues = despues.reglas;
    // Undone steps start from a state that this edit replaces, so they are dropped before the new
    // one is added.
    pasos_.resize(posicion_);
    if (juntar && posicion_ > 0) {
        paso& ultimo = pasos_.back();
        // The new step must take out as many lines, at the same place, as the last one put in.
        // Only the later side is then replaced: typing "p" and then "p>" leaves one step, whose
        // undo returns to the text before "p".
        if (ultimo.desde == p.desde && ultimo.puestas.size() == p.quitadas.size()) {
            ultimo.puestas = std::move(p.puestas);
            ultimo.conclusion_despues = std::move(p.conclusion_despues);
            ultimo.reglas_despues = p.reglas_despues;
            return;
        }
    }
    pasos_.push_back(std::move(p));
    ++posicion_;
}

std::size_t historia_demostracion::aplicar(demostracion& d, const paso& p, bool hacia_atras) {
    const std::vector<linea_demostracion>& fuera = hacia_atras ? p.puestas : p.quitadas;
    const std::vector<linea_demostracion>& dentro = hacia_atras ? p.quitadas : p.puestas;
    const auto donde = d.lineas.begin() + static_cast<std::ptrdiff_t>(p.desde);
    d.lineas.erase(donde, donde + static_cast<std::ptrdiff_t>(fuera.size()));
    // The position is worked out again because erase invalidates the iterator taken before it.
    d.lineas.insert(d.lineas.begin() + static_cast<std::ptrdiff_t>(p.desde), dentro.begin(),
                    dentro.end());
    d.conclusion = hacia_atras ? p.conclusion_antes : p.conclusion_despues;
    d.reglas = hacia_atras ? p.reglas_antes : p.reglas_despues;
    // The result serves as the count of leading lines whose verdicts still hold. Other rules can
    // change the verdict of a line anywhere, so none is kept.
    if (p.reglas_antes != p.reglas_despues)
        return 0;
    // With no line touched, only the goal can differ, and line verdicts do not depend on it.
    if (fuera.empty() && dentro.empty())
        return d.lineas.size();
    return p.desde;
}

std::size_t historia_demostracion::deshacer(demostracion& d) {
    if (!puede_deshacer())
        return d.lineas.size();
    --posicion_;
    return aplicar(d, pasos_[posicion_], true);
}

std::size_t historia_demostracion::rehacer(demostracion& d) {
    if (!puede_rehacer())
        return d.lineas.size();
    ++posicion_;
    return aplicar(d, pasos_[posicion_ - 1], false);
}

void historia_demostracion::en_simbolos(const simbolos_usuario& antes,
                                        const simbolos_usuario& ahora) {
    // Undone steps are rewritten too, since redo would otherwise bring back sentences in the old
    // symbols.
    for (paso& p : pasos_) {
        for (std::vector<linea_demostracion>* lineas : {&p.quitadas, &p.puestas})
            for (linea_demostracion& l : *lineas)
                l.sentencia = cambiar_simbolos(l.sentencia, antes, ahora);
        p.conclusion_antes = cambiar_simbolos(p.conclusion_antes, antes, ahora);
        p.conclusion_despues = cambiar_simbolos(p.conclusion_despues, antes, ahora);
    }
}
