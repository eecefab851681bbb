# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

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
