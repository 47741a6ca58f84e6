#!/usr/bin/env bash
# Opens a folder of 100 000 entries from servidor_prueba (on loopback) in the folder screen, in a
# real window on a virtual display, and prints the figures against their goals.
# Usage: bench/carpeta.sh [build folder, default build/bench]
set -euo pipefail
cd "$(dirname "$0")/.."
construccion=${1:-build/bench}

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

echo "Opening it in the folder screen..." >&2
resultado=$(xvfb-run -a -s '-screen 0 1600x1000x24' "$construccion/bench/bench_carpeta" "$url" ana@casa.test demo-ana-1 /Familia/Grande)
python3 - "$resultado" <<'PY'
import json, sys
r = json.loads(sys.argv[1])
print(f"| folder of {r['entradas']} entries | measured | goal |")
print("|---|---|---|")
print(f"| listing arrived -> first rows drawn | {r['respuesta_a_filas_ms']} ms | < 300 ms |")
print(f"| longest UI-thread stall | {r['parada_maxima_ms']} ms | < 50 ms |")
print(f"| (longest stall ended {r['parada_tras_la_llegada_ms']} ms after the listing arrived) | | |")
print(f"| frames on time while scrolling ({r['cuadros']} frames) | {100 * r['cuadros_a_tiempo']:.1f} % | >= 95 % |")
PY
echo "Load average while measuring (1, 5, 15 min): $(cut -d' ' -f1-3 /proc/loadavg)"
