#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started as a double click or "Abrir con" starts it, with files as its arguments
# (a relative name too, from the folder it was started in): once the start-up selector is left,
# each file is in its window, with nothing unsaved in the title.
# Needs a display. Usage: archivos_al_arrancar.sh <program>
set -eu
programa=$1
carpeta=$(mktemp -d)
pid=""
terminar() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$carpeta"
}
trap terminar EXIT
. "$(dirname "$0")/../support/fallos.sh"
for herramienta in xwininfo xdotool; do
    command -v "$herramienta" >/dev/null || { echo "$herramienta is missing (sh tools/deps.sh)"; exit 1; }
done

ventana_llamada() { # title: true once a window of that exact title is shown
    xwininfo -root -tree 2>/dev/null | grep -qF "\"$1\": "
}
esperar_ventana() { # title
    vueltas=0
    while ! ventana_llamada "$1"; do
        vueltas=$((vueltas + 1))
        [ $vueltas -lt 300 ] || return 1
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
}

cd "$carpeta"
mkdir -p trabajo "con espacios"
printf 'VeritabulA razonamiento 1\nPremisa: p>q\nPremisa: p\nConclusion: q\n' >"con espacios/mp.vrz"
printf 'VeritabulA deduccion 1\nConclusion: q\n' >trabajo/meta.vdn
printf '&\n#\n|\n?\n@\n>\n=\n~\n0\n' >trabajo/simbologia
cd trabajo
GSETTINGS_BACKEND=memory "$programa" "../con espacios/mp.vrz" meta.vdn >../registro 2>&1 &
pid=$!
if ! esperar_ventana "VeritabulA::selector"; then
    cat ../registro
    falla "the start-up selector never showed"
else
    # With the symbols of "simbologia" in its fields, Escape in one of them leaves it; a busy
    # machine may show the field after the first try.
    selector=$(xdotool search --name '^VeritabulA::selector$' | head -1)
    for _ in 1 2 3 4 5; do
        xdotool mousemove --window "$selector" 340 90 click 1
        sleep 0.3
        xdotool key Escape
        sleep 1
        ventana_llamada "VeritabulA::selector" || break
    done
    for titulo in "VeritabulA::Razonamientos" "VeritabulA::Deduccion natural"; do
        esperar_ventana "$titulo" || falla "no window \"$titulo\" for the file given"
    done
    if xwininfo -root -tree | grep -q '"\*VeritabulA'; then
        falla "a window opened on a file says its work is unsaved"
    fi
fi
[ $fallos -eq 0 ] || exit 1
echo "ok: the files given at start are open in their windows"
