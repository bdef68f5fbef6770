// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mando_deduccion.h"

#include <stdexcept>
#include <string>

#include "tests/support/gui.h"
#include "ui/principal/eventos.h"

// Opens the natural deduction window from the menu, writes proofs into its rows and reads their
// labels back. Access to a row goes through fila, which scrolls when no row shows the line, so
// reading a long proof can leave the window scrolled.
mando_deduccion mando_deduccion::abrir(eventos* principal) {
    return {abierta_por<ventana_deduccion>(
        principal, [principal] { elegir_menu(principal, principal->item_deduccion_natural); })};
}

const ventana_deduccion::fila_linea& mando_deduccion::fila(std::size_t k) const {
    if (!ventana->fila(k)) {
        // Events must run after scrolling, before the row is looked up again.
        ventana->panel_lineas->mostrar(k);
        dejar_correr_eventos();
    }
    const ventana_deduccion::fila_linea* f = ventana->fila(k);
    // Throwing fails the test with a message instead of dereferencing null; k counts from 0, the
    // message from 1.
    if (!f)
        throw std::out_of_range("no row shows line " + std::to_string(k + 1));
    return *f;
}

void mando_deduccion::escribir(std::size_t k, const linea_escrita& linea) const {
    const ventana_deduccion::fila_linea& f = fila(k);
    f.sentencia->SetFocus();
    f.sentencia->SetValue(linea.sentencia);
    f.regla->SetValue(linea.regla);
    f.citas->SetValue(linea.citas);
}

void mando_deduccion::escribir_todo(const char* conclusion,
                                    const std::vector<linea_escrita>& lineas) const {
    ventana->campo_conclusion->SetValue(conclusion);
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        if (k > 0)
            pulsar_enter(fila(k - 1).citas);
        escribir(k, lineas[k]);
    }
}

std::vector<wxString> mando_deduccion::marcas() const {
    std::vector<wxString> r;
    for (std::size_t k = 0; k < ventana->prueba().lineas.size(); ++k)
        r.push_back(fila(k).marca->GetLabel());
    return r;
}

std::vector<wxString> mando_deduccion::barras() const {
    std::vector<wxString> r;
    for (std::size_t k = 0; k < ventana->prueba().lineas.size(); ++k)
        r.push_back(fila(k).barras->GetLabel());
    return r;
}
