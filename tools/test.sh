#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: unit tests, GUI tests under Xvfb,
# the unit tests again under AddressSanitizer+UndefinedBehaviorSanitizer, a short fuzzing run,
# and the Windows build with its installer, tested under Wine.
# Exits non-zero on any failure.
set -eu
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
sh tools/deps.sh
sh tools/formato.sh
sh tools/licencia.sh
sh tools/build.sh build
export GSETTINGS_BACKEND=memory
xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' ctest --test-dir build --output-on-failure -j2
sh tools/sanitize.sh
# The Windows program: cross-built, installed, run and uninstalled under Wine.
sh tools/windows.sh
sh tools/windows/probar.sh
