#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when the windows' folders reach sideways or up (ui/README.md).

  - ui/comun/ holds what windows share: its sources include only ui/comun/, the engine, the
    toolkit and the system, and its library links only the engine, the toolkit and the libraries
    the toolkit draws with.
  - Every other folder of ui/ is one window (or a family of dialogs) with a library of its own,
    veritabula_ventana_<folder>, built from that folder's sources. It includes and links only
    ui/comun/, the engine and itself, and the windows it opens: the main window (principal/)
    opens every window, the arguments window opens the truth tree and the proof of its argument.
  - app/ starts the main window: it includes ui/principal/ and ui/comun/ only.
  - Nothing under ui/ or app/ includes tests/, bench/ or fuzz/.

The link lists are the build's own, as for the engine's check (capas_del_motor.py).

Usage: capas_de_las_ventanas.py <source folder> <capas.ini>
Prints one line per fault and exits 1 when there is any."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from capas_del_motor import DEBAJO, Comprobacion, ejecutar  # noqa: E402

COMUN = "comun"

# Each window folder and the windows it opens.
VENTANAS = {
    "ayuda": set(),
    "comparacion": set(),
    "formas": set(),
    "simbolos": set(),
    "sudoku": set(),
    "arboles": set(),
    "deduccion": set(),
    "razonamientos": {"arboles", "deduccion"},
}
VENTANAS["principal"] = set(VENTANAS)

# What the app may include of the windows.
DEL_PROGRAMA = {"principal", COMUN}

# Libraries that are neither the engine nor a window: the toolkit and what it draws with.
TOOLKIT = {"wxwidgets"}
MOTOR = {"veritabula_engine"} | {"veritabula_" + capa for capa in DEBAJO}


def biblioteca(carpeta):
    return "veritabula_comun" if carpeta == COMUN else "veritabula_ventana_" + carpeta


def del_toolkit(enlace):
    return enlace in TOOLKIT or enlace.startswith("PkgConfig::")


class ComprobacionVentanas(Comprobacion):
    def carpetas(self):
        ui = os.path.join(self.raiz, "ui")
        if not os.path.isdir(ui):
            return []
        return sorted(c for c in os.listdir(ui) if os.path.isdir(os.path.join(ui, c)))

    def comprobar_carpetas(self):
        for carpeta in self.carpetas():
            if carpeta != COMUN and carpeta not in VENTANAS:
                self.falla(f"ui/{carpeta}/ is no known window folder; give it its place in "
                           f"capas_de_las_ventanas.py and ui/README.md")
            elif self.objetivos and biblioteca(carpeta) not in self.objetivos:
                self.falla(f"ui/{carpeta}/ has no library {biblioteca(carpeta)}")

    def comprobar_enlaces(self):
        nombres = {biblioteca(c): c for c in [COMUN, *VENTANAS]}
        for nombre in sorted(self.objetivos):
            o = self.objetivos[nombre]
            if o["carpeta"].split("/")[0] != "ui" or nombre not in nombres:
                continue
            carpeta = nombres[nombre]
            abiertas = set() if carpeta == COMUN else {biblioteca(v) for v in VENTANAS[carpeta]}
            if carpeta != COMUN:
                abiertas.add(biblioteca(COMUN))
            for enlace in o["enlaces"]:
                if enlace in MOTOR or del_toolkit(enlace) or enlace in abiertas:
                    continue
                if carpeta == COMUN:
                    self.falla(f"ui: {nombre} links {enlace}; what windows share links only the "
                               f"engine and the toolkit")
                else:
                    self.falla(f"ui: {nombre} links {enlace}; ui/{carpeta}/ does not open that "
                               f"window")
            for fuente in o["fuentes"]:
                if not fuente.startswith(f"ui/{carpeta}/"):
                    self.falla(f"ui: {nombre} builds {fuente}, outside ui/{carpeta}/")

    def comprobar_inclusiones(self, origen, permitidas):
        """The includes under `origen` reach only the engine, the toolkit and the ui/ folders in
        `permitidas`."""
        for archivo, numero, escrito, ruta in self.inclusiones(origen):
            if ruta is None:
                continue
            donde = f"{archivo}:{numero}: #include {escrito}"
            partes = ruta.split("/")
            if partes[0] == "engine":
                continue
            if partes[0] != "ui" or len(partes) < 3:
                self.falla(f"{donde}: the windows never include {partes[0]}/")
            elif partes[1] not in permitidas:
                if origen == "app":
                    self.falla(f"{donde}: the program starts the main window; it includes "
                               f"ui/principal/ and ui/comun/ only")
                elif origen == f"ui/{COMUN}":
                    self.falla(f"{donde}: what windows share never includes a window")
                else:
                    self.falla(f"{donde}: {origen}/ does not open the window ui/{partes[1]}/")

    def ejecutar(self):
        self.comprobar_carpetas()
        if self.objetivos:
            self.comprobar_enlaces()
        for carpeta in self.carpetas():
            if carpeta == COMUN:
                self.comprobar_inclusiones(f"ui/{carpeta}", {COMUN})
            elif carpeta in VENTANAS:
                self.comprobar_inclusiones(f"ui/{carpeta}", {COMUN, carpeta} | VENTANAS[carpeta])
        if os.path.isdir(os.path.join(self.raiz, "app")):
            self.comprobar_inclusiones("app", DEL_PROGRAMA)
        return self.fallos


if __name__ == "__main__":
    sys.exit(ejecutar("capas_de_las_ventanas.py", ComprobacionVentanas, "the windows' layers",
                      "ui/README.md", sys.argv[1:]))
