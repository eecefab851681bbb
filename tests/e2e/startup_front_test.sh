#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# End-to-end test of a program with a start-up form beside its main form, on a real X server
# with a window manager, at 96 and at 144 dpi: after start-up the main form is the active
# window, holds the keyboard focus and is stacked above the start-up form; closing it as a user
# does ends the program.
#
#   bash tests/e2e/startup_front_test.sh <path-to-program> <artifact-dir>
#
# Needs: Xvfb, openbox, xdotool, wmctrl, x11-utils. Nothing is installed.
# Prints one line per check ("ok - ..." / "not ok - ...") and exits non-zero when any fails.

set -u
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
if [ $# -ne 2 ]; then
    echo "usage: $0 <path-to-program> <artifact-dir>" >&2
    exit 2
fi
APP=$(absolute "$1")
need_commands Xvfb openbox xdotool wmctrl xwininfo xprop import
artifact_dir "$2"

source "$(dirname "$0")/xsession.sh"

# front <what> <environment...>: runs the program, checks the main form is in front, closes it.
front() {
    local what=$1
    shift
    start_app env "$@" "$APP"
    if find_window Main 10; then MAIN=$WIN; ok "$what: the main form opens (id $MAIN)"; else
        not_ok "$what: the main form opens"; sed 's/^/#   /' "$ART/sheets.log"; return
    fi
    SECOND=0
    if find_window Second 10; then SECOND=$WIN; ok "$what: the start-up form opens beside it (id $SECOND)"; else
        not_ok "$what: the start-up form opens beside it"
    fi
    sleep 1  # both mapped, the window manager done with them

    local active focus stack top_main top_second
    active=$(X xdotool getactivewindow 2>/dev/null)
    check "$what: the main form is the active window (active $active, main $MAIN)" test "$active" = "$MAIN"
    focus=$(X xdotool getwindowfocus 2>/dev/null)
    check "$what: the main form has the keyboard focus (focus $focus)" test "$focus" = "$MAIN"
    # The window manager's stacking order, bottom to top: the main form above the start-up form.
    stack=$(X xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    note "$what: stacking, bottom to top: $stack"
    top_main=-1 top_second=-1
    local i=0 w
    for w in $stack; do
        [ $((w)) = "$MAIN" ] && top_main=$i
        [ $((w)) = "$SECOND" ] && top_second=$i
        i=$((i + 1))
    done
    check "$what: the main form is stacked above the start-up form ($top_main over $top_second)" \
        test "$top_main" -gt "$top_second" -a "$top_second" -ge 0
    screenshot "$ART/start-${what// /-}.png"
    close_window Main "$what: the program ends"
    echo "# log:"; sed 's/^/#   /' "$ART/sheets.log"
}

front "at 96 dpi" QT_FONT_DPI=96
front "at 144 dpi" QT_FONT_DPI=144
echo "# startup: $((CHECKS - FAILS)) of $CHECKS checks passed; artifacts in $ART"
[ "$FAILS" -eq 0 ]
