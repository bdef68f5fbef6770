#!/bin/sh
# Builds the Debian package from a build tree with cpack, unpacks it and checks what a student's
# machine gets from it: the stripped program, the menu entry (valid, and starting the program in
# the home folder), the icons, and dependencies on runtime libraries only.
# Usage: probar_paquete.sh <cpack> <build folder>
set -eu
cpack=$1
construccion=$2

for herramienta in dpkg-deb desktop-file-validate file gio; do
    command -v "$herramienta" >/dev/null || { echo "$herramienta is missing (sh tools/deps.sh)"; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() {
    echo "FAIL: $*"
    fallos=$((fallos + 1))
}

# Its own output folder keeps a package the developer built in the build tree untouched.
if ! "$cpack" --config "$construccion/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "FAIL: cpack did not build the package"
    exit 1
fi
set -- "$tmp"/cpack/veritabula_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    ls -l "$tmp/cpack"
    echo "FAIL: expected one veritabula_*.deb"
    exit 1
fi
deb=$1
echo "package: $(basename "$deb"), $(wc -c <"$deb") bytes"

# Exactly these files: anything else the build installs would land on the student's machine too.
iconos=""
for lado in 32 48 128 256; do
    iconos="$iconos ./usr/share/icons/hicolor/${lado}x${lado}/apps/veritabula.png"
done
printf '%s\n' ./usr/bin/veritabula ./usr/share/applications/veritabula.desktop $iconos | sort >"$tmp/esperados"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort >"$tmp/contenidos"
diff -u "$tmp/esperados" "$tmp/contenidos" || falla "the package holds other files than the expected ones"

raiz=$tmp/raiz
dpkg-deb -x "$deb" "$raiz"

programa=$raiz/usr/bin/veritabula
if [ -x "$programa" ]; then
    tipo=$(file -b "$programa")
    case "$tipo" in
        ELF*executable*) ;;
        *) falla "usr/bin/veritabula is not an executable: $tipo" ;;
    esac
    case "$tipo" in
        *"not stripped"*) falla "usr/bin/veritabula still carries its symbols: $tipo" ;;
    esac
else
    falla "usr/bin/veritabula is missing or not executable"
fi

for lado in 32 48 128 256; do
    icono=$raiz/usr/share/icons/hicolor/${lado}x${lado}/apps/veritabula.png
    tipo=$(file -b "$icono" 2>&1 || true)
    case "$tipo" in
        "PNG image data, $lado x $lado,"*) ;;
        *) falla "icon ${lado}x${lado}: $tipo" ;;
    esac
done

entrada=$raiz/usr/share/applications/veritabula.desktop
if [ -f "$entrada" ]; then
    if ! desktop-file-validate "$entrada" >"$tmp/validacion" 2>&1 || [ -s "$tmp/validacion" ]; then
        cat "$tmp/validacion"
        falla "desktop-file-validate does not accept the entry"
    fi
    for linea in Type=Application Name=VeritabulA Icon=veritabula TryExec=veritabula Terminal=false \
        Categories=Education\;Math\;; do
        grep -qxF "$linea" "$entrada" || falla "the entry lacks the line $linea"
    done
    grep -q '^Comment=..*' "$entrada" || falla "the entry has no Comment"

    # Launched the way a desktop launches it, from a folder other than the home folder, the
    # program must find itself in the home folder. A stand-in records where it was started.
    mkdir -p "$tmp/casa" "$tmp/sustituto"
    printf '#!/bin/sh\npwd >"$CARPETA_INICIAL.tmp" && mv "$CARPETA_INICIAL.tmp" "$CARPETA_INICIAL"\n' \
        >"$tmp/sustituto/veritabula"
    chmod +x "$tmp/sustituto/veritabula"
    (cd / && env -i PATH="$tmp/sustituto:/usr/bin:/bin" HOME="$tmp/casa" CARPETA_INICIAL="$tmp/carpeta" \
        gio launch "$entrada") || falla "gio could not launch the entry"
    # gio returns once the program is spawned; the stand-in needs a moment to write.
    intentos=0
    while [ ! -f "$tmp/carpeta" ] && [ $intentos -lt 200 ]; do
        sleep 0.05
        intentos=$((intentos + 1))
    done
    if [ -f "$tmp/carpeta" ]; then
        [ "$(cat "$tmp/carpeta")" = "$tmp/casa" ] ||
            falla "started from the menu, the program runs in $(cat "$tmp/carpeta"), not the home folder"
    else
        falla "the entry never started the program"
    fi
else
    falla "usr/share/applications/veritabula.desktop is missing"
fi

dpkg-deb -I "$deb" >"$tmp/control"
depende=$(sed -n 's/^ Depends: //p' "$tmp/control")
for biblioteca in libc6 libstdc++6 libwxbase3.2 libwxgtk3.2; do
    case ", $depende" in
        *", $biblioteca"*) ;;
        *) falla "Depends does not name $biblioteca: $depende" ;;
    esac
done
case "$depende" in
    *-dev*) falla "Depends names a -dev package: $depende" ;;
esac
for campo in Package:\ veritabula Version:\ 1.5 Maintainer:\ ..* Description:\ ..*; do
    grep -q "^ $campo" "$tmp/control" || falla "the control file lacks $campo"
done

if [ $fallos -ne 0 ]; then
    cat "$tmp/control"
    exit 1
fi
echo "package checked"
