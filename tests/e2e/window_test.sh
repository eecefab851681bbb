#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# End-to-end test of the sheets executable on a real X server, driven the way a
# person would drive it: mouse clicks, arrow keys, a window resize and a close
# through the window manager.
#
#   bash tests/e2e/window_test.sh <path-to-sheets> <artifact-dir> [mode]
#
# mode: basic -> window appears, geometry, start screenshot, close
#       full  -> everything (default)
#
# Needs: Xvfb, openbox, xdotool, ImageMagick (import, convert, compare),
#        wmctrl, x11-utils (xwininfo, xdpyinfo, xprop). Nothing is installed.
#
# Prints one line per check ("ok - ..." / "not ok - ...") and exits non-zero
# when any check fails. Screenshots and logs land in <artifact-dir>.

set -u
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 <path-to-sheets> <artifact-dir> [basic|full]" >&2
    exit 2
fi

APP=$1
MODE=${3:-full}
case $MODE in
    basic|full) ;;
    *) echo "unknown mode '$MODE' (basic or full)" >&2; exit 2 ;;
esac

if [ ! -x "$APP" ]; then
    echo "not an executable: $APP" >&2
    exit 2
fi
APP=$(absolute "$APP")
need_commands Xvfb openbox xdotool import convert compare wmctrl xwininfo xdpyinfo xprop
artifact_dir "$2"

# Expected layout, in client coordinates of the main window.
EXP_FRAME_X=320
EXP_FRAME_Y=224
EXP_CLIENT_W=356
EXP_CLIENT_H=217
TREE_X=16
TREE_Y=24
TREE_W=121
TREE_H=161

source "$(dirname "$0")/xsession.sh"

# ---------------------------------------------------------------------------
# The program.
# ---------------------------------------------------------------------------
start_app "$APP"
wait_window 10

# Wait until openbox has reparented the window into its frame (bounded).
ROOT=$(X xwininfo -root | awk '/Window id:/ {print $4}')
parent_of() { X xwininfo -tree -id "$1" 2>/dev/null | awk '/Parent window id:/ {print $4}'; }
for _ in $(seq 1 50); do
    p=$(parent_of "$WIN")
    [ -n "$p" ] && [ $((p)) -ne $((ROOT)) ] && break
    sleep 0.1
done


# The top-level frame: walk up the parent chain from the client window until
# the next parent is the root window. Under a reparenting window manager this
# is the decoration frame; without one it would be the client itself. Its
# outer top-left corner (absolute position of its inside minus its X border)
# is what the program asked for as the window position.
frame_of() {
    local w=$1 p
    while :; do
        p=$(parent_of "$w")
        [ -z "$p" ] && break
        [ $((p)) -eq $((ROOT)) ] && break
        w=$p
    done
    echo "$w"
}

client_geometry
FRAME=$(frame_of "$WIN")
FX=$(winfo "$FRAME" "Absolute upper-left X")
FY=$(winfo "$FRAME" "Absolute upper-left Y")
FB=$(winfo "$FRAME" "Border width")
FX=$((FX - FB)); FY=$((FY - FB))
EXTENTS=$(X xprop -id "$WIN" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
note "client $WIN at ($CX,$CY) size ${CW}x${CH}; frame $FRAME at ($FX,$FY) border $FB; _NET_FRAME_EXTENTS: ${EXTENTS:-none}"

check "client area is ${EXP_CLIENT_W}x${EXP_CLIENT_H} (measured ${CW}x${CH})" \
    test "$CW" = "$EXP_CLIENT_W" -a "$CH" = "$EXP_CLIENT_H"
check "client area lies inside the frame, at or right/below ($EXP_FRAME_X,$EXP_FRAME_Y) (measured $CX,$CY)" \
    test "$CX" -ge "$EXP_FRAME_X" -a "$CY" -ge "$EXP_FRAME_Y"
check "frame top-left is at ($EXP_FRAME_X,$EXP_FRAME_Y) (measured $FX,$FY)" \
    test "$FX" -eq "$EXP_FRAME_X" -a "$FY" -eq "$EXP_FRAME_Y"
# Cross-check: client position minus the decoration the window manager
# announces (left, right, top, bottom) gives the same frame corner.
if [ -n "$EXTENTS" ]; then
    EL=$(echo "$EXTENTS" | cut -d, -f1 | tr -d ' ')
    ET=$(echo "$EXTENTS" | cut -d, -f3 | tr -d ' ')
    check "client position minus frame extents is ($EXP_FRAME_X,$EXP_FRAME_Y) (measured $((CX - EL)),$((CY - ET)))" \
        test $((CX - EL)) -eq "$EXP_FRAME_X" -a $((CY - ET)) -eq "$EXP_FRAME_Y"
fi

# A normal, sizable window with the usual frame buttons, as the window manager sees it.
ACTIONS=$(X xprop -id "$WIN" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
STATE=$(X xprop -id "$WIN" _NET_WM_STATE 2>/dev/null)
note "allowed actions: ${ACTIONS#*= }"
check "window can be resized, minimised, maximised and closed" \
    bash -c 'for a in RESIZE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT CLOSE; do grep -q "_NET_WM_ACTION_$a" <<<"$1" || exit 1; done' _ "$ACTIONS"
check "window opens in its normal state (not maximised, minimised or full screen)" \
    bash -c '! grep -qE "MAXIMIZED|HIDDEN|FULLSCREEN" <<<"$1"' _ "$STATE"

shot start
check "screenshot start.png taken" test -s "$ART/start.png"

# Tree entries, found in a screenshot: the rows of the tree's inside that
# hold any ink, grouped into runs; each run is one entry's text. Sets
# ROW_Y0 ROW_Y1 (client y of the middle of entry 0 and 1) and ROW_PITCH.
# The tree's inside is squeezed to one column of gray levels, read as a plain
# PGM (P2: the header "P2 <w> <h> <max>", then one level per pixel), a format
# every ImageMagick writes alike; its "txt:" listing is not (6.9 writes a gray
# pixel as "(255,255,255)", 7.1 as "(255)").
find_rows() { # find_rows <png>
    local x=$((CX + TREE_X + 2)) y=$((CY + TREE_Y + 2)) w=$((TREE_W - 4)) h=$((TREE_H - 4))
    local runs
    runs=$(X convert "$1" -crop "${w}x${h}+$x+$y" +repage -colorspace Gray \
               -scale "1x${h}!" -depth 8 -compress none pgm:- 2>/dev/null |
           tr -s '[:space:]' '\n' |
           awk -v off=$((TREE_Y + 2)) '
               NR <= 4 { if (NR == 1 && $1 != "P2") exit 1; next }
               { row = NR - 5; ink = ($1 + 0 < 250) }
               ink && !inrun { start = row; inrun = 1 }
               !ink && inrun { printf "%d %d\n", start + off, row - 1 + off; inrun = 0 }
               END { if (inrun) printf "%d %d\n", start + off, row + off }')
    note "text runs in the tree (client y from..to): $(echo "$runs" | tr '\n' ' ')"
    ROW_COUNT=$(echo "$runs" | grep -c .)
    if [ "$ROW_COUNT" -ge 2 ]; then
        local t0 b0 t1 b1
        read -r t0 b0 <<<"$(echo "$runs" | sed -n 1p)"
        read -r t1 b1 <<<"$(echo "$runs" | sed -n 2p)"
        ROW_Y0=$(((t0 + b0 + 1) / 2)); ROW_Y1=$(((t1 + b1 + 1) / 2)); ROW_PITCH=$((t1 - t0))
    else                                # fall back to an estimate
        ROW_PITCH=13; ROW_Y0=$((TREE_Y + 8)); ROW_Y1=$((ROW_Y0 + ROW_PITCH))
    fi
}

if [ "$MODE" = full ]; then
    expect_page start 1 "at start"

    find_rows "$ART/start.png"
    check "tree shows two entries (found $ROW_COUNT text rows, pitch $ROW_PITCH px)" \
        test "$ROW_COUNT" -eq 2
    ROW0_X=$((CX + TREE_X + 40)); ROW0_Y=$((CY + ROW_Y0))
    ROW1_X=$ROW0_X;               ROW1_Y=$((CY + ROW_Y1))
    note "clicking \"Show Sheet1\" at ($ROW0_X,$ROW0_Y), \"Show Sheet2\" at ($ROW1_X,$ROW1_Y)"

    X xdotool mousemove --sync "$ROW1_X" "$ROW1_Y" click 1
    shot sheet2
    expect_page sheet2 2 "click on \"Show Sheet2\""

    X xdotool mousemove --sync "$ROW0_X" "$ROW0_Y" click 1
    shot sheet1
    expect_page sheet1 1 "click on \"Show Sheet1\""

    # The tree has the keyboard focus after the click on one of its entries.
    X xdotool key Down
    shot arrow_down
    expect_page arrow_down 2 "Down arrow in the tree"

    X xdotool key Up
    shot arrow_up
    expect_page arrow_up 1 "Up arrow in the tree"

    # Resize larger. The tree keeps its place and size: a crop around it,
    # 4 px of margin on every side, is the same before and after.
    OLD_CX=$CX; OLD_CY=$CY; OLD_CW=$CW; OLD_CH=$CH
    NEW_W=$((EXP_CLIENT_W + 144)); NEW_H=$((EXP_CLIENT_H + 103))
    X xdotool windowsize "$WIN" "$NEW_W" "$NEW_H"
    for _ in $(seq 1 50); do            # bounded: 5 s
        client_geometry
        [ "$CW" != "$OLD_CW" ] || [ "$CH" != "$OLD_CH" ] && break
        sleep 0.1
    done
    shot resized
    check "resize changes the client area (${OLD_CW}x${OLD_CH} -> ${CW}x${CH}, asked ${NEW_W}x${NEW_H})" \
        test "$CW" = "$NEW_W" -a "$CH" = "$NEW_H"
    note "client moved from ($OLD_CX,$OLD_CY) to ($CX,$CY) on resize"
    M=4
    X convert "$ART/arrow_up.png" -crop "$((TREE_W + 2 * M))x$((TREE_H + 2 * M))+$((OLD_CX + TREE_X - M))+$((OLD_CY + TREE_Y - M))" +repage "$ART/tree_before.png"
    X convert "$ART/resized.png"  -crop "$((TREE_W + 2 * M))x$((TREE_H + 2 * M))+$((CX + TREE_X - M))+$((CY + TREE_Y - M))" +repage "$ART/tree_after.png"
    AE=$(X compare -metric AE "$ART/tree_before.png" "$ART/tree_after.png" null: 2>&1)
    check "tree keeps its place and size after resize (differing pixels around it: $AE)" test "$AE" = "0"
    expect_page resized 1 "after resize"
fi

# ---------------------------------------------------------------------------
# Close as a user: the window manager asks the window to close
# (WM_DELETE_WINDOW); the process must end by itself with exit code 0.
# ---------------------------------------------------------------------------
close_window Form1 "process ends"

echo "# $MODE: $((CHECKS - FAILS)) of $CHECKS checks passed; artifacts in $ART"
[ "$FAILS" -eq 0 ]
