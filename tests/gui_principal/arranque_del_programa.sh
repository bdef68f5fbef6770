#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a student starts it, in a working folder where a killed run left a temporary
# file: once started, that file is gone and everything else in the folder is as it was (files
# with like names, a temporary that a running process is writing, a subfolder), and the program
# catches SIGXFSZ, so that a file size limit fails a write instead of ending the program.
# Needs a display. Usage: arranque_del_programa.sh <program>
set -eu
programa=$1
carpeta=$(mktemp -d)
registro=$(mktemp)
vivo=""
pid=""
terminar() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    [ -z "$vivo" ] || kill "$vivo" 2>/dev/null || true
    rm -rf "$carpeta" "$registro"
}
trap terminar EXIT
. "$(dirname "$0")/../support/fallos.sh"

cd "$carpeta"
muerto=$(sh -c 'echo $$')
sleep 600 &
vivo=$!
for ajeno in ".anafile.html.a8Zk3q" "anafile.html.veritabula-$muerto-a8Zk3q" \
    ".anafile.html.veritabula-$vivo-a8Zk3q" ".anafile.html.veritabula-$muerto-a8Zk3q.bak"; do
    echo ajeno >"$ajeno"
done
mkdir sub
echo ajeno >"sub/.anafile.html.veritabula-$muerto-a8Zk3q"
printf '&\n#\n|\n?\n@\n>\n=\n~\n0\n' >simbologia
antes=$(ls -A . sub)
echo resto >".anafile.html.veritabula-$muerto-a8Zk3q"
echo resto >".Veritabula_.csv.veritabula-$muerto-Zz9Zz9"

GSETTINGS_BACKEND=memory "$programa" >"$registro" 2>&1 &
pid=$!
# The main window's start-up selector waits for the student: the program is running by then.
vueltas=0
while [ -e ".anafile.html.veritabula-$muerto-a8Zk3q" ] && [ $vueltas -lt 200 ]; do
    kill -0 "$pid" 2>/dev/null || break
    vueltas=$((vueltas + 1))
    sleep 0.05
done
sleep 0.2
if ! kill -0 "$pid" 2>/dev/null; then
    cat "$registro"
    falla "the program did not start"
else
    despues=$(ls -A . sub)
    [ "$antes" = "$despues" ] || {
        printf 'expected:\n%s\nfound:\n%s\n' "$antes" "$despues"
        falla "the folder is not as expected after start-up"
    }
    for ajeno in ".anafile.html.a8Zk3q" ".anafile.html.veritabula-$vivo-a8Zk3q" \
        "sub/.anafile.html.veritabula-$muerto-a8Zk3q"; do
        [ "$(cat "$ajeno" 2>/dev/null)" = ajeno ] || falla "$ajeno was changed"
    done
    # SigCgt is the mask of caught signals, signal n at bit n-1.
    capturadas=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status")
    xfsz=1
    while [ "$(kill -l $xfsz)" != XFSZ ]; do
        xfsz=$((xfsz + 1))
    done
    if [ $(((0x$capturadas >> (xfsz - 1)) & 1)) -ne 1 ]; then
        falla "SIGXFSZ is not caught (SigCgt $capturadas)"
    fi
fi
[ $fallos -eq 0 ] || exit 1
echo "ok: stale temporary files removed at start, nothing else touched, SIGXFSZ caught"
