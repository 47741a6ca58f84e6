#!/usr/bin/env bash
# Brings every text catalogue up to date with the sources (Qt's lupdate).
#
# Catalogues live in trebo_nas/l10n/ and docs_ondrel/l10n/, one pair per area: <area>_es.ts and
# <area>_pt.ts hold the texts of the sources under <package>/<area>/ ("app" in docs_ondrel means
# the files at the top of docs_ondrel/). An optional <area>_en.ts holds only English plural forms.
# An area whose sources have texts but no catalogues yet gets its pair.
#
# Usage: scripts/textos.sh [folder]
#   Without a folder the catalogues are updated in place. With one, they are copied there first
#   (as <package>/l10n/<file>) and the copies are updated, leaving the tree untouched: the text
#   test uses this to find texts that were never translated.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate_de_qt=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
salida=${1:-}

# lupdate reads each source on its own and warns about classes declared in headers; only real
# problems are shown.
lupdate() {
  "$lupdate_de_qt" "$@" 2> >(grep -v 'Qualifying with unknown namespace/class' >&2)
}

fuentes_de() {
  local paquete=$1 area=$2
  if [ "$paquete" = docs_ondrel ] && [ "$area" = app ]; then
    find docs_ondrel -maxdepth 1 -type f \( -name '*.qml' -o -name '*.cpp' -o -name '*.h' \)
  elif [ -d "$paquete/$area" ]; then
    find "$paquete/$area" -type f \( -name '*.qml' -o -name '*.cpp' -o -name '*.h' -o -name '*.js' \)
  fi | sort
}

actualizar() {
  local catalogo=$1 destino=$2
  local paquete=${catalogo%%/*}
  local nombre area idioma
  nombre=$(basename "$catalogo" .ts)
  area=${nombre%_*}
  idioma=${nombre##*_}
  local fuentes
  mapfile -t fuentes < <(fuentes_de "$paquete" "$area")
  if [ ${#fuentes[@]} -eq 0 ]; then
    echo "textos: $catalogo: no sources under $paquete/$area" >&2
    exit 1
  fi
  local opciones=(-silent -locations none -no-obsolete -source-language en -target-language "$idioma")
  [ "$idioma" = en ] && opciones+=(-pluralonly)
  lupdate "${opciones[@]}" "${fuentes[@]}" -ts "$destino"
}

destino_de() {
  if [ -n "$salida" ]; then
    mkdir -p "$salida/$(dirname "$1")"
    echo "$salida/$1"
  else
    echo "$1"
  fi
}

# The catalogues there are.
for catalogo in trebo_nas/l10n/*.ts docs_ondrel/l10n/*.ts; do
  [ -e "$catalogo" ] || continue
  destino=$(destino_de "$catalogo")
  [ "$destino" = "$catalogo" ] || cp "$catalogo" "$destino"
  actualizar "$catalogo" "$destino"
done

# Areas with texts and no catalogues yet.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for paquete in trebo_nas docs_ondrel; do
  areas=$(find "$paquete" -mindepth 1 -maxdepth 1 -type d ! -name l10n -printf '%f\n')
  [ "$paquete" = docs_ondrel ] && areas="$areas app"
  for area in $areas; do
    ls "$paquete/l10n/${area}"_*.ts >/dev/null 2>&1 && continue
    for idioma in es pt; do
      catalogo="$paquete/l10n/${area}_${idioma}.ts"
      prueba="$tmp/${paquete}_${area}_${idioma}.ts"
      mapfile -t fuentes < <(fuentes_de "$paquete" "$area")
      [ ${#fuentes[@]} -gt 0 ] || continue
      lupdate -silent -locations none -source-language en -target-language "$idioma" \
        "${fuentes[@]}" -ts "$prueba"
      if grep -q '<message' "$prueba"; then
        cp "$prueba" "$(destino_de "$catalogo")"
        [ -n "$salida" ] || echo "textos: new catalogue $catalogo"
      fi
    done
  done
done
