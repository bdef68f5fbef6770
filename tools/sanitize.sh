#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's unit tests under AddressSanitizer+UndefinedBehaviorSanitizer, then each fuzz target
# for a bounded number of runs over its committed seed corpus; then the GUI tests under the same
# sanitizers (built with gcc, as the toolkit is), on a display of their own.
# The slow tests (label lento: the comparisons with SymPy, the long generated runs, the windows
# under a window manager) ran in the plain build and are not run again here; the fuzz targets,
# which are slow too, run only here.
set -eu
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ sh tools/configurar.sh build-asan -DCMAKE_BUILD_TYPE=Debug \
    -DVERITABULA_GUI=OFF -DVERITABULA_BENCH=OFF -DVERITABULA_SANITIZE=ON -DVERITABULA_FUZZ=ON
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-asan -LE lento --output-on-failure -j2
ctest --test-dir build-asan -L fuzz --output-on-failure -j2

# Leaks are not looked for in the windows: GTK and fontconfig keep their caches for the life of
# the process.
sh tools/configurar.sh build-asan-gui -DCMAKE_BUILD_TYPE=Debug -DVERITABULA_BENCH=OFF \
    -DVERITABULA_SANITIZE=ON
# Only what the GUI tests run: the program and the test programs, which live in tests/gui_*.
objetivos="app/all"
for carpeta in tests/gui_*/; do
    objetivos="$objetivos ${carpeta}all"
done
# shellcheck disable=SC2086 # one word a target
cmake --build build-asan-gui --target $objetivos
GSETTINGS_BACKEND=memory ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' \
    ctest --test-dir build-asan-gui -L gui -LE lento --output-on-failure -j2
