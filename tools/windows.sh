#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds VeritabulA for 64-bit Windows on Debian, and its installer:
#   build-windows/VeritabulA-<version>-instalador.exe
# Installs what is missing with apt; wxWidgets and the libraries under it are built once per
# machine from Debian's sources (tools/windows/bibliotecas.sh) and kept in ~/.cache/veritabula.
# Usage: sh tools/windows.sh [build folder]
set -eu
cd "$(dirname "$0")/.."
raiz=$(pwd)
dir=${1:-build-windows}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd) # makensis reads paths from the script's folder
sh tools/windows/paquetes.sh
prefijo=$(sh tools/windows/bibliotecas.sh | tail -1)

# A folder made against another build of the libraries starts again.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q "^VERITABULA_PREFIJO_WINDOWS:.*=$prefijo\$" "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
fi
sh tools/configurar.sh "$dir" -DCMAKE_TOOLCHAIN_FILE="$raiz/cmake/mingw-w64.cmake" \
    -DVERITABULA_PREFIJO_WINDOWS="$prefijo" -DwxWidgets_CONFIG_EXECUTABLE="$prefijo/bin/wx-config" \
    -DCMAKE_BUILD_TYPE=Release -DVERITABULA_BENCH=OFF >/dev/null
cmake --build "$dir"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
programa=$dir/veritabula-sin-simbolos.exe
x86_64-w64-mingw32-strip -o "$programa" "$dir/veritabula.exe"
instalador=$dir/VeritabulA-$version-instalador.exe
makensis -V2 -DVERSION="$version" -DPROGRAMA="$programa" -DLICENCIA="$raiz/LICENSE" \
    -DICONO="$dir/app/veritabula.ico" -DSALIDA="$instalador" -DFUENTES="$dir" \
    -DLICENCIA_FUENTES=/usr/share/doc/fonts-dejavu-core/copyright packaging/windows/veritabula.nsi
echo "The installer: $instalador"
