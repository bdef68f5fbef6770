# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts: `falla` reports a failure and counts it in $fallos, and the
# script goes on checking; at its end the script fails when $fallos is not 0.
fallos=0
falla() {
    echo "FAIL: $*"
    fallos=$((fallos + 1))
}
