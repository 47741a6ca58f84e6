#!/usr/bin/env bash
# Builds Docs for Windows x86_64 with MinGW-w64 against a Qt prefix built for Windows, and lays out
# what runs: build/windows/paquete/Docs/ (Docs.exe, docs-cli.exe and every DLL, plugin and QML
# module they load, as windeployqt would) and build/windows/paquete/pruebas/ (the test programs,
# which take their DLLs, plugins and QML modules from Docs/).
# Usage: scripts/windows/construir.sh [PREFIX_OR_ARCHIVE]
#   PREFIX_OR_ARCHIVE: the unpacked Qt prefix (holding lib/cmake/Qt6), or its .tar.zst archive;
#   by default ../shared/windows/qt6.4.2-mingw64.tar.zst beside this repository.
#   DOCS_NUCLEOS: parallel jobs (default 3).
set -euo pipefail
cd "$(dirname "$0")/../.."
raiz=$PWD
nucleos=${DOCS_NUCLEOS:-3}
origen=${1:-$raiz/../shared/windows/qt6.4.2-mingw64.tar.zst}
base=$raiz/build/windows
mkdir -p "$base"

bash scripts/instalar-dependencias.sh

# The Qt prefix: used where it is, or unpacked once from its archive into build/windows/.
if [ -d "$origen" ]; then
  qt=$(cd "$origen" && pwd)
elif [ -f "$origen" ]; then
  qt=$base/qt6-mingw64
  marca="$(stat -c '%s %Y' "$origen")"
  if [ "$(cat "$qt/.desde-archivo" 2>/dev/null)" != "$marca" ]; then
    echo "Unpacking $origen"
    rm -rf "$qt"
    tar -I zstd -xf "$origen" -C "$base"
    echo "$marca" > "$qt/.desde-archivo"
  fi
else
  echo "No Windows Qt prefix at $origen (give the prefix or its archive as the argument)" >&2
  exit 2
fi
[ -d "$qt/lib/cmake/Qt6" ] || { echo "$qt holds no Qt prefix" >&2; exit 2; }

# The icon is drawn at build time by a program for this machine: an existing Linux build's, or one
# built for that alone.
icono=
for b in build/ci build/normal build/windows/anfitrion; do
  [ -x "$b/runner/hacer_icono" ] && { icono=$raiz/$b/runner/hacer_icono; break; }
done
if [ -z "$icono" ]; then
  cmake -S . -B build/windows/anfitrion -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOCS_HERRAMIENTAS=OFF >/dev/null
  cmake --build build/windows/anfitrion --target hacer_icono -j "$nucleos"
  icono=$raiz/build/windows/anfitrion/runner/hacer_icono
fi

compilado=$base/compilado
# A warning fails the build, as in the compile checks of the Windows sources it stands in for.
cmake -S . -B "$compilado" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$raiz/cmake/windows-mingw64.cmake" -DDOCS_QT_WINDOWS="$qt" \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_CXX_FLAGS="-Wno-subobject-linkage -Werror" \
  -DDOCS_HERRAMIENTAS=OFF -DDOCS_HACER_ICONO="$icono" >/dev/null
cmake --build "$compilado" -j "$nucleos"

# ---- the folders that run
paquete=$base/paquete
docs=$paquete/Docs
pruebas=$paquete/pruebas
rm -rf "$paquete"
mkdir -p "$docs/plugins" "$docs/qml" "$pruebas"

cp "$compilado/Docs.exe" "$compilado/docs-cli.exe" "$docs/"
# Every library of ours (the QML modules' plugins stay in the module tree below).
find "$compilado" -name '*.dll' -not -path "$compilado/qml/*" -not -path '*/CMakeFiles/*' \
  -exec cp {} "$docs/" \;
cp -r "$compilado/qml/." "$docs/qml/"
for p in platforms imageformats iconengines tls styles multimedia networkinformation; do
  [ -d "$qt/plugins/$p" ] && cp -r "$qt/plugins/$p" "$docs/plugins/"
done
for m in QtQml QtQuick QtCore QtMultimedia; do
  [ -d "$qt/qml/$m" ] && cp -r "$qt/qml/$m" "$docs/qml/"
done
find "$docs" \( -name '*.a' -o -name '*.qmltypes' -o -name '*.prl' \) -delete
# A debug plugin beside its release twin would load a second Qt.
find "$docs/plugins" "$docs/qml" -name '*d.dll' | while read -r f; do
  if [ -f "${f%d.dll}.dll" ]; then rm -f "$f"; fi
done
cat > "$docs/qt.conf" <<'CONF'
[Paths]
Prefix = .
Plugins = plugins
QmlImports = qml
CONF

# The DLLs every program and library imports, followed to the end, from the Qt prefix and the
# MinGW-w64 runtime; a DLL already in `desde` is not copied again.
traer_dlls() {  # traer_dlls DESTINO DESDE ARCHIVOS...
  local destino=$1 desde=$2; shift 2
  local buscar=("$qt/bin" "$compilado" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
  local -A visto=()
  local pendientes=("$@")
  while [ ${#pendientes[@]} -gt 0 ]; do
    local nuevos=()
    for f in "${pendientes[@]}"; do
      for dll in $(x86_64-w64-mingw32-objdump -p "$f" | awk '/DLL Name:/ {print $3}'); do
        local k=${dll,,}
        [ -n "${visto[$k]:-}" ] && continue
        visto[$k]=1
        [ -f "$desde/$dll" ] && continue
        for dir in "${buscar[@]}"; do
          if [ -f "$dir/$dll" ]; then
            cp "$dir/$dll" "$destino/"
            nuevos+=("$destino/$dll")
            break
          fi
        done
      done
    done
    pendientes=("${nuevos[@]}")
  done
}
mapfile -t binarios < <(find "$docs" -iname '*.exe' -o -iname '*.dll')
traer_dlls "$docs" /nonexistent "${binarios[@]}"

# The test programs beside the app's folder, with only what the app does not have.
cp "$compilado"/prueba_*.exe "$pruebas/"
mapfile -t binarios < <(find "$pruebas" -iname '*.exe')
traer_dlls "$pruebas" "$docs" "${binarios[@]}"
cat > "$pruebas/qt.conf" <<'CONF'
[Paths]
Prefix = ../Docs
Plugins = plugins
QmlImports = qml
CONF

echo "$docs: $(find "$docs" -name '*.dll' | wc -l) DLLs, $(du -sm "$docs" | cut -f1) MB"
echo "$pruebas: $(ls "$pruebas"/*.exe | wc -l) test programs"
