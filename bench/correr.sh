#!/usr/bin/env bash
# Runs the documents benchmarks on loopback against servidor_prueba and prints two tables:
#  1. whole processes, as a person would run them: docs-cli put/get against curl on the same chunk
#     protocol, peak resident memory while downloading, and listing a 100 000-entry folder with
#     docs-cli against a Python script (bench/correr.py; paired runs, min/median/max), and
#     docs-cli sync of a 2 000-file tree against rsync -a of it, first and with nothing changed
#     (bench/sincronia.py);
#  2. inside one process: reading plus sorting a 100 000-entry listing against Python.
# Everything talks only to 127.0.0.1 and every process has a time limit. Not run by CI.
# Usage: bench/correr.sh [build folder, default build/bench] [pairs, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
construccion=${1:-build/bench}
pares=${2:-5}

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
# An existing build (for example build/normal, also RelWithDebInfo) is used as it is configured.
[ -f "$construccion/CMakeCache.txt" ] || cmake -S . -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$construccion" --target bench_docs servidor_prueba docs-cli -j 4 >/dev/null

# The files live in memory when there is room (the 1 GiB file, its chunks for curl, the server's
# copies and a download: about 5 GiB), so that neither side is timed against the disk's write-back.
lugar=/tmp
if [ -d /dev/shm ] && [ "$(df --output=avail -k /dev/shm | tail -1)" -gt $((6 * 1024 * 1024)) ]; then
    lugar=/dev/shm
fi
trabajo=$(mktemp -d -p "$lugar")
echo >&2 "Working files in $lugar."
trap 'rm -rf "$trabajo"' EXIT
export TRABAJO=$trabajo

# docs-cli keeps its account in the secure storage: a session bus and a keyring of its own, in a
# home of its own, so nothing of the person running this is touched.
HOME="$trabajo/casa" XDG_DATA_HOME="$trabajo/casa/.local/share" XDG_CONFIG_HOME="$trabajo/casa/.config" \
    dbus-run-session -- bash -c '
  mkdir -p "$HOME"
  eval "$(echo -n banco | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
  export GNOME_KEYRING_CONTROL
  timeout 3600 python3 bench/correr.py "$0" "$1"
  timeout 3600 python3 bench/sincronia.py "$0" "$1"
' "$construccion" "$pares"

echo >&2 "Reading a 100 000-entry listing in one process (Docs and Python, $pares each)..."
python3 bench/listado.py generar "$trabajo/listado.json" 100000
listados_docs=()
listados_python=()
for _ in $(seq "$pares"); do
    listados_docs+=("$(timeout 120 "$construccion/bench/bench_docs" listado "$trabajo/listado.json")")
    listados_python+=("$(timeout 120 python3 bench/listado.py medir "$trabajo/listado.json")")
done
python3 - "$pares" "${listados_docs[@]}" "${listados_python[@]}" <<'PY'
import json, statistics, sys
n = int(sys.argv[1])
docs = [json.loads(x) for x in sys.argv[2:2 + n]]
python = [json.loads(x) for x in sys.argv[2 + n:2 + 2 * n]]
def tres(xs, f="{:.0f}"):
    return "/".join(f.format(x) for x in (min(xs), statistics.median(xs), max(xs)))
filas = []
for clave, que in (("msProcesador", "CPU ms"), ("ms", "wall ms")):
    d, p = [x[clave] for x in docs], [x[clave] for x in python]
    filas.append((f"100 000-entry listing, read + sort ({que})", tres(d), "Python " + tres(p),
                  tres([b / a for a, b in zip(d, p)], "{:.2f}")))
cabecera = (f"In one process (min/median/max of {n})", "Docs", "Reference", "Python / Docs")
anchos = [max(len(str(f[i])) for f in filas + [cabecera]) for i in range(4)]
linea = lambda f: "| " + " | ".join(str(c).ljust(anchos[i]) for i, c in enumerate(f)) + " |"
print()
print(linea(cabecera))
print("|" + "|".join("-" * (a + 2) for a in anchos) + "|")
for f in filas:
    print(linea(f))
PY
