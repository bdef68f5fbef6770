#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build folder with Ninja and the compiler cache (ccache, installed by tools/deps.sh).
# The options given are for a new folder; a folder configured earlier keeps its own, and gets the
# cache when it was made without it.
# Usage: sh tools/configurar.sh folder [cmake options...]
set -eu
cd "$(dirname "$0")/.."
dir=$1
shift
cache="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja "$cache" "$@"
elif ! grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=ccache$' "$dir/CMakeCache.txt"; then
    cmake -S . -B "$dir" "$cache"
fi
