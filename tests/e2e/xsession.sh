# A session on a real X server for the end-to-end tests: Xvfb on a free display, openbox
# with mouse bindings that leave the client area alone, a private runtime directory, no
# session bus; helpers for checks; every process stopped by its own pid on exit.
#
# Source it after setting ART (the artifact directory). Then:
#   start_app <command...>    start the program (APP_PID)
#   wait_window <seconds>      wait for the visible window "Form1" (WIN); fails the test if none

# shellcheck source=../support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

# ---------------------------------------------------------------------------
# Cleanup: every background process is stopped by its own pid.
# ---------------------------------------------------------------------------
TMPD=$(mktemp -d "${TMPDIR:-/tmp}/sheets-e2e.XXXXXX") || exit 2
XVFB_PID=
WM_PID=
APP_PID=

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


start_app() {
    (cd "$TMPD" && exec "$@") >"$ART/sheets.log" 2>&1 &
    APP_PID=$!
}

wait_window() { # wait_window <seconds>
    local tenths=$(($1 * 10))
    WIN=
    for _ in $(seq 1 "$tenths"); do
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
}

# xwininfo field of a window: winfo <id> <label, e.g. "Absolute upper-left X">
winfo() { X xwininfo -id "$1" 2>/dev/null | sed -n "s/^ *$2: *\(-\{0,1\}[0-9]*\).*/\1/p" | head -n 1; }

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
mean() { stat_of "$1" "$2" mean; }
brightest() { stat_of "$1" "$2" maxima; }
stat_of() { # stat_of <png> <region> <mean|maxima>: brightness (0..1) of a client region
    local x y w h
    read -r x y w h <<<"$2"
    X convert "$1" -crop "${w}x${h}+$((CX + x))+$((CY + y))" +repage -colorspace Gray \
        -format "%[fx:$3]" info: 2>/dev/null
}

# ---------------------------------------------------------------------------
# Page inspection, two sample regions in client coordinates (measured from
# screenshots: the memo spans client x 169..281, y 49..137; the edit box
# x 169..289, y 81..101):
#   A = (172..277, 110..129): inside the memo on page 1, below the edit box
#       on page 2 (page background);
#   B = (284..286, 85..96): right of the memo on page 1 (page background),
#       inside the edit box on page 2.
# The page background itself is read at R = (300..339, 110..129), background
# on both pages. A sample holds a box when it has white in it (the background
# has none) or differs from the background on average (typed text, a
# selection). A page counts as shown when both samples agree with it.
# ---------------------------------------------------------------------------
REG_A="172 110 106 20"
REG_B="284 85 3 12"
REG_R="300 110 40 20"
is_bg()    { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d < 0.01) }'; }
PAGE=
has_box() { # has_box <png> <region> <background mean>
    fcmp "$(brightest "$1" "$2")" ">" 0.99 || ! is_bg "$(mean "$1" "$2")" "$3"
}
page_of() { # page_of <png>: sets PAGE to 1, 2 or ?, prints what it measured
    local a b r
    a=$(mean "$1" "$REG_A"); b=$(mean "$1" "$REG_B"); r=$(mean "$1" "$REG_R")
    note "$(basename "$1"): mean brightness A=$a B=$b background=$r"
    if ! fcmp "$r" "<" 0.98; then
        PAGE="?"                        # background not told apart from white
    elif has_box "$1" "$REG_A" "$r" && ! has_box "$1" "$REG_B" "$r"; then
        PAGE=1
    elif ! has_box "$1" "$REG_A" "$r" && has_box "$1" "$REG_B" "$r"; then
        PAGE=2
    else
        PAGE="?"
    fi
}
expect_page() { # expect_page <png-name> <page> <what>
    page_of "$ART/$1.png"
    check "$3: page $2 shows in $1.png (found page $PAGE)" test "$PAGE" = "$2"
}

