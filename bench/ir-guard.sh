#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# bench/ir-guard.sh: fails when the program gets costlier than hand-written Qt code, counted in
# instructions (callgrind), which hold still on a loaded machine where times do not.
#
#   bench/ir-guard.sh [BUILD_DIR]     (default build/bench-ci, as CI builds it; built if missing)
#
# Measures as bench/run does (bench/lib.sh): start-up to first paint of bench_sheets and of
# peer_qt_code under a private Xvfb, and the instructions of one form build and destroy of each
# (bench_form_build_qt, 101 builds less 1, offscreen). Prints the figures and a summary line
#   ir-guard: startup_ir_ratio=... build_ir_sheets=... build_ir_code=... ok|FAILED
# and exits 1 when startup_ir_ratio > 1.01 or when sheets' build costs more than the code's.
# Takes about a minute; it needs valgrind and Xvfb (bash scripts/deps.sh --bench).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib.sh

build=${1:-build/bench-ci}
max_startup_ir_ratio=1.01
bench_bin=$build/bench
if ! bench_check_programs 2>/dev/null; then
  echo "ir-guard: building the bench programs in $build"
  bench_build "$build"
fi
bench_check_programs

bench_start ir-guard
bench_warm bench_sheets peer_qt_code

startup_sheets=$(bench_startup_ir bench_sheets)
startup_code=$(bench_startup_ir peer_qt_code)
startup_ir_ratio=$(div "$startup_sheets" "$startup_code" %.4f)
build_sheets=$(bench_build_ir sheets)
build_code=$(bench_build_ir code)

printf "%-34s %15s %15s %10s %10s\n" "instructions (callgrind)" sheets "peer 1: code" ratio limit
printf "%-34s %15s %15s %10s %10s\n" "start-up to first paint, Xvfb" "$startup_sheets" "$startup_code" \
  "$startup_ir_ratio" "$max_startup_ir_ratio"
printf "%-34s %15s %15s %10s %10s\n" "form build and destroy, per build" "$build_sheets" "$build_code" \
  "$(div "$build_sheets" "$build_code" %.4f)" 1
failed=()
awk -v r="$startup_ir_ratio" -v m="$max_startup_ir_ratio" 'BEGIN {exit !(r <= m)}' ||
  failed+=("start-up costs $startup_ir_ratio x the hand-written code's (at most $max_startup_ir_ratio)")
[ "$build_sheets" -le "$build_code" ] ||
  failed+=("a form build costs $build_sheets instructions, more than the hand-written code's $build_code")
verdict=ok
[ ${#failed[@]} -eq 0 ] || verdict=FAILED
echo "ir-guard: startup_ir_ratio=$startup_ir_ratio build_ir_sheets=$build_sheets build_ir_code=$build_code $verdict"
if [ ${#failed[@]} -gt 0 ]; then
  printf 'ir-guard: %s\n' "${failed[@]}" >&2
  echo "ir-guard: where they go: bench/README.md, \"Where a form build's time goes\"" >&2
  bench_log=/dev/null  # the programs ran well: their messages are not the news
  exit 1
fi
