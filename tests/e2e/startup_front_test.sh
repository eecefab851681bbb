#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# End-to-end test of a program with a start-up form beside its main form, on a real X server
# with a window manager: after start-up the main form is the active window and on top, and a
# key typed goes to it; closing it as a user does ends the program.
#
#   bash tests/e2e/startup_front_test.sh <path-to-program> <artifact-dir>
#
# Needs: Xvfb, openbox, xdotool, wmctrl, x11-utils. Nothing is installed.
# Prints one line per check ("ok - ..." / "not ok - ...") and exits non-zero when any fails.

set -u
if [ $# -ne 2 ]; then
    echo "usage: $0 <path-to-program> <artifact-dir>" >&2
    exit 2
fi
APP=$1
ART=$2
case $APP in /*) ;; *) APP=$PWD/$APP ;; esac
for tool in Xvfb openbox xdotool wmctrl xwininfo xprop import; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done
mkdir -p "$ART" || exit 2
ART=$(cd "$ART" && pwd)

source "$(dirname "$0")/xsession.sh"

start_app "$APP"
if find_window Main 10; then MAIN=$WIN; ok "the main form opens (id $MAIN)"; else
    not_ok "the main form opens"; sed 's/^/#   /' "$ART/sheets.log"; echo "# failed $FAILS of $CHECKS"; exit 1
fi
if find_window Second 10; then SECOND=$WIN; ok "the start-up form opens beside it (id $SECOND)"; else
    not_ok "the start-up form opens beside it"
fi
sleep 1  # both mapped, the window manager done with them

ACTIVE=$(X xdotool getactivewindow 2>/dev/null)
check "the main form is the active window (active $ACTIVE, main $MAIN)" test "$ACTIVE" = "$MAIN"
FOCUS=$(X xdotool getwindowfocus 2>/dev/null)
check "the main form has the keyboard focus (focus $FOCUS)" test "$FOCUS" = "$MAIN"
# The window manager's stacking order, bottom to top: the main form above the start-up form.
STACK=$(X xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
note "stacking, bottom to top: $STACK"
index_of() { local i=0 w; for w in $STACK; do [ $((w)) = "$1" ] && { echo $i; return; }; i=$((i + 1)); done; echo -1; }
TOP_MAIN=$(index_of "$MAIN")
TOP_SECOND=$(index_of "${SECOND:-0}")
check "the main form is stacked above the start-up form ($TOP_MAIN over $TOP_SECOND)" \
    test "$TOP_MAIN" -gt "$TOP_SECOND" -a "$TOP_SECOND" -ge 0
screenshot "$ART/start.png"

close_window Main "the program ends"
echo "# log:"; sed 's/^/#   /' "$ART/sheets.log"
echo "# startup: $((CHECKS - FAILS)) of $CHECKS checks passed; artifacts in $ART"
[ "$FAILS" -eq 0 ]
