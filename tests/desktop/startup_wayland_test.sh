#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# A program with a start-up form beside its main form as a Wayland client
# (QT_QPA_PLATFORM=wayland, plugin from qt6-wayland): after start-up the main form is the
# active window and the start-up form is not. Wayland lets no client see another's windows,
# so this is read from the program itself over AT-SPI (private session bus, accessibility
# bus, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1): the main form's frame has the state "active",
# which Qt's plugin sets when the compositor tells it the window is activated
# (xdg_toplevel's "activated" state, which weston gives the window with the keyboard focus).
#
# 1. weston's X11 backend inside Xvfb: weston has a seat with a keyboard there, and its
#    desktop shell gives a new window the focus. Checks: the main form is active, the
#    start-up form is not (with the old order, main form shown first and the start-up form
#    after it, the start-up form was the active one).
# 2. weston's headless backend: it has no input devices and so no seat, and no window gets
#    the keyboard focus or the "activated" state. Only measured: each frame's states are
#    printed.
#
# No input reaches the program, so nothing closes it as a user would: it is stopped with
# SIGTERM (and ends by that signal, as any Qt program does).
#
#   bash tests/desktop/startup_wayland_test.sh <path-to-startup-program> <artifact-dir>
#
# Needs: weston, qt6-wayland, Xvfb, dbus-daemon, dbus-send, at-spi2-core, /usr/bin/python3
# with pyatspi. Without them: "# skip", unless SHEETS_REQUIRE_DESKTOP_TESTS is set.

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$HERE/lib.sh"
take_args "$@"
need_wayland_tools Xvfb dbus-daemon dbus-send "$A11Y_LAUNCHER" /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || need_tools python3-pyatspi

wayland_lsan_suppressions
NAME=$(basename "$APP")

# wait_a11y_bus: the accessibility bus answers on the session bus (org.a11y.Bus), where the
# program and pyatspi look for it without an X server (10 s).
wait_a11y_bus() {
    for _ in $(seq 1 100); do
        kill -0 "$GROUP_PID" 2>/dev/null || return 1
        X dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null | grep -q 'unix:' && return 0
        sleep 0.1
    done
    return 1
}
# run <what> <mode>: the program in the compositor at WAYLAND_DISPLAY, startup_active.py in
# that mode on its frames Main and Second, then SIGTERM.
run() {
    local what=$1 mode=$2 log
    log="$ART/program-${what// /-}.log"
    start_app "$log" env -u DISPLAY QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$APP"
    timeout 60 /usr/bin/python3 "$HERE/startup_active.py" "$mode" "$NAME" Main Second |
        sed "s/^\(ok\|not ok\) - /\1 - $what: /; s/^# /# $what: /" >"$TMPD/result"
    cat "$TMPD/result"
    CHECKS=$((CHECKS + $(grep -c '^\(ok\|not ok\) - ' "$TMPD/result")))
    FAILS=$((FAILS + $(grep -c '^not ok - ' "$TMPD/result")))
    if ! kill -0 "$APP_PID" 2>/dev/null; then
        wait "$APP_PID"; not_ok "$what: the program still runs after the checks (ended with $?)"
    fi
    kill -TERM "$APP_PID" 2>/dev/null
    wait_exit "$APP_PID" 10 || not_ok "$what: the program ends on SIGTERM within 10 s"
    if grep -iE 'qt\.qpa|platform plugin|could not|failed|xdg_|broken|ERROR' "$log" >/dev/null; then
        echo "# $what: the program's log:"; sed 's/^/#   /' "$log"
    fi
}

start_xvfb 1024x768x24 || bail "X server starts"
ok "X server starts on $DISPLAY"
start_session_bus || bail "private session bus starts"
ok "private session bus starts"
start_group "$ART/at-spi.log" "$A11Y_LAUNCHER" --launch-immediately
wait_a11y_bus || bail "accessibility bus starts"
ok "accessibility bus starts"

# in_weston <backend> <Backend> <mode>: weston with that backend (<Backend> as the checks name
# it), the program in it (run, in that mode), then weston stopped.
in_weston() {
    start_weston "$ART/weston-$1.log" "$1" "wayland-startup-$1" || bail "weston ($2 backend) starts"
    ok "weston ($2 backend) starts"
    run "weston $1" "$3"
    stop_group "$WESTON_PID"
}
# 1. weston's X11 backend: a seat with a keyboard.
in_weston x11 X11 check
# 2. weston's headless backend: no seat; measured only.
in_weston headless headless measure
note "weston headless: no input devices, so no seat and no keyboard focus: weston activates no window there"
finish
