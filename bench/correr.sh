#!/usr/bin/env bash
# Runs the documents benchmarks side by side on loopback against servidor_prueba and prints one
# table: upload and download rates against curl, the client's peak memory while downloading, and
# reading plus sorting a 100 000-entry folder listing against Python.
# Usage: bench/correr.sh [build folder, default build/bench]
set -euo pipefail
cd "$(dirname "$0")/.."
construccion=${1:-build/bench}

cmake -S . -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$construccion" --target bench_docs servidor_prueba -j "$(nproc)" >/dev/null
bench="$construccion/bench/bench_docs"
servidor="$construccion/servidor_prueba/servidor_prueba"

trabajo=$(mktemp -d)
pid_servidor=""
terminar() {
    if [[ -n "$pid_servidor" ]]; then kill "$pid_servidor" 2>/dev/null || true; wait "$pid_servidor" 2>/dev/null || true; fi
    rm -rf "$trabajo"
}
trap terminar EXIT

puerto=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
url="http://127.0.0.1:$puerto"
"$servidor" --raiz "$trabajo/raiz" --puerto "$puerto" --demo >"$trabajo/servidor.log" 2>&1 &
pid_servidor=$!
for _ in $(seq 100); do
    curl -sf "$url/api/salud" >/dev/null && break
    sleep 0.1
done
curl -sf "$url/api/salud" >/dev/null || { echo "servidor_prueba no arrancó:" >&2; cat "$trabajo/servidor.log" >&2; exit 1; }

# The demo household's administrator (see servidor_prueba/servidor.h).
usuario=ana@casa.test
clave=demo-ana-1

echo "Preparing the files and a 100 000-entry listing..." >&2
head -c 536870912 /dev/urandom >"$trabajo/subida.bin"
python3 bench/listado.py generar "$trabajo/listado.json" 100000

echo "Uploading 512 MiB (Docs, then curl, two rounds)..." >&2
subida=$("$bench" subir "$url" "$usuario" "$clave" "$trabajo/subida.bin")
ruta=$(python3 -c 'import json, sys; print(json.loads(sys.argv[1])["ruta"])' "$subida")
# The 1 GiB file to download goes straight into the folder the upload landed in, on the
# server's disk: uploading it would only cost time.
en_disco=$(find "$trabajo/raiz" -type f -name subida.bin | head -1)
head -c 1073741824 /dev/urandom >"$(dirname "$en_disco")/descarga.bin"
echo "Downloading 1 GiB (Docs, then curl, three rounds)..." >&2
bajada=$("$bench" bajar "$url" "$usuario" "$clave" "${ruta%/*}/descarga.bin" "$trabajo/copia.bin")

echo "Reading the listing (Docs and Python, best of 5 each)..." >&2
listados_docs=()
listados_python=()
for _ in 1 2 3 4 5; do
    listados_docs+=("$("$bench" listado "$trabajo/listado.json")")
    listados_python+=("$(python3 bench/listado.py medir "$trabajo/listado.json")")
done

python3 - "$subida" "$bajada" "${#listados_docs[@]}" "${listados_docs[@]}" "${listados_python[@]}" <<'PY'
import json, sys

subida, bajada = json.loads(sys.argv[1]), json.loads(sys.argv[2])
n = int(sys.argv[3])
docs = [json.loads(x) for x in sys.argv[4:4 + n]]
python = [json.loads(x) for x in sys.argv[4 + n:4 + 2 * n]]
MiB = 1024 * 1024

def tasa(bytes_, segundos):
    return bytes_ / MiB / segundos

sube, sube_curl = tasa(subida["bytes"], subida["segundos"]), tasa(subida["bytes"], subida["segundosCurl"])
baja, baja_curl = tasa(bajada["bytes"], bajada["segundos"]), tasa(bajada["bytes"], bajada["segundosCurl"])
pico = (bajada["picoKiB"] - bajada["reposoKiB"]) / 1024
cpu_docs = min(d["msProcesador"] for d in docs)
cpu_python = min(p["msProcesador"] for p in python)
reloj_docs = min(d["ms"] for d in docs)
reloj_python = min(p["ms"] for p in python)

filas = [
    ("Upload 512 MiB in 8 MiB chunks (MiB/s)", f"{sube:.0f}", f"curl {sube_curl:.0f}", f"{sube / sube_curl:.2f}", ">= 0.9"),
    ("Download 1 GiB to disk (MiB/s)", f"{baja:.0f}", f"curl {baja_curl:.0f}", f"{baja / baja_curl:.2f}", ">= 0.9"),
    ("Peak memory while downloading (MiB above idle)", f"{pico:.1f}", "", "", "< 64"),
    ("100 000-entry listing, read + sort (CPU ms)", f"{cpu_docs:.0f}", f"Python {cpu_python:.0f}", f"{cpu_python / cpu_docs:.2f}", ">= 3"),
    ("100 000-entry listing, read + sort (wall ms)", f"{reloj_docs:.0f}", f"Python {reloj_python:.0f}", f"{reloj_python / reloj_docs:.2f}", ""),
]
cabecera = ("Benchmark", "Docs", "Reference", "Ratio", "Goal")
anchos = [max(len(str(f[i])) for f in filas + [cabecera]) for i in range(5)]
def linea(f):
    return "| " + " | ".join(str(c).ljust(anchos[i]) for i, c in enumerate(f)) + " |"
print(linea(cabecera))
print("|" + "|".join("-" * (a + 2) for a in anchos) + "|")
for f in filas:
    print(linea(f))
PY
