#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's unit tests under AddressSanitizer+UndefinedBehaviorSanitizer, then each fuzz target
# for a bounded number of runs over its committed seed corpus.
set -eu
cd "$(dirname "$0")/.."
if [ ! -f build-asan/CMakeCache.txt ]; then
    CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DVERITABULA_GUI=OFF -DVERITABULA_BENCH=OFF -DVERITABULA_SANITIZE=ON -DVERITABULA_FUZZ=ON
fi
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j2
