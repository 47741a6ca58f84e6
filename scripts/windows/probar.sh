#!/usr/bin/env bash
# Runs the Windows test programs (build/windows/paquete/pruebas/, from construir.sh) under Wine on a
# virtual display, each in the same fresh Wine prefix, and ends with "N passed, N failed, N skipped".
# Usage: scripts/windows/probar.sh [PRUEBA...]   (default: every test program)
set -euo pipefail
cd "$(dirname "$0")/../.."
raiz=$PWD
pruebas=$raiz/build/windows/paquete/pruebas
docs=$raiz/build/windows/paquete/Docs
[ -d "$pruebas" ] || { echo "No $pruebas: run scripts/windows/construir.sh first" >&2; exit 2; }

# A virtual display of its own (Wine needs one even for programs that show no window).
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1600x1000x24' bash "$0" "$@"
fi

# Test programs that cannot mean anything under Wine, each with why. (The tests that start
# servidor_prueba inside themselves are not built for Windows at all: see tests/CMakeLists.txt.)
declare -A sin_sentido=(
  [prueba_textos]="runs Linux's lupdate on the sources to check the catalogues; the same check on every system, run by the Linux build"
)

trabajo=$(mktemp -d)
chmod 700 "$trabajo"
export HOME=$trabajo XDG_RUNTIME_DIR=$trabajo WINEPREFIX=$trabajo/wine WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# For Wine only: its Direct3D shader compiler refuses Qt's shaders, and the threaded render loop
# keeps the process alive after its event loop ends.
export QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
servidor=
terminar() {
  [ -n "$servidor" ] && kill "$servidor" 2>/dev/null
  wineserver -k 2>/dev/null || true
  rm -rf "$trabajo"
}
trap terminar EXIT

wine wineboot --init >/dev/null 2>&1
"$wine64" reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
# The test programs find the app's DLLs through PATH.
export WINEPATH=$(winepath -w "$docs")

if [ $# -gt 0 ]; then
  nombres=("$@")
else
  mapfile -t nombres < <(cd "$pruebas" && ls *.exe | sed 's/\.exe$//' | sort)
fi

pasaron=0 fallaron=0 saltadas=0
fallidas=()
for nombre in "${nombres[@]}"; do
  if [ -n "${sin_sentido[$nombre]:-}" ]; then
    echo "SKIP  $nombre: ${sin_sentido[$nombre]}"
    saltadas=$((saltadas + 1))
    continue
  fi
  salida=$trabajo/$nombre.txt
  inicio=$(date +%s)
  set +e
  ( cd "$pruebas" && QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
      timeout 600 "$wine64" "$nombre.exe" -o "$(winepath -w "$salida" 2>/dev/null)",txt ) \
      > "$trabajo/$nombre.wine.log" 2>&1
  codigo=$?
  set -e
  totales=$(grep -a '^Totals:' "$salida" 2>/dev/null || echo "Totals: no result")
  echo "$([ $codigo = 0 ] && echo PASS || echo FAIL)  $nombre ($(( $(date +%s) - inicio )) s): $totales"
  grep -a '^SKIP ' -A1 "$salida" 2>/dev/null | sed 's/^/        /' || true
  if [ $codigo = 0 ]; then
    pasaron=$((pasaron + 1))
  else
    fallaron=$((fallaron + 1))
    fallidas+=("$nombre")
    grep -a -B1 -A3 '^FAIL!' "$salida" 2>/dev/null | sed 's/^/        /' || tail -20 "$trabajo/$nombre.wine.log"
  fi
done

[ ${#fallidas[@]} -gt 0 ] && echo "Failed: ${fallidas[*]}"
echo "$pasaron passed, $fallaron failed, $saltadas skipped"
[ $fallaron = 0 ]
