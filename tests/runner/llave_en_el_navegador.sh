#!/usr/bin/env bash
# A passkey sign-in of the real Docs, with the system played by a script: Docs opens the passkey
# page with `xdg-open`, which here is a stand-in. As "guion" it uses the demo's test key on the
# page's challenge itself (POST /api/sesion/llave/usar on servidor_prueba, as the page does); as
# "chromium" it has Debian's Chromium, headless, load the real page and use the key there, and
# takes the address the page ends on. Either way it then starts a second
# `Docs "docs://llave?codigo=…"`, as the desktop does for the callback. The first copy must end
# signed in, with the account in the secure storage.
#
# Usage: llave_en_el_navegador.sh BUILD_FOLDER guion|chromium [PICTURE]
# Runs on a virtual display, in its own home, D-Bus session, keyring and accessibility bus; talks
# only to loopback. PICTURE, when given, is where the signed-in window's screenshot goes.
set -euo pipefail
construccion=$(cd "$1" && pwd)
navegador=$2
foto=${3:-}
aqui=$(cd "$(dirname "$0")" && pwd)

if [[ -z "${DENTRO_DE_LA_SESION:-}" ]]; then
  trabajo=$(mktemp -d)
  chmod 700 "$trabajo"
  trap 'rm -rf "$trabajo"' EXIT
  mkdir -m 700 "$trabajo/casa" "$trabajo/run"
  export HOME="$trabajo/casa" XDG_RUNTIME_DIR="$trabajo/run" TRABAJO="$trabajo" DENTRO_DE_LA_SESION=1
  unset DISPLAY WAYLAND_DISPLAY
  xvfb-run -a -s '-screen 0 1600x1000x24' dbus-run-session -- bash "$0" "$@"
  exit
fi

docs="$construccion/runner/Docs"
cli="$construccion/docs_cli/docs-cli"
servidor="$construccion/servidor_prueba/servidor_prueba"
eval "$(echo -n prueba | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
export GNOME_KEYRING_CONTROL
pids=()
terminar() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${pids[@]}" 2>/dev/null || true
}
trap terminar EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANGUAGE=en

puerto=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
base="http://localhost:$puerto"
"$servidor" --raiz "$TRABAJO/raiz" --puerto "$puerto" --demo >"$TRABAJO/servidor.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do curl -sf "$base/api/salud" >/dev/null && break; sleep 0.1; done
llave=$(sed -n 's/.*(test passkey: \(.*\)).*/\1/p' "$TRABAJO/servidor.log" | head -1)
usuario=$(sed -n 's/.*administrador .*  \([^ ]*@[^ ]*\) \/ .*/\1/p' "$TRABAJO/servidor.log" | head -1)
clave=$(sed -n 's/.*administrador .*@[^ ]* \/ \([^ ]*\) .*/\1/p' "$TRABAJO/servidor.log" | head -1)
[[ -n "$llave" && -n "$usuario" ]] || { echo "servidor_prueba did not start:" >&2; cat "$TRABAJO/servidor.log" >&2; exit 1; }

# The address Docs starts from, as a sign-out leaves it: no account, and no search of the network.
echo "$clave" | "$cli" login "$base" "$usuario" >/dev/null
"$cli" logout >/dev/null
[[ "$("$cli" accounts --json)" != *"$usuario"* ]] || { echo "the account was not signed out" >&2; exit 1; }

# The system browser and the desktop's scheme handler.
mkdir -p "$TRABAJO/bin"
cat >"$TRABAJO/bin/xdg-open" <<NAVEGADOR
#!/usr/bin/env bash
echo "\$1" >>"$TRABAJO/paginas"
if [[ "$navegador" == chromium ]]; then
  vuelta=\$(python3 "$aqui/navegador_chromium.py" "\$1" "$llave")
else
  reto=\$(python3 -c 'import sys, urllib.parse; print(urllib.parse.parse_qs(urllib.parse.urlsplit(sys.argv[1]).fragment)["reto"][0])' "\$1")
  respuesta=\$(curl -sf -H 'Content-Type: application/json' -d "{\"llave\":\"$llave\",\"reto\":\"\$reto\"}" "$base/api/sesion/llave/usar")
  vuelta=docs://llave?codigo=\$(python3 -c 'import json, sys, urllib.parse; print(urllib.parse.quote(json.loads(sys.argv[1])["codigo"], safe=""))' "\$respuesta")
fi
echo "\$vuelta" >"$TRABAJO/vuelta"
"$docs" "\$vuelta" >>"$TRABAJO/segunda.log" 2>&1
echo "\$?" >"$TRABAJO/segunda.codigo"
NAVEGADOR
chmod +x "$TRABAJO/bin/xdg-open"

PATH="$TRABAJO/bin:$PATH" "$docs" >"$TRABAJO/docs.log" 2>&1 &
primera=$!
pids+=($primera)

fallar() {
  echo "$1" >&2
  cat "$TRABAJO/docs.log" "$TRABAJO/segunda.log" 2>/dev/null >&2 || true
  import -window root "$TRABAJO/fallo.png" || true
  exit 1
}

# The passkey button; pressed again while the screen is still finding the NAS (it asks to wait).
for _ in $(seq 20); do
  /usr/bin/python3 "$aqui/arbol_accesible.py" pulsar "Sign in with a passkey" 60 || fallar "no passkey button"
  for _ in $(seq 30); do [[ -s "$TRABAJO/paginas" ]] && break 2; sleep 0.1; done
done
[[ -s "$TRABAJO/paginas" ]] || fallar "the passkey page was not opened"

# Signed in: the shell shows its sections, and the account is in the secure storage.
/usr/bin/python3 "$aqui/arbol_accesible.py" esperar "Recents" 90 || fallar "Docs did not end signed in"
[[ "$(wc -l <"$TRABAJO/paginas")" == 1 ]] || fallar "the page was not opened once"
[[ "$(cat "$TRABAJO/segunda.codigo")" == 0 ]] || fallar "the second start failed"
kill -0 "$primera" || fallar "the first copy ended"
cuentas=$("$cli" accounts --json)
[[ "$cuentas" == *"$usuario"* ]] || fallar "no account in the secure storage: $cuentas"
if [[ -n "$foto" ]]; then sleep 1; import -window root "$foto"; fi
echo "signed in as $usuario with the passkey ($navegador): the page $(cut -d'#' -f1 "$TRABAJO/paginas"), the callback $(cut -d= -f1 "$TRABAJO/vuelta")=…"
