#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program tested as it runs there, under Wine on a virtual screen, in a Wine prefix
# of its own made for the run: the engine's tests and the window's smoke test as Windows
# programs; then the installer installed silently, the program started from where it landed,
# and the uninstaller, after which nothing of the program is left.
# Usage: probar.sh [build folder]   (after sh tools/windows.sh, which builds it all)
set -eu
cd "$(dirname "$0")/../.."
dir=$(cd "${1:-build-windows}" && pwd)
inicio=$(date +%s)

prefijo_wine=$(mktemp -d /tmp/veritabula-wine.XXXXXX)
export WINEPREFIX="$prefijo_wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine links the user's documents folder to the home folder: a home of the run's own keeps what
# the program writes there ("simbologia", "anafile.html") out of the real one.
export HOME="$prefijo_wine/casa"
mkdir -p "$HOME"
pantalla=""
terminar() {
    wineserver -k 2>/dev/null || true
    [ -z "$pantalla" ] || kill "$pantalla" 2>/dev/null || true
    rm -rf "$prefijo_wine"
}
trap terminar EXIT
fallos=0
falla() {
    echo "FAIL: $*"
    fallos=$((fallos + 1))
}

# A screen of its own: a number no other run of the tests takes.
numero=$((200 + $$ % 300))
while [ -e "/tmp/.X$numero-lock" ]; do numero=$((numero + 1)); done
Xvfb ":$numero" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pantalla=$!
export DISPLAY=":$numero"
sleep 1

wineboot -i >/dev/null 2>&1
wineserver -w
echo "Wine prefix ready ($(($(date +%s) - inicio)) s)"

# Windows' own paths in this prefix.
usuario=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')
local_app="$WINEPREFIX/drive_c/users/$usuario/AppData/Local"
inicio_menu="$WINEPREFIX/drive_c/users/$usuario/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"

for programa in engine_tests sudoku_tests formas_tests razonamientos_tests arboles_tests deduccion_tests \
    humo_windows_tests; do
    exe="$dir/tests/"*"/$programa.exe"
    # shellcheck disable=SC2086 # the one file the pattern names
    set -- $exe
    if [ ! -f "$1" ]; then
        falla "$programa.exe was not built"
        continue
    fi
    if wine "$1" --gtest_brief=1 >"$dir/$programa.wine.log" 2>&1; then
        echo "ok: $programa under Wine: $(grep '^\[  PASSED  \]' "$dir/$programa.wine.log" | cut -c14-)"
    else
        tail -40 "$dir/$programa.wine.log"
        falla "$programa under Wine"
    fi
done

set -- "$dir"/VeritabulA-*-instalador.exe
instalador=$1
[ -f "$instalador" ] || { falla "no installer in $dir"; exit 1; }
wine "$instalador" /S
wineserver -w
instalado="$local_app/Programs/VeritabulA"
for f in veritabula.exe LICENCIA.txt desinstalar.exe DejaVuSerif.ttf DejaVuSerif-Bold.ttf LICENCIA-DejaVu.txt; do
    [ -f "$instalado/$f" ] || falla "the installer did not put $f in $instalado"
done
[ -f "$inicio_menu/VeritabulA.lnk" ] || falla "no Start menu entry"
# The entry starts the program in the documents folder, where it keeps its files: the link's
# working folder, as the link holds it (UTF-16).
documentos=$(wine cmd /c echo %USERPROFILE%\\Documents 2>/dev/null | tr -d '\r')
python3 - "$inicio_menu/VeritabulA.lnk" "$documentos" <<'FIN' || falla "the Start menu entry does not start in $documentos"
import sys
enlace = open(sys.argv[1], "rb").read()
sys.exit(0 if sys.argv[2].encode("utf-16-le") in enlace else 1)
FIN
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VeritabulA' /v UninstallString \
    >/dev/null 2>&1 || falla "the uninstaller is not registered"

# Started from a console in a working folder of its own: the first start asks for the symbols,
# in a window of the program's own.
trabajo=$(mktemp -d "$WINEPREFIX/drive_c/trabajo.XXXXXX")
(cd "$trabajo" && exec wine "$instalado/veritabula.exe") >/dev/null 2>&1 &
arrancado=""
for _ in $(seq 1 60); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"VeritabulA'; then
        arrancado=1
        break
    fi
    sleep 1
done
[ -n "$arrancado" ] || falla "the installed program showed no window within a minute"
xwininfo -root -tree 2>/dev/null | grep '"VeritabulA' | sed 's/^ */window: /' | head -3

# Removing it while it runs would leave its program file with no uninstaller: the uninstaller
# (silent, as here) ends with code 2 and changes nothing; so does the installer. "_?=" runs it
# where it is, so that its exit code is its own and not that of a copy it starts.
codigo=0
wine "$instalado/desinstalar.exe" /S "_?=$(winepath -w "$instalado")" || codigo=$?
[ "$codigo" -eq 2 ] || falla "uninstalling with the program running ended with code $codigo, not 2"
for f in veritabula.exe desinstalar.exe; do
    [ -f "$instalado/$f" ] || falla "uninstalling with the program running removed $f"
done
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VeritabulA' /v UninstallString \
    >/dev/null 2>&1 || falla "uninstalling with the program running removed its entry"
if wine "$instalador" /S; then
    falla "the installer ran over a running program"
fi
wineserver -k
wineserver -w 2>/dev/null || true

# What Properties and "Aplicaciones instaladas" show: the name and description, and the size.
for exe in "$instalado/veritabula.exe" "$instalador"; do
    python3 - "$exe" <<'FIN' || falla "$exe has no version resource with its description"
import sys
datos = open(sys.argv[1], "rb").read()
ok = all(t.encode("utf-16-le") in datos for t in ("ProductName", "VeritabulA", "analizador de logica"))
sys.exit(0 if ok else 1)
FIN
done
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VeritabulA' /v EstimatedSize \
    2>/dev/null | grep -q 'REG_DWORD' || falla "the uninstall entry does not state its size"

# The program's files open with it: each extension names its type, which opens the file with the
# installed program.
for tipo in .vrz=VeritabulA.Razonamiento .vdn=VeritabulA.Demostracion .vpl=VeritabulA.Proposiciones; do
    extension=${tipo%%=*}
    clase=${tipo#*=}
    wine reg query "HKCU\\Software\\Classes\\$extension" /ve 2>/dev/null | grep -q "$clase" ||
        falla "$extension does not name $clase"
    wine reg query "HKCU\\Software\\Classes\\$clase\\shell\\open\\command" /ve 2>/dev/null |
        grep -qi 'veritabula.exe" "%1"' || falla "$clase does not open its files with the program"
    wine reg query "HKCU\\Software\\Classes\\$clase" /ve 2>/dev/null | grep -q " de VeritabulA" ||
        falla "$clase has no Spanish description"
done
# As the Explorer starts it for a double click: the file's path as its argument, in a folder of
# no importance. It works in the documents folder, whose "simbologia" fills the start-up
# selector; once the selector is left (Escape in one of its fields), the argument is in its window.
printf '&\r\n#\r\n|\r\n?\r\n@\r\n>\r\n=\r\n~\r\n0\r\n' >"$WINEPREFIX/drive_c/users/$usuario/Documents/simbologia"
printf 'VeritabulA razonamiento 1\r\nPremisa: p>q\r\nPremisa: p\r\nConclusion: q\r\n' >"$trabajo/modus ponens.vrz"
printf 'VeritabulA deduccion 1\r\nConclusion: q\r\n' >"$trabajo/meta.vdn"
(cd "$trabajo" && exec wine "$instalado/veritabula.exe" "$(winepath -w "$trabajo/modus ponens.vrz")" \
    "$(winepath -w "$trabajo/meta.vdn")") >/dev/null 2>&1 &
esperar_titulo() { # title: true once a window of that title is shown, within a minute
    for _ in $(seq 1 120); do
        xwininfo -root -tree 2>/dev/null | grep -qF "\"$1\": " && return 0
        sleep 0.5
    done
    return 1
}
if esperar_titulo "VeritabulA::selector"; then
    selector=$(xdotool search --name '^VeritabulA::selector$' | head -1)
    xdotool mousemove --window "$selector" 340 90 click 1
    sleep 0.5
    xdotool key Escape
    esperar_titulo "VeritabulA::Razonamientos" || falla "the program started with a .vrz did not show it"
    esperar_titulo "VeritabulA::Deduccion natural" || falla "the program started with a .vdn did not show it"
else
    falla "the program started with files showed no selector"
fi
wineserver -k
wineserver -w 2>/dev/null || true

wine "$instalado/desinstalar.exe" /S
wineserver -w
sleep 2
wineserver -w
[ ! -e "$instalado" ] || falla "the uninstaller left $(ls -A "$instalado" | tr '\n' ' ')in $instalado"
[ ! -e "$inicio_menu/VeritabulA.lnk" ] || falla "the Start menu entry is still there"
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VeritabulA' >/dev/null 2>&1 ||
    wine reg query 'HKCU\Software\VeritabulA' >/dev/null 2>&1 ||
    wine reg query 'HKCU\Software\Classes\.vrz' >/dev/null 2>&1 ||
    wine reg query 'HKCU\Software\Classes\VeritabulA.Demostracion' >/dev/null 2>&1; then
    falla "the registry still holds the program's keys"
fi

echo "Windows tests: $fallos failures, $(($(date +%s) - inicio)) s"
[ "$fallos" -eq 0 ]
