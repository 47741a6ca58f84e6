#!/usr/bin/env bash
# Brings every text catalogue up to date with the sources (Qt's lupdate).
#
# Catalogues live in trebo_nas/l10n/ and docs_ondrel/l10n/, one pair per area: <area>_es.ts and
# <area>_pt.ts hold the texts of the sources under <package>/<area>/ ("app" in docs_ondrel means
# the files at the top of docs_ondrel/). docs-cli keeps its own in docs_cli/l10n/, docs_cli_<language>.ts,
# for the sources of docs_cli/. An optional <area>_en.ts holds only English plural forms.
#
# Usage: scripts/textos.sh [folder]
#   Without a folder the catalogues are updated in place. With one, they are copied there first
#   (as <package>/l10n/<file>) and the copies are updated, leaving the tree untouched: the text
#   test uses this to find texts that were never translated.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
salida=${1:-}

fuentes_de() {
  local paquete=$1 area=$2
  if [ "$paquete" = docs_cli ]; then
    find docs_cli -type f \( -name '*.cpp' -o -name '*.h' \)
  elif [ "$paquete" = docs_ondrel ] && [ "$area" = app ]; then
    find docs_ondrel -maxdepth 1 -type f \( -name '*.qml' -o -name '*.cpp' -o -name '*.h' \)
  elif [ -d "$paquete/$area" ]; then
    find "$paquete/$area" -type f \( -name '*.qml' -o -name '*.cpp' -o -name '*.h' -o -name '*.js' \)
  fi
}

for catalogo in trebo_nas/l10n/*.ts docs_ondrel/l10n/*.ts docs_cli/l10n/*.ts; do
  [ -e "$catalogo" ] || continue
  paquete=${catalogo%%/*}
  nombre=$(basename "$catalogo" .ts)
  area=${nombre%_*}
  idioma=${nombre##*_}
  destino=$catalogo
  if [ -n "$salida" ]; then
    destino="$salida/$catalogo"
    mkdir -p "$(dirname "$destino")"
    cp "$catalogo" "$destino"
  fi
  mapfile -t fuentes < <(fuentes_de "$paquete" "$area" | sort)
  if [ ${#fuentes[@]} -eq 0 ]; then
    echo "textos: $catalogo: no sources under $paquete/$area" >&2
    exit 1
  fi
  opciones=(-silent -locations none -no-obsolete -source-language en -target-language "$idioma")
  [ "$idioma" = en ] && opciones+=(-pluralonly)
  "$lupdate" "${opciones[@]}" "${fuentes[@]}" -ts "$destino"
done
