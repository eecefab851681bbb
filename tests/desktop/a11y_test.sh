#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Accessibility of the sheets program over AT-SPI: the application and its window "Form1",
# the tree's two entries by name and which is selected (through the keyboard and through
# AT-SPI itself), the texts of the memo and the edit, which page shows, and that the
# keyboard alone (Tab, Shift+Tab, arrows) reaches every control. The checks themselves are
# in a11y_check.py, run by /usr/bin/python3 with python3-pyatspi.
#
# Then, at scales 1, 1.5 and 2 (QT_SCALE_FACTOR), the extents the program gives against
# the window as drawn (a11y_extents.py, with the boxes box_borders.py finds in a
# screenshot): the window, the tree, its entries, the memo and the edit and their first
# characters, in screen pixels within 2 pixels, and a point inside each drawn control
# finds that control.
#
#   bash tests/desktop/a11y_test.sh <path-to-sheets> <artifact-dir>
#
# Starts, each stopped by its own id at the end: Xvfb, a private session bus
# (dbus-daemon), the accessibility bus launcher (its bus and the registry daemon join its
# process group, which is stopped as a whole), openbox, and the program with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
#
# Needs: Xvfb, openbox, xdotool, wmctrl, x11-utils, dbus, at-spi2-core, python3-pyatspi.
# Without them: "# skip", unless SHEETS_REQUIRE_DESKTOP_TESTS is set.

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$HERE/lib.sh"
take_args "$@"

need_a11y_tools xdpyinfo xwininfo import convert compare
start_a11y_desktop 1600x1200x24

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_app "$ART/sheets.log"
if ! wait_window Form1; then
    sed 's/^/#   /' "$ART/sheets.log"
    bail "window \"Form1\" appears"
fi
ok "window \"Form1\" appears (id $WIN)"
X xdotool windowactivate --sync "$WIN" >/dev/null 2>&1
sleep 0.5

timeout -k 5 120 /usr/bin/python3 "$HERE/a11y_check.py" "$ART" 2>"$ART/a11y_check.stderr"
rc=$?
case $rc in
    0) ok "AT-SPI checks (a11y_check.py) pass" ;;
    124|137) not_ok "AT-SPI checks (a11y_check.py) finish within 120 s" ;;
    *) sed 's/^/#   /' "$ART/a11y_check.stderr"; not_ok "AT-SPI checks (a11y_check.py) pass (exit $rc)" ;;
esac

# Close as a user would, through the window manager; the program ends with 0.
X wmctrl -c Form1
if wait_exit "$APP_PID" 10; then
    check "program ends with exit code 0 after its window is closed (got $RC)" test "$RC" = 0
else
    not_ok "program ends within 10 s after its window is closed"
fi
if grep -qiE 'accessib|atspi|at-spi' "$ART/sheets.log"; then
    note "accessibility messages in sheets.log:"; grep -iE 'accessib|atspi|at-spi' "$ART/sheets.log" | sed 's/^/#   /'
fi

# ---------------------------------------------------------------------------
# Extents in screen pixels, at three scales.
# ---------------------------------------------------------------------------
winfo() { X xwininfo -id "$1" 2>/dev/null | sed -n "s/^ *$2: *\(-\{0,1\}[0-9]*\).*/\1/p" | head -n 1; }
# extents <run> <page> <ratio>: screenshot, boxes, a11y_extents.py.
extents() {
    local run=$1 page=$2 f=$3 rc
    screenshot "$TMPD/screen.png"
    X convert "$TMPD/screen.png" -crop "${CW}x${CH}+$CX+$CY" +repage "$ART/$run-page$page.png"
    X convert "$ART/$run-page$page.png" -depth 8 "$TMPD/client.ppm"
    timeout 60 /usr/bin/python3 "$HERE/box_borders.py" "$TMPD/client.ppm" >"$ART/$run-page$page-boxes.txt"
    timeout -k 5 60 /usr/bin/python3 "$HERE/a11y_extents.py" "$run" "$page" "$CX $CY $CW $CH" \
        "$ART/$run-page$page-boxes.txt" "$f" >"$ART/$run-page$page-extents.txt" 2>&1
    rc=$?
    cat "$ART/$run-page$page-extents.txt"
    check "$run: page $page: extents are in screen pixels (a11y_extents.py, exit $rc)" test "$rc" = 0
}
for f in 1 1.5 2; do
    run=scale$f
    note "run $run: QT_SCALE_FACTOR=$f"
    start_app "$ART/sheets-$run.log" env QT_SCALE_FACTOR="$f" "$APP"
    if ! wait_window Form1; then
        not_ok "$run: window \"Form1\" appears"; sed 's/^/#   /' "$ART/sheets-$run.log"
        continue
    fi
    CX=$(winfo "$WIN" "Absolute upper-left X"); CY=$(winfo "$WIN" "Absolute upper-left Y")
    CW=$(winfo "$WIN" "Width"); CH=$(winfo "$WIN" "Height")
    extents "$run" 1 "$f"
    # "Show Sheet2" (56,49 at scale 1) brings page 2 and its edit.
    X xdotool mousemove "$((CX + $(awk -v f="$f" 'BEGIN { printf "%d", 56 * f + 0.5 }')))" \
        "$((CY + $(awk -v f="$f" 'BEGIN { printf "%d", 49 * f + 0.5 }')))" click 1
    X xdotool mousemove 0 0
    extents "$run" 2 "$f"
    X wmctrl -c Form1
    if wait_exit "$APP_PID" 10; then
        check "$run: program ends with 0 after its window is closed (got $RC)" test "$RC" = 0
    else
        not_ok "$run: program ends within 10 s after its window is closed"
    fi
done
finish
