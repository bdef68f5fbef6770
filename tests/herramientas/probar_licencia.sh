#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tools/licencia.sh in a throw-away repository holding one file of each kind it must
# recognise, one it must leave alone and one that names another licence, and checks what the
# check reports and what --fix writes.
# Usage: probar_licencia.sh <licencia.sh>
set -eu
script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
command -v git >/dev/null || { echo "git is missing (sh tools/deps.sh)"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/../support/fallos.sh"

repo=$tmp/repo
mkdir -p "$repo/tools" "$repo/sub" "$tmp/esperado"
cd "$repo"
git init -q .
cp "$script" tools/licencia.sh

c='// SPDX-License-Identifier: GPL-3.0-or-later'
h='# SPDX-License-Identifier: GPL-3.0-or-later'
# Each row: file, its content before, its content after --fix (printf formats; '-' = untouched).
while IFS='|' read -r archivo antes despues; do
    mkdir -p "$(dirname "$archivo")" "$tmp/esperado/$(dirname "$archivo")"
    # shellcheck disable=SC2059
    printf "$antes" >"$archivo"
    if [ "$despues" = - ]; then
        cp "$archivo" "$tmp/esperado/$archivo"
    else
        # shellcheck disable=SC2059
        printf "$despues" >"$tmp/esperado/$archivo"
    fi
done <<FILAS
a.cpp|#include <vector>\n|$c\n#include <vector>\n
sub/b.h|// What it is.\n#pragma once\n|$c\n// What it is.\n#pragma once\n
CMakeLists.txt|project(x)\n|$h\nproject(x)\n
sub/CMakeLists.txt|\n|$h\n\n
modulo.cmake||$h\n
x.sh|#!/bin/sh\necho hola\n|#!/bin/sh\n$h\necho hola\n
solo_shebang.sh|#!/bin/sh|#!/bin/sh\n$h\n
herramienta|#!/usr/bin/env python3\nprint(1)\n|#!/usr/bin/env python3\n$h\nprint(1)\n
guion|#!/bin/bash -e\ntrue\n|#!/bin/bash -e\n$h\ntrue\n
logo.py|"""Docstring."""\n|$h\n"""Docstring."""\n
bien.cpp|$c\nint x;\n|-
cita.sh|#!/bin/sh\necho '# SPDX-License-Identifier: MIT'\n|#!/bin/sh\n$h\necho '# SPDX-License-Identifier: MIT'\n
ajeno.py|# SPDX-License-Identifier: MIT\n|-
tarde.h|// Header.\n$c\n|-
semilla|#!p>q\n|-
notas.md|Texto.\n|-
datos.txt|1\n|-
FILAS
chmod +x x.sh herramienta
git add -A
# Untracked files are none of the check's business.
printf 'int y;\n' >sin_seguimiento.cpp
cp sin_seguimiento.cpp "$tmp/esperado/"

# The check names exactly the files that lack the line, and the two it cannot fix.
if sh tools/licencia.sh >"$tmp/salida"; then
    falla "the check passed on a tree that lacks the line"
fi
sed -n 's/^\([^ :]*\): .*/\1/p' "$tmp/salida" | sort >"$tmp/nombrados"
printf '%s\n' a.cpp sub/b.h CMakeLists.txt sub/CMakeLists.txt modulo.cmake x.sh solo_shebang.sh \
    herramienta guion logo.py cita.sh ajeno.py tarde.h | sort >"$tmp/faltan"
diff -u "$tmp/faltan" "$tmp/nombrados" || falla "the check named other files than those lacking the line"
git diff --name-only | grep . && falla "the check changed files"

# --fix adds the line where none is, still fails on the files a person must look at.
if sh tools/licencia.sh --fix >"$tmp/salida"; then
    falla "--fix passed although ajeno.py and tarde.h remain"
fi
grep -q '^ajeno.py: .*by hand' "$tmp/salida" || falla "--fix did not report ajeno.py: $(cat "$tmp/salida")"
for archivo in $(git ls-files) sin_seguimiento.cpp; do
    [ "$archivo" = tools/licencia.sh ] && continue
    cmp -s "$archivo" "$tmp/esperado/$archivo" || {
        falla "$archivo after --fix:"
        od -c "$archivo" | head -5
    }
done
[ -x x.sh ] && [ -x herramienta ] || falla "--fix lost the executable bit"

# Once the other licence and the misplaced line are gone, the check passes and --fix is a no-op.
git rm -qf ajeno.py
sed -i 1d tarde.h
git add -u
sh tools/licencia.sh >"$tmp/salida" || falla "the check failed after --fix: $(cat "$tmp/salida")"
[ -s "$tmp/salida" ] && falla "the check printed on a clean tree: $(cat "$tmp/salida")"
sh tools/licencia.sh --fix >/dev/null || falla "--fix failed on a clean tree"
git diff --name-only | grep . && falla "--fix changed a clean tree"

[ $fallos -eq 0 ] || exit 1
echo "licence check tested"
