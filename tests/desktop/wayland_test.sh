#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# The sheets program as a Wayland client (QT_QPA_PLATFORM=wayland, plugin from
# qt6-wayland), in two compositors:
#
# 1. weston's headless backend (pixman renderer, desktop shell, --debug for the
#    screenshooter), no X server at all, run twice: at output scale 1, and at --scale=2,
#    where Qt follows the output's scale by itself (no QT_* variable: the plugin takes the
#    wl_output scale as the window's device-pixel ratio and draws buffers of twice the size).
#    Checks at each scale: the program connects and stays up for 3 s, prints nothing about
#    the platform, and its window shows: a screenshot (weston-screenshooter) holds the tree's
#    and the memo's white insides at their designed sizes and distance times the scale
#    (exactly at 1, within 2 pixels at 2). At scale 2 also, on the client area cut out of
#    the screenshot (box_borders.py): the tree and the memo have a border line on all four
#    sides and hold their text inside, and the page frame runs along all four edges of a
#    712x434 client area. The headless backend has no input devices, so nothing can close
#    the window as a user would: the program is stopped with SIGTERM (and ends by that
#    signal, as any Qt program does).
# 2. weston's X11 backend inside Xvfb, which gives the compositor a pointer and keyboard
#    that xdotool can drive. Checks: a click on "Show Sheet2" brings page 2 forward, and a
#    click on the close button of the title bar Qt draws itself (client-side decoration)
#    ends the program with exit code 0. The program runs on one CPU here, where a close that
#    races the toolkit's Wayland reading thread would hang.
#
#    Driving weston's pointer: its X11 backend takes the pointer's absolute place only from
#    an EnterNotify on its output window; a MotionNotify moves weston's pointer by the
#    difference from the last X place it saw. Its window is mapped under the X pointer at
#    start (the screen's middle), and weston's pointer stays at the output's (0,0) then, so a
#    plain "mousemove X Y click" moved it up-left from there, clamped at (0,0), and the
#    click landed on the panel's launcher. So the X screen is larger than the output, and
#    each pointing (point_at) parks the X pointer in that margin, outside the output window,
#    enters the window at a bare spot of the desktop (an EnterNotify: weston takes that
#    place), waits until weston draws its cursor there, then moves to the target and waits
#    until the screen there changes (weston's cursor, or the control's hover), all bounded
#    and retried; the screenshots before and after stay in the artifacts.
#
# Wayland lets no client place its own window: the compositor chooses where the window
# goes, and the form's Left/Top (320,224) have no effect. The position found is printed.
#
#   bash tests/desktop/wayland_test.sh <path-to-sheets> <artifact-dir>
#
# Needs: weston, qt6-wayland, Xvfb, xdotool, x11-utils, ImageMagick, /usr/bin/python3.
# Without them: "# skip", unless SHEETS_REQUIRE_DESKTOP_TESTS is set.

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$HERE/lib.sh"
take_args "$@"
need_wayland_tools weston-screenshooter Xvfb xdotool xdpyinfo import convert compare taskset /usr/bin/python3

# The insides of the tree and the memo, in client coordinates (x y w h), as drawn on X11.
TREE_BOX="17 25 119 159"
MEMO_BOX="170 50 111 87"
EDIT_BOX="170 83 119 18"
# Entry "Show Sheet2" and the client-side decoration's close button, client coordinates.
ENTRY2="56 49"
CLOSE_BUTTON="342 -15"

wayland_lsan_suppressions

# boxes <png>: the white boxes of a screenshot, one "x y w h" a line.
boxes() {
    X convert "$1" -depth 8 "$TMPD/screen.ppm" 2>/dev/null || return 0
    timeout 30 /usr/bin/python3 "$HERE/white_boxes.py" "$TMPD/screen.ppm" "${2:-40}" "${3:-40}"
}
# locate <png> [<scale>]: finds the tree's and the memo's insides, their designed sizes and
# distance times the scale (exactly at 1, within 2 pixels otherwise); sets CX CY (the
# client origin), FOUND.
locate() {
    local f=${2:-1} tol=0 list tx ty tw th mx my mw mh bx by bw bh x y w h
    [ "$f" = 1 ] || tol=2
    read -r tx ty tw th <<<"$TREE_BOX"; read -r mx my mw mh <<<"$MEMO_BOX"
    FOUND=no CX='' CY=''
    list=$(boxes "$1")
    while read -r bx by bw bh; do
        [ -n "$bx" ] || continue
        if ! near "$bw" $((tw * f)) $tol || ! near "$bh" $((th * f)) $tol; then continue; fi
        CX=$((bx - tx * f)); CY=$((by - ty * f))
        # The memo's inside, where the layout puts it relative to the tree.
        while read -r x y w h; do
            [ -n "$x" ] || continue
            if near "$x" $((CX + mx * f)) $tol && near "$y" $((CY + my * f)) $tol &&
               near "$w" $((mw * f)) $tol && near "$h" $((mh * f)) $tol; then
                FOUND=yes; return 0
            fi
        done <<<"$list"
    done <<<"$list"
    return 1
}
platform_noise() { # lines of a log about the platform or the connection
    grep -iE 'qt\.qpa|wayland|platform plugin|could not|failed|xdg_|broken' "$1"
}

# bordered <run> <what> <"x y w h" at scale 1> <scale> <box_borders lines>: the box is
# found at its place times the scale (within 2 pixels), bordered on four sides, with its
# text inside.
bordered() {
    local x y w h
    read -r x y w h <<<"$3"
    expect_bordered "$1" "$2" $((x * $4)) $((y * $4)) $((w * $4)) $((h * $4)) 2 "$5"
}

# ===========================================================================
# 1. Headless, at output scale 1 and 2.
# ===========================================================================
unset DISPLAY
export QT_QPA_PLATFORM=wayland

# headless <run> <scale>: one weston (headless backend) at that output scale, the program in
# it; screenshot <run>.png.
headless() {
    local run=$1 f=$2 shot list
    start_weston "$ART/weston-$run.log" headless "wayland-sheets-$run" --scale="$f" --debug ||
        bail "$run: weston (headless backend, scale $f) starts"
    ok "$run: weston (headless backend, scale $f) starts"

    start_app "$ART/sheets-$run.log"
    sleep 3
    if kill -0 "$APP_PID" 2>/dev/null; then
        ok "$run: program connects and is still running after 3 s"
    else
        wait "$APP_PID"; RC=$?
        sed 's/^/#   /' "$ART/sheets-$run.log"
        bail "$run: program connects and is still running after 3 s (ended with $RC)"
    fi

    # Screenshots until the window shows (10 s).
    FOUND=no
    rm -f "$ART/$run.png"
    for _ in $(seq 1 10); do
        rm -f "$TMPD"/wayland-screenshot-*.png
        (cd "$TMPD" && X weston-screenshooter) >>"$ART/screenshooter.log" 2>&1
        shot=$(ls "$TMPD"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
        if [ -n "$shot" ]; then
            mv -f "$shot" "$ART/$run.png"
            locate "$ART/$run.png" "$f" && break
        fi
        sleep 1
    done
    check "$run: screenshot taken with weston-screenshooter" test -s "$ART/$run.png"
    if [ "$FOUND" = yes ]; then
        ok "$run: window shows the tree and the memo at their designed sizes and places times $f (client at $CX,$CY)"
        note "$run: the compositor placed the client area at ($CX,$CY) of the screenshot; the form asks for its frame at (320,224), which Wayland does not let a client do"
    else
        not_ok "$run: window shows the tree and the memo at their designed sizes and places times $f (white boxes: $(boxes "$ART/$run.png" | tr '\n' ';'))"
    fi
    if [ "$FOUND" = yes ] && [ "$f" != 1 ]; then
        # The client area alone, 356x217 times the scale: the boxes' and the frame's borders.
        X convert "$ART/$run.png" -crop "$((356 * f))x$((217 * f))+$CX+$CY" +repage "$ART/$run-client.png"
        X convert "$ART/$run-client.png" -depth 8 "$TMPD/client.ppm"
        list=$(timeout 60 /usr/bin/python3 "$HERE/box_borders.py" "$TMPD/client.ppm")
        bordered "$run" tree "$TREE_BOX" "$f" "$list"
        bordered "$run" memo "$MEMO_BOX" "$f" "$list"
        expect_frame "$run" "$list" "a $((356 * f))x$((217 * f)) client area"
    fi
    if platform_noise "$ART/sheets-$run.log" >/dev/null; then
        not_ok "$run: program prints nothing about the platform"; platform_noise "$ART/sheets-$run.log" | sed 's/^/#   /'
    else
        ok "$run: program prints nothing about the platform"
    fi
    kill -TERM "$APP_PID" 2>/dev/null
    if wait_exit "$APP_PID" 10; then
        note "$run: no input devices, so no close as a user; SIGTERM ended the program (status $RC)"
    else
        not_ok "$run: program ends on SIGTERM within 10 s"
    fi
    stop_group "$WESTON_PID"
}
headless wayland-headless 1
headless wayland-headless-scale2 2

# ===========================================================================
# 2. Under X: weston's X11 backend, driven with xdotool.
# ===========================================================================
# The X screen is larger than weston's output (1024x768 at the screen's (0,0)): the margin
# right and below it is where the X pointer is parked outside the output window.
# All of it on one CPU, as on a small machine: there a close that races Qt's Wayland reading
# thread (kit/startup/ProgramScope.cpp) hangs often enough to be seen.
taskset -cp "$(/usr/bin/python3 -c 'import os; print(min(os.sched_getaffinity(0)))')" $$ >/dev/null
start_xvfb 1088x800x24 || bail "X server starts"
ok "X server starts on $DISPLAY"
start_weston "$ART/weston-x11.log" x11 wayland-sheets-x11 || bail "weston (X11 backend) starts"
# Its output window, on the X screen without a window manager: the output's (0,0) is at
# the window's position, OX OY.
OUT=
for _ in $(seq 1 100); do                 # bounded: 10 s
    OUT=$(X xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ { print $1; exit }')
    [ -n "$OUT" ] && break
    sleep 0.1
done
[ -n "$OUT" ] || bail "weston (X11 backend) shows its output window"
OX=$(X xwininfo -id "$OUT" | awk '/Absolute upper-left X/ { print $4 }')
OY=$(X xwininfo -id "$OUT" | awk '/Absolute upper-left Y/ { print $4 }')
note "weston's output window $OUT at ($OX,$OY)"
ok "weston (X11 backend) starts"
PARK="1080 792"                           # outside the output window
[ $((OX + 1024)) -le 1080 ] && [ $((OY + 768)) -le 792 ] ||
    bail "weston's output window leaves the screen's margin free for the parked pointer"
NEUTRAL="$((OX + 24)) $((OY + 740))"      # bare desktop, the output's bottom-left

# patch <x> <y> <png>: the screen around a pointer's place (its cursor's 14x22).
patch() {
    X import -window root "$TMPD/full.png" 2>/dev/null &&
        X convert "$TMPD/full.png" -crop "14x22+$(($1 - 1))+$(($2 - 1))" +repage "$3"
}
# changes_at <x> <y> <before.png>: waits (3 s) until the screen around (x,y) differs from
# before.png.
changes_at() {
    local ae
    for _ in $(seq 1 15); do
        sleep 0.2
        patch "$1" "$2" "$TMPD/after.png" || continue
        ae=$(X compare -metric AE "$3" "$TMPD/after.png" null: 2>&1)
        [ "$ae" != 0 ] && return 0
    done
    return 1
}
# on_output: the X pointer is over weston's output window.
on_output() { X xdotool getmouselocation --shell 2>/dev/null | grep -qx "WINDOW=$((OUT))"; }
# point_at <x> <y> <name>: puts weston's pointer at screen (x,y): parks the X pointer
# outside the output window, enters the window at the bare spot NEUTRAL (an EnterNotify:
# weston takes that absolute place) and waits until weston draws its cursor there, then
# moves to the target (a motion by the difference, now from the right place) and waits
# until the screen there changes. Up to 3 tries; the last try's patches stay in ART.
point_at() {
    local x=$1 y=$2 name=$3 nx ny px py try
    read -r nx ny <<<"$NEUTRAL"; read -r px py <<<"$PARK"
    for try in 1 2 3; do
        X xdotool mousemove --sync "$px" "$py"
        for _ in $(seq 1 20); do on_output || break; sleep 0.1; done
        patch "$nx" "$ny" "$TMPD/neutral0.png" || continue
        X xdotool mousemove --sync "$nx" "$ny"
        if ! changes_at "$nx" "$ny" "$TMPD/neutral0.png"; then
            note "point_at $name: try $try: weston drew no cursor at the entry point ($nx,$ny)"
            continue
        fi
        patch "$x" "$y" "$ART/$name-before.png" || continue
        X xdotool mousemove --sync "$x" "$y"
        if on_output && changes_at "$x" "$y" "$ART/$name-before.png"; then
            cp "$TMPD/after.png" "$ART/$name-after.png"
            return 0
        fi
        note "point_at $name: try $try: the screen at ($x,$y) did not change"
    done
    return 1
}

start_app "$ART/sheets-x11.log" env -u DISPLAY "$APP"
FOUND=no
for _ in $(seq 1 20); do                  # bounded: about 10 s
    kill -0 "$APP_PID" 2>/dev/null || break
    X import -window root "$ART/wayland-x11-start.png" 2>/dev/null && locate "$ART/wayland-x11-start.png" && break
    sleep 0.5
done
if [ "$FOUND" != yes ]; then
    sed 's/^/#   /' "$ART/sheets-x11.log"
    bail "window shows in weston (X11 backend)"
fi
ok "window shows in weston (X11 backend), client at ($((CX - OX)),$((CY - OY))) of the output"

WX=$CX WY=$CY                             # the client's origin on the output
read -r ex ey <<<"$ENTRY2"
check "weston's pointer reaches \"Show Sheet2\" ($((WX + ex)),$((WY + ey)))" \
    point_at $((WX + ex)) $((WY + ey)) pointer-entry2
X xdotool click 1
# Page 2: the edit's inside is there, the memo's is gone (the selected entry's highlight
# splits the tree's inside, so only the two pages' boxes are compared).
read -r mx my mw mh <<<"$MEMO_BOX"; read -r dx dy dw dh <<<"$EDIT_BOX"
PAGE2=no
for _ in $(seq 1 10); do                  # bounded: about 5 s
    sleep 0.5
    X import -window root "$ART/wayland-x11-sheet2.png" 2>/dev/null || continue
    list=$(boxes "$ART/wayland-x11-sheet2.png" 40 10)
    if grep -qx "$((WX + dx)) $((WY + dy)) $dw $dh" <<<"$list" &&
       ! grep -qx "$((WX + mx)) $((WY + my)) $mw $mh" <<<"$list"; then
        PAGE2=yes; break
    fi
done
check "a click on \"Show Sheet2\" brings page 2 forward" test $PAGE2 = yes

read -r bx by <<<"$CLOSE_BUTTON"
check "weston's pointer reaches the title bar's close button ($((WX + bx)),$((WY + by)))" \
    point_at $((WX + bx)) $((WY + by)) pointer-close
X xdotool click 1
if wait_exit "$APP_PID" 10; then
    check "a click on the title bar's close button ends the program with exit code 0 (got $RC)" test "$RC" = 0
else
    X import -window root "$ART/wayland-x11-close.png" 2>/dev/null
    # Where it hangs, when a debugger is there to say.
    command -v gdb >/dev/null && gdb -p "$APP_PID" -batch -ex "thread apply all bt" >"$ART/hang-threads.txt" 2>&1
    not_ok "a click on the title bar's close button ends the program within 10 s"
fi
if platform_noise "$ART/sheets-x11.log" >/dev/null; then
    not_ok "program prints nothing about the platform (X11 backend run)"; platform_noise "$ART/sheets-x11.log" | sed 's/^/#   /'
else
    ok "program prints nothing about the platform (X11 backend run)"
fi
finish
