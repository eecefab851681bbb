#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# A bounded monkey test of the real program on a real X server: random clicks, keys, label
# edits, resizes and focus changes, from a fixed seed that is printed so a failing run can be
# replayed. Every few actions a checkpoint clicks a tree entry and checks that the program is
# alive and answering and that exactly the page of that entry shows. At the end a normal
# close must give exit code 0.
#
#   bash monkey_test.sh <path-to-sheets> <artifact-dir> [seconds] [seed]
set -u
APP=$1
ART=$2
SECONDS_LIMIT=${3:-180}
SEED=${4:-20261215}
mkdir -p "$ART" && ART=$(cd "$ART" && pwd)
case $APP in /*) ;; *) APP=$PWD/$APP ;; esac
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../e2e/xsession.sh"

echo "# monkey: seed $SEED, ${SECONDS_LIMIT}s (replay: bash $0 <sheets> <dir> $SECONDS_LIMIT $SEED)"
RANDOM=$SEED
start_app "$APP"
wait_window 10
sleep 0.5
client_geometry

rnd() { echo $((RANDOM % $1)); }
entry_y() { echo $((CY + 24 + 1 + 8 + 16 * $1)); }
KEYS=(Up Down Left Right Home End Tab shift+Tab ctrl+Tab ctrl+shift+Tab Return Escape F2 space BackSpace
      a b c z 1 ctrl+a ctrl+z)

action() {
  case $(rnd 7) in
  0) X xdotool mousemove $((CX + 56)) "$(entry_y "$(rnd 2)")" click 1 ;;               # an entry
  1) X xdotool mousemove $((CX + $(rnd "$CW"))) $((CY + $(rnd "$CH"))) click 1 ;;      # anywhere
  2|3) X xdotool key "${KEYS[$(rnd ${#KEYS[@]})]}" ;;
  4) X xdotool key F2; X xdotool type "n$(rnd 100)"; X xdotool key "$([ "$(rnd 2)" = 0 ] && echo Return || echo Escape)" ;;
  5) X xdotool windowsize "$WIN" $((356 + $(rnd 300))) $((217 + $(rnd 200))); sleep 0.2; client_geometry ;;
  6) X xdotool type --delay 20 "w$(rnd 1000) " ;;
  esac
}

checkpoint() { # click an entry, then check liveness and the page
  local e
  e=$(rnd 2)
  # A label editor left open on an entry would take the click itself: Escape closes it when
  # it has the focus, and a click on the tree's empty rows below the entries closes one that
  # has not (one opened late by an earlier slow second click, say), so the entry is clicked
  # in a tree with no editor open.
  X xdotool key Escape; sleep 0.1
  X xdotool mousemove $((CX + 56)) "$(entry_y 4)" click 1; sleep 0.1
  X xdotool mousemove $((CX + 56)) "$(entry_y "$e")" click 1
  if ! kill -0 "$APP_PID" 2>/dev/null; then not_ok "alive after $1 actions"; return 1; fi
  if [ "$(X xdotool getwindowname "$WIN" 2>/dev/null)" != "Form1" ]; then not_ok "answering after $1 actions"; return 1; fi
  shot checkpoint
  page_of "$ART/checkpoint.png" >/dev/null
  if [ "$PAGE" != $((e + 1)) ]; then
    cp "$ART/checkpoint.png" "$ART/failed-checkpoint-$1.png"
    not_ok "after $1 actions, entry $e selected: page $((e + 1)) shows (found $PAGE)"
    return 1
  fi
}

actions=0
checkpoints=0
failed=0
end=$((SECONDS + SECONDS_LIMIT))
while [ $SECONDS -lt $end ]; do
  action
  actions=$((actions + 1))
  sleep 0.05
  if [ $((actions % 25)) -eq 0 ]; then
    checkpoints=$((checkpoints + 1))
    checkpoint $actions || { failed=1; break; }
  fi
done
[ $failed -eq 0 ] && ok "$actions random actions, $checkpoints checkpoints: alive, answering, right page each time"

X wmctrl -c Form1
for _ in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$APP_PID" 2>/dev/null; then
  # A label editor or a modal box may hold the first close back; ask once more.
  X xdotool key Escape; X wmctrl -c Form1
  for _ in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
fi
if kill -0 "$APP_PID" 2>/dev/null; then
  not_ok "the program ends when its window is closed"
else
  wait "$APP_PID"; rc=$?; APP_PID=
  check "exit code is 0 (got $rc)" test "$rc" -eq 0
fi
echo "# failed $FAILS of $CHECKS (seed $SEED)"
[ "$FAILS" -eq 0 ]
