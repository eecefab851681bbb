#!/usr/bin/env bash
# The sheets program as a Wayland client (QT_QPA_PLATFORM=wayland, plugin from
# qt6-wayland), in two compositors:
#
# 1. weston's headless backend (pixman renderer, desktop shell, --debug for the
#    screenshooter), no X server at all. Checks: the program connects and stays up for 3 s,
#    prints nothing about the platform, and its window shows: a screenshot
#    (weston-screenshooter) holds the tree's and the memo's white insides, at their
#    designed sizes and distance. The headless backend has no input devices, so nothing can
#    close the window as a user would: the program is stopped with SIGTERM (and ends by
#    that signal, as any Qt program does).
# 2. weston's X11 backend inside Xvfb, which gives the compositor a pointer and keyboard
#    that xdotool can drive. Checks: a click on "Show Sheet2" brings page 2 forward, and a
#    click on the close button of the title bar Qt draws itself (client-side decoration)
#    ends the program with exit code 0.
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
need_tools weston weston-screenshooter Xvfb xdotool xdpyinfo import convert compare /usr/bin/python3
QT_PLUGIN=$(ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so 2>/dev/null | head -n 1)
[ -n "$QT_PLUGIN" ] || need_tools qt6-wayland   # not a command: reports the package as missing

# The insides of the tree and the memo, in client coordinates (x y w h), as drawn on X11.
TREE_BOX="17 25 119 159"
MEMO_BOX="170 50 111 87"
EDIT_BOX="170 83 119 18"
# Entry "Show Sheet2" and the client-side decoration's close button, client coordinates.
ENTRY2="56 49"
CLOSE_BUTTON="342 -15"

# Under LeakSanitizer: Qt's Wayland plugin leaves a few objects of libwayland-client
# (720 bytes) to the end of the process; the project's suppressions (tests/lsan.supp, which
# the asan preset gives) hold that entry. Given here when the caller gave none, as when a
# sanitized build's tests run without the preset; a build without LeakSanitizer ignores it.
if [[ ${LSAN_OPTIONS:-} != *suppressions=* ]]; then
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$HERE/../lsan.supp:print_suppressions=0"
fi

# boxes <png>: the white boxes of a screenshot, one "x y w h" a line.
boxes() {
    X convert "$1" -depth 8 "$TMPD/screen.ppm" 2>/dev/null || return 0
    timeout 30 /usr/bin/python3 "$HERE/white_boxes.py" "$TMPD/screen.ppm" "${2:-40}" "${3:-40}"
}
# locate <png>: finds the tree's and the memo's insides; sets CX CY (client origin), FOUND.
locate() {
    local list tx ty tw th mx my mw mh bx by bw bh
    read -r tx ty tw th <<<"$TREE_BOX"; read -r mx my mw mh <<<"$MEMO_BOX"
    FOUND=no CX= CY=
    list=$(boxes "$1")
    while read -r bx by bw bh; do
        [ -n "$bx" ] || continue
        [ "$bw" = "$tw" ] && [ "$bh" = "$th" ] || continue
        CX=$((bx - tx)); CY=$((by - ty))
        # The memo's inside, where the layout puts it relative to the tree.
        if grep -qx "$((CX + mx)) $((CY + my)) $mw $mh" <<<"$list"; then FOUND=yes; return 0; fi
    done <<<"$list"
    return 1
}
platform_noise() { # lines of a log about the platform or the connection
    grep -iE 'qt\.qpa|wayland|platform plugin|could not|failed|xdg_|broken' "$1"
}

# wait_socket <name>: the compositor's socket appears in XDG_RUNTIME_DIR (10 s).
wait_socket() {
    for _ in $(seq 1 100); do
        [ -S "$XDG_RUNTIME_DIR/$1" ] && return 0
        kill -0 "$GROUP_PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# ===========================================================================
# 1. Headless.
# ===========================================================================
unset DISPLAY
start_group "$ART/weston-headless.log" weston --no-config --backend=headless-backend.so --use-pixman \
    --width=1024 --height=768 --socket=wayland-sheets-headless --shell=desktop-shell.so \
    --idle-time=0 --debug
WESTON1=$GROUP_PID
wait_socket wayland-sheets-headless || bail "weston (headless backend) starts"
ok "weston (headless backend) starts"

export QT_QPA_PLATFORM=wayland
export WAYLAND_DISPLAY=wayland-sheets-headless
start_app "$ART/sheets-headless.log"
sleep 3
if kill -0 "$APP_PID" 2>/dev/null; then
    ok "program connects and is still running after 3 s"
else
    wait "$APP_PID"; RC=$?
    sed 's/^/#   /' "$ART/sheets-headless.log"
    bail "program connects and is still running after 3 s (ended with $RC)"
fi

# Screenshots until the window shows (10 s).
SHOT=
for _ in $(seq 1 10); do
    rm -f "$TMPD"/wayland-screenshot-*.png
    (cd "$TMPD" && X weston-screenshooter) >>"$ART/screenshooter.log" 2>&1
    SHOT=$(ls "$TMPD"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    if [ -n "$SHOT" ]; then
        mv -f "$SHOT" "$ART/wayland-headless.png"; SHOT=$ART/wayland-headless.png
        locate "$SHOT" && break
    fi
    sleep 1
done
check "screenshot taken with weston-screenshooter" test -s "$ART/wayland-headless.png"
if [ "$FOUND" = yes ]; then
    ok "window shows the tree and the memo at their designed sizes and places (client at $CX,$CY)"
    note "the compositor placed the client area at ($CX,$CY); the form asks for its frame at (320,224), which Wayland does not let a client do"
else
    not_ok "window shows the tree and the memo at their designed sizes and places (white boxes: $(boxes "$ART/wayland-headless.png" | tr '\n' ';'))"
fi
if platform_noise "$ART/sheets-headless.log" >/dev/null; then
    not_ok "program prints nothing about the platform"; platform_noise "$ART/sheets-headless.log" | sed 's/^/#   /'
else
    ok "program prints nothing about the platform"
fi
kill -TERM "$APP_PID" 2>/dev/null
if wait_exit "$APP_PID" 10; then
    note "headless: no input devices, so no close as a user; SIGTERM ended the program (status $RC)"
else
    not_ok "program ends on SIGTERM within 10 s"
fi
stop_group "$WESTON1"

# ===========================================================================
# 2. Under X: weston's X11 backend, driven with xdotool.
# ===========================================================================
start_xvfb 1024x768x24 || bail "X server starts"
ok "X server starts on $DISPLAY"
start_group "$ART/weston-x11.log" weston --no-config --backend=x11-backend.so --use-pixman \
    --width=1024 --height=768 --socket=wayland-sheets-x11 --shell=desktop-shell.so --idle-time=0
wait_socket wayland-sheets-x11 || bail "weston (X11 backend) starts"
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

export WAYLAND_DISPLAY=wayland-sheets-x11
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
X xdotool mousemove --sync $((WX + ex)) $((WY + ey)) click 1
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
X xdotool mousemove --sync $((WX + bx)) $((WY + by)) click 1
if wait_exit "$APP_PID" 10; then
    check "a click on the title bar's close button ends the program with exit code 0 (got $RC)" test "$RC" = 0
else
    X import -window root "$ART/wayland-x11-close.png" 2>/dev/null
    not_ok "a click on the title bar's close button ends the program within 10 s"
fi
if platform_noise "$ART/sheets-x11.log" >/dev/null; then
    not_ok "program prints nothing about the platform (X11 backend run)"; platform_noise "$ART/sheets-x11.log" | sed 's/^/#   /'
else
    ok "program prints nothing about the platform (X11 backend run)"
fi
finish
