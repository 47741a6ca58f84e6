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

# The passkey page opens in the system browser and ends on a "docs:" address, which the desktop
# hands to a new start of Docs; that start passes it to the running one. A desktop entry of this
# person's own tells the desktop which program opens the scheme.
aplicaciones=${XDG_DATA_HOME:-$HOME/.local/share}/applications
mkdir -p "$aplicaciones"
cat > "$aplicaciones/docs.desktop" <<ENTRADA
[Desktop Entry]
Type=Application
Name=Docs
Exec="$PWD/$bin/runner/Docs" %u
MimeType=x-scheme-handler/docs;
NoDisplay=true
ENTRADA
xdg-mime default docs.desktop x-scheme-handler/docs

echo
echo "Sign in to Docs with the address: localhost"
echo "(the demo users and passwords are printed above by the server)"
echo

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$bin/runner/Docs"
else
  echo "No display here: Docs opens on a virtual one (xvfb-run)."
  xvfb-run -a -s '-screen 0 1600x1000x24' "$bin/runner/Docs"
fi
