#!/usr/bin/env python3
"""Plays the system browser with Debian's Chromium, headless: opens the passkey page, uses the
demo's test key the way a person would (types it, presses "Usar la llave"), and prints the address
the page ends on, the "docs:" callback, which a browser hands to the system.

Usage: navegador_chromium.py PAGE KEY
Chromium is driven over its DevTools pipe (fd 3 in, fd 4 out); it gets a fresh profile and leaves
nothing behind. It only loads PAGE, which the caller keeps on loopback.
"""
import json
import os
import subprocess
import sys
import tempfile
import time


class Chromium:
    def __init__(self, perfil):
        self.a_chromium_r, self.a_chromium_w = os.pipe()
        self.de_chromium_r, self.de_chromium_w = os.pipe()
        argumentos = ["chromium", "--headless=new", "--remote-debugging-pipe", f"--user-data-dir={perfil}",
                      "--no-first-run", "--no-default-browser-check", "--disable-gpu", "--disable-extensions",
                      "--disable-background-networking", "--disable-sync", "--disable-component-update",
                      "about:blank"]
        # Chromium's own sandbox cannot start as root (a test machine's container).
        if os.geteuid() == 0:
            argumentos.insert(1, "--no-sandbox")

        def fds():
            os.dup2(self.a_chromium_r, 3)
            os.dup2(self.de_chromium_w, 4)

        self.proceso = subprocess.Popen(argumentos, preexec_fn=fds, pass_fds=(3, 4),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(self.a_chromium_r)
        os.close(self.de_chromium_w)
        self.lector = os.fdopen(self.de_chromium_r, "rb")
        self.escritor = os.fdopen(self.a_chromium_w, "wb")
        self.numero = 0
        self.pendiente = b""
        self.eventos = []

    def leer(self):
        while b"\0" not in self.pendiente:
            parte = os.read(self.lector.fileno(), 65536)
            if not parte:
                raise RuntimeError("Chromium closed its pipe")
            self.pendiente += parte
        mensaje, self.pendiente = self.pendiente.split(b"\0", 1)
        return json.loads(mensaje)

    def pedir(self, metodo, sesion=None, **parametros):
        self.numero += 1
        pedido = {"id": self.numero, "method": metodo, "params": parametros}
        if sesion:
            pedido["sessionId"] = sesion
        self.escritor.write(json.dumps(pedido).encode() + b"\0")
        self.escritor.flush()
        while True:
            mensaje = self.leer()
            if mensaje.get("id") == self.numero:
                if "error" in mensaje:
                    raise RuntimeError(f"{metodo}: {mensaje['error']}")
                return mensaje.get("result", {})
            self.eventos.append(mensaje)

    def esperar(self, condicion, segundos):
        limite = time.monotonic() + segundos
        while time.monotonic() < limite:
            for evento in self.eventos:
                if condicion(evento):
                    return evento
            self.eventos.clear()
            self.eventos.append(self.leer())
        raise TimeoutError("the page did not get there")

    def cerrar(self):
        try:
            self.pedir("Browser.close")
        except Exception:
            pass
        try:
            self.proceso.wait(10)
        except subprocess.TimeoutExpired:
            self.proceso.kill()


def main():
    pagina, llave = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as perfil:
        chromium = Chromium(perfil)
        try:
            objetivo = next(t for t in chromium.pedir("Target.getTargets")["targetInfos"] if t["type"] == "page")
            sesion = chromium.pedir("Target.attachToTarget", targetId=objetivo["targetId"], flatten=True)["sessionId"]
            chromium.pedir("Page.enable", sesion)
            chromium.pedir("Page.navigate", sesion, url=pagina)
            chromium.esperar(lambda e: e.get("method") == "Page.loadEventFired", 30)
            escribir = ("document.getElementById('llave').value = %s;"
                        "document.getElementById('usar').click();") % json.dumps(llave)
            chromium.pedir("Runtime.evaluate", sesion, expression=escribir)
            navegacion = chromium.esperar(
                lambda e: e.get("method") == "Page.frameRequestedNavigation"
                and e["params"]["url"].startswith("docs:"), 30)
            print(navegacion["params"]["url"])
        finally:
            chromium.cerrar()
    return 0


sys.exit(main())
