#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test of the given GoogleTest programs under the openbox window manager, each in a
# process of its own, on a new Xvfb display of their own (so it does not matter what display,
# if any, the caller has). The screen is 1280x1024 unless "--pantalla WxHxD" comes first.
# Exits non-zero when a test fails or openbox does not start.
set -eu
pantalla=1280x1024x24
if [ "${1:-}" = "--pantalla" ]; then
    pantalla="$2"
    shift 2
fi
if [ "${1:-}" != "--en-pantalla" ]; then
    exec xvfb-run -a -s "-screen 0 $pantalla -noreset" sh "$0" --en-pantalla "$@"
fi
shift
carpeta="$(mktemp -d)"
listo="$carpeta/listo"
salida="$carpeta/salida.txt"
openbox --sm-disable --startup "touch $listo" >/dev/null 2>&1 &
openbox=$!
trap 'kill $openbox 2>/dev/null || true; rm -rf "$carpeta"' EXIT
vueltas=0
while [ ! -e "$listo" ]; do
    vueltas=$((vueltas + 1))
    if [ $vueltas -gt 200 ]; then
        echo "openbox did not start" >&2
        exit 2
    fi
    sleep 0.05
done
fallos=0
for programa in "$@"; do
    for prueba in $("$programa" --gtest_list_tests | awk '/^[^ ]/ {grupo = $1} /^  / {print grupo $1}'); do
        if "$programa" --gtest_filter="$prueba" >"$salida" 2>&1; then
            echo "ok under openbox: $prueba"
        else
            fallos=$((fallos + 1))
            cat "$salida"
            echo "FAILED under openbox: $prueba"
        fi
    done
done
[ $fallos -eq 0 ]
