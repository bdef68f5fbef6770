// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mando_razonamientos.h"

#include "tests/support/gui.h"
#include "ui/arboles/ventana_arbol.h"
#include "ui/deduccion/ventana_deduccion.h"
#include "ui/principal/eventos.h"

// Opens the arguments window from the menu, types an argument, has it decided and reads the
// verdict and marked rows. Call escribir before hacer, and hacer before reading the results. The
// tree and proof windows are looked for among this window's children, not the main window's.
mando_razonamientos mando_razonamientos::abrir(eventos* principal) {
    return {abierta_por<ventana_razonamientos>(
        principal, [principal] { elegir_menu(principal, principal->item_razonamientos); })};
}

void mando_razonamientos::escribir(const std::vector<const char*>& premisas,
                                   const char* conclusion) const {
    pulsar(ventana->boton_borrar);
    // The count is read again after each press, so each press must add a row for the loop to end.
    while (ventana->num_premisas() < premisas.size())
        pulsar(ventana->boton_anadir);
    for (std::size_t k = 0; k < premisas.size(); ++k)
        ventana->fila(k).campo->SetValue(premisas[k]);
    ventana->campo_conclusion->SetValue(conclusion);
}

void mando_razonamientos::hacer() const {
    pulsar(ventana->boton_hacer);
}

std::vector<wxString> mando_razonamientos::lineas_del_resultado() const {
    std::vector<wxString> lineas;
    wxString resto = ventana->area_resultado->GetValue();
    // Without a newline, BeforeFirst gives the whole rest and AfterFirst an empty string, which
    // ends the loop. A final newline adds no empty line.
    while (!resto.empty()) {
        lineas.push_back(resto.BeforeFirst('\n'));
        resto = resto.AfterFirst('\n');
    }
    return lineas;
}

std::vector<int> mando_razonamientos::filas_marcadas() const {
    std::vector<int> r;
    // Table rows count from 1, so the last one is filas() itself.
    for (int fila = 1; fila <= ventana->vista->filas(); ++fila)
        if (ventana->vista->marcada(fila))
            r.push_back(fila);
    return r;
}

ventana_arbol* mando_razonamientos::abrir_arbol() const {
    return abierta_por<ventana_arbol>(ventana, [this] { pulsar(ventana->boton_arbol); });
}

ventana_deduccion* mando_razonamientos::abrir_demostracion() const {
    return abierta_por<ventana_deduccion>(ventana, [this] { pulsar(ventana->boton_demostrar); });
}
