# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Shared by the shell tests (sourced, not run): result lines in TAP style, bounded tool
# calls, a number comparison, stopping a background process by its own pid, and taking a
# test's arguments: the tools it needs, absolute paths, its artifact folder.

FAILS=0
CHECKS=0
ok()     { CHECKS=$((CHECKS + 1)); echo "ok - $*"; }
not_ok() { CHECKS=$((CHECKS + 1)); FAILS=$((FAILS + 1)); echo "not ok - $*"; }
note()   { echo "# $*"; }
check()  { # check <description> <command...>
    local desc=$1; shift
    if "$@"; then ok "$desc"; else not_ok "$desc"; fi
}
# Every call of an X client or other helper tool is bounded in time: a wedged server or a
# tool waiting for an event that never comes cannot hang the test.
X() { timeout -k 2 10 "$@"; }
# fcmp <a> <op> <b>: compares two decimal numbers (awk's operators: < <= > >= == !=).
fcmp() { awk -v a="$1" -v b="$3" "BEGIN { exit !(a $2 b) }"; }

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

# need_commands <tool...>: a tool missing from PATH ends the test with status 2, naming it.
need_commands() {
    local t
    for t in "$@"; do
        command -v "$t" >/dev/null 2>&1 || { echo "missing tool: $t" >&2; exit 2; }
    done
}
# absolute <path>: the path, from the current folder where it is relative.
absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
# artifact_dir <dir>: makes the folder and sets ART to its absolute path; ends the test with
# status 2 where it cannot.
artifact_dir() {
    mkdir -p "$1" || exit 2
    ART=$(cd "$1" && pwd)
}
