#include "ui/compare/eventos_negacion.h"

eventos_negacion::eventos_negacion(const simbolos_usuario* simbolos, wxWindow* parent)
    : Veritabula_negacion(parent), comparacion_de_sentencias(*this, simbolos) {}

void eventos_negacion::elegir_importada1(wxCommandEvent&) {
    elegir_importada(1);
}
void eventos_negacion::cargar_archivo1(wxFileDirPickerEvent&) {
    cargar_archivo(1);
}
void eventos_negacion::elegir_importada2(wxCommandEvent&) {
    elegir_importada(2);
}
void eventos_negacion::cargar_archivo2(wxFileDirPickerEvent&) {
    cargar_archivo(2);
}
void eventos_negacion::borrar(wxCommandEvent&) {
    borrar_campos();
}
void eventos_negacion::cerrar(wxCommandEvent&) {
    EndModal(0);
}

void eventos_negacion::hacer(wxCommandEvent&) {
    resultado_comparacion r;
    if (!comparar(tomar_campos(), r))
        return;
    if (r.clase_bicondicional == "contradiccion") {
        agregar_linea("Valor logico inverso");
        // Opposite sentences share their verdict only when it is "contingencia"; otherwise one
        // is the tautology and the other the contradiction, so both are named.
        agregar_linea("la primera es " + r.clase1 + " y la segunda " + r.clase2);
    } else {
        escribir_distinto_valor(r);
    }
}
