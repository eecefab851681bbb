#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Renders the program's icon, resources/sheets.svg, to the PNG sizes of the hicolor icon
# theme, into resources/icons/hicolor/<N>x<N>/apps/sheets.png. The PNGs are committed, so
# that building needs no renderer; run this again whenever the drawing changes.
#
#   bash packaging/render-icons.sh            render (needs rsvg-convert: librsvg2-bin)
#   bash packaging/render-icons.sh --check    render into a temporary folder and compare
#                                             with the committed PNGs (and the 32 px one
#                                             with resources/mainicon.xpm; needs ImageMagick)
#
# Exits non-zero when a rendering fails or, with --check, when a picture differs.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
SVG=$ROOT/resources/sheets.svg
XPM=$ROOT/resources/mainicon.xpm
DEST=$ROOT/resources/icons/hicolor
SIZES="16 22 24 32 48 64 128 256"

MODE=render
case "${1:-}" in
    "") ;;
    --check) MODE=check ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (package librsvg2-bin)" >&2; exit 2; }

if [ $MODE = render ]; then
    for n in $SIZES; do
        mkdir -p "$DEST/${n}x${n}/apps"
        rsvg-convert --width "$n" --height "$n" --format png "$SVG" --output "$DEST/${n}x${n}/apps/sheets.png"
        echo "rendered ${n}x${n}"
    done
    exit 0
fi

command -v compare >/dev/null || { echo "compare not found (package imagemagick)" >&2; exit 2; }
TMP=$(mktemp -d "${TMPDIR:-/tmp}/sheets-icons.XXXXXX")
trap 'rm -rf "$TMP"' EXIT
fails=0
for n in $SIZES; do
    rsvg-convert --width "$n" --height "$n" --format png "$SVG" --output "$TMP/$n.png"
    committed=$DEST/${n}x${n}/apps/sheets.png
    # Pixels that differ by more than 1 % in any channel (a renderer's rounding may differ).
    ae=$(compare -metric AE -fuzz 1% "$TMP/$n.png" "$committed" null: 2>&1) || true
    if [ "$ae" = 0 ]; then echo "ok - ${n}x${n} PNG matches the drawing"; else
        echo "not ok - ${n}x${n} PNG matches the drawing (differing pixels: $ae)"; fails=$((fails + 1)); fi
done
ae=$(compare -metric AE "$TMP/32.png" "$XPM" null: 2>&1) || true
if [ "$ae" = 0 ]; then echo "ok - the drawing at 32 px is the embedded icon mainicon.xpm"; else
    echo "not ok - the drawing at 32 px is the embedded icon mainicon.xpm (differing pixels: $ae)"; fails=$((fails + 1)); fi
[ $fails -eq 0 ]
