#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build tree with cpack, unpacks it and checks what a student's
# machine gets from it: the stripped program, the menu entry (valid, and starting the program in
# the home folder), the icons, the AppStream description, the manual pages, the copyright and
# changelog, and dependencies on runtime libraries and the sentences' font only; and that lintian
# finds nothing to say.
# Usage: probar_paquete.sh <cpack> <build folder> <source folder> <version of project()>
set -eu
cpack=$1
construccion=$2
fuentes=$3
version=$4

for herramienta in dpkg-deb desktop-file-validate file gio lintian appstreamcli man update-mime-database xdg-mime \
    /usr/bin/python3; do
    command -v "$herramienta" >/dev/null || { echo "$herramienta is missing (sh tools/deps.sh)"; exit 1; }
done
/usr/bin/python3 -c 'import debian.copyright' 2>/dev/null ||
    { echo "python3-debian is missing (sh tools/deps.sh)"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/../support/fallos.sh"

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
id=org.veritabula.veritabula
iconos=""
for lado in 32 48 128 256; do
    iconos="$iconos ./usr/share/icons/hicolor/${lado}x${lado}/apps/veritabula.png"
done
printf '%s\n' ./usr/bin/veritabula ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/mime/packages/$id.xml ./usr/share/lintian/overrides/veritabula \
    ./usr/share/man/man1/veritabula.1.gz ./usr/share/man/en/man1/veritabula.1.gz \
    ./usr/share/doc/veritabula/copyright ./usr/share/doc/veritabula/changelog.gz $iconos |
    sort >"$tmp/esperados"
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

entrada=$raiz/usr/share/applications/$id.desktop
if [ -f "$entrada" ]; then
    if ! desktop-file-validate "$entrada" >"$tmp/validacion" 2>&1 || [ -s "$tmp/validacion" ]; then
        cat "$tmp/validacion"
        falla "desktop-file-validate does not accept the entry"
    fi
    # The entry's name is not the program's, so the desktop needs StartupWMClass to know which
    # windows belong to it; the program's windows have the class of its file name.
    for linea in Type=Application Name=VeritabulA Icon=veritabula TryExec=veritabula Terminal=false \
        Categories=Education\;Math\; StartupWMClass=veritabula; do
        grep -qxF "$linea" "$entrada" || falla "the entry lacks the line $linea"
    done
    grep -q '^Comment=..*' "$entrada" || falla "the entry has no Comment"

    # Launched the way a desktop launches it, from a folder other than the home folder, the
    # program must find itself in the home folder. A stand-in records where it was started.
    mkdir -p "$tmp/casa" "$tmp/sustituto"
    # Files opened with it ("Abrir con", a double click) reach it whole, spaces and all.
    printf '#!/bin/sh\n{ pwd; printf "%%s\\n" "$@"; } >"$CARPETA_INICIAL.tmp" && mv "$CARPETA_INICIAL.tmp" "$CARPETA_INICIAL"\n' \
        >"$tmp/sustituto/veritabula"
    chmod +x "$tmp/sustituto/veritabula"
    mkdir -p "$tmp/mis archivos"
    : >"$tmp/mis archivos/modus ponens.vrz"
    : >"$tmp/mis archivos/meta.vdn"
    (cd / && env -i PATH="$tmp/sustituto:/usr/bin:/bin" HOME="$tmp/casa" CARPETA_INICIAL="$tmp/carpeta" \
        gio launch "$entrada" "$tmp/mis archivos/modus ponens.vrz" "$tmp/mis archivos/meta.vdn") ||
        falla "gio could not launch the entry"
    # gio returns once the program is spawned; the stand-in needs a moment to write.
    intentos=0
    while [ ! -f "$tmp/carpeta" ] && [ $intentos -lt 200 ]; do
        sleep 0.05
        intentos=$((intentos + 1))
    done
    if [ -f "$tmp/carpeta" ]; then
        [ "$(head -n 1 "$tmp/carpeta")" = "$tmp/casa" ] ||
            falla "started from the menu, the program runs in $(head -n 1 "$tmp/carpeta"), not the home folder"
        printf '%s\n' "$tmp/mis archivos/modus ponens.vrz" "$tmp/mis archivos/meta.vdn" >"$tmp/dados"
        tail -n +2 "$tmp/carpeta" | diff -u "$tmp/dados" - ||
            falla "the files opened with the entry do not reach the program as they were given"
    else
        falla "the entry never started the program"
    fi
else
    falla "usr/share/applications/$id.desktop is missing"
fi

# The desktop tells the program's files by their types: read back as a desktop reads them, from
# the package's database of types built as the package's trigger builds it.
if [ -f "$raiz/usr/share/mime/packages/$id.xml" ]; then
    mkdir -p "$tmp/tipos"
    printf 'VeritabulA razonamiento 1\nPremisa: p\n' >"$tmp/tipos/a.vrz"
    printf 'VeritabulA razonamiento 1\nPremisa: p\n' >"$tmp/tipos/sin extension"
    printf 'VeritabulA deduccion 1\nConclusion: p\n' >"$tmp/tipos/b.vdn"
    printf '{p>q}{p}' >"$tmp/tipos/c.vpl"
    update-mime-database "$raiz/usr/share/mime" >/dev/null 2>&1 || falla "update-mime-database refuses the types"
    for par in "a.vrz application/x-veritabula-razonamiento" "sin extension application/x-veritabula-razonamiento" \
        "b.vdn application/x-veritabula-demostracion" "c.vpl application/x-veritabula-proposiciones"; do
        archivo=${par% *}
        esperado=${par##* }
        visto=$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$raiz/usr/share:/usr/share" xdg-mime query filetype "$tmp/tipos/$archivo" 2>&1 || true)
        [ "$visto" = "$esperado" ] || falla "xdg-mime says $archivo is \"$visto\", not $esperado"
    done
    grep -qx "MimeType=application/x-veritabula-razonamiento;application/x-veritabula-demostracion;application/x-veritabula-proposiciones;" \
        "$entrada" || falla "the entry does not declare the program's file types"
else
    falla "usr/share/mime/packages/$id.xml is missing"
fi

# Software centres take the description from the metainfo file and join it to the menu entry by
# the name its launchable gives.
descripcion=$raiz/usr/share/metainfo/$id.metainfo.xml
if [ -f "$descripcion" ]; then
    if ! appstreamcli validate --no-net --strict --pedantic "$descripcion" >"$tmp/validacion" 2>&1; then
        cat "$tmp/validacion"
        falla "appstreamcli does not accept the metainfo file"
    fi
    grep -q "<id>$id</id>" "$descripcion" || falla "the metainfo file's id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$descripcion" ||
        falla "the metainfo file does not launch $id.desktop"
else
    falla "usr/share/metainfo/$id.metainfo.xml is missing"
fi

# The manual pages render without a warning and name every menu item the program has: the
# labels are read from the menu bar's source, so a new item without a word in the manual fails.
# Without the mnemonic marks ("&") and the accelerator after "\t", as the menu shows the label.
sed -n 's/.*Append[A-Za-z]*([^"]*"\([^"]*\)".*/\1/p' "$fuentes/ui/principal/wxprincipal.cpp" |
    sed -e 's/\\t.*//' -e 's/&//g' >"$tmp/menus"
[ -s "$tmp/menus" ] || falla "found no menu labels in ui/principal/wxprincipal.cpp"
for pagina in man/man1/veritabula.1.gz man/en/man1/veritabula.1.gz; do
    ruta=$raiz/usr/share/$pagina
    if [ ! -f "$ruta" ]; then
        falla "usr/share/$pagina is missing"
        continue
    fi
    if ! LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l "$ruta" >"$tmp/pagina" 2>"$tmp/avisos" ||
        [ -s "$tmp/avisos" ]; then
        cat "$tmp/avisos"
        falla "man warns about usr/share/$pagina"
    fi
    while IFS= read -r etiqueta; do
        grep -qF "$etiqueta" "$tmp/pagina" || falla "usr/share/$pagina does not mention the menu item \"$etiqueta\""
    done <"$tmp/menus"
    grep -qF "VeritabulA $version" "$tmp/pagina" || falla "usr/share/$pagina does not name version $version"
done
gzip -dc "$raiz/usr/share/doc/veritabula/changelog.gz" 2>/dev/null | head -n 1 | grep -qF "veritabula ($version)" ||
    falla "the changelog's newest entry is not version $version"

# Compressed as gzip -n does: without the file name and time stamp that would make every build's
# package differ.
for comprimido in man/man1/veritabula.1.gz man/en/man1/veritabula.1.gz doc/veritabula/changelog.gz; do
    ruta=$raiz/usr/share/$comprimido
    [ -f "$ruta" ] || continue
    # Byte 3 holds the flags (8: a file name follows), bytes 4 to 7 the time stamp.
    cabecera=$(od -An -tu1 -j3 -N5 "$ruta" | tr -s ' ')
    [ "$cabecera" = " 0 0 0 0 0" ] || falla "usr/share/$comprimido keeps a name or time stamp: $(file -b "$ruta")"
done

# The copyright file is machine-readable (DEP-5) and gives the program its licence.
/usr/bin/python3 - "$raiz/usr/share/doc/veritabula/copyright" >"$tmp/copyright" 2>&1 <<'PYTHON' ||
import sys
from debian.copyright import Copyright

with open(sys.argv[1], encoding="utf-8") as archivo:
    derechos = Copyright(archivo, strict=True)
textos = {p.license.synopsis for p in derechos.all_license_paragraphs()}
for parrafo in derechos.all_files_paragraphs():
    if not parrafo.license.text and parrafo.license.synopsis not in textos:
        sys.exit(f"no License paragraph for {parrafo.license.synopsis}")
licencia = derechos.find_files_paragraph("app/aplicacion.cpp").license.synopsis
if licencia != "GPL-3+":
    sys.exit(f"the program's licence is {licencia}, not GPL-3+")
PYTHON
    {
        cat "$tmp/copyright"
        falla "usr/share/doc/veritabula/copyright is not a valid machine-readable copyright file"
    }

# Debian's own judgement of the package: not one error, warning or informational tag.
if ! lintian --fail-on error,warning,info --display-info --pedantic "$deb" >"$tmp/lintian" 2>&1 ||
    grep -q '^[EWI]: ' "$tmp/lintian"; then
    cat "$tmp/lintian"
    falla "lintian finds fault with the package"
fi

dpkg-deb -I "$deb" >"$tmp/control"
depende=$(sed -n 's/^ Depends: //p' "$tmp/control")
# The libraries, and the font package the sentences are shown in.
for biblioteca in libc6 libstdc++6 libwxbase3.2 libwxgtk3.2 fonts-dejavu-core; do
    case ", $depende" in
        *", $biblioteca"*) ;;
        *) falla "Depends does not name $biblioteca: $depende" ;;
    esac
done
case "$depende" in
    *-dev*) falla "Depends names a -dev package: $depende" ;;
esac
for campo in Package:\ veritabula Version:\ "$version" Maintainer:\ ..* Description:\ ..* Homepage:\ ..*; do
    grep -q "^ $campo" "$tmp/control" || falla "the control file lacks $campo"
done
# The default maintainer is a real address of ours, not one made up by the build machine.
if grep -Ei '^ Maintainer:.*(example|noreply|localhost|c-seed|invalid)' "$tmp/control"; then
    falla "the maintainer is a placeholder"
fi

if [ $fallos -ne 0 ]; then
    cat "$tmp/control"
    exit 1
fi
echo "package checked"
