# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Helpers shared by the desktop tests (sourced, not run): result lines, the skip rule,
# bounded waits, and starting and stopping an X server, a window manager and the program,
# the assistive technology (the accessibility bus, a speech server, the screen reader) and a
# Wayland compositor.
# Every background process is recorded and stopped by its own pid in the EXIT trap.

LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/checks.sh
. "$LIB_DIR/../support/checks.sh"

# finish: the summary line, and the exit status.
finish() {
    echo "# $(basename "$0" .sh): $((CHECKS - FAILS)) of $CHECKS checks passed${ART:+; artifacts in $ART}"
    [ "$FAILS" -eq 0 ] && exit 0
    exit 1
}
# bail <description>: a failed check that makes the rest pointless.
bail() { not_ok "$*"; finish; }

# need_tools <tool...>: a missing tool skips the whole test (exit 0 with a "# skip" line),
# unless SHEETS_REQUIRE_DESKTOP_TESTS is set, where it fails.
need_tools() {
    local missing=() t
    for t in "$@"; do
        case $t in
            /*) [ -x "$t" ] || missing+=("$t") ;;
            *) command -v "$t" >/dev/null 2>&1 || missing+=("$t") ;;
        esac
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ -n "${SHEETS_REQUIRE_DESKTOP_TESTS:-}" ]; then
        echo "not ok - tools present (missing: ${missing[*]}; SHEETS_REQUIRE_DESKTOP_TESTS is set)"
        exit 1
    fi
    echo "# skip - missing tools: ${missing[*]}"
    exit 0
}

# args <usage> "$@": takes <path-to-sheets> <artifact-dir>; sets APP and ART (absolute).
take_args() {
    if [ $# -lt 2 ]; then
        echo "usage: $0 <path-to-sheets> <artifact-dir>" >&2
        exit 2
    fi
    APP=$1
    ART=$2
    [ -x "$APP" ] || { echo "not an executable: $APP" >&2; exit 2; }
    APP=$(absolute "$APP")
    artifact_dir "$ART"
}

# shellcheck source=../support/xserver.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xserver.sh"

# start_app <log> [<command...>]: runs the program (or the given command) in TMPD with
# the current environment; sets APP_PID.
start_app() {
    local log=$1; shift
    [ $# -eq 0 ] && set -- "$APP"
    (cd "$TMPD" && exec "$@") >"$log" 2>&1 &
    APP_PID=$!
    PIDS+=("$APP_PID")
}

# wait_window <title>: waits up to 10 s for a visible window of that title; sets WIN.
wait_window() {
    WIN=
    for _ in $(seq 1 100); do
        kill -0 "$APP_PID" 2>/dev/null || return 1
        WIN=$(X xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$WIN" ] && return 0
        sleep 0.1
    done
    return 1
}

# wait_exit <pid> <seconds>: waits for the process to end; sets RC to its exit status.
wait_exit() {
    local pid=$1 n=$(($2 * 10))
    RC=
    for _ in $(seq 1 "$n"); do
        if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; RC=$?; return 0; fi
        sleep 0.1
    done
    return 1
}

# lsan_suppressions <file...>: LeakSanitizer's suppressions for this test: the list the caller
# gave (LSAN_OPTIONS suppressions=, as the asan preset gives tests/lsan.supp) or else the
# project's tests/lsan.supp, with the entries of the given files added, merged into one file
# in TMPD (LeakSanitizer reads one). A build without LeakSanitizer ignores them.
lsan_suppressions() {
    local given=$LIB_DIR/../lsan.supp
    if [[ ${LSAN_OPTIONS:-} == *suppressions=* ]]; then
        given=${LSAN_OPTIONS#*suppressions=}
        given=${given%%:*}
    fi
    cat "$given" "$@" >"$TMPD/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$TMPD/lsan.supp:print_suppressions=0"
}

# ---------------------------------------------------------------------------
# A client area's boxes, as box_borders.py measures them: one line a box ("box X Y W H
# left=.. top=.. right=.. bottom=.. clear=.. ink=..") and one for the page frame ("frame ...").
# ---------------------------------------------------------------------------

# near <a> <b> <tolerance>: the two numbers differ by no more than the tolerance.
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= t) }'; }
# box_field <name> <line>: the value of name= in a line of box_borders.py.
box_field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }

# expect_bordered <run> <what> <x> <y> <w> <h> <size tolerance> <box lines>: a box is found
# at (x,y) of the client area within 2 px, its size within the tolerance; it has a border line
# on all four sides and holds its text inside. Where no box is found, what was found is
# printed, and the rest is not checked.
expect_bordered() {
    local run=$1 what=$2 x=$3 y=$4 w=$5 h=$6 tol=$7 list=$8 line bx by bw bh found='' l t r b
    while read -r line; do
        [ "${line%% *}" = box ] || continue
        read -r _ bx by bw bh _ <<<"$line"
        if near "$bx" "$x" 2 && near "$by" "$y" 2 && near "$bw" "$w" "$tol" && near "$bh" "$h" "$tol"; then
            found=$line; break
        fi
    done <<<"$list"
    local place="$run: the $what's inside is drawn at ($x,$y) ${w}x${h} of the client area (within 2 px, its size within $tol)"
    if [ -z "$found" ]; then
        not_ok "$place"
        sed 's/^/#   found: /' <<<"$list"
        return
    fi
    ok "$place"
    l=$(box_field left "$found"); t=$(box_field top "$found"); r=$(box_field right "$found"); b=$(box_field bottom "$found")
    check "$run: the $what has a border line on all four sides (left $l, top $t, right $r, bottom $b px)" \
        test "$l" -ge 1 -a "$t" -ge 1 -a "$r" -ge 1 -a "$b" -ge 1
    check "$run: the $what holds its text inside (edges clear: $(box_field clear "$found"), ink $(box_field ink "$found") px)" \
        test "$(box_field clear "$found")" = yes -a "$(box_field ink "$found")" -gt 20
}

# expect_frame <run> <box lines> [<client area>]: the page frame runs along all four edges
# of the client area (named so in the check, when given).
expect_frame() {
    local frame
    frame=$(grep '^frame' <<<"$2")
    check "$1: the page frame runs along all four edges${3:+ of $3} ($frame)" \
        eval '[ "$(box_field left "$frame")" -ge 1 ] && [ "$(box_field top "$frame")" -ge 1 ] &&
              [ "$(box_field right "$frame")" -ge 1 ] && [ "$(box_field bottom "$frame")" -ge 1 ]'
}

# ---------------------------------------------------------------------------
# Assistive technology: a private session bus, the accessibility bus, a speech server and
# the screen reader. Each is started as a process group of its own and stopped by its id.
# ---------------------------------------------------------------------------
A11Y_LAUNCHER=/usr/libexec/at-spi-bus-launcher

# need_a11y_tools [<tool...>]: what every accessibility test needs (an X server, a window
# manager, xdotool and wmctrl, a session bus, the accessibility bus and /usr/bin/python3 with
# pyatspi) and the given tools, as need_tools.
need_a11y_tools() {
    need_tools Xvfb openbox xdotool wmctrl dbus-daemon "$A11Y_LAUNCHER" /usr/bin/python3 "$@"
    if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        need_tools python3-pyatspi   # not a command: reports the package as missing
    fi
}

# start_a11y_desktop <screen>: what an accessibility test runs in: an X server of that size,
# a private session bus, the accessibility bus and the window manager, each started in turn
# with its "ok" line; the test bails at the first that does not start.
start_a11y_desktop() {
    start_xvfb "$1" || bail "X server starts"
    ok "X server starts on $DISPLAY"
    start_session_bus || bail "private session bus starts"
    ok "private session bus starts"
    start_a11y_bus || bail "accessibility bus starts"
    ok "accessibility bus starts"
    start_openbox || bail "window manager starts"
    ok "window manager starts"
}

# start_session_bus: a session bus of our own, at an address chosen here; exports
# DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
    local bus=$TMPD/session_bus
    start_group "$ART/dbus.log" dbus-daemon --session --nofork --nopidfile --address="unix:path=$bus"
    for _ in $(seq 1 100); do              # bounded: 10 s
        [ -S "$bus" ] && break
        kill -0 "$GROUP_PID" 2>/dev/null || return 1
        sleep 0.1
    done
    [ -S "$bus" ] || return 1
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$bus"
}

# start_a11y_bus: the accessibility bus. The launcher names its bus on the session bus
# (org.a11y.Bus) and on the X root window (AT_SPI_BUS); the registry daemon is started on
# that bus and joins the launcher's process group, which is stopped as a whole.
start_a11y_bus() {
    start_group "$ART/at-spi.log" "$A11Y_LAUNCHER" --launch-immediately
    for _ in $(seq 1 100); do              # bounded: 10 s
        kill -0 "$GROUP_PID" 2>/dev/null || return 1
        X xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:' && return 0
        sleep 0.1
    done
    return 1
}

# start_speech: a speech server of our own (speech-dispatcher with espeak-ng, sound into
# nothing through a private ALSA configuration), on a socket in TMPD; exports
# SPEECHD_ADDRESS. Needs HOME set to a private folder.
start_speech() {
    local conf=$TMPD/speechd sock=$TMPD/speechd.sock
    mkdir -p "$conf/modules" "$TMPD/speechd-logs"
    cp /etc/speech-dispatcher/modules/espeak-ng.conf "$conf/modules/"
    cat >"$conf/speechd.conf" <<CONF
LogLevel 3
LogDir "$TMPD/speechd-logs"
DefaultVolume 100
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
CONF
    cat >"$HOME/.asoundrc" <<'ALSA'
pcm.!default { type file slave.pcm "null" file "/dev/null" format "raw" }
ALSA
    start_group "$ART/speechd.log" speech-dispatcher -s -t 0 -C "$conf" -c unix_socket -S "$sock"
    for _ in $(seq 1 100); do              # bounded: 10 s
        kill -0 "$GROUP_PID" 2>/dev/null || return 1
        [ -S "$sock" ] && { export SPEECHD_ADDRESS="unix_socket:$sock"; return 0; }
        sleep 0.1
    done
    return 1
}

# need_orca_tools [<tool...>]: what a screen reader test needs (need_a11y_tools, xprop, the
# screen reader, the speech server and its espeak-ng module) and the given tools.
need_orca_tools() {
    need_a11y_tools xprop /usr/bin/orca speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_espeak-ng "$@"
}

# start_orca <screen> [<setting>...]: what a screen reader test runs in, each part started in
# turn with its "ok" line, the test bailing at the first that does not start: a private HOME
# (private_home), the accessibility desktop of that size (start_a11y_desktop), a speech
# server, and the screen reader with its defaults but for no braille display to look for and
# the given settings (JSON members, as '"enablePositionSpeaking": true'). Under
# LeakSanitizer, what a screen reader makes Qt's accessibility bridge and libdbus keep to the
# end of the process (orca_lsan.supp says what) is suppressed. Sets ORCA_LOG, the debug log
# (launch_orca); exports what makes the program talk to the screen reader over X11.
start_orca() {
    local screen=$1 prefs=$TMPD/orca-prefs settings='' s
    shift
    for s in "$@"; do settings+="$s, "; done
    private_home
    start_a11y_desktop "$screen"
    start_speech || bail "speech server starts"
    ok "speech server starts"
    lsan_suppressions "$LIB_DIR/orca_lsan.supp"
    mkdir -p "$prefs"
    cat >"$prefs/user-settings.conf" <<JSON
{"general": {${settings}"enableBraille": false},
 "profiles": {"default": {"profile": ["Default", "default"], ${settings}"enableBraille": false}},
 "pronunciations": {}, "keybindings": {}}
JSON
    ORCA_LOG=$ART/orca-debug.log
    if ! launch_orca "$ORCA_LOG" "$prefs"; then
        tail -n 20 "$ART/orca.log" | sed 's/^/#   /'
        bail "screen reader starts and says \"Screen reader on.\""
    fi
    ok "screen reader starts and says \"Screen reader on.\""
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# note_orca_errors: a note when the screen reader reported errors of its own in its log.
note_orca_errors() {
    grep -q 'Traceback' "$ART/orca.log" && note "Orca reported errors (see orca.log)"
}

# launch_orca <debug-log> <settings-dir>: the screen reader, with its debug log (one
# "SPEECH OUTPUT:" line per utterance, as it is said); waits until it says it is on.
# Orca writes its debug file through a buffer, which would hand a step's speech over only
# at some later step; a file that is a terminal is written line by line, so Orca runs on a
# pseudo-terminal (`script`, which copies it to the log at once) with the terminal as its
# debug file. `script` makes it a session (and process group) of its own, whose leader's id
# Orca records before it starts: it ignores SIGTERM while idle, so that group is stopped as
# a whole. The launcher runs through orca_start.py, which keeps it from refusing to start when
# a screen reader of the same user runs in another session (orca_start.py says how).
launch_orca() {
    local log=$1 prefs=$2 pidfile=$TMPD/orca.pid pid=
    mkdir -p "$prefs"
    : >"$log"
    rm -f "$pidfile"
    # shellcheck disable=SC2016 # $$ is the shell script starts, which becomes Orca
    start_group "$ART/orca.log" script -qfec \
        "echo \$\$ >'$pidfile'; exec /usr/bin/python3 '$LIB_DIR/orca_start.py' -u '$prefs' --debug-file /dev/tty" "$log"
    for _ in $(seq 1 600); do              # bounded: 60 s (a loaded machine starts it slowly)
        kill -0 "$GROUP_PID" 2>/dev/null || return 1
        if [ -z "$pid" ] && [ -s "$pidfile" ]; then
            pid=$(cat "$pidfile")
            PIDS+=("g:$pid")
        fi
        grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# private_home: HOME, XDG folders and settings in TMPD, so nothing of the user's is read or
# written (the screen reader and the speech server look there).
private_home() {
    export HOME=$TMPD/home XDG_DATA_HOME=$TMPD/home/.local/share XDG_CACHE_HOME=$TMPD/home/.cache
    export XDG_CONFIG_HOME=$TMPD/config GSETTINGS_BACKEND=memory
    mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"
}

# ---------------------------------------------------------------------------
# Wayland: a compositor (weston) and what the program needs to be its client.
# ---------------------------------------------------------------------------

# need_wayland_tools [<tool...>]: weston, Qt's Wayland plugin (qt6-wayland) and the given
# tools, as need_tools.
need_wayland_tools() {
    need_tools weston "$@"
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
        need_tools qt6-wayland   # not a command: reports the package as missing
}

# wayland_lsan_suppressions: under LeakSanitizer, Qt's Wayland plugin leaves a few objects of
# libwayland-client (720 bytes) to the end of the process, which the project's suppressions
# (tests/lsan.supp) hold, and Mesa's EGL driver a one-time set-up's 128 bytes, which
# wayland_lsan.supp holds (it says why it needs the slow unwinder). A build without the
# sanitizers ignores both settings.
wayland_lsan_suppressions() {
    lsan_suppressions "$LIB_DIR/wayland_lsan.supp"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
}

# start_weston <log> <backend> <socket> [<option>...]: weston with that backend (x11, inside
# the X server at DISPLAY, or headless) and the pixman renderer, its desktop shell, a 1024x768
# output, never idle, none of the user's configuration, and the given options; waits (10 s)
# until its socket is in XDG_RUNTIME_DIR and exports WAYLAND_DISPLAY for it. Sets WESTON_PID,
# the leader of its process group (stop_group).
start_weston() {
    local log=$1 backend=$2 socket=$3
    shift 3
    start_group "$log" weston --no-config --backend="$backend-backend.so" --use-pixman \
        --width=1024 --height=768 --socket="$socket" --shell=desktop-shell.so --idle-time=0 "$@"
    WESTON_PID=$GROUP_PID
    for _ in $(seq 1 100); do              # bounded: 10 s
        if [ -S "$XDG_RUNTIME_DIR/$socket" ]; then export WAYLAND_DISPLAY=$socket; return 0; fi
        kill -0 "$WESTON_PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
