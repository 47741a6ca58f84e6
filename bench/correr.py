"""Whole-process benchmarks of docs-cli against curl and Python, on loopback, against servidor_prueba.

Run by bench/correr.sh inside its own session bus and keyring; not run by CI. Every process talks
only to 127.0.0.1 and is given a time limit. Each measurement is a pair (Docs and the reference,
one right after the other, on the same server; the transfers take turns at going first); the tables
give min / median / max over the pairs.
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
import urllib.parse
import urllib.request

MiB = 1024 * 1024
TRAMO = 8 * MiB
LIMITE = 600  # seconds any one process may take

construccion, pares = sys.argv[1], int(sys.argv[2])
docs_cli = os.path.join(construccion, "docs_cli", "docs-cli")
servidor = os.path.join(construccion, "servidor_prueba", "servidor_prueba")
bench_docs = os.path.join(construccion, "bench", "bench_docs")
trabajo = os.environ["TRABAJO"]
aqui = os.path.dirname(os.path.abspath(__file__))


def libre():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    puerto = s.getsockname()[1]
    s.close()
    return puerto


procesador = []  # processor ms (user + system) of each process correr ran, in order


def correr(orden, entrada=None):
    """Runs a process; gives (wall seconds, peak resident KiB, stdout) and notes its processor time."""
    medida = os.path.join(trabajo, "time.txt")
    inicio = time.perf_counter()
    hecho = subprocess.run(["/usr/bin/time", "-o", medida, "-f", "%U %S %M"] + orden, input=entrada,
                           capture_output=True, timeout=LIMITE)
    segundos = time.perf_counter() - inicio
    if hecho.returncode != 0:
        sys.exit(f"{orden[0]} failed ({hecho.returncode}): {hecho.stderr.decode(errors='replace')[-800:]}")
    with open(medida) as f:
        usuario, sistema, pico = f.read().strip().splitlines()[-1].split()
    procesador.append((float(usuario) + float(sistema)) * 1000)
    return segundos, int(pico), hecho.stdout


puerto = libre()
url = f"http://127.0.0.1:{puerto}"
raiz = os.path.join(trabajo, "raiz")
proceso = subprocess.Popen([servidor, "--raiz", raiz, "--puerto", str(puerto), "--demo"],
                           stdout=subprocess.DEVNULL, stderr=open(os.path.join(trabajo, "servidor.log"), "w"))


def pedir(ruta, metodo="GET", cuerpo=None, ficha=None, consulta=None):
    direccion = url + ruta + ("?" + urllib.parse.urlencode(consulta) if consulta else "")
    datos = json.dumps(cuerpo).encode() if cuerpo is not None else None
    pedido = urllib.request.Request(direccion, data=datos, method=metodo)
    if datos is not None:
        pedido.add_header("Content-Type", "application/json")
    if ficha:
        pedido.add_header("Authorization", "Bearer " + ficha)
    with urllib.request.urlopen(pedido, timeout=60) as r:
        return json.loads(r.read())


try:
    for _ in range(100):
        try:
            pedir("/api/salud")
            break
        except OSError:
            time.sleep(0.1)
    usuario, clave = "ana@casa.test", "demo-ana-1"  # the demo household's administrator
    correr([docs_cli, "login", url, usuario], entrada=(clave + "\n").encode())
    ficha = pedir("/api/sesion/entrar", "POST", {"usuario": usuario, "clave": clave})["acceso"]
    lugar = next(l["ruta"] for l in pedir("/api/docs/lugares", ficha=ficha) if l.get("escribible"))

    print(f"Start-up and places, {pares} pairs (docs-cli, then curl)...", file=sys.stderr)
    arranque, lugares_docs, lugares_curl = [], [], []
    # Started straight, not under /usr/bin/time, whose own start would count against a few ms.
    for _ in range(pares * 4):
        inicio = time.perf_counter()
        subprocess.run([docs_cli, "--version"], capture_output=True, timeout=LIMITE, check=True)
        arranque.append((time.perf_counter() - inicio) * 1000)
    for _ in range(pares):
        s, _, _ = correr([docs_cli, "places"])
        lugares_docs.append(s * 1000)
        s, _, _ = correr(["curl", "-sS", "--fail", "-o", "/dev/null", "-H", "Authorization: Bearer " + ficha,
                          url + "/api/docs/lugares"])
        lugares_curl.append(s * 1000)

    print("Preparing a 1 GiB file...", file=sys.stderr)
    grande = os.path.join(trabajo, "grande.bin")
    with open(grande, "wb") as f:
        for _ in range(1024):
            f.write(os.urandom(MiB))
    total = os.path.getsize(grande)
    trozos = []
    with open(grande, "rb") as f:
        for n in range(0, total, TRAMO):
            trozo = os.path.join(trabajo, f"trozo-{n // TRAMO}")
            with open(trozo, "wb") as t:
                t.write(f.read(TRAMO))
            trozos.append((n, trozo))

    def en_disco(nombre):
        for carpeta, _, archivos in os.walk(raiz):
            if nombre in archivos:
                return os.path.join(carpeta, nombre)
        sys.exit(f"{nombre} is not on the server's disk")

    def curl_sube(nombre):
        id_ = "%016x" % random.getrandbits(64)
        lineas = ["silent", "show-error"]
        for i, (desde, trozo) in enumerate(trozos):
            consulta = urllib.parse.urlencode({"carpeta": lugar, "nombre": nombre, "desde": desde,
                                               "total": total, "subida": id_})
            if i:
                lineas.append("next")
            lineas += ["fail", 'output = "/dev/null"', f'header = "Authorization: Bearer {ficha}"',
                       'header = "Content-Type: application/octet-stream"', 'header = "Expect:"',
                       f'header = "Vantic-Una-Vez: {os.urandom(16).hex()}"',
                       f'upload-file = "{trozo}"', f'url = "{url}/api/docs/subida?{consulta}"']
        configuracion = os.path.join(trabajo, "curl.conf")
        with open(configuracion, "w") as f:
            f.write("\n".join(lineas) + "\n")
        return correr(["curl", "--config", configuracion])

    filas = []
    def docs_sube():
        s, _, _ = correr([docs_cli, "put", grande, lugar])
        os.remove(en_disco("grande.bin"))
        sube_docs.append(total / MiB / s)
        sube_cpu_docs.append(procesador[-1])

    def curl_sube_medido():
        s, _, _ = curl_sube("curl.bin")
        os.remove(en_disco("curl.bin"))
        sube_curl.append(total / MiB / s)
        sube_cpu_curl.append(procesador[-1])

    print(f"Uploading 1 GiB, {pares} pairs (docs-cli put and curl, in turns)...", file=sys.stderr)
    sube_docs, sube_curl, sube_cpu_docs, sube_cpu_curl = [], [], [], []
    # Whichever side runs first after a gigabyte was written is about 30 % slower (measured at load
    # 20 to 30 with either side first), so one untimed transfer goes before the pairs, and the
    # pairs take turns at going first.
    curl_sube("curl.bin")
    os.remove(en_disco("curl.bin"))
    for par in range(pares):
        for medir in ((docs_sube, curl_sube_medido) if par % 2 == 0 else (curl_sube_medido, docs_sube)):
            medir()

    print(f"Downloading 1 GiB, {pares} pairs (docs-cli get and curl -o, in turns)...", file=sys.stderr)
    correr([docs_cli, "put", grande, lugar])
    remota = lugar + "/grande.bin"
    copia = os.path.join(trabajo, "copia.bin")
    baja_docs, baja_curl, pico_docs, pico_curl, baja_cpu_docs, baja_cpu_curl = [], [], [], [], [], []
    direccion = url + "/api/docs/archivo?" + urllib.parse.urlencode({"ruta": remota})
    curl_baja = ["curl", "-sS", "--fail", "-H", "Authorization: Bearer " + ficha, "-o", copia, direccion]

    def docs_baja():
        s, pico, _ = correr([docs_cli, "get", remota, copia])
        if os.path.getsize(copia) != total:
            sys.exit("docs-cli get saved the wrong size")
        os.remove(copia)
        baja_docs.append(total / MiB / s)
        pico_docs.append(pico / 1024)
        baja_cpu_docs.append(procesador[-1])

    def curl_baja_medido():
        s, pico, _ = correr(curl_baja)
        os.remove(copia)
        baja_curl.append(total / MiB / s)
        pico_curl.append(pico / 1024)
        baja_cpu_curl.append(procesador[-1])

    correr(curl_baja)  # untimed, as before the uploads
    os.remove(copia)
    for par in range(pares):
        for medir in ((docs_baja, curl_baja_medido) if par % 2 == 0 else (curl_baja_medido, docs_baja)):
            medir()

    print("A 100 000-entry folder (docs-cli ls, Python)...", file=sys.stderr)
    carpeta_grande = os.path.join(os.path.dirname(en_disco("grande.bin")), "Grande")
    os.makedirs(carpeta_grande, exist_ok=True)
    azar = random.Random(17)
    palabras = ["Informe", "foto", "Viaje", "notas", "Presupuesto", "casa", "recibo", "Plan", "copia"]
    extensiones = ["pdf", "jpg", "txt", "docx", "mp4", "zip", "md"]
    for i in range(100000):
        nombre = f"{azar.choice(palabras)} {azar.randrange(100000)} {i}.{azar.choice(extensiones)}"
        open(os.path.join(carpeta_grande, nombre), "wb").close()
    ruta_grande = lugar + "/Grande"
    ls_docs, ls_python, servidor_solo = [], [], []
    ls_cpu_docs, ls_cpu_python, ls_pico_docs, ls_pico_python = [], [], [], []
    for _ in range(pares):
        s, pico, _ = correr([docs_cli, "--json", "ls", ruta_grande])
        ls_docs.append(s * 1000)
        ls_cpu_docs.append(procesador[-1])
        ls_pico_docs.append(pico / 1024)
        s, pico, _ = correr(["python3", os.path.join(aqui, "listado.py"), "pedir", url, ficha, ruta_grande])
        ls_python.append(s * 1000)
        ls_cpu_python.append(procesador[-1])
        ls_pico_python.append(pico / 1024)
        s, _, _ = correr(["curl", "-sS", "--fail", "-o", "/dev/null", "-H", "Authorization: Bearer " + ficha,
                          url + "/api/docs/carpeta?" + urllib.parse.urlencode({"ruta": ruta_grande})])
        servidor_solo.append(s * 1000)

    def tres(xs, formato="{:.0f}"):
        return "/".join(formato.format(x) for x in (min(xs), statistics.median(xs), max(xs)))

    def cocientes(a, b):
        return [x / y for x, y in zip(a, b)]

    filas = [
        ("Upload 1 GiB, 8 MiB chunks (MiB/s)", tres(sube_docs), "curl " + tres(sube_curl),
         tres(cocientes(sube_docs, sube_curl), "{:.2f}"), ">= 0.95"),
        ("Download 1 GiB (MiB/s)", tres(baja_docs), "curl -o " + tres(baja_curl),
         tres(cocientes(baja_docs, baja_curl), "{:.2f}"), ">= 0.95"),
        ("Upload 1 GiB, processor (ms)", tres(sube_cpu_docs), "curl " + tres(sube_cpu_curl),
         tres(cocientes(sube_cpu_docs, sube_cpu_curl), "{:.2f}"), ""),
        ("Download 1 GiB, processor (ms)", tres(baja_cpu_docs), "curl -o " + tres(baja_cpu_curl),
         tres(cocientes(baja_cpu_docs, baja_cpu_curl), "{:.2f}"), ""),
        ("Peak resident memory, download (MiB)", tres(pico_docs, "{:.1f}"), "curl " + tres(pico_curl, "{:.1f}"),
         tres(cocientes(pico_docs, pico_curl), "{:.2f}"), "<= 2"),
        ("100 000-entry folder, whole process (ms)", tres(ls_docs), "Python " + tres(ls_python),
         tres(cocientes(ls_python, ls_docs), "{:.2f}"), ""),
        ("100 000-entry folder, server answer (ms)", tres(servidor_solo), "", "", "< 1000"),
        ("100 000-entry folder, processor (ms)", tres(ls_cpu_docs), "Python " + tres(ls_cpu_python),
         tres(cocientes(ls_cpu_python, ls_cpu_docs), "{:.2f}"), ">= 1"),
        ("100 000-entry folder, peak memory (MiB)", tres(ls_pico_docs, "{:.1f}"), "Python " + tres(ls_pico_python, "{:.1f}"),
         tres(cocientes(ls_pico_docs, ls_pico_python), "{:.2f}"), "< 1"),
        ("docs-cli --version, whole process (ms)", tres(arranque), "", "", "< 30"),
        ("docs-cli places, signed in (ms)", tres(lugares_docs), "curl " + tres(lugares_curl),
         tres(cocientes(lugares_docs, lugares_curl), "{:.2f}"), "<= 3"),
    ]
    with open("/proc/loadavg") as f:
        carga = f.read().split()[:3]
    print("Load average at the end (1, 5, 15 min): " + " ".join(carga))
    cabecera = ("Whole processes (min/median/max of %d pairs)" % pares, "Docs", "Reference", "Ratio", "Goal")
    anchos = [max(len(str(f[i])) for f in filas + [cabecera]) for i in range(5)]

    def linea(f):
        return "| " + " | ".join(str(c).ljust(anchos[i]) for i, c in enumerate(f)) + " |"
    print(linea(cabecera))
    print("|" + "|".join("-" * (a + 2) for a in anchos) + "|")
    for f in filas:
        print(linea(f))
finally:
    proceso.terminate()
    proceso.wait(timeout=30)
