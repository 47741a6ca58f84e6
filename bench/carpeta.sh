#!/usr/bin/env bash
# Opens a folder of 100 000 entries from servidor_prueba (on loopback) in the folder screen, in a
# real window on a virtual display, with the machine as it is and with every processor busy, and
# prints the figures against their goals.
# Usage: bench/carpeta.sh [build folder, default build/bench] [runs per load, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
construccion=${1:-build/bench}
corridas=${2:-3}

# What a fresh machine lacks (the compilers, Qt, curl, the keyring, the icon fonts) comes first.
bash scripts/instalar-dependencias.sh
# ccache speeds a rebuild up where the machine has it; the benchmark does not need it.
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
fi
cmake -S . -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$construccion" --target bench_carpeta servidor_prueba -j 3 >/dev/null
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
for _ in $(seq 200); do
    curl -sf "$url/api/salud" >/dev/null && break
    sleep 0.1
done
curl -sf "$url/api/salud" >/dev/null || { echo "servidor_prueba did not start:" >&2; cat "$trabajo/servidor.log" >&2; exit 1; }

echo "Making a folder of 100 000 files..." >&2
familia=$(find "$trabajo/raiz" -type d -name Familia | head -1)
python3 - "$familia/Grande" <<'PY'
import os, sys
carpeta = sys.argv[1]
os.makedirs(carpeta, exist_ok=True)
for i in range(100000):
    with open(os.path.join(carpeta, f"archivo-{i:06d}.txt"), "wb") as f:
        f.write(b"x" * (i % 977))
PY

# Each run opens the folder in a fresh window; the runs are made with the machine as it is, then
# with as many busy processes beside it as it has processors (each a plain loop, ended after the
# run and in any case after ten minutes), as on a person's machine that is doing something else.
abrir() {
    xvfb-run -a -s '-screen 0 1600x1000x24' timeout 300 "$construccion/bench/bench_carpeta" "$url" ana@casa.test demo-ana-1 /Familia/Grande
}
ocupados=()
soltar() {
    if [[ ${#ocupados[@]} -gt 0 ]]; then kill "${ocupados[@]}" 2>/dev/null || true; wait "${ocupados[@]}" 2>/dev/null || true; fi
    ocupados=()
}
trap 'soltar; terminar' EXIT
medidas=()
for carga in tal-cual ocupada; do
    if [[ $carga == ocupada ]]; then
        for _ in $(seq "$(nproc)"); do
            timeout 600 bash -c 'while :; do :; done' &
            ocupados+=($!)
        done
        sleep 5 # so the load average shows them
    fi
    for n in $(seq "$corridas"); do
        echo "Opening it in the folder screen ($carga, run $n of $corridas)..." >&2
        medidas+=("$carga $(cut -d' ' -f1 /proc/loadavg) $(abrir)")
    done
    soltar
done
python3 - "$(nproc)" "${medidas[@]}" <<'PY'
import json, statistics, sys
nucleos = int(sys.argv[1])
corridas = {}
for linea in sys.argv[2:]:
    carga, media, resultado = linea.split(" ", 2)
    corridas.setdefault(carga, []).append((float(media), json.loads(resultado)))
def tres(xs, f="{:.0f}"):
    return "/".join(f.format(x) for x in (min(xs), statistics.median(xs), max(xs)))
nombres = {"tal-cual": "machine as it is", "ocupada": f"+ {nucleos} busy processes"}
cabecera = ["folder of 100 000 entries (min/median/max)"] + [nombres[c] for c in corridas] + ["goal"]
filas = [
    ("load average (1 min) at the start of each run", lambda r, m: m, "{:.1f}", ""),
    ("listing arrived -> first rows drawn (ms)", lambda r, m: r["respuesta_a_filas_ms"], "{:.0f}", "< 300"),
    ("longest UI-thread stall (ms)", lambda r, m: r["parada_maxima_ms"], "{:.0f}", "< 50"),
    ("longest stall ended, after the listing arrived (ms)", lambda r, m: r["parada_tras_la_llegada_ms"], "{:.0f}", ""),
    ("frames on time while scrolling (%)", lambda r, m: 100 * r["cuadros_a_tiempo"], "{:.1f}", ">= 95"),
]
tabla = [cabecera] + [[nombre] + [tres([f(r, m) for m, r in corridas[c]], formato) for c in corridas] + [meta]
                      for nombre, f, formato, meta in filas]
anchos = [max(len(f[i]) for f in tabla) for i in range(len(cabecera))]
linea = lambda f: "| " + " | ".join(c.ljust(anchos[i]) for i, c in enumerate(f)) + " |"
print(linea(tabla[0]))
print("|" + "|".join("-" * (a + 2) for a in anchos) + "|")
for f in tabla[1:]:
    print(linea(f))
PY
