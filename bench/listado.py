"""The Python side of the folder-listing benchmark, and the listing it reads.

    python3 listado.py generar ARCHIVO N   writes a listing of N entries as the server sends it
    python3 listado.py medir ARCHIVO       json.load plus sorted (folders first, then by lower-case
                                           name), timed inside this process: wall and processor
                                           milliseconds, {"ms": ..., "msProcesador": ...}
    python3 listado.py pedir URL FICHA RUTA  what a person's script would do: ask a loopback server
                                           for the folder, parse and sort it, print one line per entry
"""
import json
import random
import sys
import time
from datetime import datetime, timedelta, timezone

TIPOS = [("pdf", "application/pdf"), ("jpg", "image/jpeg"), ("txt", "text/plain"),
         ("docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
         ("mp4", "video/mp4"), ("zip", "application/zip"), ("md", "text/markdown")]
PALABRAS = ["Informe", "foto", "Viaje", "notas", "Presupuesto", "casa", "Álbum", "recibo",
            "Plan", "copia", "Año", "escuela", "médico", "Ñandú", "resumen"]


def generar(archivo, n):
    azar = random.Random(17)
    base = datetime(2024, 1, 1, tzinfo=timezone.utc)
    entradas = []
    for i in range(n):
        nombre = f"{azar.choice(PALABRAS)} {azar.randrange(100000)} {i}"
        fecha = (base + timedelta(seconds=azar.randrange(50_000_000))).strftime("%Y-%m-%dT%H:%M:%SZ")
        if azar.random() < 0.1:
            entradas.append({"nombre": nombre, "ruta": f"/casa/Grande/{nombre}", "carpeta": True,
                             "tamano": 0, "modificado": fecha, "tipo": "inode/directory"})
        else:
            extension, tipo = azar.choice(TIPOS)
            nombre = f"{nombre}.{extension}"
            entradas.append({"nombre": nombre, "ruta": f"/casa/Grande/{nombre}", "carpeta": False,
                             "tamano": azar.randrange(1 << 34), "modificado": fecha, "tipo": tipo})
    with open(archivo, "w", encoding="utf-8") as salida:
        json.dump({"ruta": "/casa/Grande", "escribible": True, "entradas": entradas}, salida,
                  ensure_ascii=False)


def medir(archivo):
    inicio = time.perf_counter()
    procesador = time.process_time()
    with open(archivo, encoding="utf-8") as entrada:
        listado = json.load(entrada)
    ordenadas = sorted(listado["entradas"],
                       key=lambda e: (not e.get("carpeta", False), e["nombre"].lower()))
    ms = (time.perf_counter() - inicio) * 1000
    ms_procesador = (time.process_time() - procesador) * 1000
    print(json.dumps({"entradas": len(ordenadas), "primera": ordenadas[0]["nombre"], "ms": ms,
                      "msProcesador": ms_procesador}))


def pedir(url, ficha, ruta):
    import urllib.parse
    import urllib.request
    pedido = urllib.request.Request(url + "/api/docs/carpeta?" + urllib.parse.urlencode({"ruta": ruta}),
                                    headers={"Authorization": "Bearer " + ficha})
    with urllib.request.urlopen(pedido, timeout=60) as respuesta:
        listado = json.loads(respuesta.read())
    ordenadas = sorted(listado["entradas"],
                       key=lambda e: (not e.get("carpeta", False), e["nombre"].lower()))
    sys.stdout.write("".join(e["nombre"] + "\n" for e in ordenadas))


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "generar":
        generar(sys.argv[2], int(sys.argv[3]))
    elif len(sys.argv) == 3 and sys.argv[1] == "medir":
        medir(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "pedir":
        pedir(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        sys.exit(__doc__)
