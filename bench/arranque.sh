#!/usr/bin/env bash
# Starts the real Docs, signed in to the demo household of servidor_prueba (on loopback), on a
# virtual display, five times, and prints min / median / max of: the time to the window's first
# frame, the time to the first frame after the places arrived, the peak resident memory, and the
# shared objects mapped; and whether any WebEngine or Pdf library was mapped. Times run from just
# before the start to the log lines the host writes for each frame (docs.cuadros) and the places
# screen writes when the places arrive (docs.pantallas), stamped by Qt's log pattern.
# Usage: bench/arranque.sh [build folder, default build/normal] [runs, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p "${1:-build/normal}"
construccion=$(cd "${1:-build/normal}" && pwd)
vueltas=${2:-5}

if [[ -z "${DENTRO_DE_LA_SESION:-}" ]]; then
  # What a fresh machine lacks comes first; ccache only where the machine has it.
  bash scripts/instalar-dependencias.sh
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  fi
  cmake -S . -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$construccion" --target Docs docs-cli servidor_prueba -j 3 >/dev/null
  trabajo=$(mktemp -d)
  chmod 700 "$trabajo"
  trap 'rm -rf "$trabajo"' EXIT
  mkdir -m 700 "$trabajo/casa" "$trabajo/run"
  export HOME="$trabajo/casa" XDG_RUNTIME_DIR="$trabajo/run" TRABAJO="$trabajo" DENTRO_DE_LA_SESION=1
  unset DISPLAY WAYLAND_DISPLAY
  xvfb-run -a -s '-screen 0 1600x1000x24' dbus-run-session -- bash "$0" "$construccion" "$vueltas"
  exit
fi

docs="$construccion/runner/Docs"
cli="$construccion/docs_cli/docs-cli"
servidor="$construccion/servidor_prueba/servidor_prueba"
eval "$(echo -n prueba | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
export GNOME_KEYRING_CONTROL QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANGUAGE=en

pid_servidor=""
terminar() { [[ -n "$pid_servidor" ]] && kill "$pid_servidor" 2>/dev/null; wait 2>/dev/null || true; }
trap terminar EXIT
puerto=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
url="http://127.0.0.1:$puerto"
"$servidor" --raiz "$TRABAJO/raiz" --puerto "$puerto" --demo >"$TRABAJO/servidor.log" 2>&1 &
pid_servidor=$!
for _ in $(seq 100); do curl -sf "$url/api/salud" >/dev/null && break; sleep 0.1; done
echo demo-ana-1 | "$cli" login "$url" ana@casa.test >/dev/null

export QT_LOGGING_RULES="docs.cuadros.debug=true;docs.pantallas.debug=true"
export QT_MESSAGE_PATTERN="%{time yyyy-MM-ddTHH:mm:ss.zzz} %{message}" TZ=UTC
: >"$TRABAJO/medidas"
for i in $(seq "$vueltas"); do
  registro="$TRABAJO/docs-$i.log"
  inicio=$(date -u +%s.%N)
  "$docs" >"$registro" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    grep -q 'lugares a la vista' "$registro" && [[ "$(sed -n '/lugares a la vista/,$p' "$registro" | grep -c ' cuadro')" -ge 1 ]] && break
    sleep 0.05
  done
  sleep 0.5
  pico=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status")
  objetos=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$pid/maps" | sort -u)
  echo "$objetos" >"$TRABAJO/objetos-$i"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  python3 - "$registro" "$inicio" "$pico" "$(echo "$objetos" | wc -l)" "$(echo "$objetos" | grep -ciE 'webengine|qt6pdf|libqt6pdf' || true)" >>"$TRABAJO/medidas" <<'PY'
import datetime, sys
def segundos(sello):
    return datetime.datetime.strptime(sello, "%Y-%m-%dT%H:%M:%S.%f").replace(tzinfo=datetime.timezone.utc).timestamp()
lineas = [l.split(None, 1) for l in open(sys.argv[1], encoding="utf-8", errors="replace") if l[:2] == "20"]
lineas = [(segundos(t) - float(sys.argv[2]), m.strip()) for t, m in lineas]
ventana = next(t for t, m in lineas if m == "cuadro")
i = next(i for i, (t, m) in enumerate(lineas) if m.startswith("lugares a la vista"))
lugares = next(t for t, m in lineas[i:] if m == "cuadro")
print(f"{ventana * 1000:.0f} {lugares * 1000:.0f} {int(sys.argv[3]) / 1024:.0f} {sys.argv[4]} {sys.argv[5]}")
PY
done

python3 - "$TRABAJO/medidas" <<'PY'
import statistics, sys
filas = [list(map(float, l.split())) for l in open(sys.argv[1])]
columnas = list(zip(*filas))
def tres(c):
    return f"{min(c):.0f} / {statistics.median(c):.0f} / {max(c):.0f}"
print(f"| Docs start-up, signed in ({len(filas)} runs) | min / median / max | goal |")
print("|---|---|---|")
print(f"| window's first frame | {tres(columnas[0])} ms | < 300 ms |")
print(f"| places drawn | {tres(columnas[1])} ms | < 600 ms |")
print(f"| peak resident memory | {tres(columnas[2])} MiB | < 150 MiB |")
print(f"| shared objects mapped | {tres(columnas[3])} | |")
print(f"| WebEngine or Pdf libraries mapped | {int(max(columnas[4]))} | 0 |")
PY
echo "Load average while measuring (1, 5, 15 min): $(cut -d' ' -f1-3 /proc/loadavg)"
