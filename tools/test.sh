#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: unit tests, GUI tests under Xvfb,
# the unit tests again under AddressSanitizer+UndefinedBehaviorSanitizer, a short fuzzing run,
# and the Windows build with its installer, tested under Wine.
# With "rapido", only the formatting, the licences and the plain build with every test but the
# slow ones (label lento): the check to run while working; the whole run before submitting.
# Exits non-zero on any failure.
# Usage: sh tools/test.sh [rapido]
set -eu
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
modo=${1:-todo}
case "$modo" in
    todo | rapido) ;;
    *)
        echo "usage: sh tools/test.sh [rapido]" >&2
        exit 2
        ;;
esac
sh tools/deps.sh
[ "$modo" = rapido ] || sh tools/windows/paquetes.sh
# The compiler cache serves every clone alike: paths are taken from the clone's folder on, and
# the folder a compiler runs in is left out of what it keys.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
sh tools/formato.sh
sh tools/licencia.sh

# The Windows libraries and program are built beside the rest, on what the other steps leave of
# the processor (the tests, waiting on their windows, leave part of it idle), and finish once
# those are done. They run in a session of their own, so that they can be stopped whole, and one
# that the scheduler weighs as low as its nice value.
if [ "$modo" = todo ]; then
    registro_windows=$(mktemp)
    setsid sh -c '(echo 19 >/proc/self/autogroup) 2>/dev/null; exec nice -n 19 sh tools/windows.sh' \
        >"$registro_windows" 2>&1 &
    windows=$!
    trap 'kill -- -$windows 2>/dev/null || true; rm -f "$registro_windows"' EXIT
    trap 'exit 130' INT TERM
fi

sh tools/build.sh build
export GSETTINGS_BACKEND=memory
if [ "$modo" = rapido ]; then
    xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' ctest --test-dir build -LE lento --output-on-failure -j2
    exit 0
fi
xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' ctest --test-dir build --output-on-failure -j2
sh tools/sanitize.sh

# The Windows program: cross-built (above), installed, run and uninstalled under Wine.
estado=0
wait $windows || estado=$?
trap 'rm -f "$registro_windows"' EXIT
cat "$registro_windows"
[ $estado -eq 0 ] || { echo "FAIL: the Windows build"; exit 1; }
sh tools/windows/probar.sh
