#!/usr/bin/env bash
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

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 <path-to-sheets> <artifact-dir> [basic|full]" >&2
    exit 2
fi

APP=$1
ART=$2
MODE=${3:-full}
case $MODE in
    basic|full) ;;
    *) echo "unknown mode '$MODE' (basic or full)" >&2; exit 2 ;;
esac

if [ ! -x "$APP" ]; then
    echo "not an executable: $APP" >&2
    exit 2
fi
case $APP in /*) ;; *) APP=$PWD/$APP ;; esac

for tool in Xvfb openbox xdotool import convert compare wmctrl xwininfo xdpyinfo xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "missing tool: $tool" >&2
        exit 2
    fi
done

mkdir -p "$ART" || exit 2
ART=$(cd "$ART" && pwd)

# Expected layout, in client coordinates of the main window.
EXP_FRAME_X=320
EXP_FRAME_Y=224
EXP_CLIENT_W=356
EXP_CLIENT_H=217
TREE_X=16
TREE_Y=24
TREE_W=121
TREE_H=161

FAILS=0
CHECKS=0
ok()     { CHECKS=$((CHECKS + 1)); echo "ok - $*"; }
not_ok() { CHECKS=$((CHECKS + 1)); FAILS=$((FAILS + 1)); echo "not ok - $*"; }
note()   { echo "# $*"; }
# Every call of an X client is bounded in time: a wedged server or a tool
# waiting for an event that never comes cannot hang the test.
X() { timeout -k 2 10 "$@"; }
check()  { # check <description> <command...>
    local desc=$1; shift
    if "$@"; then ok "$desc"; else not_ok "$desc"; fi
}

# ---------------------------------------------------------------------------
# Cleanup: every background process is stopped by its own pid.
# ---------------------------------------------------------------------------
TMPD=$(mktemp -d "${TMPDIR:-/tmp}/sheets-e2e.XXXXXX") || exit 2
XVFB_PID=
WM_PID=
APP_PID=

stop_pid() { # stop_pid <pid>: TERM, wait up to 3 s, then KILL
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 1 30); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

cleanup() {
    stop_pid "$APP_PID"
    stop_pid "$WM_PID"
    stop_pid "$XVFB_PID"
    rm -rf "$TMPD"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# ---------------------------------------------------------------------------
# X server on a free display number.
# ---------------------------------------------------------------------------
display_up() { X xdpyinfo -display "$1" >/dev/null 2>&1; }

DISP=
for n in $(seq 90 160); do
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp \
        >"$ART/xvfb.log" 2>&1 &
    XVFB_PID=$!
    up=no
    for _ in $(seq 1 100); do          # bounded: 10 s
        if ! kill -0 "$XVFB_PID" 2>/dev/null; then break; fi
        if display_up ":$n"; then up=yes; break; fi
        sleep 0.1
    done
    if [ $up = yes ]; then DISP=":$n"; break; fi
    stop_pid "$XVFB_PID"; XVFB_PID=   # lost a race for this number: next one
done
if [ -z "$DISP" ]; then
    not_ok "X server starts"
    echo "# failed $FAILS of $CHECKS"
    exit 1
fi
ok "X server starts on $DISP"
export DISPLAY=$DISP

# ---------------------------------------------------------------------------
# Window manager. Its own configuration: mouse bindings only on the title bar
# and on the frame buttons, so that plain clicks inside the client area reach
# the program untouched; Alt+F4 closes.
# ---------------------------------------------------------------------------
mkdir -p "$TMPD/config"
cat >"$TMPD/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus>
    <focusNew>yes</focusNew>
    <followMouse>no</followMouse>
  </focus>
  <placement>
    <policy>Smart</policy>
  </placement>
  <desktops>
    <number>1</number>
  </desktops>
  <keyboard>
    <keybind key="A-F4">
      <action name="Close"/>
    </keybind>
  </keyboard>
  <mouse>
    <dragThreshold>3</dragThreshold>
    <doubleClickTime>300</doubleClickTime>
    <context name="Titlebar">
      <mousebind button="Left" action="Press">
        <action name="Focus"/>
        <action name="Raise"/>
      </mousebind>
      <mousebind button="Left" action="Drag">
        <action name="Move"/>
      </mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click">
        <action name="Close"/>
      </mousebind>
    </context>
    <context name="Iconify">
      <mousebind button="Left" action="Click">
        <action name="Iconify"/>
      </mousebind>
    </context>
    <context name="Maximize">
      <mousebind button="Left" action="Click">
        <action name="ToggleMaximize"/>
      </mousebind>
    </context>
  </mouse>
</openbox_config>
EOF

# Private runtime dir, no session bus, no user configuration.
mkdir -p "$TMPD/runtime" && chmod 700 "$TMPD/runtime"
export XDG_RUNTIME_DIR=$TMPD/runtime
export XDG_CONFIG_HOME=$TMPD/config
export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING

openbox --config-file "$TMPD/rc.xml" --sm-disable >"$ART/openbox.log" 2>&1 &
WM_PID=$!
wm=no
for _ in $(seq 1 100); do              # bounded: 10 s
    kill -0 "$WM_PID" 2>/dev/null || break
    if X wmctrl -m >/dev/null 2>&1; then wm=yes; break; fi
    sleep 0.1
done
if [ $wm = yes ]; then ok "window manager starts"; else
    not_ok "window manager starts"
    echo "# failed $FAILS of $CHECKS"
    exit 1
fi

# ---------------------------------------------------------------------------
# The program.
# ---------------------------------------------------------------------------
(cd "$TMPD" && exec "$APP") >"$ART/sheets.log" 2>&1 &
APP_PID=$!

WIN=
for _ in $(seq 1 100); do              # bounded: 10 s
    kill -0 "$APP_PID" 2>/dev/null || break
    WIN=$(X xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1)
    [ -n "$WIN" ] && break
    sleep 0.1
done
if [ -z "$WIN" ]; then
    not_ok "window \"Form1\" appears"
    echo "# sheets log:"; sed 's/^/#   /' "$ART/sheets.log"
    echo "# failed $FAILS of $CHECKS"
    exit 1
fi
ok "window \"Form1\" appears (id $WIN)"

# Wait until openbox has reparented the window into its frame (bounded).
ROOT=$(X xwininfo -root | awk '/Window id:/ {print $4}')
parent_of() { X xwininfo -tree -id "$1" 2>/dev/null | awk '/Parent window id:/ {print $4}'; }
for _ in $(seq 1 50); do
    p=$(parent_of "$WIN")
    [ -n "$p" ] && [ $((p)) -ne $((ROOT)) ] && break
    sleep 0.1
done

# xwininfo field of a window: winfo <id> <label, e.g. "Absolute upper-left X">
winfo() { X xwininfo -id "$1" 2>/dev/null | sed -n "s/^ *$2: *\(-\{0,1\}[0-9]*\).*/\1/p" | head -n 1; }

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

# Client geometry: sets CX CY (absolute, root coordinates) CW CH.
client_geometry() {
    CX=$(winfo "$WIN" "Absolute upper-left X")
    CY=$(winfo "$WIN" "Absolute upper-left Y")
    CW=$(winfo "$WIN" "Width")
    CH=$(winfo "$WIN" "Height")
}

# Screenshot of the whole screen, taken once the screen has stopped changing
# (two consecutive grabs identical, bounded to about 3 s).
shot() { # shot <name>
    local out="$ART/$1.png" prev="$TMPD/prev.png" cur="$TMPD/cur.png" ae
    sleep 0.3
    X import -window root "$prev" 2>/dev/null
    for _ in $(seq 1 10); do
        sleep 0.2
        X import -window root "$cur" 2>/dev/null
        ae=$(X compare -metric AE "$prev" "$cur" null: 2>&1)
        mv -f "$cur" "$prev"
        [ "$ae" = "0" ] && break
    done
    mv -f "$prev" "$out"
}

# Mean brightness (0..1) of a region of a screenshot, the region given as
# "x y w h" in client coordinates of the main window: mean <png> <region>
mean() {
    local x y w h
    read -r x y w h <<<"$2"
    X convert "$1" -crop "${w}x${h}+$((CX + x))+$((CY + y))" +repage -colorspace Gray \
        -format '%[fx:mean]' info: 2>/dev/null
}
fcmp() { awk -v a="$1" -v b="$3" "BEGIN { exit !(a $2 b) }"; }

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

# ---------------------------------------------------------------------------
# Page inspection, two sample regions in client coordinates (measured from
# screenshots: the memo spans client x 169..281, y 49..137; the edit box
# x 169..289, y 81..101):
#   A = (172..277, 110..129): inside the memo on page 1 (white), below the
#       edit box on page 2 (page background);
#   B = (284..286, 85..96): right of the memo on page 1 (page background),
#       inside the edit box, right of its text, on page 2 (white).
# The page background itself is read at R = (300..339, 110..129), background
# on both pages. A page counts as shown when both samples agree with it.
# ---------------------------------------------------------------------------
REG_A="172 110 106 20"
REG_B="284 85 3 12"
REG_R="300 110 40 20"
is_white() { fcmp "$1" ">" 0.99; }
is_bg()    { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d < 0.01) }'; }
PAGE=
page_of() { # page_of <png>: sets PAGE to 1, 2 or ?, prints what it measured
    local a b r
    a=$(mean "$1" "$REG_A"); b=$(mean "$1" "$REG_B"); r=$(mean "$1" "$REG_R")
    note "$(basename "$1"): mean brightness A=$a B=$b background=$r"
    if ! fcmp "$r" "<" 0.98; then
        PAGE="?"                        # background not told apart from white
    elif is_white "$a" && is_bg "$b" "$r"; then
        PAGE=1
    elif is_bg "$a" "$r" && is_white "$b"; then
        PAGE=2
    else
        PAGE="?"
    fi
}
expect_page() { # expect_page <png-name> <page> <what>
    page_of "$ART/$1.png"
    check "$3: page $2 shows in $1.png (found page $PAGE)" test "$PAGE" = "$2"
}

# Tree entries, found in a screenshot: the rows of the tree's inside that
# hold any ink, grouped into runs; each run is one entry's text. Sets
# ROW_Y0 ROW_Y1 (client y of the middle of entry 0 and 1) and ROW_PITCH.
find_rows() { # find_rows <png>
    local x=$((CX + TREE_X + 2)) y=$((CY + TREE_Y + 2)) w=$((TREE_W - 4)) h=$((TREE_H - 4))
    local runs
    runs=$(X convert "$1" -crop "${w}x${h}+$x+$y" +repage -colorspace Gray \
               -scale "1x${h}!" -depth 8 txt:- 2>/dev/null |
           awk -F'[,:() ]+' -v off=$((TREE_Y + 2)) '
               /^#/ { next }
               { ink = ($4 < 250) }
               ink && !inrun { start = $2; inrun = 1 }
               !ink && inrun { printf "%d %d\n", start + off, $2 - 1 + off; inrun = 0 }
               END { if (inrun) printf "%d %d\n", start + off, $2 + off }')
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
X wmctrl -c Form1
ended=no
for _ in $(seq 1 100); do              # bounded: 10 s
    if ! kill -0 "$APP_PID" 2>/dev/null; then ended=yes; break; fi
    sleep 0.1
done
if [ $ended = yes ]; then
    wait "$APP_PID"; RC=$?
    APP_PID=
    ok "process ends after closing the window"
    check "exit code is 0 (got $RC)" test "$RC" = 0
else
    not_ok "process ends after closing the window (still running after 10 s)"
fi

echo "# $MODE: $((CHECKS - FAILS)) of $CHECKS checks passed; artifacts in $ART"
[ "$FAILS" -eq 0 ]
