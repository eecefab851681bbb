# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# bench/lib.sh: how the benchmarks build, set up and measure, sourced by bench/run and
# bench/ir-guard.sh so that both measure the same way. Defines functions and variables; runs nothing.
#
#   bench_build DIR         configure a Release build with the bench programs in DIR and build them
#   bench_check_programs    fail unless every program is in $bench_bin
#   bench_start NAME        a scratch directory ($bench_tmp, the programs' messages in $bench_log),
#                           removed on exit, and a private X server with the environment the
#                           programs run in; NAME prefixes the messages
#   bench_fixed_fonts       the programs started after it see one font, DejaVu Sans, and no other
#   bench_warm PROGRAM...   run the start-up programs a few times (page cache, font caches)
#   bench_ir TAG CMD...     instructions CMD executes under callgrind (output kept as $bench_tmp/*.TAG)
#   bench_startup_ir P      instructions of start-up program P, from start to first paint to exit
#   bench_build_ir KIND     instructions of one form build and destroy by bench_form_build_qt KIND
#                           (sheets, code, uiloader) or, for gtkbuilder, by bench_form_build_gtk
#   median, field KEY, fmt X [FORMAT], div A B [FORMAT]   small number helpers
#
# $bench_bin must name the directory of the programs (DIR/bench) before the measuring functions run.
bench_bin=""

bench_programs=(bench_sheets peer_qt_code peer_qt_uiloader peer_gtk_builder bench_form_build_qt
                bench_form_build_gtk bench_reader bench_spawn)

bench_build() {
  local root build=$1
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSHEETS_BUILD_TESTS=OFF \
        -DSHEETS_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target bench_programs
}

bench_check_programs() {
  local p
  for p in "${bench_programs[@]}"; do
    [ -x "$bench_bin/$p" ] || { echo "$bench_name: $bench_bin/$p is missing (is SHEETS_BUILD_BENCH wired in?)" >&2; return 1; }
  done
}

# --- a scratch directory and a private X server -------------------------------------------------
bench_name=bench
bench_tmp=""
bench_log=/dev/null
bench_xvfb_pid=""
bench_cleanup() {
  local status=$?
  if [ "$status" -ne 0 ] && [ -s "$bench_log" ]; then
    echo "$bench_name: failed; the programs' last messages:" >&2
    tail -n 30 "$bench_log" >&2
  fi
  if [ -n "$bench_xvfb_pid" ]; then
    kill "$bench_xvfb_pid" 2>/dev/null || true
    wait "$bench_xvfb_pid" 2>/dev/null || true
  fi
  [ -z "$bench_tmp" ] || rm -rf "$bench_tmp"
}

bench_start() {
  bench_name=$1
  bench_tmp=$(mktemp -d /tmp/sheets-bench.XXXXXX)
  bench_log=$bench_tmp/programs.log  # what the programs print on standard error
  trap bench_cleanup EXIT
  # -noreset: otherwise each client's exit resets the server, and the reset lands on the next run.
  # -displayfd: the server picks a free display and writes its number.
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$bench_tmp/display" \
    2>"$bench_tmp/xvfb.log" &
  bench_xvfb_pid=$!
  local _
  for _ in $(seq 100); do [ -s "$bench_tmp/display" ] && break; sleep 0.1; done
  [ -s "$bench_tmp/display" ] || { echo "$bench_name: Xvfb did not start" >&2; cat "$bench_tmp/xvfb.log" >&2; return 1; }
  mkdir -m 700 "$bench_tmp/runtime"
  DISPLAY=":$(cat "$bench_tmp/display")"
  export DISPLAY
  export DBUS_SESSION_BUS_ADDRESS=disabled:  # no session bus, and none auto-launched
  export XDG_RUNTIME_DIR=$bench_tmp/runtime NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb GDK_BACKEND=x11
  unset SESSION_MANAGER QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_SCALE_FACTOR QT_FONT_DPI
}

# A private fontconfig configuration naming only the font the program and the peers draw with
# (fonts-dejavu-core's DejaVu Sans, regular and bold), with a cache of its own. Without it,
# start-up's instructions grow with the fonts the machine has (Qt reads every font's description
# at start), so a ratio against a peer moves from machine to machine. Call after bench_start.
bench_fixed_fonts() {
  local dir=/usr/share/fonts/truetype/dejavu f
  mkdir "$bench_tmp/fonts" "$bench_tmp/fontconfig-cache"
  for f in DejaVuSans.ttf DejaVuSans-Bold.ttf; do
    [ -r "$dir/$f" ] || { echo "$bench_name: $dir/$f is missing (bash scripts/deps.sh)" >&2; return 1; }
    ln -s "$dir/$f" "$bench_tmp/fonts/$f"
  done
  cat >"$bench_tmp/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$bench_tmp/fonts</dir>
  <cachedir>$bench_tmp/fontconfig-cache</cachedir>
</fontconfig>
EOF
  export FONTCONFIG_FILE=$bench_tmp/fonts.conf
}

# --- helpers ------------------------------------------------------------------------------------
median() { sort -g | awk '{v[NR]=$1} END {if (NR==0) {print "nan"; exit} if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
field() { sed -n "s/.*[[:space:]]$1=\([^[:space:]]*\).*/\1/p"; }  # value of key=value on each line
fmt() { awk -v x="$1" -v f="${2:-%.2f}" 'BEGIN {printf f, x}'; }
div() { awk -v a="$1" -v b="$2" -v f="${3:-%.3f}" 'BEGIN {if (b == 0) print "nan"; else printf f, a / b}'; }

# --- measuring ----------------------------------------------------------------------------------
bench_warm() {
  local paths=() p
  for p in "$@"; do paths+=("$bench_bin/$p"); done
  "$bench_bin/bench_spawn" 3 "${paths[@]}" >/dev/null 2>>"$bench_log"
}

bench_ir() {
  local tag=$1 ir
  shift
  valgrind --tool=callgrind --callgrind-out-file="$bench_tmp/callgrind.$tag" \
    --log-file="$bench_tmp/valgrind.$tag" "$@" >>"$bench_log" 2>&1
  ir=$(sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$bench_tmp/valgrind.$tag" | tail -1)
  [ -n "$ir" ] || { echo "$bench_name: no instruction count from callgrind for $*" >&2; return 1; }
  echo "$ir"
}

bench_startup_ir() { bench_ir "$1" "$bench_bin/$1"; }

# A process with 101 builds less one with 1, per build: the process's own start-up cancels out.
# The Qt builders run offscreen; GTK's uses the X display (its window is never shown).
bench_build_ir() {
  local k=$1 cmd one many
  if [ "$k" = gtkbuilder ]; then cmd=("$bench_bin/bench_form_build_gtk"); else cmd=("$bench_bin/bench_form_build_qt" "$k"); fi
  one=$(QT_QPA_PLATFORM=offscreen bench_ir "build.$k.1" "${cmd[@]}" 1)
  many=$(QT_QPA_PLATFORM=offscreen bench_ir "build.$k.101" "${cmd[@]}" 101)
  echo $(((many - one) / 100))
}
