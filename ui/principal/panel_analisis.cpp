// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/principal/panel_analisis.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "engine/informes/contenido_informe.h"
#include "engine/logica/sentencia.h"
#include "ui/comun/accesible.h"
#include "ui/comun/texto_gui.h"

namespace {

// The report's usual lines; an analysis that stops at the 26th sub-expression has one more.
constexpr int num_lineas = 7;

} // namespace

panel_analisis::panel_analisis(wxWindow* padre, wxWindow* vista_html)
    : wxPanel(padre, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL),
      vista_html_(vista_html) {
    Hide();
    // The report is a white page.
    SetBackgroundColour(*wxWHITE);
    lineas = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxTE_NO_VSCROLL |
                                wxBORDER_NONE);
    // The report sets its lines in fixed-width type, so that the values line up.
    lineas->SetFont(wxFontInfo(GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE));
    lineas->GetTextExtent("Xy", nullptr, &alto_linea_);
    ajustar_alto(num_lineas);

    tabla = new vista_tabla(this);
    nombrar(lineas, "Informe");
    nombrar(tabla, "Tabla de verdad");

    auto* caja = new wxBoxSizer(wxVERTICAL);
    caja->Add(lineas, 0, wxEXPAND | wxBOTTOM, FromDIP(4));
    caja->Add(tabla, 1, wxEXPAND);
    SetSizer(caja);
}

// The text has no scroll bar of its own: it is as tall as its lines.
void panel_analisis::ajustar_alto(int num) {
    lineas_con_alto_ = num;
    lineas->SetMinSize(wxSize(-1, num * alto_linea_ + FromDIP(8)));
}

void panel_analisis::mostrar(const sentencia& s) {
    wxString texto;
    const std::vector<linea_informe> del_informe = lineas_de_informe(s);
    for (const linea_informe& linea : del_informe) {
        if (!texto.empty())
            texto += '\n';
        texto += desde_texto_motor(linea.etiqueta + linea.valor);
    }
    ocultar_pendiente_ = false;
    // The same lines again (the same sentence) need no new layout of the text.
    if (lineas->GetValue() != texto)
        lineas->ChangeValue(texto);
    const int num = std::max(num_lineas, static_cast<int>(del_informe.size()));
    if (num != lineas_con_alto_) {
        ajustar_alto(num);
        Layout();
    }
    tabla->mostrar(s);
    intercambiar(true);
}

void panel_analisis::ocultar() {
    if (ordenes_en_curso_ > 0)
        ocultar_pendiente_ = IsShown();
    else
        ocultar_ya();
}

void panel_analisis::ocultar_ya() {
    ocultar_pendiente_ = false;
    if (!IsShown())
        return;
    intercambiar(false);
    tabla->vaciar();
}

panel_analisis::orden_en_curso::orden_en_curso(panel_analisis& panel) : panel_(panel) {
    ++panel_.ordenes_en_curso_;
    Register();
}

panel_analisis::orden_en_curso::~orden_en_curso() {
    Unregister();
    if (--panel_.ordenes_en_curso_ == 0 && panel_.ocultar_pendiente_)
        panel_.ocultar_ya();
}

int panel_analisis::orden_en_curso::Enter(wxDialog*) {
    if (panel_.ocultar_pendiente_)
        panel_.ocultar_ya();
    return wxID_NONE; // the dialog runs as it would without us
}

void panel_analisis::intercambiar(bool mostrar_tabla) {
    if (IsShown() == mostrar_tabla)
        return;
    vista_html_->Show(!mostrar_tabla);
    Show(mostrar_tabla);
    if (wxSizer* sizer = GetContainingSizer())
        sizer->Layout();
    else
        GetParent()->Layout();
}
