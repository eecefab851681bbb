#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# What a blind user hears first when a program with a start-up form beside its main form
# starts: the screen reader (Orca, headless, its debug log's "SPEECH OUTPUT:" lines) speaks
# the window that becomes active. Checks: of the program's two windows, the first one it
# names is the main form ("Main"), and nothing else is said: not the start-up form
# ("Second"), nor anything in it. With the old
# order (main form shown first, the start-up form after it) the start-up form was the
# active window, and it was named first.
#
#   bash tests/desktop/startup_orca_test.sh <path-to-startup-program> <artifact-dir>
#
# Starts as orca_test.sh does (lib.sh's start_orca), each stopped by its own id at the end:
# Xvfb, a private session bus, the accessibility bus, openbox, speech-dispatcher with
# espeak-ng (sound into nothing), Orca, and the program with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; the program is closed with
# wmctrl, as a user closes its windows.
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
start_orca 1024x768x24

MARK=$(stat -c %s "$ORCA_LOG")
start_app "$ART/program.log"
wait_window Main || bail "window \"Main\" appears"
MAIN=$WIN
wait_window Second || bail "window \"Second\" appears"
ok "windows \"Main\" and \"Second\" appear"

# spoken: the utterances since the program started, one a line.
spoken() {
    tail -c +"$((MARK + 1))" "$ORCA_LOG" | tr -d '\r' |
        sed -nE "s/.*SPEECH OUTPUT: '(.*)' *(\{.*\})? *\$/\1/p"
}
# Until the main form is named and nothing new has been said for 2 s (bounded: 30 s).
last='' quiet=0
for _ in $(seq 1 60); do
    sleep 0.5
    now=$(spoken | wc -l)
    if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; last=$now; fi
    spoken | grep -qw Main && [ "$quiet" -ge 4 ] && break
done
note "said since the program started:"
spoken | sed 's/^/#   /'
first=$(spoken | grep -owE 'Main|Second' | head -n 1)
check "the first of the program's windows the screen reader names is the main form (\"${first:-none}\")" \
    test "$first" = Main
# The start-up form comes up without taking the focus, so nothing of it is said: with the
# focus it took as it mapped, its memo was spoken too (before the main form's name with Orca
# 43, after it with Orca 48).
others=$(spoken | grep -vwE 'Main' | paste -sd '|')
check "the screen reader speaks of the main form only${others:+ (also said: $others)}" test -z "$others"

X wmctrl -c Second
X wmctrl -i -c "$MAIN"
if wait_exit "$APP_PID" 20; then
    check "closing the main form ends the program with 0 (got $RC)" test "$RC" = 0
else
    not_ok "closing the main form ends the program within 20 s"
fi
note_orca_errors
finish
