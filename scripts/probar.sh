#!/usr/bin/env bash
# Builds Docs and runs every test. Usage: scripts/probar.sh [ci|normal|sanitizers]
#   ci (the default, what CI runs): optimized without debug info, in build/ci
#   normal: the developer's build with debug info, in build/normal
#   sanitizers: AddressSanitizer and UndefinedBehaviorSanitizer, in build/sanitizers
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-ci}
nucleos=$(nproc)

bash scripts/instalar-dependencias.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$nucleos"

# Every reader of outside input, fuzzed for a short while (scripts/fuzz.sh runs longer by hand).
if [ "$preset" != sanitizers ] && command -v clang++-14 >/dev/null; then
  bash scripts/fuzz.sh 15 "$nucleos"
fi

# Tests run with no display, in their own home folder and their own D-Bus session, where an
# unlocked gnome-keyring answers as the Secret Service the secure storage talks to.
casa=$(mktemp -d)
trap 'rm -rf "$casa"' EXIT
export HOME="$casa" XDG_RUNTIME_DIR="$casa" QT_QPA_PLATFORM=offscreen
dbus-run-session -- bash -c '
  eval "$(echo -n prueba | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
  export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK
  ctest --preset "$0" -j "$1"
' "$preset" "$nucleos"

