// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/dialogos.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/utils.h>

// Set by dialogo_en_vivo_base and cleared by the guard's Enter, so each mark lets one dialog
// through.
wxDialog* guardia_dialogos::autorizado = nullptr;

namespace {

int elegir_en_el_selector(wxFileDialog* d, const wxString& ruta) {
    if (ruta.empty())
        return wxID_CANCEL;
    d->SetPath(ruta);
    // At most 500 turns of about 1 ms or more, so a path the selector does not take ends as a
    // failed expectation, not a hang.
    for (int vuelta = 0; vuelta < 500 && d->GetPath() != ruta; ++vuelta) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(1);
    }
    EXPECT_EQ(d->GetPath(), ruta) << "the file selector did not take the path";
    return wxID_OK;
}

} // namespace

int esperar_archivo::OnInvoked(wxFileDialog* d) const {
    return elegir_en_el_selector(d, ruta_);
}

int responder_archivos::Enter(wxDialog* d) {
    auto* selector = dynamic_cast<wxFileDialog*>(d);
    return selector ? elegir_en_el_selector(selector, ruta_) : wxID_NONE;
}

int registro_mensajes::Enter(wxDialog* d) {
    auto* m = dynamic_cast<wxMessageDialog*>(d);
    if (!m)
        return wxID_NONE;
    vistos.push_back({m->GetMessage(), m->GetTitle(), m->GetMessageDialogStyle()});
    return wxID_OK;
}

int dialogo_en_vivo_base::Enter(wxDialog* d) {
    if (usado || !es_el_esperado(d))
        return wxID_NONE;
    usado = true;
    // wxWidgets asks the hook registered last first, so the guard, registered before the tests
    // run, sees this dialog afterwards and must find it marked.
    guardia_dialogos::autorizado = d;
    // ShowModal has not started its loop yet; the queued call runs once that loop handles pending
    // events.
    d->CallAfter([this, d] { actuar(d); });
    return wxID_NONE;
}

int guardia_dialogos::Enter(wxDialog* d) {
    if (d == autorizado) {
        autorizado = nullptr;
        return wxID_NONE;
    }
    wxString que = d->GetTitle();
    if (auto* m = dynamic_cast<wxMessageDialog*>(d))
        que = m->GetMessage();
    ADD_FAILURE() << "unexpected dialog: " << que.utf8_string();
    return wxID_CANCEL;
}
