# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# A session on a real X server for the end-to-end tests: Xvfb on a free display, openbox
# with mouse bindings that leave the client area alone, a private runtime directory, no
# session bus; helpers for checks; every process stopped by its own pid on exit.
#
# Source it after setting ART (the artifact directory). Then:
#   start_app <command...>    start the program (APP_PID)
#   wait_window <seconds>      wait for the visible window "Form1" (WIN); fails the test if none

# shellcheck source=../support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
# shellcheck source=../support/xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xserver.sh"
export QT_QPA_PLATFORM=xcb

if start_xvfb; then ok "X server starts on $DISPLAY"; else
    not_ok "X server starts"
    echo "# failed $FAILS of $CHECKS"
    exit 1
fi
if start_openbox; then ok "window manager starts"; else
    not_ok "window manager starts"
    echo "# failed $FAILS of $CHECKS"
    exit 1
fi

start_app() {
    (cd "$TMPD" && exec "$@") >"$ART/sheets.log" 2>&1 &
    APP_PID=$!
    PIDS+=("$APP_PID")
}

find_window() { # find_window <title> <seconds>: WIN is the visible window of that title; 1 if none came
    local tenths=$(($2 * 10))
    WIN=
    for _ in $(seq 1 "$tenths"); do
        kill -0 "$APP_PID" 2>/dev/null || break
        WIN=$(X xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$WIN" ] && return 0
        sleep 0.1
    done
    return 1
}

wait_window() { # wait_window <seconds>
    if ! find_window Form1 "$1"; then
        not_ok "window \"Form1\" appears"
        echo "# sheets log:"; sed 's/^/#   /' "$ART/sheets.log"
        echo "# failed $FAILS of $CHECKS"
        exit 1
    fi
    ok "window \"Form1\" appears (id $WIN)"
}

close_window() { # close_window <title> <what ends>: closes it as a user does (WM_DELETE_WINDOW);
    # the process must end within 10 s, with exit code 0
    X wmctrl -c "$1"
    local ended=no
    for _ in $(seq 1 100); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then ended=yes; break; fi
        sleep 0.1
    done
    if [ $ended = yes ]; then
        wait "$APP_PID"; RC=$?
        APP_PID=
        ok "$2 after closing the window"
        check "exit code is 0 (got $RC)" test "$RC" = 0
    else
        not_ok "$2 after closing the window (still running after 10 s)"
    fi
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

# shot <name>: the whole screen, once it has stopped changing, as $ART/<name>.png.
shot() { screenshot "$ART/$1.png"; }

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

