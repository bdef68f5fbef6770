// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of the benchmarks that measure real windows under Xvfb (bench/principal,
// bench/deduccion, bench/razonamientos): wxWidgets started, a fresh working folder made the current
// one (the windows write "simbologia", reports and files there), the benchmarks `registrar` adds
// run, and wxWidgets ended. Returns main's exit code.
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <benchmark/benchmark.h>

#include "tests/support/arranque_wx.h"
#include "tests/support/gui.h"
#include "tests/support/ventana_principal.h"

// A tool window of type V on its own (no main window), shown and at rest; destroyed at the end.
template <class V> class ventana_de_banco {
public:
    ventana_de_banco() : v_(new V(nullptr)) {
        v_->Show();
        dejar_correr_eventos();
        reposar(50);
    }
    ~ventana_de_banco() {
        v_->Destroy();
        dejar_correr_eventos();
    }
    ventana_de_banco(const ventana_de_banco&) = delete;
    ventana_de_banco& operator=(const ventana_de_banco&) = delete;
    V* operator->() const { return v_; }
    V* get() const { return v_; }

private:
    V* v_;
};

inline int correr_bancos_de_ventanas(int argc, char** argv,
                                     const std::function<void()>& registrar) {
    benchmark::Initialize(&argc, argv);
    if (!arrancar_wx(argc, argv))
        return 2;
    char carpeta[] = "/tmp/veritabula_bench_XXXXXX";
    if (!mkdtemp(carpeta) || chdir(carpeta) != 0) {
        std::fprintf(stderr, "cannot make a working folder\n");
        return 2;
    }
    registrar();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    terminar_wx();
    return 0;
}
