#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the project with the windows left out, as the engine-only preset does, on a machine
# where wxWidgets and pkg-config (through which GTK and Pango are found) cannot be found: the
# configuration must succeed and the cache must name neither.
# Usage: motor_sin_wx.sh <cmake> <generator> <C++ compiler> <source folder>
set -eu
cmake=$1
generador=$2
compilador=$3
fuentes=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if ! "$cmake" -S "$fuentes" -B "$tmp/construccion" -G "$generador" \
    -DCMAKE_CXX_COMPILER="$compilador" -DVERITABULA_GUI=OFF -DVERITABULA_BENCH=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_wxWidgets=ON -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON \
    >"$tmp/salida" 2>&1; then
    cat "$tmp/salida"
    echo "FAIL: without the windows, configuring still needs wxWidgets or pkg-config"
    exit 1
fi
if grep -Ei '^(wx|gtk|pango|pkg_?config)' "$tmp/construccion/CMakeCache.txt"; then
    echo "FAIL: without the windows, the cache still looks for the toolkit"
    exit 1
fi
echo "the engine configures without wxWidgets and GTK"
