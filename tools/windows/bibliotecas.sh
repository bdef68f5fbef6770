#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds, for 64-bit Windows with Debian's MinGW-w64, the libraries the program links
# statically: wxWidgets 3.2 for MSW and the libraries Debian's wxWidgets source leaves out (zlib,
# libpng, expat). Every source comes from Debian's own source packages (apt-get source), built
# with Debian's patches applied.
#
# The result is kept outside the clone, in a folder named after the source versions and the
# options below, so that a machine builds it once: a second run finds it and returns at once.
# Prints the folder (the prefix holding include/, lib/ and bin/wx-config) on its last line.
#
# Usage: bibliotecas.sh   (VERITABULA_CACHE overrides ~/.cache/veritabula)
set -eu
fuentes="$(cd "$(dirname "$0")/../.." && pwd)"

host=x86_64-w64-mingw32
cc=$host-gcc-posix
cxx=$host-g++-posix
for herramienta in $cc $cxx $host-ar $host-ranlib apt-get dpkg-source make cmake ccache; do
    command -v "$herramienta" >/dev/null || { echo "$herramienta is missing (sh tools/windows.sh installs it)" >&2; exit 1; }
done

version_fuente() {
    apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}
v_zlib=$(version_fuente zlib)
v_png=$(version_fuente libpng1.6)
v_expat=$(version_fuente expat)
v_wx=$(version_fuente wxwidgets3.2)
if [ -z "$v_zlib" ] || [ -z "$v_png" ] || [ -z "$v_expat" ] || [ -z "$v_wx" ]; then
    echo "Debian's source packages are not known to apt: a deb-src entry is missing (sh tools/windows.sh adds it)" >&2
    exit 1
fi

# wxWidgets as the program uses it and no more. Static, optimised, without debug information,
# with precompiled headers (which halve the build), and PNG images with zlib, XML with expat: no
# JPEG or TIFF, no OpenGL.
opciones_wx="--disable-shared --with-msw --enable-unicode --disable-debug_info --enable-optimise
--disable-compat30 --disable-tests --enable-pch --with-zlib=sys --with-libpng=sys --with-expat=sys
--with-regex=builtin --without-libjpeg --without-libtiff --without-opengl"
# Every optional part off, and then on again what the windows use and what those parts and
# wxWidgets on Windows rest on (OLE under the clipboard, the collapsible panes of the about box
# with its licence and credits, the tree control under the folder dialog that the file picker's
# code names...): no network, printing, document, docking, web view, media, Scintilla or
# property grid code.
opciones_wx="$opciones_wx --disable-all-features
--enable-intl --enable-config --enable-ole --enable-dataobj --enable-any --enable-apple_ieee
--enable-base64 --enable-backtrace --enable-cmdline --enable-datetime --enable-dynlib
--enable-dynamicloader --enable-exceptions --enable-ffile --enable-file --enable-filesystem
--enable-fontenum --enable-fontmap --enable-geometry --enable-log --enable-longlong
--enable-mimetype --enable-printfposparam --enable-stdpaths --enable-stopwatch --enable-streams
--enable-sysoptions --enable-textbuf --enable-textfile --enable-timer --enable-variant
--enable-threads --enable-regkey --enable-baseevtloop
--enable-html --enable-richtext --enable-button --enable-bmpbutton --enable-checkbox
--enable-choice --enable-combobox --enable-filepicker --enable-gauge --enable-grid
--enable-headerctrl --enable-hyperlink --enable-imaglist --enable-listbox --enable-listctrl
--enable-notebook --enable-popupwin --enable-radiobtn --enable-scrollbar --enable-spinbtn
--enable-spinctrl --enable-statbmp --enable-statbox --enable-statline --enable-stattext
--enable-statusbar --enable-textctrl --enable-treectrl --enable-menus --enable-menubar
--enable-collpane --enable-aboutdlg --enable-choicedlg --enable-coldlg --enable-dirdlg
--enable-filedlg --enable-fontdlg --enable-msgdlg --enable-richmsgdlg --enable-textdlg
--enable-accel --enable-accessibility --enable-artstd --enable-arttango --enable-autoidman
--enable-caret --enable-clipboard --enable-constraints --enable-dccache --enable-dctransform
--enable-display --enable-dnd --enable-graphics_ctx --enable-graphics_d2d --enable-help --enable-ico_cur
--enable-image --enable-loggui --enable-logdialog --enable-logwin --enable-markup
--enable-mousewheel --enable-ownerdrawn --enable-palette --enable-splines --enable-tooltips
--enable-uxtheme --enable-validators --enable-wxdib --enable-xpm"
clave=$(printf '%s\n' "$v_zlib" "$v_png" "$v_expat" "$v_wx" "$opciones_wx" "$($cxx -dumpfullversion)" |
    sha256sum | cut -c1-12)
raiz=${VERITABULA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veritabula}
prefijo=$raiz/mingw-wx-$(printf '%s' "$v_wx" | tr -c 'A-Za-z0-9.+-' '_')-$clave
if [ -f "$prefijo/listo" ]; then
    echo "$prefijo"
    exit 0
fi

mkdir -p "$raiz"
trabajo=$(mktemp -d "$raiz/construccion.XXXXXX")
trap 'rm -rf "$trabajo"' EXIT
rm -rf "$prefijo"
mkdir -p "$prefijo/include" "$prefijo/lib"
nucleos=$(nproc 2>/dev/null || echo 2)
# Measured with these options on two cores with an empty compiler cache.
minutos_wx=5
objetos_wx=600
# Every compiler through the compiler cache. The sources are unpacked in a new folder each time:
# paths count from the cache folder on, and the folder a compiler runs in not at all. The cache
# reads what a source includes from the compiler's own dependency lists rather than running the
# preprocessor again, which could not use the precompiled headers.
export CCACHE_BASEDIR="$raiz" CCACHE_NOHASHDIR=true CCACHE_DEPEND=true \
    CCACHE_SLOPPINESS=pch_defines,time_macros

fuente() { # package: unpacks its Debian source into $trabajo and prints the folder
    (cd "$trabajo" && apt-get source -qq "$1" >"$trabajo/$1.log" 2>&1) ||
        { cat "$trabajo/$1.log" >&2; echo "apt-get source $1 failed" >&2; exit 1; }
    find "$trabajo" -mindepth 1 -maxdepth 1 -type d -name "$2*" | head -1
}

echo "Building zlib $v_zlib for Windows" >&2
d=$(fuente zlib zlib-)
# Debian's zlib source has no Windows makefile; the library is its sixteen C files.
(cd "$d" && for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
    inflate inftrees trees uncompr zutil; do ccache $cc -O2 -c $c.c -o $c.o || exit 1; done &&
    $host-ar rcs libz.a ./*.o) >"$trabajo/zlib.log" 2>&1 || { tail -30 "$trabajo/zlib.log" >&2; exit 1; }
cp "$d/zlib.h" "$d/zconf.h" "$prefijo/include/"
cp "$d/libz.a" "$prefijo/lib/"

configurar_e_instalar() { # folder, log name, configure arguments...
    carpeta=$1
    registro=$trabajo/$2.log
    shift 2
    (cd "$carpeta" && ./configure --host=$host --prefix="$prefijo" CC="ccache $cc" CXX="ccache $cxx" \
        CPPFLAGS="-I$prefijo/include -DXML_STATIC" LDFLAGS="-L$prefijo/lib" "$@" &&
        make -j"$nucleos" && make install) >"$registro" 2>&1 || { tail -40 "$registro" >&2; exit 1; }
}

echo "Building libpng $v_png for Windows" >&2
d=$(fuente libpng1.6 libpng1.6-)
configurar_e_instalar "$d" libpng --disable-shared --enable-static

echo "Building expat $v_expat for Windows" >&2
d=$(fuente expat expat-)
# Debian's expat source carries no generated configure script: its CMake build, cross.
(cmake -S "$d/expat" -B "$trabajo/expat-build" -DCMAKE_TOOLCHAIN_FILE="$fuentes/cmake/mingw-w64.cmake" \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefijo" \
    -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
    -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF &&
    # Debian's patches test "#if XML_DTD == 1", as its autotools header defines it; the CMake
    # header defines the switches empty.
    sed -i 's/^#define \(XML_[A-Z]*\)$/#define \1 1/' "$trabajo/expat-build/expat_config.h" &&
    cmake --build "$trabajo/expat-build" -j"$nucleos" && cmake --install "$trabajo/expat-build") \
    >"$trabajo/expat.log" 2>&1 || { tail -40 "$trabajo/expat.log" >&2; exit 1; }

echo "Building wxWidgets $v_wx for Windows, once per machine: about $minutos_wx minutes on 2 cores, less on more" >&2
d=$(fuente wxwidgets3.2 wxwidgets3.2-)
# shellcheck disable=SC2086 # the options are words on purpose
configurar_e_instalar "$d" wxwidgets $opciones_wx &
construccion=$!
# Its log goes to a file: what is built so far is told every half minute instead.
inicio_wx=$(date +%s)
while kill -0 "$construccion" 2>/dev/null; do
    sleep 30
    kill -0 "$construccion" 2>/dev/null || break
    hechos=$(find "$d" -name '*.o' 2>/dev/null | wc -l)
    echo "  wxWidgets: $hechos of about $objetos_wx files compiled, $((($(date +%s) - inicio_wx) / 60)) min" >&2
done
wait "$construccion"

touch "$prefijo/listo"
echo "$prefijo"
