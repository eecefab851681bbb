#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# What a blind user hears: the sheets program under a real screen reader (Orca), driven by
# the keyboard. Orca runs headless with its debug log, where every utterance is a
# "SPEECH OUTPUT:" line; orca_walk.py walks the window (it opens; Tab; Down; Up; Down; Tab;
# type "abc"; Shift+Tab; Alt+F4) and checks what is said at each step. Then the entries'
# AT-SPI attributes are read directly (orca_entries.py) at scales 1 and 2.
#
#   bash tests/desktop/orca_test.sh <path-to-sheets> <artifact-dir>
#
# Starts, each stopped by its own id at the end: Xvfb, a private session bus, the
# accessibility bus launcher (with the registry daemon, in its process group), openbox,
# speech-dispatcher with espeak-ng (sound into nothing), Orca (in a process group of its
# own: it ignores SIGTERM while idle), and the program with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
# Orca's preferences are its defaults but two: it speaks positions in lists ("1 of 2"), and
# it has no braille display to look for.
#
# Needs: Xvfb, openbox, xdotool, wmctrl, x11-utils, dbus, at-spi2-core, python3-pyatspi, orca,
# speech-dispatcher, speech-dispatcher-espeak-ng. Without them: "# skip", unless
# SHEETS_REQUIRE_DESKTOP_TESTS is set.

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$HERE/lib.sh"
take_args "$@"

need_orca_tools
# Orca with its defaults, but that it speaks positions in lists.
start_orca 1280x1024x24 '"enablePositionSpeaking": true'

MARK=$(stat -c %s "$ORCA_LOG")
start_app "$ART/sheets.log"
if ! wait_window Form1; then
    sed 's/^/#   /' "$ART/sheets.log"
    bail "window \"Form1\" appears"
fi
ok "window \"Form1\" appears (id $WIN)"

timeout -k 5 300 /usr/bin/python3 "$HERE/orca_walk.py" "$ORCA_LOG" "$MARK" "$ART/walk.md"
rc=$?
check "the spoken walk is as it should be (orca_walk.py, exit $rc)" test "$rc" = 0
if wait_exit "$APP_PID" 20; then
    check "Alt+F4 closes the window: the program ends with 0 (got $RC)" test "$RC" = 0
else
    not_ok "Alt+F4 closes the window: the program ends within 20 s"
fi
note_orca_errors

# The entries' attributes over AT-SPI, at scales 1 and 2 (Orca may keep running: it only
# listens).
for f in 1 2; do
    start_app "$ART/sheets-scale$f.log" env QT_SCALE_FACTOR="$f" "$APP"
    if ! wait_window Form1; then
        not_ok "scale $f: window \"Form1\" appears"
        continue
    fi
    timeout -k 5 120 /usr/bin/python3 "$HERE/orca_entries.py" "scale $f" "$f"
    rc=$?
    check "scale $f: the tree's entries are exposed as a tree's items (orca_entries.py, exit $rc)" test "$rc" = 0
    X wmctrl -c Form1
    if wait_exit "$APP_PID" 20; then
        check "scale $f: program ends with 0 after its window is closed (got $RC)" test "$RC" = 0
    else
        not_ok "scale $f: program ends within 20 s after its window is closed"
    fi
done
finish
