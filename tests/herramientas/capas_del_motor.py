#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when the engine's layers reach up or sideways (engine/README.md).

  - A source in engine/<layer>/ may include headers of its own folder, of the layers its library
    links (directly or through them) and of the system; never of another layer, of ui/, app/,
    tests/, bench/ or fuzz/, nor a toolkit header (wx/, GTK and what it draws with).
  - A layer's library links only layers below it: logica < formas, archivos < informes <
    razonamientos < deduccion, logica < arboles; sudoku stands apart and links nothing. Its sources live in its own folder.
  - The fuzz targets (fuzz/) and the benchmarks under bench/ (but the windows' own, EXENTAS) use
    the engine alone: no include of ui/ or app/ or of a toolkit header, no library but the
    engine's (or one of their own folder, itself held to the same rule) and Google Benchmark.

The link lists are the build's own: the build tree's capas.ini, written by CMake at
generate time (tests/herramientas/CMakeLists.txt), one section a target with its folder, its
LINK_LIBRARIES, its INTERFACE_LINK_LIBRARIES and its SOURCES.

Usage: capas_del_motor.py <source folder> <capas.ini>
Prints one line per fault and exits 1 when there is any."""
import configparser
import os
import posixpath
import re
import sys

# Each layer and the layers below it, that it may link and include.
DEBAJO = {
    "logica": set(),
    "formas": {"logica"},
    "archivos": {"logica"},
    "informes": {"logica", "archivos"},
    "razonamientos": {"logica", "archivos", "informes"},
    "arboles": {"logica"},
    "deduccion": {"logica", "archivos", "informes", "razonamientos"},
    "sudoku": set(),
}

# bench/principal measures the real main window (" Hacer " to the painted report), bench/arboles
# the truth tree's canvas painting a frame, bench/deduccion the proof window with long proofs and
# bench/razonamientos the arguments window at large sizes, so they link the windows and
# wxWidgets by design; every other benchmark measures the engine alone.
EXENTAS = {"bench/principal", "bench/arboles", "bench/deduccion", "bench/razonamientos"}

# What a benchmark may link besides the engine.
ARNES = {"benchmark::benchmark", "benchmark::benchmark_main"}

CARPETAS_DEL_PROYECTO = {"engine", "ui", "app", "tests", "bench", "fuzz"}
PREFIJOS_DE_TOOLKIT = ("wx/", "wx.h", "gtk/", "gdk/", "glib", "gio/", "pango", "cairo")
EXTENSIONES = (".cpp", ".cc", ".h", ".hpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def biblioteca(capa):
    return "veritabula_" + capa


def elementos(valor):
    """The items of a CMake list as file(GENERATE) wrote it: without the markers of links made
    from another folder (::@(...), ::@) and with a static library's private links unwrapped."""
    resultado = []
    for elemento in valor.split(";"):
        elemento = elemento.strip()
        if not elemento or elemento.startswith("::@"):
            continue
        privado = re.fullmatch(r"\$<LINK_ONLY:(.*)>", elemento)
        resultado.append(privado.group(1) if privado else elemento)
    return resultado


def relativa(ruta, raiz):
    return os.path.relpath(os.path.normpath(ruta), raiz).replace(os.sep, "/")


def carpeta_de_comprobacion(carpeta):
    """"engine", "engine/<layer>" or "herramienta" for a folder whose targets are checked here;
    None for the rest of the project."""
    partes = carpeta.split("/")
    if partes[0] == "engine":
        return "/".join(partes[:2])
    if partes[0] == "fuzz" or (partes[0] == "bench" and len(partes) > 1):
        if "/".join(partes[:2]) in EXENTAS:
            return None
        return "herramienta"
    return None


class Comprobacion:
    def __init__(self, raiz, enlaces):
        self.raiz = os.path.abspath(raiz)
        self.fallos = []
        self.objetivos = self.leer_enlaces(enlaces)

    def falla(self, texto):
        self.fallos.append(texto)

    def leer_enlaces(self, archivo):
        lector = configparser.ConfigParser(interpolation=None, delimiters=("=",))
        lector.optionxform = str
        if not lector.read(archivo):
            self.falla(f"{archivo}: missing; configure the build first")
            return {}
        objetivos = {}
        for nombre in lector.sections():
            s = lector[nombre]
            carpeta = s.get("carpeta", "")
            objetivos[nombre] = {
                "carpeta": carpeta,
                # A static library's private links are in both lists.
                "enlaces": list(dict.fromkeys(elementos(s.get("enlaza", ""))
                                              + elementos(s.get("interfaz", "")))),
                "fuentes": [
                    relativa(os.path.join(self.raiz, carpeta, f), self.raiz)
                    for f in elementos(s.get("fuentes", ""))
                ],
            }
        return objetivos

    # --- what the libraries link -----------------------------------------------------------

    def capas_enlazadas(self, capa):
        """The layers the library of `capa` reaches through its links, as the build has them."""
        vistas, pendientes = set(), [capa]
        while pendientes:
            objetivo = self.objetivos.get(biblioteca(pendientes.pop()))
            for enlace in objetivo["enlaces"] if objetivo else []:
                otra = enlace[len("veritabula_") :]
                if enlace.startswith("veritabula_") and otra in DEBAJO and otra not in vistas:
                    vistas.add(otra)
                    pendientes.append(otra)
        vistas.discard(capa)
        return vistas

    def comprobar_enlaces(self):
        for capa in DEBAJO:
            if biblioteca(capa) not in self.objetivos:
                self.falla(f"the build's link lists lack {biblioteca(capa)} (engine/{capa}/)")
        clases = {n: carpeta_de_comprobacion(o["carpeta"]) for n, o in self.objetivos.items()}
        # What a fuzz target or a benchmark may link: the engine's libraries, its own folder's
        # (held to the same rule) and the benchmark library.
        permitidos = {n for n, c in clases.items() if c is not None} | ARNES
        for nombre in sorted(self.objetivos):
            o, clase = self.objetivos[nombre], clases[nombre]
            if clase == "engine":
                self.enlaces_del_paraguas(nombre, o)
            elif clase == "herramienta":
                self.enlaces_de_herramienta(nombre, o, permitidos)
            elif clase is not None and clase.split("/")[1] in DEBAJO:
                self.enlaces_de_capa(nombre, o, clase.split("/")[1])
            # A target in a folder that is no layer is reported with the folder's sources.

    def enlaces_de_capa(self, nombre, o, capa):
        permitidas = sorted(biblioteca(c) for c in DEBAJO[capa]) or ["nothing"]
        for enlace in o["enlaces"]:
            otra = enlace[len("veritabula_") :] if enlace.startswith("veritabula_") else None
            if otra not in DEBAJO[capa]:
                self.falla(
                    f"{o['carpeta']}: {nombre} links {enlace}, which is not a layer below "
                    f"{capa} (it may link {', '.join(permitidas)})"
                )
        for fuente in o["fuentes"]:
            if not fuente.startswith(f"engine/{capa}/"):
                self.falla(f"{o['carpeta']}: {nombre} builds {fuente}, outside its folder")

    def enlaces_del_paraguas(self, nombre, o):
        for enlace in o["enlaces"]:
            if enlace not in {biblioteca(c) for c in DEBAJO}:
                self.falla(f"{o['carpeta']}: {nombre} links {enlace}, which is no layer")

    def enlaces_de_herramienta(self, nombre, o, permitidos):
        for enlace in o["enlaces"]:
            if enlace not in permitidos:
                self.falla(
                    f"{o['carpeta']}: {nombre} links {enlace}; fuzz targets and engine "
                    f"benchmarks link the engine alone"
                )
        for fuente in o["fuentes"]:
            if fuente.split("/")[0] in ("ui", "app"):
                self.falla(f"{o['carpeta']}: {nombre} builds {fuente}, a window source")

    # --- what the sources include ----------------------------------------------------------

    def destino(self, archivo, comillas, incluido):
        """The project path an include names, searched as the compiler does (a quoted name
        beside the file first, then from the source folder), or None for a header from outside
        the project."""
        if comillas:
            junto = os.path.join(self.raiz, os.path.dirname(archivo), incluido)
            if os.path.isfile(junto):
                return relativa(junto, self.raiz)
        ruta = posixpath.normpath(incluido)
        if ruta.split("/")[0] in CARPETAS_DEL_PROYECTO:
            return ruta
        return None

    def inclusiones(self, carpeta):
        """(file, line number, text as written, project path or None) of every include under
        the folder."""
        base = os.path.join(self.raiz, carpeta)
        for directorio, subcarpetas, archivos in os.walk(base):
            subcarpetas.sort()
            for nombre in sorted(archivos):
                if not nombre.endswith(EXTENSIONES):
                    continue
                archivo = relativa(os.path.join(directorio, nombre), self.raiz)
                with open(os.path.join(self.raiz, archivo), encoding="latin-1") as f:
                    for numero, linea in enumerate(f, 1):
                        m = INCLUDE.match(linea)
                        if m:
                            comillas = m.group(1) == '"'
                            escrito = m.group(1) + m.group(2) + ('"' if comillas else ">")
                            yield archivo, numero, escrito, self.destino(archivo, comillas,
                                                                         m.group(2))

    def comprobar_inclusiones_del_motor(self):
        motor = os.path.join(self.raiz, "engine")
        for capa in sorted(os.listdir(motor)):
            if not os.path.isdir(os.path.join(motor, capa)):
                continue
            if capa not in DEBAJO:
                if any(n.endswith(EXTENSIONES) for _, _, ns in os.walk(os.path.join(motor, capa))
                       for n in ns):
                    self.falla(f"engine/{capa}/ is no known layer; give it its place in "
                               f"capas_del_motor.py and engine/README.md")
                continue
            alcanzables = {capa} | self.capas_enlazadas(capa)
            for archivo, numero, escrito, ruta in self.inclusiones(f"engine/{capa}"):
                donde = f"{archivo}:{numero}: #include {escrito}"
                if ruta is None:
                    if escrito[1:].startswith(PREFIJOS_DE_TOOLKIT):
                        self.falla(f"{donde}: the engine never includes the toolkit")
                    continue
                partes = ruta.split("/")
                if partes[0] != "engine":
                    self.falla(f"{donde}: the engine never includes {partes[0]}/")
                elif len(partes) < 3 or partes[1] not in DEBAJO:
                    self.falla(f"{donde}: {'/'.join(partes[:-1])}/ is no layer")
                elif partes[1] not in alcanzables:
                    self.falla(f"{donde}: {capa} does not link the layer {partes[1]}")

    def comprobar_inclusiones_de_herramientas(self):
        carpetas = ["fuzz"]
        bench = os.path.join(self.raiz, "bench")
        if os.path.isdir(bench):
            carpetas += [f"bench/{c}" for c in sorted(os.listdir(bench))
                         if os.path.isdir(os.path.join(bench, c)) and f"bench/{c}" not in EXENTAS]
        for carpeta in carpetas:
            for archivo, numero, escrito, ruta in self.inclusiones(carpeta):
                donde = f"{archivo}:{numero}: #include {escrito}"
                if ruta is None and escrito[1:].startswith(PREFIJOS_DE_TOOLKIT):
                    self.falla(f"{donde}: fuzz targets and engine benchmarks never include "
                               f"the toolkit")
                elif ruta is not None and ruta.split("/")[0] in ("ui", "app"):
                    self.falla(f"{donde}: fuzz targets and engine benchmarks never include "
                               f"the windows")

    def ejecutar(self):
        if self.objetivos:
            self.comprobar_enlaces()
        self.comprobar_inclusiones_del_motor()
        self.comprobar_inclusiones_de_herramientas()
        return self.fallos


def ejecutar(programa, comprobacion, capas, leeme, argumentos):
    """The whole of a layer check run as `programa <source folder> <capas.ini>`: prints each
    fault the `comprobacion` finds in `capas` (whose rules `leeme` draws); returns the exit
    status."""
    if len(argumentos) != 2:
        print(f"usage: {programa} <source folder> <capas.ini>", file=sys.stderr)
        return 2
    fallos = comprobacion(argumentos[0], argumentos[1]).ejecutar()
    for fallo in fallos:
        print(fallo)
    if fallos:
        print(f"{len(fallos)} faults in {capas} ({leeme})")
        return 1
    print(f"{capas} hold")
    return 0


if __name__ == "__main__":
    sys.exit(ejecutar("capas_del_motor.py", Comprobacion, "the engine's layers", "engine/README.md",
                      sys.argv[1:]))
