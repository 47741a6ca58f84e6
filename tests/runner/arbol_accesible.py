#!/usr/bin/python3
"""Reads Docs' window through the accessibility bus, as a screen reader would.

Usage: arbol_accesible.py esperar NAME [SECONDS]   waits until a control named NAME shows
       arbol_accesible.py pulsar NAME [SECONDS]    waits for a button named NAME and clicks it
                                                   with the mouse (xdotool), where it is drawn
"""
import subprocess
import sys
import time

import pyatspi


def controles(nodo, profundidad=0):
    if nodo is None or profundidad > 60:
        return
    yield nodo
    for i in range(nodo.childCount):
        try:
            hijo = nodo.getChildAtIndex(i)
        except Exception:
            continue
        yield from controles(hijo, profundidad + 1)


def buscar(nombre, rol=None):
    escritorio = pyatspi.Registry.getDesktop(0)
    for i in range(escritorio.childCount):
        app = escritorio.getChildAtIndex(i)
        if app is None:
            continue
        for control in controles(app):
            try:
                visible = control.getState().contains(pyatspi.STATE_SHOWING)
                if control.name == nombre and visible and (rol is None or control.getRole() == rol):
                    return control
            except Exception:
                continue
    return None


def main():
    orden, nombre = sys.argv[1], sys.argv[2]
    limite = time.monotonic() + (float(sys.argv[3]) if len(sys.argv) > 3 else 30)
    while time.monotonic() < limite:
        control = buscar(nombre, pyatspi.ROLE_PUSH_BUTTON if orden == "pulsar" else None)
        if control is not None:
            if orden == "pulsar":
                caja = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                subprocess.run(["xdotool", "mousemove", str(caja.x + caja.width // 2),
                                str(caja.y + caja.height // 2), "click", "1"], check=True)
            return 0
        time.sleep(0.2)
    print(f"no control named {nombre!r} showed", file=sys.stderr)
    return 1


sys.exit(main())
