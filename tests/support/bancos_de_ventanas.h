// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of the benchmarks that measure real windows under Xvfb (bench/principal,
// bench/deduccion, bench/razonamientos): wxWidgets started, a fresh working folder made the current one (the windows
// write "simbologia", reports and files there), the benchmarks `registrar` adds run, and
// wxWidgets ended. Returns main's exit code.
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <benchmark/benchmark.h>

#include "tests/support/arranque_wx.h"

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
