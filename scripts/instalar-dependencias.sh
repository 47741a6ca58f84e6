#!/usr/bin/env bash
# Installs what building, running and testing Docs needs on Debian 12.
# Skips what is already there, so a second run only checks.
set -euo pipefail
cd "$(dirname "$0")/.."

paquetes=(
  build-essential cmake ninja-build pkg-config git curl python3 time
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev
  qt6-multimedia-dev qt6-pdf-dev qt6-shadertools-dev qt6-translations-l10n
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtqml-models
  qml6-module-qtquick-shapes
  qml6-module-qtmultimedia
  qt6-qpa-plugins qt6-image-formats-plugins
  qcoro-qt6-dev qtkeychain-qt6-dev libcpp-httplib-dev libssl-dev libicu-dev libcurl4-openssl-dev
  fonts-inter xvfb xauth libgl1-mesa-dri
  gnome-keyring dbus dbus-x11 libsecret-tools
  xdotool xdg-utils chromium rsync python3-pyatspi at-spi2-core
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 zstd wine wine64 imagemagick
  clang-14 libclang-rt-14-dev lld

)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
# npm comes with the machine's Node.js when it has one; Debian's otherwise.
command -v npm >/dev/null || faltan+=(npm)
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Installing: ${faltan[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

# The Phosphor icon fonts come from npm; only the three weights the app uses are kept.
fuentes=third_party/phosphor
if [ ! -f "$fuentes/Phosphor-Fill.ttf" ]; then
  tmp=$(mktemp -d)
  (cd "$tmp" && npm install --silent --no-audit --no-fund @phosphor-icons/web@2 >/dev/null)
  mkdir -p "$fuentes"
  base="$tmp/node_modules/@phosphor-icons/web"
  cp "$base/src/regular/Phosphor.ttf" "$fuentes/Phosphor.ttf"
  cp "$base/src/bold/Phosphor-Bold.ttf" "$fuentes/Phosphor-Bold.ttf"
  cp "$base/src/fill/Phosphor-Fill.ttf" "$fuentes/Phosphor-Fill.ttf"
  cp "$base/src/regular/style.css" "$fuentes/style.css"
  cp "$base/LICENSE" "$fuentes/LICENSE"
  rm -rf "$tmp"
fi
