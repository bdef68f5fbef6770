#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into build/ (or the folder given as first argument).
set -eu
cd "$(dirname "$0")/.."
dir="${1:-build}"
sh tools/configurar.sh "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$dir"
