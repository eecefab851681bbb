#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# The sheets window at every screen scale, drawn as at scale 1 enlarged. A table of
# configurations, each run in a real X server (Xvfb + openbox):
#
#   run      environment              device-pixel ratio
#   f1       (none)                   1
#   f1.25    QT_SCALE_FACTOR=1.25     1.25
#   f1.5     QT_SCALE_FACTOR=1.5      1.5
#   f1.75    QT_SCALE_FACTOR=1.75     1.75
#   f2       QT_SCALE_FACTOR=2        2
#   dpi120   QT_FONT_DPI=120          1.25
#   dpi144   QT_FONT_DPI=144          1.5
#   dpi192   QT_FONT_DPI=192          2
#
# At each run, on a screenshot of the client area (box_borders.py):
#  - the client area is 356x217 times the ratio (rounded, within a pixel);
#  - page 1: the tree's and the memo's white insides are where the layout puts them (the
#    designed places times the ratio, within 2 pixels), each with a border line on all four
#    sides, and hold their text inside (the inside's outer rows and columns are all white,
#    and there is text in it);
#  - the page frame runs along all four edges of the client area;
#  - a click on "Show Sheet2" brings page 2: the edit's inside, likewise bordered on all four
#    sides, holding its text;
#  - the program ends with 0 when its window is closed.
# Screenshots of each run stay in the artifact dir (<run>-page1.png, <run>-page2.png).
#
#   bash tests/desktop/scales_test.sh <path-to-sheets> <artifact-dir>
#
# Needs: Xvfb, openbox, xdotool, wmctrl, x11-utils, ImageMagick, /usr/bin/python3.
# Without them: "# skip", unless SHEETS_REQUIRE_DESKTOP_TESTS is set.

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$HERE/lib.sh"
take_args "$@"
need_tools Xvfb openbox xdotool wmctrl xwininfo xdpyinfo import convert compare /usr/bin/python3

BASE_W=356
BASE_H=217
# The white insides at scale 1, client coordinates (x y w h), as drawn on X11.
TREE_BOX="17 25 119 159"
MEMO_BOX="170 50 111 87"
EDIT_BOX="170 83 119 18"
ENTRY2="56 49"   # "Show Sheet2"

start_xvfb 1600x1200x24 || bail "X server starts"
ok "X server starts on $DISPLAY (1600x1200)"
start_openbox || bail "window manager starts"
ok "window manager starts"
export QT_QPA_PLATFORM=xcb

winfo() { X xwininfo -id "$1" 2>/dev/null | sed -n "s/^ *$2: *\(-\{0,1\}[0-9]*\).*/\1/p" | head -n 1; }
scaled() { awk -v v="$1" -v f="$2" 'BEGIN { printf "%d", v * f + 0.5 }'; }

# client_boxes <png> <out-base>: crops the client area, prints box_borders.py's lines.
client_boxes() {
    X convert "$1" -crop "${CW}x${CH}+$CX+$CY" +repage "$2.png"
    X convert "$2.png" -depth 8 "$TMPD/client.ppm"
    timeout 60 /usr/bin/python3 "$HERE/box_borders.py" "$TMPD/client.ppm"
}

# expect_box <run> <what> <"x y w h" at scale 1> <ratio> <box lines>: the box is found near
# its place times the ratio, bordered on four sides, with its text inside.
expect_box() {
    local x y w h ex ey
    read -r x y w h <<<"$3"
    ex=$(scaled "$x" "$4"); ey=$(scaled "$y" "$4")
    expect_bordered "$1" "$2" "$ex" "$ey" $(($(scaled $((x + w)) "$4") - ex)) $(($(scaled $((y + h)) "$4") - ey)) 3 "$5"
}

# run <name> <ratio> [VAR=value...]
run() {
    local name=$1 f=$2 list; shift 2
    note "run $name: ${*:-no variables}"
    start_app "$ART/sheets-$name.log" env "$@" "$APP"
    if ! wait_window Form1; then
        not_ok "$name: window \"Form1\" appears"; sed 's/^/#   /' "$ART/sheets-$name.log"
        return
    fi
    screenshot "$ART/$name-screen1.png"
    CX=$(winfo "$WIN" "Absolute upper-left X"); CY=$(winfo "$WIN" "Absolute upper-left Y")
    CW=$(winfo "$WIN" "Width"); CH=$(winfo "$WIN" "Height")
    check "$name: client area is ${BASE_W}x${BASE_H} times $f (measured ${CW}x${CH})" \
        eval 'near "$CW" "$(scaled $BASE_W $f)" 1 && near "$CH" "$(scaled $BASE_H $f)" 1'
    list=$(client_boxes "$ART/$name-screen1.png" "$ART/$name-page1")
    expect_box "$name" tree "$TREE_BOX" "$f" "$list"
    expect_box "$name" memo "$MEMO_BOX" "$f" "$list"
    expect_frame "$name" "$list"
    local ex ey
    read -r ex ey <<<"$ENTRY2"
    X xdotool mousemove "$((CX + $(scaled "$ex" "$f")))" "$((CY + $(scaled "$ey" "$f")))" click 1
    X xdotool mousemove 0 0
    screenshot "$ART/$name-screen2.png"
    list=$(client_boxes "$ART/$name-screen2.png" "$ART/$name-page2")
    expect_box "$name" edit "$EDIT_BOX" "$f" "$list"
    rm -f "$ART/$name-screen1.png" "$ART/$name-screen2.png"
    X wmctrl -c Form1
    if wait_exit "$APP_PID" 10; then
        check "$name: program ends with 0 after its window is closed (got $RC)" test "$RC" = 0
    else
        not_ok "$name: program ends within 10 s after its window is closed"
    fi
}

while read -r name f vars; do
    [ -n "$name" ] || continue
    # shellcheck disable=SC2086
    run "$name" "$f" $vars
done <<'TABLE'
f1     1
f1.25  1.25 QT_SCALE_FACTOR=1.25
f1.5   1.5  QT_SCALE_FACTOR=1.5
f1.75  1.75 QT_SCALE_FACTOR=1.75
f2     2    QT_SCALE_FACTOR=2
dpi120 1.25 QT_FONT_DPI=120
dpi144 1.5  QT_FONT_DPI=144
dpi192 2    QT_FONT_DPI=192
TABLE

finish
