#!/usr/bin/env bash
# Builds Docs and runs every test; with the Windows Qt kit beside the repository
# (../shared/windows/qt6.4.2-mingw64.tar.zst), also builds Docs for Windows and runs its test
# programs under Wine. This is what CI runs (.ci/run).
# Usage: scripts/probar.sh [ci|normal|sanitizers]
#   ci (the default): optimized without debug info, in build/ci
#   normal: the developer's build with debug info, in build/normal
#   sanitizers: AddressSanitizer and UndefinedBehaviorSanitizer, in build/sanitizers (no fuzz run,
#   no Windows build)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-ci}
nucleos=$(nproc)
kit_windows=../shared/windows/qt6.4.2-mingw64.tar.zst
windows=
if [ "$preset" != sanitizers ] && [ -f "$kit_windows" ]; then
  windows=1
fi

bash scripts/instalar-dependencias.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$nucleos"

# Every reader of outside input, fuzzed for a short while (scripts/fuzz.sh runs longer by hand).
if [ "$preset" != sanitizers ] && command -v clang++-14 >/dev/null; then
  bash scripts/fuzz.sh 15 "$nucleos"
fi

# Tests run with no display, in their own home folder and their own D-Bus session, where an
# unlocked gnome-keyring answers as the Secret Service the secure storage talks to. The checks that
# compile the Windows sources with MinGW-w64 against this system's Qt headers stand in for a Windows
# build; with the kit, the real one below compiles the same sources, and they are left out (label
# "windows_sin_kit"; the test server's check stays: there is no Windows build of the server).
# One test per core: more at once saves a minute or two, but tests that wait on timers and their
# servers then have to win against each other for the processor, and a loaded machine made them
# fail.
casa=$(mktemp -d)
trap 'rm -rf "$casa"' EXIT
export HOME="$casa" XDG_RUNTIME_DIR="$casa" QT_QPA_PLATFORM=offscreen
dbus-run-session -- bash -c '
  eval "$(echo -n prueba | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
  export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK
  ctest --preset "$0" -j "$1" ${2:+-LE windows_sin_kit}
' "$preset" "$nucleos" "$windows"

# Docs for Windows (MinGW-w64) and every test program of it under Wine (README, "Windows").
if [ -n "$windows" ]; then
  DOCS_NUCLEOS=$nucleos bash scripts/windows/construir.sh
  bash scripts/windows/probar.sh
fi
