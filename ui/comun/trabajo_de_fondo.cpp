// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/trabajo_de_fondo.h"

#include <wx/app.h>

// One job's state, shared by the window's side and the worker's. `vigente` is read and cut on the
// GUI thread only, by the queued calls and by detener, so it needs no lock; it outlives the
// window, which is what lets a late call find the job stopped.
struct trabajo_de_fondo::enlace::estado {
    std::atomic<bool> cancelado{false};
    bool vigente = true;
};

const std::atomic<bool>& trabajo_de_fondo::enlace::cancelado() const {
    return estado_->cancelado;
}

void trabajo_de_fondo::enlace::entregar(std::function<void()> f) const {
    wxTheApp->CallAfter([estado = estado_, f = std::move(f)] {
        if (estado->vigente)
            f();
    });
}

trabajo_de_fondo::~trabajo_de_fondo() {
    detener();
}

void trabajo_de_fondo::empezar(std::function<void(const enlace&)> trabajo,
                               std::function<void()> al_acabar) {
    detener();
    estado_ = std::make_shared<enlace::estado>();
    al_acabar_ = std::move(al_acabar);
    // The call that ends the job reaches this object only while the job is vigente, that is
    // while this object has not stopped it, and so has not gone either.
    hilo_ = std::thread([e = enlace(estado_), trabajo = std::move(trabajo), yo = this] {
        trabajo(e);
        e.entregar([yo] { yo->acabar(); });
    });
}

void trabajo_de_fondo::acabar() {
    hilo_.join();
    const std::function<void()> al_acabar = std::move(al_acabar_);
    al_acabar_ = nullptr;
    if (al_acabar)
        al_acabar();
}

void trabajo_de_fondo::cancelar() {
    if (estado_)
        estado_->cancelado = true;
}

bool trabajo_de_fondo::cancelado() const {
    return estado_ && estado_->cancelado;
}

void trabajo_de_fondo::detener() {
    if (estado_) {
        estado_->vigente = false;
        estado_->cancelado = true;
    }
    if (hilo_.joinable())
        hilo_.join();
    estado_.reset();
    al_acabar_ = nullptr;
}
