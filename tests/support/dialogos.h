// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the program's modal dialogs and message boxes from the tests, through wxWidgets' own
// wx/testing.h. Include this header instead of wx/testing.h: it turns the toolkit's failure
// reports into GoogleTest failures.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <wx/testing.h>

class gancho_pruebas : public wxTestingModalHook {
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    void ReportFailure(const wxString& msg) override { ADD_FAILURE() << msg.utf8_string(); }
};
#undef wxTEST_DIALOG_HOOK_CLASS
#define wxTEST_DIALOG_HOOK_CLASS gancho_pruebas

// What a message box showed.
struct mensaje_visto {
    wxString mensaje;
    wxString titulo;
    long estilo = 0;
};

// Expects one message box, records what it showed and answers it with `respuesta`.
class esperar_mensaje : public wxExpectModalBase<wxMessageDialog, esperar_mensaje> {
public:
    explicit esperar_mensaje(mensaje_visto* visto = nullptr, int respuesta = wxID_OK)
        : visto_(visto), respuesta_(respuesta) {}

protected:
    int OnInvoked(wxMessageDialog* d) const override {
        if (visto_)
            *visto_ = {d->GetMessage(), d->GetTitle(), d->GetMessageDialogStyle()};
        return respuesta_;
    }

private:
    mensaje_visto* visto_;
    int respuesta_;
};

// Expects one dialog of type D: runs `accion` on the constructed dialog (not shown) and returns
// its result as ShowModal()'s. Never call EndModal inside the action.
template <class D> class esperar_dialogo : public wxExpectModalBase<D, esperar_dialogo<D>> {
public:
    explicit esperar_dialogo(std::function<int(D*)> accion) : accion_(std::move(accion)) {}

protected:
    int OnInvoked(D* d) const override { return accion_(d); }

private:
    std::function<int(D*)> accion_;
};

// Expects the file selector and answers it with `ruta` (an empty path cancels it). GTK's dialog
// only reports a path once its own events have run, so the loop turns until it does.
class esperar_archivo : public wxExpectModalBase<wxFileDialog, esperar_archivo> {
public:
    explicit esperar_archivo(wxString ruta) : ruta_(std::move(ruta)) {}

protected:
    int OnInvoked(wxFileDialog* d) const override;

private:
    wxString ruta_;
};

// For the whole block in which it lives, answers every file selector with `ruta`, leaving the
// other dialogs to the hooks registered before it: with dialogo_en_vivo, for a command that asks
// for a file and then runs a dialog of its own.
class responder_archivos : public wxModalDialogHook {
public:
    explicit responder_archivos(wxString ruta) : ruta_(std::move(ruta)) { Register(); }
    ~responder_archivos() override { Unregister(); }

protected:
    int Enter(wxDialog* d) override;
    void Exit(wxDialog*) override {}

private:
    wxString ruta_;
};

// For the whole block in which it lives, records every message box and answers it with OK:
// for runs of hundreds of boxes, more than one wxTEST_DIALOG can list.
class registro_mensajes : public wxModalDialogHook {
public:
    registro_mensajes() { Register(); }
    ~registro_mensajes() override { Unregister(); }
    std::vector<mensaje_visto> vistos;

protected:
    int Enter(wxDialog* d) override;
    void Exit(wxDialog*) override {}
};

// Lets the next dialog of type D really run its modal loop, and runs `accion` inside that loop,
// so that the dialog's own handlers (and its Close or EndModal) do the work. The action may use
// wxTEST_DIALOG for the message boxes it causes.
class dialogo_en_vivo_base : public wxModalDialogHook {
public:
    dialogo_en_vivo_base() { Register(); }
    ~dialogo_en_vivo_base() override { Unregister(); }
    bool usado = false;

protected:
    virtual bool es_el_esperado(wxDialog* d) const = 0;
    virtual void actuar(wxDialog* d) = 0;
    int Enter(wxDialog* d) override;
    void Exit(wxDialog*) override {}
};

template <class D> class dialogo_en_vivo : public dialogo_en_vivo_base {
public:
    explicit dialogo_en_vivo(std::function<void(D*)> accion) : accion_(std::move(accion)) {}

protected:
    bool es_el_esperado(wxDialog* d) const override { return dynamic_cast<D*>(d) != nullptr; }
    void actuar(wxDialog* d) override { accion_(static_cast<D*>(d)); }

private:
    std::function<void(D*)> accion_;
};

// The guard registered for the whole run: a dialog that no expectation claimed fails the test
// and is cancelled instead of blocking the run. A dialog handed to dialogo_en_vivo passes.
class guardia_dialogos : public wxModalDialogHook {
public:
    static wxDialog* autorizado;

protected:
    int Enter(wxDialog* d) override;
    void Exit(wxDialog*) override {}
};
