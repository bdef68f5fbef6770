// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that breaks its text onto as many lines as its width needs, instead of cutting it: on a
// small screen a heading or a message still says all it has to say. Its width is the sizer's to
// give (it asks for almost none); its height follows the lines the text then takes.
#include <wx/stattext.h>

class etiqueta_ajustable : public wxStaticText {
public:
    explicit etiqueta_ajustable(wxWindow* padre, const wxString& texto = wxEmptyString);

    // The text to show, as SetLabelText takes it (an "&" is shown, not taken as a mnemonic).
    void poner_texto(const wxString& texto);
    // The whole text, without the line breaks the width put in.
    const wxString& texto() const { return texto_; }

private:
    // Breaks the text again at the label's width; when that changes its height, the window
    // around it is laid out again.
    void ajustar();

    wxString texto_;
    int ancho_ajustado_ = -1;
};
