#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when any C++ source differs from the project's .clang-format. With --fix, rewrites them.
# The generated start page (ui/principal/pagina_inicial.inc) is left as its generator writes it.
set -eu
cd "$(dirname "$0")/.."
archivos=$(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i $archivos
else
    clang-format --dry-run -Werror $archivos
fi
