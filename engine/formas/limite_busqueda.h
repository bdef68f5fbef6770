// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What bounds a minimisation: a time budget, a flag another thread may raise to cancel it, and a
// progress report. The search polls all of it from its own thread; nothing here blocks, so a
// window can run the search on a worker thread and stay responsive.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

struct progreso_minimizacion {
    enum class etapa { implicantes_primos, cobertura };
    etapa fase = etapa::implicantes_primos;
    std::size_t implicantes_primos = 0; // found so far
    std::uint64_t nodos = 0;            // nodes of the cover search so far
    int terminos = -1;                  // of the best form found so far; -1 while there is none
    int literales = -1;
    // The search for prime implicants goes through the combinations of variables that a term
    // may leave out, 2^n of them for n variables: how many it has settled (looked at, or ruled
    // out with a branch found empty) of how many. All of them once the prime implicants are known.
    std::uint64_t combinaciones_vistas = 0;
    std::uint64_t combinaciones = 0;
};

struct opciones_minimizacion {
    // After this the search stops and keeps the best form found, marked as not proven minimal.
    std::chrono::milliseconds presupuesto{2000};
    // Read by the search from time to time; when it turns true the search stops the same way.
    const std::atomic<bool>* cancelar = nullptr;
    // Called on the searching thread about every 100 ms, and whenever a stage ends. A window
    // should hand the figures over to its own thread rather than touch controls from here.
    std::function<void(const progreso_minimizacion&)> progreso;
};

class limite_busqueda {
public:
    explicit limite_busqueda(const opciones_minimizacion& opciones)
        : opciones_(opciones), inicio_(std::chrono::steady_clock::now()),
          fin_(inicio_ + opciones.presupuesto), ultimo_aviso_(inicio_) {}

    // True once the budget is spent or cancellation was asked, and from then on. Cheap enough
    // for inner loops: the clock is read once every 64 calls.
    bool agotado() {
        if (agotado_)
            return true;
        if (opciones_.cancelar && opciones_.cancelar->load(std::memory_order_relaxed)) {
            agotado_ = cancelado_ = true;
            return true;
        }
        if ((++llamadas_ & 63u) != 0)
            return false;
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora >= fin_) {
            agotado_ = sin_tiempo_ = true;
            return true;
        }
        if (opciones_.progreso && ahora - ultimo_aviso_ >= std::chrono::milliseconds(100)) {
            ultimo_aviso_ = ahora;
            opciones_.progreso(progreso_);
        }
        return false;
    }
    bool cancelado() const { return cancelado_; }
    bool sin_tiempo() const { return sin_tiempo_; }

    progreso_minimizacion& progreso() { return progreso_; }
    // Reports now, for the end of a stage.
    void avisar() {
        if (opciones_.progreso)
            opciones_.progreso(progreso_);
    }

private:
    const opciones_minimizacion& opciones_;
    std::chrono::steady_clock::time_point inicio_, fin_, ultimo_aviso_;
    std::uint32_t llamadas_ = 63; // so that the first call reads the clock
    bool agotado_ = false, cancelado_ = false, sin_tiempo_ = false;
    progreso_minimizacion progreso_;
};
