#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads every window of the program as a screen reader does, through AT-SPI.

Starts what it needs by itself and ends it all: a private X server (Xvfb, on a free display), a
private session bus with the accessibility bus on it, and the program that opens the windows
(muestra_ventanas). Then it walks the accessibility tree and checks the table below: the
controls each window must show with their role and name, and, where a visible label stands
beside a control, that the control is labelled by it. Every control a student can reach with
Tab must have a name, whatever the table says.

Usage: leer_ventanas.py MUESTRA_VENTANAS [--volcar]   (--volcar prints the whole tree)
"""
import os
import select
import shutil
import socket
import subprocess
import sys
import tempfile
import time

# Roles of the controls that take the keyboard's focus: each needs a name of its own.
ROLES_DE_CONTROL = {"push button", "text", "combo box", "check box", "toggle button",
                    "spin button", "radio button", "page tab", "list", "table", "tree table",
                    "slider", "entry", "password text"}

# Window title -> controls: (role, name, label text or None). With a label, the control must be
# labelled by a label of that text.
VENTANAS = {
    "VeritabulA": [
        ("text", "Sentencia", None),
        ("combo box", "Sentencias importadas", None),
        ("combo box", "Letra", None),
        ("push button", "Conjuncion, .", None),
        ("push button", "Conjuncion negativa, #", None),
        ("push button", "Disjuncion, |", None),
        ("push button", "Disjuncion negativa, ?", None),
        ("push button", "Disjuncion exclusiva, @", None),
        ("push button", "Implicacion, >", None),
        ("push button", "Bicondicional, %", None),
        ("push button", "Negacion, -", None),
        ("push button", "Abre parentesis, (", None),
        ("push button", "Cierra parentesis, )", None),
        ("push button", "Hacer", None),
        ("push button", "Borrar", None),
    ],
    "VeritabulA::selector": [
        ("combo box", "Simbolos listos", "Simbolos listos"),
        ("text", "Conjuncion", "Conjuncion"),
        ("text", "Conjuncion Negativa", "Conjuncion Negativa"),
        ("text", "Disjuncion", "Disjuncion"),
        ("text", "Disjuncion Negativa", "Disjuncion Negativa"),
        ("text", "Disjuncion Exclusiva", "Disjuncion Exclusiva"),
        ("text", "Implicacion", "Implicacion"),
        # The label shows "Bidondicional"; it and its field are read as "Bicondicional".
        ("text", "Bicondicional", "Bicondicional"),
        ("text", "Negacion", "Negacion"),
        ("check box", "Usar ceros y unos", "Usar ceros y unos"),
        ("push button", "Listo!", None),
    ],
    "VeritabulA::Formas normales": [
        ("text", "Forma normal disyuntiva canonica", None),
        ("text", "Forma normal conjuntiva canonica", None),
        ("text", "Forma normal disyuntiva minima", None),
        ("text", "Forma normal conjuntiva minima", None),
        ("push button", "Copiar la forma normal disyuntiva minima", None),
        ("push button", "Usar la forma normal conjuntiva minima en la ventana principal", None),
        ("page tab", "Formas normales", None),
        ("page tab", "Mapa de Karnaugh", None),
        ("push button", "Cerrar", None),
    ],
    "VeritabulA::Razonamientos": [
        ("text", "Premisa 1", "Premisa 1:"),
        ("text", "Premisa 2", "Premisa 2:"),
        ("push button", "Quitar la premisa 1", None),
        ("text", "Conclusion", "Conclusion:"),
        ("text", "Resultado", None),
        ("check box", "Solo las filas que deciden", None),
        ("text", "Tabla abreviada", None),
    ],
    "VeritabulA::Arbol semantico": [
        ("combo box", "Pregunta", None),
        ("push button", "Alejar", None),
        ("push button", "Acercar", None),
        ("text", "Linea seleccionada", None),
        ("text", "Lo que muestra el arbol", None),
        ("text", "Resultado", "Resultado:"),
        ("text", "Otra rama", "Otra rama:"),
        ("spin button", "Primera linea que choca", "Lineas que chocan:"),
        ("spin button", "Segunda linea que choca", "Lineas que chocan:"),
    ],
    "VeritabulA::Deduccion natural": [
        ("text", "Conclusion", "Conclusion:"),
        ("text", "Validez", None),
        ("text", "Sentencia de la linea 1", None),
        ("combo box", "Regla de la linea 1", None),
        ("text", "Citas de la linea 1", None),
    ],
    "VeritabulA::Guia de sintaxis": [
        ("text", "Guia de sintaxis", None),
        ("push button", "Cerrar", None),
    ],
    "Sudoku": [
        ("push button", "Comprobar", None),
    ],
}
# The row of operators beside the sentence fields, its buttons named as the main window's.
for _titulo in ("VeritabulA::Razonamientos", "VeritabulA::Deduccion natural"):
    VENTANAS[_titulo] += [b for b in VENTANAS["VeritabulA"] if b[1].split(",")[0] in (
        "Conjuncion", "Conjuncion negativa", "Disjuncion", "Disjuncion negativa",
        "Disjuncion exclusiva", "Implicacion", "Bicondicional", "Negacion")]
for _titulo in ("VeritabulA::Equivalencia", "VeritabulA::Negacion"):
    VENTANAS[_titulo] = [
        ("text", "Sentencia 1", "Sentencia 1"),
        ("text", "Sentencia 2", "Sentencia 2"),
        ("combo box", "Sentencias importadas 1", None),
        ("combo box", "Sentencias importadas 2", None),
        ("push button", "Hacer", None),
        ("push button", "Cerrar", None),
        ("text", "Resultado", None),
    ]


def fallar(mensaje):
    print(mensaje, file=sys.stderr)
    sys.exit(1)


def esperar(condicion, segundos, que):
    limite = time.monotonic() + segundos
    while time.monotonic() < limite:
        valor = condicion()
        if valor:
            return valor
        time.sleep(0.1)
    fallar("no llego a tiempo: " + que)


def acepta_conexiones(ruta):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        try:
            s.connect(ruta)
            return True
        except OSError:
            return False


def arrancar_xvfb():
    leer, escribir = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(escribir), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"],
                            pass_fds=[escribir], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(escribir)
    # The whole line: Xvfb ends when it cannot write the rest of it.
    pantalla = b""
    limite = time.monotonic() + 20
    while not pantalla.endswith(b"\n"):
        listo, _, _ = select.select([leer], [], [], max(0, limite - time.monotonic()))
        trozo = os.read(leer, 64) if listo else b""
        if not trozo:
            xvfb.kill()
            fallar("Xvfb no dijo su pantalla")
        pantalla += trozo
    os.close(leer)
    pantalla = pantalla.decode().strip()
    # The number may come before the server takes connections on its socket.
    esperar(lambda: acepta_conexiones("/tmp/.X11-unix/X" + pantalla), 20, "el socket de Xvfb")
    return xvfb, ":" + pantalla


def bus_de_accesibilidad_listo():
    r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=5)
    return r.returncode == 0 and b"unix:" in r.stdout


def recorrer(o, profundidad=0):
    """The object and its descendants; a table's cells, which it makes only when asked for
    (65,536 rows of them at 16 variables), are not walked."""
    import pyatspi
    yield o, profundidad
    if o.getState().contains(pyatspi.STATE_MANAGES_DESCENDANTS):
        return
    for i in range(o.childCount):
        hijo = o.getChildAtIndex(i)
        if hijo is not None:
            yield from recorrer(hijo, profundidad + 1)


def etiquetas_de(o, pyatspi):
    nombres = []
    for relacion in o.getRelationSet():
        if relacion.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for k in range(relacion.getNTargets()):
                nombres.append(relacion.getTarget(k).name)
    return nombres


def esperar_listo(muestra, que):
    listo, _, _ = select.select([muestra.stdout], [], [], 60)
    if not listo or muestra.stdout.readline().strip() != b"listo":
        fallar("no llego a tiempo: " + que)


def buscar(ventana, rol, nombre):
    for o, _ in recorrer(ventana):
        if o.getRoleName() == rol and o.name == nombre:
            return o
    return None


def texto(o):
    t = o.queryText()
    return t.getText(0, t.characterCount)


def leer(programa, muestra, volcar):
    import pyatspi  # after the accessibility bus is up: it connects on import

    def aplicacion():
        escritorio = pyatspi.Registry.getDesktop(0)
        for i in range(escritorio.childCount):
            app = escritorio.getChildAtIndex(i)
            if app is not None and app.name == os.path.basename(programa):
                titulos = {app.getChildAtIndex(k).name for k in range(app.childCount)}
                if set(VENTANAS) <= titulos:
                    return app
        return None

    app = esperar(aplicacion, 30, "las ventanas en el bus de accesibilidad")
    errores = []
    for k in range(app.childCount):
        ventana = app.getChildAtIndex(k)
        nodos = list(recorrer(ventana))
        if volcar:
            for o, d in nodos:
                print("  " * d + o.getRoleName(), repr(o.name), etiquetas_de(o, pyatspi))
        for o, _ in nodos:
            estado = o.getState()
            if (o.getRoleName() in ROLES_DE_CONTROL and estado.contains(pyatspi.STATE_SHOWING)
                    and estado.contains(pyatspi.STATE_FOCUSABLE) and not o.name.strip()):
                errores.append("%s: un control %s sin nombre" % (ventana.name, o.getRoleName()))
        for rol, nombre, etiqueta in VENTANAS.get(ventana.name, []):
            hallados = [o for o, _ in nodos if o.getRoleName() == rol and o.name == nombre]
            if not hallados:
                errores.append("%s: falta %s %r" % (ventana.name, rol, nombre))
            elif etiqueta is not None and etiqueta not in etiquetas_de(hallados[0], pyatspi):
                errores.append("%s: %s %r no esta etiquetado por %r (sino por %r)"
                               % (ventana.name, rol, nombre, etiqueta,
                                  etiquetas_de(hallados[0], pyatspi)))

    # What the main window shows is read as text: the start page, an error report and the
    # report's lines. The HTML view draws its page; its text reaches the bus all the same.
    principal = [app.getChildAtIndex(k) for k in range(app.childCount)
                 if app.getChildAtIndex(k).name == "VeritabulA"][0]
    pagina = buscar(principal, "text", "Pagina inicial")
    if pagina is None or "VeritabulA 1.5" not in texto(pagina):
        errores.append("la pagina inicial no se lee como texto")
    else:
        t = pagina.queryText()
        linea, inicio, fin = t.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
        if inicio != 0 or "\n" in linea.rstrip("\n") or fin <= 0:
            errores.append("la pagina inicial no se lee por lineas: %r %d %d"
                           % (linea, inicio, fin))
    for sentencia, vista, se_lee in (("p..q", "Errores", "Error"), ("p.q", "Informe", "p.q"),
                                     ("(p", "Errores", "parentesis")):
        analizar(muestra, sentencia)

        def leida():
            o = buscar(principal, "text", vista)
            return o is not None and o.getState().contains(pyatspi.STATE_SHOWING) and \
                se_lee.lower() in texto(o).lower() and o
        o = esperar(leida, 10, "%r leido en %s" % (sentencia, vista))
        if volcar:
            print(sentencia, "->", vista, repr(texto(o)))
    errores += leer_tablas(principal, muestra, pyatspi, volcar)
    # The drawn Karnaugh map and truth tree are read as text, line by line.
    for titulo, nombre, empieza in (("VeritabulA::Formas normales", "Mapa de Karnaugh",
                                     "Mapa de Karnaugh de p y q: filas por p, columnas por q.\n"),
                                    ("VeritabulA::Arbol semantico", "Arbol", "1. ")):
        ventana = [app.getChildAtIndex(k) for k in range(app.childCount)
                   if app.getChildAtIndex(k).name == titulo][0]

        def leido():
            o = buscar(ventana, "text", nombre)
            return o is not None and texto(o).startswith(empieza) and o
        o = esperar(leido, 10, "%s leido como texto" % nombre)
        if volcar:
            print(nombre, "->", repr(texto(o)))
    # Each comparison's verdict, in its drawn result area, is read as text too.
    for k in range(app.childCount):
        ventana = app.getChildAtIndex(k)
        if ventana.name in ("VeritabulA::Equivalencia", "VeritabulA::Negacion"):
            resultado = buscar(ventana, "text", "Resultado")
            if resultado is None:
                continue  # told by the table above
            esperar(lambda: "contingencia" in texto(resultado), 10,
                    "el veredicto de " + ventana.name)
            if volcar:
                print(ventana.name, "->", repr(texto(resultado)))
    return errores


def leer_tablas(principal, muestra, pyatspi, volcar):
    """The truth table through the Table interface, at 1, 3 and 16 variables: its rows, its
    column headers and its cells; then the cell the keyboard lands on, as a reader hears it."""
    from gi.repository import GLib
    errores = []
    letras = "abcdefghijklmnop"
    for sentencia, variables in (("p", "p"), ("(p>q).r", "pqr"), (".".join(letras), letras)):
        analizar(muestra, sentencia)

        def mostrada():
            o = buscar(principal, "table", "Tabla de verdad")
            return o is not None and o.getState().contains(pyatspi.STATE_SHOWING) and \
                o.queryTable().nRows == 2 ** len(variables) and o
        tabla = esperar(mostrada, 10, "la tabla de %r con %d filas"
                        % (sentencia, 2 ** len(variables))).queryTable()
        cabeceras = [tabla.getColumnHeader(c).name for c in range(tabla.nColumns)]
        if volcar:
            print(sentencia, "->", tabla.nRows, "filas", cabeceras)
        if sorted(cabeceras[:len(variables)]) != sorted(variables):
            errores.append("%r: las cabeceras de las variables son %r" % (sentencia, cabeceras))
        if len(variables) > 1 and cabeceras[-1] != sentencia:
            errores.append("%r: la ultima cabecera es %r" % (sentencia, cabeceras[-1]))
        # The first row gives every variable true, the last every one false.
        for fila, valor in ((0, "V"), (tabla.nRows - 1, "F")):
            leidos = {tabla.getAccessibleAt(fila, c).name for c in range(len(variables))}
            if leidos != {valor}:
                errores.append("%r: fila %d de las variables: %r" % (sentencia, fila, leidos))
        if tabla.getRowDescription(tabla.nRows - 1) != "fila %d" % tabla.nRows:
            errores.append("%r: la ultima fila se llama %r"
                           % (sentencia, tabla.getRowDescription(tabla.nRows - 1)))

    # Down and Right from the first cell: the reader is told of each cell the keyboard reaches.
    anunciadas = []

    def oir(evento):
        anunciadas.append(evento.any_data)
    pyatspi.Registry.registerEventListener(oir, "object:active-descendant-changed")
    muestra.stdin.write(b"!tabla\n")
    muestra.stdin.flush()
    limite = time.monotonic() + 20
    contexto = GLib.MainContext.default()
    while time.monotonic() < limite and not (anunciadas and posicion(anunciadas[-1]) == (1, 1)):
        contexto.iteration(False)
        time.sleep(0.02)
    pyatspi.Registry.deregisterEventListener(oir, "object:active-descendant-changed")
    esperar_listo(muestra, "las teclas en la tabla")
    if not anunciadas or posicion(anunciadas[-1]) != (1, 1):
        errores.append("tras Abajo y Derecha no se anuncia la celda (1, 1): %r"
                       % [posicion(c) for c in anunciadas])
    else:
        celda = anunciadas[-1]
        cabecera = celda.parent.queryTable().getColumnHeader(1).name
        if volcar:
            print("anunciada:", cabecera, repr(celda.name))
        if celda.name not in ("V", "F") or cabecera != "b" or \
                not celda.getState().contains(pyatspi.STATE_FOCUSED):
            errores.append("celda anunciada: %r bajo %r" % (celda.name, cabecera))
        # The selection is the cell the keys reached, and only it.
        tabla = celda.parent.queryTable()
        if not tabla.isSelected(1, 1) or tabla.isSelected(0, 0) or tabla.nSelectedRows != 0:
            errores.append("la seleccion no es la celda (1, 1)")
    return errores


def posicion(celda):
    tabla = celda.parent.queryTable()
    i = celda.getIndexInParent()
    return tabla.getRowAtIndex(i), tabla.getColumnAtIndex(i)


def analizar(muestra, sentencia):
    muestra.stdin.write(sentencia.encode() + b"\n")
    muestra.stdin.flush()
    esperar_listo(muestra, "el analisis de " + sentencia)


def en_el_bus(programa, volcar):
    xvfb, pantalla = arrancar_xvfb()
    lanzador = muestra = None
    carpeta = tempfile.mkdtemp(prefix="veritabula_accesible_")
    try:
        entorno = dict(os.environ, DISPLAY=pantalla, GSETTINGS_BACKEND="memory")
        entorno.pop("NO_AT_BRIDGE", None)
        os.environ.update(entorno)
        lanzador = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    env=entorno, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        esperar(bus_de_accesibilidad_listo, 20, "el bus de accesibilidad")
        muestra = subprocess.Popen([programa, carpeta], env=entorno, stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE)
        esperar_listo(muestra, "las ventanas abiertas")
        errores = leer(programa, muestra, volcar)
    finally:
        for proceso in (muestra, lanzador, xvfb):
            if proceso is not None and proceso.poll() is None:
                proceso.terminate()
                try:
                    proceso.wait(5)
                except subprocess.TimeoutExpired:
                    proceso.kill()
                    proceso.wait()
        shutil.rmtree(carpeta, ignore_errors=True)
    for e in errores:
        print(e, file=sys.stderr)
    return 1 if errores else 0


def main():
    if len(sys.argv) < 2:
        fallar(__doc__)
    programa = os.path.abspath(sys.argv[1])
    volcar = "--volcar" in sys.argv[2:]
    if os.environ.get("VERITABULA_BUS_PROPIO") != "1":
        # A session bus of its own, ended with this script: the accessibility bus of the other
        # tests' programs, and the user's, are never touched.
        entorno = dict(os.environ, VERITABULA_BUS_PROPIO="1")
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)]
                              + sys.argv[1:], env=entorno, timeout=170).returncode
    return en_el_bus(programa, volcar)


if __name__ == "__main__":
    sys.exit(main())
