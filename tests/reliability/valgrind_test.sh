#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# The real program under valgrind's memcheck for a whole session on a real X server: start,
# navigate with mouse and keys, type into both pages, close as a user. Passes when memcheck
# finds no invalid read or write, no use of uninitialised memory, and no block definitely
# lost, beyond what tests/reliability/valgrind.supp lists (held by the toolkit by design).
#
#   bash valgrind_test.sh <path-to-sheets> <artifact-dir>
set -u
APP=$1
ART=$2
mkdir -p "$ART" && ART=$(cd "$ART" && pwd)
case $APP in /*) ;; *) APP=$PWD/$APP ;; esac
HERE=$(cd "$(dirname "$0")" && pwd)
command -v valgrind >/dev/null || { echo "missing tool: valgrind" >&2; exit 2; }
source "$HERE/../e2e/xsession.sh"

start_app valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --error-exitcode=99 --track-origins=yes \
  --suppressions="$HERE/valgrind.supp" --gen-suppressions=all --log-file="$ART/valgrind.log" "$APP"
wait_window 120
sleep 2

CX=$(X xwininfo -id "$WIN" | awk '/Absolute upper-left X/ {print $4}')
CY=$(X xwininfo -id "$WIN" | awk '/Absolute upper-left Y/ {print $4}')
entry() { X xdotool mousemove $((CX + 56)) $((CY + 33 + 16 * $1)) click 1; sleep 1.5; }
keys() { X xdotool key --delay 200 "$@"; sleep 1.5; }

entry 1                               # "Show Sheet2"
X xdotool mousemove $((CX + 200)) $((CY + 90)) click 1; sleep 1
X xdotool type --delay 100 " typed"; sleep 1
entry 0                               # "Show Sheet1"
X xdotool mousemove $((CX + 200)) $((CY + 100)) click 1; sleep 1
keys Return
X xdotool type --delay 100 "more"; sleep 1
entry 1
keys Up Down Up                       # arrows in the tree
keys F2
X xdotool type --delay 100 "Renamed"; keys Return
X wmctrl -c Form1

for _ in $(seq 1 1200); do            # bounded: 120 s
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$APP_PID" 2>/dev/null; then
  not_ok "the program ends after its window is closed"
  exit 1
fi
wait "$APP_PID"
rc=$?
APP_PID=
summary=$(grep -E "ERROR SUMMARY|definitely lost|Invalid|uninitialised" "$ART/valgrind.log" | sed 's/^==[0-9]*== //')
echo "$summary" | sed 's/^/# /'
check "exit code is 0 (memcheck found nothing; got $rc)" test "$rc" -eq 0
check "memcheck: no errors" grep -q "ERROR SUMMARY: 0 errors" "$ART/valgrind.log"
echo "# failed $FAILS of $CHECKS; log in $ART/valgrind.log"
[ "$FAILS" -eq 0 ]
