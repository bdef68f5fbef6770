#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked source file does not name its licence on its first line (on its second,
# after a shebang) as "SPDX-License-Identifier: GPL-3.0-or-later" in a comment of its own syntax:
# "//" for C++ (.cpp, .h), "#" for CMake (CMakeLists.txt, .cmake), shell and Python scripts (by
# extension, or an extensionless file whose shebang names sh, bash or python).
# With --fix, adds the line to every such file that has no SPDX identifier at all. A file that
# names another licence, or names this one in the wrong place, is reported and left alone: which
# licence it carries is for a person to decide.
set -eu
cd "$(dirname "$0")/.."

arreglar=0
case "${1:-}" in
    --fix) arreglar=1 ;;
    "") ;;
    *)
        echo "usage: sh tools/licencia.sh [--fix]" >&2
        exit 2
        ;;
esac

identificador="SPDX-License-Identifier: GPL-3.0-or-later"

# The comment mark of a file's language, or nothing when the file is not a source file.
marca_comentario() {
    case "$1" in
        *.cpp | *.h) echo "//" ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo "#" ;;
        *.*) ;;
        *)
            # Extensionless files are scripts only when they start with a shebang that names
            # a shell or Python; anything else (fuzzing seeds, for instance) is data.
            case "$(sed -n '1p' "$1")" in
                '#!'*sh | '#!'*sh' '* | '#!'*python*) echo "#" ;;
            esac
            ;;
    esac
}

faltan=0
ajenos=0
arreglados=0
lista=$(mktemp)
nuevo=$(mktemp)
trap 'rm -f "$lista" "$nuevo"' EXIT
git ls-files >"$lista"
while IFS= read -r archivo; do
    # A file deleted in the working tree but still in the index has nothing to check.
    [ -f "$archivo" ] || continue
    marca=$(marca_comentario "$archivo")
    [ -n "$marca" ] || continue
    esperada="$marca $identificador"
    primera=$(sed -n '1p' "$archivo")
    case "$primera" in
        '#!'*) posicion=2 ;;
        *) posicion=1 ;;
    esac
    [ "$(sed -n "${posicion}p" "$archivo")" = "$esperada" ] && continue
    # Only the header counts: a script may well quote the words further down.
    if sed -n '1,10p' "$archivo" | grep -Eq '^[[:space:]]*(//|#|/?\*)[[:space:]]*SPDX-License-Identifier:'; then
        echo "$archivo: its SPDX identifier is not \"$esperada\" on line $posicion; fix it by hand"
        ajenos=$((ajenos + 1))
        continue
    fi
    if [ $arreglar -eq 0 ]; then
        echo "$archivo: line $posicion should be \"$esperada\""
        faltan=$((faltan + 1))
        continue
    fi
    # Rewritten in place (cat, not mv) so that the file keeps its mode, executable bit included.
    awk -v linea="$esperada" -v posicion="$posicion" \
        'NR == posicion { print linea } { print } END { if (NR < posicion) print linea }' \
        "$archivo" >"$nuevo"
    cat "$nuevo" >"$archivo"
    arreglados=$((arreglados + 1))
done <"$lista"

[ $arreglados -eq 0 ] || echo "added the SPDX line to $arreglados files"
if [ $faltan -ne 0 ]; then
    echo "$faltan files lack the SPDX line (sh tools/licencia.sh --fix adds it)"
fi
[ $faltan -eq 0 ] && [ $ajenos -eq 0 ]
