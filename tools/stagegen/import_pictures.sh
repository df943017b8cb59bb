#!/usr/bin/env bash
# Copies the clue pictures that the catalogue names from the npm package @twemoji/svg into
# assets/pictures/clues, with the package's licence, and drops pictures no stage uses.
# Run from the repository root after kalima-stagegen: tools/stagegen/import_pictures.sh
set -euo pipefail

version=15.0.0
catalogue=assets/clue_pictures.json
target=assets/pictures/clues
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

npm install --silent --no-audit --no-fund --prefix "$work" "@twemoji/svg@$version" >/dev/null
package="$work/node_modules/@twemoji/svg"

mkdir -p "$target"
find "$target" -name '*.svg' -delete
grep -o '"pictures/clues/[^"]*\.svg"' "$catalogue" | tr -d '"' | sort -u | while read -r path; do
  cp "$package/${path#pictures/clues/}" "$target/"
done
cp "$package/license" "$target/license"
cat >"$target/LICENSE-GRAPHICS" <<'TEXT'
The pictures in this folder are Twemoji graphics, copyright Twitter, Inc and other contributors,
licensed under CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/), taken unchanged from the
npm package @twemoji/svg (its own licence, for the packaging, is the file "license").
TEXT
echo "$(find "$target" -name '*.svg' | wc -l) pictures in $target"
