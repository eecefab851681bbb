# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# A private session for the tests that run the program on a real X server (sourced after
# checks.sh, with ART set to the artifact directory): a temporary directory, every background
# process recorded and stopped by its own pid on exit, a private environment, and helpers
# to start Xvfb on a free display and openbox, and to take a settled screenshot.

# ---------------------------------------------------------------------------
# Processes.
# ---------------------------------------------------------------------------
PIDS=()          # stopped in reverse order by cleanup
GROUPS_=()       # process groups (by their leader's pid) stopped as a whole
TMPD=$(mktemp -d "${TMPDIR:-/tmp}/sheets-test.XXXXXX") || exit 2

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
# The test helpers in Python leave no compiled copies in the source tree.
export PYTHONDONTWRITEBYTECODE=1
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
      QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_QPA_PLATFORM QT_ACCESSIBILITY \
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# start_xvfb [<screen>]: an X server on a free display; sets and exports DISPLAY. The server
# picks the display itself (-displayfd), so tests started at once never share one.
start_xvfb() {
    local screen=${1:-1024x768x24} pid n
    : >"$TMPD/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp 3>"$TMPD/display" >>"$ART/xvfb.log" 2>&1 &
    pid=$!
    PIDS+=("$pid")
    for _ in $(seq 1 100); do              # bounded: 10 s
        kill -0 "$pid" 2>/dev/null || return 1
        n=$(head -n 1 "$TMPD/display")
        if [ -n "$n" ]; then export DISPLAY=":$n"; return 0; fi
        sleep 0.1
    done
    return 1
}

# start_openbox: the window manager with mouse bindings on the title bar and the frame's
# buttons only, so that plain clicks inside the client area reach the program untouched;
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
    <context name="Iconify">
      <mousebind button="Left" action="Click"><action name="Iconify"/></mousebind>
    </context>
    <context name="Maximize">
      <mousebind button="Left" action="Click"><action name="ToggleMaximize"/></mousebind>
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

# screenshot <png>: the whole screen, once it has stopped changing (two consecutive grabs
# identical, bounded to about 3 s).
screenshot() {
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
