#!/bin/sh
# Tiles the pictures that the scenarios and sweeps wrote into contact sheets, to look over every
# screen, window and stage at once.
#   tools/sheets/sheets.sh [BUILD_TESTS_DIR [OUT_DIR [PER_SHEET]]]
# Pictures are grouped by the test that wrote them; each sheet holds up to PER_SHEET (48) of them,
# labelled test/picture.
set -eu
src=${1:-build/release/tests}
out=${2:-build/sheets}
per=${3:-48}
command -v montage >/dev/null || { echo "sheets.sh: ImageMagick's montage is needed" >&2; exit 1; }
mkdir -p "$out"
list=$(mktemp)
trap 'rm -f "$list" "$list".*' EXIT
find -L "$src" -name '*.png' -not -path '*/CMakeFiles/*' | sort >"$list"
[ -s "$list" ] || { echo "sheets.sh: no pictures under $src" >&2; exit 1; }
split -l "$per" -d -a 3 "$list" "$list."
n=0
for part in "$list".*; do
    n=$((n + 1))
    set --
    # Each tile is labelled by the folder and the name of its picture.
    while read -r f; do
        label="$(basename "$(dirname "$f")")/$(basename "$f" .png)"
        set -- "$@" -label "$label" "$f"
    done <"$part"
    montage "$@" -tile 8x -geometry 216x384+4+4 -pointsize 11 -background '#202020' \
        -fill '#e0e0e0' "$out/sheet$(printf %03d $n).png"
done
echo "$n sheet(s) in $out from $(wc -l <"$list") pictures"
