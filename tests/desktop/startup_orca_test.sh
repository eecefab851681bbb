#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# What a blind user hears first when a program with a start-up form beside its main form
# starts: the screen reader (Orca, headless, its debug log's "SPEECH OUTPUT:" lines) speaks
# the window that becomes active. Checks: of the program's two windows, the first one it
# names is the main form ("Main"), and it names the start-up form ("Second") not at all
# before it (what else is said is reported, not checked: see the TODO line). With the old
# order (main form shown first, the start-up form after it) the start-up form was the
# active window, and it was named first.
#
#   bash tests/desktop/startup_orca_test.sh <path-to-startup-program> <artifact-dir>
#
# Starts as orca_test.sh does, each stopped by its own id at the end: Xvfb, a private session
# bus, the accessibility bus, openbox, speech-dispatcher with espeak-ng (sound into nothing),
# Orca, and the program with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; the program is closed with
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

need_a11y_tools xprop /usr/bin/orca speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_espeak-ng

private_home
start_a11y_desktop 1024x768x24
start_speech || bail "speech server starts"
ok "speech server starts"
lsan_suppressions "$HERE/orca_lsan.supp"

PREFS=$TMPD/orca-prefs
mkdir -p "$PREFS"
cat >"$PREFS/user-settings.conf" <<'JSON'
{"general": {"enableBraille": false},
 "profiles": {"default": {"profile": ["Default", "default"], "enableBraille": false}},
 "pronunciations": {}, "keybindings": {}}
JSON
LOG=$ART/orca-debug.log
if ! start_orca "$LOG" "$PREFS"; then
    tail -n 20 "$ART/orca.log" | sed 's/^/#   /'
    bail "screen reader starts and says \"Screen reader on.\""
fi
ok "screen reader starts and says \"Screen reader on.\""

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
MARK=$(stat -c %s "$LOG")
start_app "$ART/program.log"
wait_window Main || bail "window \"Main\" appears"
MAIN=$WIN
wait_window Second || bail "window \"Second\" appears"
ok "windows \"Main\" and \"Second\" appear"

# spoken: the utterances since the program started, one a line.
spoken() {
    tail -c +"$((MARK + 1))" "$LOG" | tr -d '\r' |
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
# Known shortcoming, reported and never a failure: the start-up form is activated as it maps
# (the screen reader's log has its window:activate and its memo's focus before the main
# form's), and its focused memo is spoken too: before the main form's name with Orca 43,
# after it with Orca 48.
others=$(spoken | grep -vwE 'Main' | paste -sd '|')
if [ -z "$others" ]; then
    echo "ok - the screen reader speaks of the main form only # TODO"
else
    echo "not ok - the screen reader speaks of the main form only (also said: $others) # TODO the start-up form is activated and focused as it maps"
fi

X wmctrl -c Second
X wmctrl -i -c "$MAIN"
if wait_exit "$APP_PID" 20; then
    check "closing the main form ends the program with 0 (got $RC)" test "$RC" = 0
else
    not_ok "closing the main form ends the program within 20 s"
fi
grep -q 'Traceback' "$ART/orca.log" && note "Orca reported errors (see orca.log)"
finish
