// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that may take longer than a click should freeze a window (a long set's tree, an argument's
// table of many variables, the normal forms' searches), run on a worker thread that touches no
// window: the job owns copies of all it reads, and what it has to say comes back to the window as
// calls queued on the application, run on the GUI thread in the order the job sent them.
//
// The window keeps one trabajo_de_fondo as a member. A new job first stops the one before; when
// the window goes, the member stops its job and waits for it. A stopped job's calls still in the
// queue find it stopped and are dropped, so nothing reaches a window that has gone, nor a window
// that has moved on to other work.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class trabajo_de_fondo {
public:
    // What the job holds while it runs, on the worker thread.
    class enlace {
    public:
        // Raised when the window asks the job to stop: the job should end soon, with what it has.
        const std::atomic<bool>& cancelado() const;
        // Runs `f` on the GUI thread, after what was queued before it; never once the job has
        // been stopped (by detener, a new job, or the window going).
        void entregar(std::function<void()> f) const;

    private:
        friend class trabajo_de_fondo;
        struct estado;
        explicit enlace(std::shared_ptr<estado> e) : estado_(std::move(e)) {}
        std::shared_ptr<estado> estado_;
    };

    trabajo_de_fondo() = default;
    trabajo_de_fondo(const trabajo_de_fondo&) = delete;
    trabajo_de_fondo& operator=(const trabajo_de_fondo&) = delete;
    ~trabajo_de_fondo(); // detener()

    // Stops the job under way, if any, then runs `trabajo` on the worker thread. Once it returns
    // and what it delivered has run, the worker is joined and `al_acabar` runs on the GUI thread.
    void empezar(std::function<void(const enlace&)> trabajo, std::function<void()> al_acabar);

    // The same for a job that ends in one result, handed to `al_acabar` on the GUI thread.
    template <class R>
    void calcular(std::function<R(const enlace&)> trabajo, std::function<void(R)> al_acabar) {
        auto resultado = std::make_shared<std::optional<R>>();
        empezar(
            [trabajo = std::move(trabajo), resultado](const enlace& e) {
                resultado->emplace(trabajo(e));
            },
            [al_acabar = std::move(al_acabar), resultado] { al_acabar(std::move(**resultado)); });
    }

    // From empezar until al_acabar runs, or until the job is stopped.
    bool en_curso() const { return hilo_.joinable(); }
    // Asks the job to stop; it still ends as usual, al_acabar and all.
    void cancelar();
    // Whether the job under way, or the one that has just ended, was asked to stop.
    bool cancelado() const;
    // Asks the job to stop, waits for it, and drops all it has not delivered yet: al_acabar does
    // not run.
    void detener();

private:
    void acabar(); // on the GUI thread, once the job has delivered all it had

    std::shared_ptr<enlace::estado> estado_;
    std::function<void()> al_acabar_;
    std::thread hilo_;
};
