# Helpers shared by the desktop tests (sourced, not run): result lines, the skip rule,
# bounded waits, and starting and stopping an X server, a window manager and the program.
# Every background process is recorded and stopped by its own pid in the EXIT trap.

# shellcheck source=../support/checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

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
    case $APP in /*) ;; *) APP=$PWD/$APP ;; esac
    mkdir -p "$ART" || exit 2
    ART=$(cd "$ART" && pwd)
}

# ---------------------------------------------------------------------------
# Processes.
# ---------------------------------------------------------------------------
PIDS=()          # stopped in reverse order by cleanup
GROUPS_=()       # process groups (by their leader's pid) stopped as a whole
TMPD=$(mktemp -d "${TMPDIR:-/tmp}/sheets-desktop.XXXXXX") || exit 2

stop_group() { # stop_group <leader-pid>: TERM the group, up to 3 s, then KILL it
    local pgid=$1
    [ -n "$pgid" ] || return 0
    if ! kill -0 -- "-$pgid" 2>/dev/null; then stop_pid "$pgid"; return 0; fi
    kill -TERM -- "-$pgid" 2>/dev/null
    for _ in $(seq 1 30); do
        kill -0 -- "-$pgid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 -- "-$pgid" 2>/dev/null && kill -KILL -- "-$pgid" 2>/dev/null
    stop_pid "$pgid"
    return 0
}
# start_group <log> <command...>: runs the command in the background as the leader of a
# process group of its own (job control on for that one start), so that what it spawns
# can be stopped with it; sets GROUP_PID.
start_group() {
    local log=$1; shift
    set -m
    "$@" >>"$log" 2>&1 &
    GROUP_PID=$!
    set +m
    PIDS+=("g:$GROUP_PID")
}
cleanup() {
    local i
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        case ${PIDS[i]} in
            g:*) stop_group "${PIDS[i]#g:}" ;;
            *) stop_pid "${PIDS[i]}" ;;
        esac
    done
    rm -rf "$TMPD"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A private runtime folder, no user configuration, no session bus unless a test starts one.
mkdir -p "$TMPD/runtime" "$TMPD/config" && chmod 700 "$TMPD/runtime"
export XDG_RUNTIME_DIR=$TMPD/runtime
export XDG_CONFIG_HOME=$TMPD/config
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
      QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_QPA_PLATFORM QT_ACCESSIBILITY \
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# start_xvfb [<screen>]: an X server on a free display; sets and exports DISPLAY.
start_xvfb() {
    local screen=${1:-1024x768x24} n up pid
    for n in $(seq 90 160); do
        [ -e "/tmp/.X11-unix/X$n" ] && continue
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "$screen" -noreset -nolisten tcp >>"$ART/xvfb.log" 2>&1 &
        pid=$!
        PIDS+=("$pid")
        up=no
        for _ in $(seq 1 100); do          # bounded: 10 s
            kill -0 "$pid" 2>/dev/null || break
            if X xdpyinfo -display ":$n" >/dev/null 2>&1; then up=yes; break; fi
            sleep 0.1
        done
        if [ $up = yes ]; then export DISPLAY=":$n"; return 0; fi
        stop_pid "$pid"                    # lost a race for this number: next one
    done
    return 1
}

# start_openbox: the window manager with mouse bindings on the title bar and buttons only,
# focus to new windows, Alt+F4 closes.
start_openbox() {
    local pid
    cat >"$TMPD/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <mouse>
    <dragThreshold>3</dragThreshold>
    <doubleClickTime>300</doubleClickTime>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
XML
    openbox --config-file "$TMPD/rc.xml" --sm-disable >>"$ART/openbox.log" 2>&1 &
    pid=$!
    PIDS+=("$pid")
    for _ in $(seq 1 100); do              # bounded: 10 s
        kill -0 "$pid" 2>/dev/null || return 1
        X wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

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

# shot <png>: the whole screen, once it has stopped changing (bounded to about 3 s).
shot() {
    local out=$1 prev="$TMPD/prev.png" cur="$TMPD/cur.png" ae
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
