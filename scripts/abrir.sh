#!/usr/bin/env bash
# Builds Docs, starts the test server with a demo household on 127.0.0.1:8091 and opens Docs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/instalar-dependencias.sh
cmake --preset normal >/dev/null
cmake --build --preset normal -j "$(nproc)"
bin=build/normal

raiz=${DOCS_DEMO:-/tmp/docs-demo}
mkdir -p "$raiz"
"$bin/servidor_prueba/servidor_prueba" --raiz "$raiz" --puerto 8091 --demo &
servidor=$!
trap 'kill $servidor 2>/dev/null' EXIT
sleep 1

echo
echo "Sign in to Docs with the address: localhost"
echo "(the demo users and passwords are printed above by the server)"
echo

# The passkey window's browser engine will not start as root with its sandbox on; a demo run as
# root (a fresh machine) turns the sandbox off for this run only. The app never does it itself.
if [ "$(id -u)" = 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$bin/runner/Docs"
else
  echo "No display here: Docs opens on a virtual one (xvfb-run)."
  xvfb-run -a -s '-screen 0 1600x1000x24' "$bin/runner/Docs"
fi
