#!/usr/bin/env bash
# A household's photo folder: makes 5 000 JPEG pictures (varied sizes and shapes, a few damaged)
# on servidor_prueba (on loopback), opens the folder in the icon view in a real 1280x800 window on
# a virtual display, three times, and prints min / median / max of each figure against its goal.
# Each run starts with no thumbnails on disk (cold), scrolls the folder from top to bottom, visits
# it again, then starts afresh over the thumbnails it kept (as after restarting Docs).
# Usage: bench/fotos.sh [build folder, default build/bench] [runs, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
construccion=${1:-build/bench}
vueltas=${2:-3}

# What a fresh machine lacks (the compilers, Qt, the icon fonts) comes first.
bash scripts/instalar-dependencias.sh
# ccache speeds a rebuild up where the machine has it; the benchmark does not need it.
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
fi
cmake -S . -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$construccion" --target bench_fotos servidor_prueba -j 3 >/dev/null
servidor="$construccion/servidor_prueba/servidor_prueba"
banco="$construccion/bench/bench_fotos"

trabajo=$(mktemp -d)
pid_servidor=""
terminar() {
    if [[ -n "$pid_servidor" ]]; then kill "$pid_servidor" 2>/dev/null || true; wait "$pid_servidor" 2>/dev/null || true; fi
    rm -rf "$trabajo"
}
trap terminar EXIT

# PUERTO picks the server's port; a free one otherwise.
puerto=${PUERTO:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}
url="http://127.0.0.1:$puerto"
"$servidor" --raiz "$trabajo/raiz" --puerto "$puerto" --demo >"$trabajo/servidor.log" 2>&1 &
pid_servidor=$!
for _ in $(seq 200); do
    curl -sf "$url/api/salud" >/dev/null && break
    sleep 0.1
done
curl -sf "$url/api/salud" >/dev/null || { echo "servidor_prueba did not start:" >&2; cat "$trabajo/servidor.log" >&2; exit 1; }

echo "Making a folder of 5 000 pictures..." >&2
familia=$(find "$trabajo/raiz" -type d -name Familia | head -1)
QT_QPA_PLATFORM=offscreen "$banco" --hacer "$familia/Fotos del teléfono" 5000

# Each app run gets its own home, so its settings and keyring never meet another's.
correr() {
    local casa
    casa=$(mktemp -d "$trabajo/casa.XXXXXX")
    chmod 700 "$casa"
    HOME="$casa" XDG_RUNTIME_DIR="$casa" xvfb-run -a -s '-screen 0 1600x1000x24' \
        "$banco" "$url" ana@casa.test demo-ana-1 "/Familia/Fotos del teléfono" "$@"
}

resultados="$trabajo/resultados.jsonl"
for vuelta in $(seq "$vueltas"); do
    echo "Run $vuelta of $vueltas..." >&2
    cache="$trabajo/cache-$vuelta"
    rm -rf "$cache"
    fria=$(correr "$cache")
    disco=$(correr "$cache" --solo-primera)
    echo "{\"fria\": $fria, \"disco\": $disco}" >>"$resultados"
done
carga=$(cut -d' ' -f1-3 /proc/loadavg)

python3 - "$resultados" "$carga" <<'PY'
import json, statistics, sys
vueltas = [json.loads(l) for l in open(sys.argv[1])]
def fila(nombre, valores, unidad, meta, formato="{:.0f}"):
    v = sorted(valores)
    texto = " / ".join(formato.format(x) for x in (v[0], statistics.median(v), v[-1]))
    print(f"| {nombre} | {texto} {unidad} | {meta} |")
f = [v["fria"] for v in vueltas]
d = [v["disco"] for v in vueltas]
print(f"| folder of {f[0]['entradas']} pictures, icon view 1280x800 ({len(vueltas)} runs) | min / median / max | goal |")
print("|---|---|---|")
fila("listing arrived -> first screen of thumbnails drawn, cold", [r["primera_pantalla_ms"] for r in f], "ms", "< 500 ms")
fila("same, from the disk cache after restarting", [r["primera_pantalla_ms"] for r in d], "ms", "< 150 ms")
fila("same, second visit in the same run", [r["segunda_visita_ms"] for r in f], "ms", "< 150 ms")
fila("frames on time while scrolling top to bottom in 30 s", [100 * r["cuadros_a_tiempo"] for r in f], "%", ">= 95 %", "{:.1f}")
fila("longest UI-thread stall (opening and scrolling)", [r["parada_maxima_ms"] for r in f], "ms", "< 50 ms")
fila("  of which while opening", [r["parada_al_abrir_ms"] for r in f], "ms", "")
fila("  of which while scrolling", [r["parada_al_desplazar_ms"] for r in f], "ms", "")
fila("thumbnail requests, second visit in the same run", [r["pedidos_segunda_visita"] for r in f], "", "0")
fila("thumbnail requests, first screen after restarting", [r["pedidos_primera_pantalla"] for r in d], "", "0")
fila("peak resident memory (cold run, whole scroll)", [r["residente_pico_mib"] for r in f], "MiB", "< 400 MiB")
fila("most thumbnail requests in flight at once", [r["en_vuelo_maximo"] for r in f], "", "a handful")
fila("thumbnail requests while scrolling (of 5000 pictures)", [r["pedidos_al_desplazar"] for r in f], "", "")
PY
echo "Load average after measuring (1, 5, 15 min): $carga"
