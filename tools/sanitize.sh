#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's unit tests under AddressSanitizer+UndefinedBehaviorSanitizer, then each fuzz target
# for a bounded number of runs over its committed seed corpus; then the GUI tests under the same
# sanitizers (built with gcc, as the toolkit is), on a display of their own.
set -eu
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ sh tools/configurar.sh build-asan -DCMAKE_BUILD_TYPE=Debug \
    -DVERITABULA_GUI=OFF -DVERITABULA_BENCH=OFF -DVERITABULA_SANITIZE=ON -DVERITABULA_FUZZ=ON
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j2

# Leaks are not looked for in the windows: GTK and fontconfig keep their caches for the life of
# the process.
sh tools/configurar.sh build-asan-gui -DCMAKE_BUILD_TYPE=Debug -DVERITABULA_BENCH=OFF \
    -DVERITABULA_SANITIZE=ON
cmake --build build-asan-gui
GSETTINGS_BACKEND=memory ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' \
    ctest --test-dir build-asan-gui -L gui --output-on-failure -j2
