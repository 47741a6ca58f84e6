"""docs-cli sync of a household tree against rsync of the same tree, on loopback.

Run by bench/correr.sh inside its own session bus and keyring (after correr.py); not run by CI.
The tree: 2 000 small files in 40 folders and 5 large files. docs-cli sync sends it to a fresh NAS
folder of servidor_prueba; rsync -a copies it to a fresh folder inside the server's own root on
disk, the closest fair reference on one machine (no HTTP, no chunks, no identity proof). Then both
run again with nothing changed, where the goal is no transfer and under a second. Each pair is
Docs then rsync, right after it; min / median / max over the pairs.
"""
import json
import os
import random
import shutil
import socket
import statistics
import subprocess
import sys
import time

MiB = 1024 * 1024
LIMITE = 600  # seconds any one process may take
PEQUENOS, CARPETAS, GRANDES, GRANDE = 2000, 40, 5, 64 * MiB

construccion, pares = sys.argv[1], int(sys.argv[2])
docs_cli = os.path.join(construccion, "docs_cli", "docs-cli")
servidor = os.path.join(construccion, "servidor_prueba", "servidor_prueba")
trabajo = os.environ["TRABAJO"]


def libre():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    puerto = s.getsockname()[1]
    s.close()
    return puerto


def correr(orden, entrada=None):
    """Runs a process to its end; gives (wall seconds, stdout)."""
    inicio = time.perf_counter()
    hecho = subprocess.run(orden, input=entrada, capture_output=True, timeout=LIMITE)
    segundos = time.perf_counter() - inicio
    if hecho.returncode != 0:
        sys.exit(f"{orden[0]} failed ({hecho.returncode}): {hecho.stderr.decode(errors='replace')[-800:]}")
    return segundos, hecho.stdout


def resumen(salida):
    return json.loads(salida.decode().strip().splitlines()[-1])


puerto = libre()
url = f"http://127.0.0.1:{puerto}"
raiz = os.path.join(trabajo, "raiz-sinc")
proceso = subprocess.Popen([servidor, "--raiz", raiz, "--puerto", str(puerto), "--demo"],
                           stdout=subprocess.DEVNULL, stderr=open(os.path.join(trabajo, "servidor-sinc.log"), "w"))
try:
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", puerto), timeout=1).close()
            break
        except OSError:
            time.sleep(0.1)
    correr([docs_cli, "login", url, "ana@casa.test"], entrada=b"demo-ana-1\n")
    lugar = "/Familia"  # the demo household's folder everybody may write in
    en_disco = os.path.join(raiz, "nas", "Familia")

    print(f"Preparing {PEQUENOS} small files and {GRANDES} of {GRANDE // MiB} MiB...", file=sys.stderr)
    arbol = os.path.join(trabajo, "arbol")
    azar = random.Random(29)
    for i in range(PEQUENOS):
        carpeta = os.path.join(arbol, f"Fotos {i % CARPETAS:02d}")
        os.makedirs(carpeta, exist_ok=True)
        with open(os.path.join(carpeta, f"foto {i:04d}.jpg"), "wb") as f:
            f.write(os.urandom(azar.randrange(1024, 32 * 1024)))
    os.makedirs(os.path.join(arbol, "Películas"), exist_ok=True)
    for i in range(GRANDES):
        with open(os.path.join(arbol, "Películas", f"película {i}.mp4"), "wb") as f:
            for _ in range(GRANDE // MiB):
                f.write(os.urandom(MiB))
    total = sum(os.path.getsize(os.path.join(c, a)) for c, _, archivos in os.walk(arbol) for a in archivos)

    print(f"sync and rsync, {pares} pairs (first run, then again with nothing changed)...", file=sys.stderr)
    primera_docs, primera_rsync, segunda_docs, segunda_rsync, cargas = [], [], [], [], []
    for n in range(pares):
        cargas.append(os.getloadavg()[0])
        remota = f"{lugar}/sinc {n}"
        s, salida = correr([docs_cli, "--json", "sync", arbol, remota])
        if resumen(salida)["enviados"] != PEQUENOS + GRANDES:
            sys.exit(f"docs-cli sync sent {resumen(salida)['enviados']} files")
        primera_docs.append(s)
        destino = os.path.join(en_disco, f"rsync {n}")
        s, _ = correr(["rsync", "-a", arbol + "/", destino + "/"])
        primera_rsync.append(s)

        s, salida = correr([docs_cli, "--json", "sync", arbol, remota])
        hecho = resumen(salida)
        if hecho["enviados"] != 0 or hecho["iguales"] != PEQUENOS + GRANDES:
            sys.exit(f"docs-cli sync with nothing changed: {hecho}")
        segunda_docs.append(s)
        s, _ = correr(["rsync", "-a", arbol + "/", destino + "/"])
        segunda_rsync.append(s)
        shutil.rmtree(os.path.join(en_disco, f"sinc {n}"))
        shutil.rmtree(destino)

    def tres(xs, formato="{:.2f}"):
        return "/".join(formato.format(x) for x in (min(xs), statistics.median(xs), max(xs)))

    def cocientes(a, b):
        return [x / y for x, y in zip(a, b)]

    arbol_texto = f"{PEQUENOS} small + {GRANDES} x {GRANDE // MiB} MiB ({total / MiB:.0f} MiB)"
    filas = [
        (f"sync {arbol_texto}, first run (s)", tres(primera_docs), "rsync -a " + tres(primera_rsync),
         tres(cocientes(primera_docs, primera_rsync)), ""),
        ("sync again, nothing changed: no transfer (s)", tres(segunda_docs), "rsync -a " + tres(segunda_rsync),
         tres(cocientes(segunda_docs, segunda_rsync)), "< 1"),
    ]
    cabecera = (f"Sync (min/median/max of {pares} pairs; load {tres(cargas, '{:.1f}')})", "Docs", "Reference",
                "Docs / reference", "Goal")
    anchos = [max(len(str(f[i])) for f in filas + [cabecera]) for i in range(5)]

    def linea(f):
        return "| " + " | ".join(str(c).ljust(anchos[i]) for i, c in enumerate(f)) + " |"
    print()
    print(linea(cabecera))
    print("|" + "|".join("-" * (a + 2) for a in anchos) + "|")
    for f in filas:
        print(linea(f))
finally:
    proceso.terminate()
    proceso.wait(timeout=30)
