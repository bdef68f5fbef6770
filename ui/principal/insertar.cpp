// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons and the letter choice that write into the sentence field at the insertion point.
#include "ui/principal/eventos.h"

// Sends brackets, operator symbols and letters through insertar_texto, which also returns the
// focus to the sentence; operators go by slot number, letters by the selector's position.
void eventos::insertar_abre(wxCommandEvent&) {
    insertar_texto("(");
}
void eventos::insertar_cierra(wxCommandEvent&) {
    insertar_texto(")");
}
// Slots 0 to 7 follow the order of the buttons in rotular_operadores, so both must change
// together.
void eventos::insertar_conjuncion(wxCommandEvent&) {
    insertar_simbolo(0);
}
void eventos::insertar_conjuncion_negativa(wxCommandEvent&) {
    insertar_simbolo(1);
}
void eventos::insertar_disjuncion(wxCommandEvent&) {
    insertar_simbolo(2);
}
void eventos::insertar_disjuncion_negativa(wxCommandEvent&) {
    insertar_simbolo(3);
}
void eventos::insertar_disjuncion_exclusiva(wxCommandEvent&) {
    insertar_simbolo(4);
}
void eventos::insertar_implicacion(wxCommandEvent&) {
    insertar_simbolo(5);
}
void eventos::insertar_bicondicional(wxCommandEvent&) {
    insertar_simbolo(6);
}
void eventos::insertar_negacion(wxCommandEvent&) {
    insertar_simbolo(7);
}

void eventos::insertar_letra(wxCommandEvent&) {
    insertar_letra_elegida();
}
void eventos::repetir_letra(wxCommandEvent&) {
    insertar_letra_elegida();
}

void eventos::insertar_letra_elegida() {
    static const char letras[] = "abcdefghijklmnopqrstuvwxyz";
    const int i = selector_letras->GetSelection();
    // With nothing selected the index is -1; 26 would reach the string's terminator.
    if (i < 0 || i >= 26)
        return;
    boton_letra->SetLabel(wxString::Format("Letra (%c)", letras[i]));
    insertar_texto(wxString(letras[i]));
}

// The slot is not checked here: callers pass 0 to 7. leer_simbologia keeps the labels equal to the
// symbols in use.
void eventos::insertar_simbolo(int ranura) {
    insertar_texto(tabla_simbolos.etiquetas[ranura]);
}
