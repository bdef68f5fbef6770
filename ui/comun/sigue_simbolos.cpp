// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/sigue_simbolos.h"

#include <algorithm>
#include <vector>

#include <wx/toplevel.h>

#include "engine/logica/cambio_de_simbolos.h"
#include "ui/comun/texto_gui.h"

// Carries a change of operator symbols to the open windows and rewrites a field's text to match.
// Followers are found by a cast among the top-level windows; a field's text goes through the
// engine's cambiar_simbolos and back, and the field is touched only when the result differs.
const char* const aviso_otros_simbolos =
    ". Sus sentencias estaban escritas con otros simbolos y se muestran con los de ahora";

void avisar_cambio_de_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos) {
    // The list is copied, so that nothing a window does while it follows changes it under the
    // walk.
    std::vector<wxWindow*> ventanas(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    // The cast gives null for a window that does not follow; one being deleted can still be in the
    // list.
    for (wxWindow* v : ventanas)
        if (auto* s = dynamic_cast<sigue_simbolos*>(v); s && !v->IsBeingDeleted())
            s->seguir_simbolos(simbolos, ceros_y_unos);
}

bool reescribir_campo(wxTextCtrl* campo, const simbolos_usuario& antes,
                      const simbolos_usuario& ahora, long maximo) {
    const wxString viejo = campo->GetValue();
    const wxString nuevo = desde_texto_motor(cambiar_simbolos(a_texto_motor(viejo), antes, ahora));
    if (nuevo == viejo)
        return true;
    // What stood before the caret, written again, says where the caret goes.
    const long caret = campo->GetInsertionPoint();
    const bool al_final = caret >= campo->GetLastPosition();
    // If a one-character operator before caret 3 becomes two characters, this gives 4, so the
    // caret stays after the same symbol.
    const long antes_del_caret = static_cast<long>(
        desde_texto_motor(
            cambiar_simbolos(a_texto_motor(viejo.Left(static_cast<std::size_t>(caret))), antes,
                             ahora))
            .length());
    const bool cabe = static_cast<long>(nuevo.length()) <= maximo;
    campo->ChangeValue(cabe ? nuevo : nuevo.Left(static_cast<std::size_t>(maximo)));
    // A text cut at maximo can end before the computed caret, hence the min.
    campo->SetInsertionPoint(al_final ? campo->GetLastPosition()
                                      : std::min(antes_del_caret, campo->GetLastPosition()));
    return cabe;
}
