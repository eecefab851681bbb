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
# (bench_form_build_qt, 101 builds less 1, offscreen). Then the big form as bench/run measures
# it (bench/scale.sh): the start-up of the generated (10,10) form over the real form's, and
# every page shown once at (10,10) and at (100,10), whose ratio grows with any step that costs
# the square of the form's size (ten times the pages is about 11.4 times the work today; a
# page's first show re-running the whole window's keyboard order makes it 12.1). All see one
# font only (bench_fixed_fonts), so that what the machine's fonts cost does not enter the
# figures, and start-up is counted three times each, alternated, and the medians taken. Prints
# the figures and a summary line
#   ir-guard: startup_extra_ir=... startup_ir_ratio=... build_ir_sheets=... build_ir_code=...
#             scale_startup_ir_ratio=... scale_showall_growth=... ok|FAILED
# and exits 1 when start-up costs more than 200,000 instructions over the code's
# (startup_extra_ir, sheets' less the code's), when sheets' build costs more than the code's, when
# the (10,10) form's start-up costs more than max_scale_startup_ratio times the real form's, or
# when showing every page of (100,10) costs more than max_showall_growth times doing so at (10,10).
# The ratio is printed for reading; bench/run reports it, with the machine's own fonts, against
# its target. Takes about 75 seconds of processor time; it needs valgrind and Xvfb
# (bash scripts/deps.sh --bench).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib.sh

build=${1:-build/bench-ci}
# What the program may add to start-up, in instructions. With one font it costs about 0.1 M
# less than the code (bench/README.md), one run wanders by about 0.15 M either way, and a loop
# of 10^5 turns added to the reader adds 0.5 M: the limit lies between.
max_startup_extra_ir=200000
startup_runs=3
# The (10,10) form reads about a hundred components more than the real form and makes the
# widgets of its first page: 1.20 times the real form's start-up today (bench/README.md).
max_scale_startup_ratio=1.30
# Showing every page of (100,10) over doing so at (10,10): 11.44 today, 12.08 with a page's first
# show ordering the whole window again (bench/README.md); one run's count holds to 0.1 %.
max_showall_growth=11.75
bench_bin=$build/bench
source bench/scale.sh
bench_programs+=(bench_scale_gen bench_scale_sheets)
if ! bench_check_programs 2>/dev/null; then
  echo "ir-guard: building the bench programs in $build"
  bench_build "$build"
fi
bench_check_programs

bench_start ir-guard
bench_fixed_fonts
bench_warm bench_sheets peer_qt_code

runs_sheets=() runs_code=()
for _ in $(seq "$startup_runs"); do
  runs_sheets+=("$(bench_startup_ir bench_sheets)")
  runs_code+=("$(bench_startup_ir peer_qt_code)")
done
startup_sheets=$(printf '%s\n' "${runs_sheets[@]}" | median)
startup_code=$(printf '%s\n' "${runs_code[@]}" | median)
startup_extra=$((startup_sheets - startup_code))
startup_ir_ratio=$(div "$startup_sheets" "$startup_code" %.4f)
build_sheets=$(bench_build_ir sheets)
build_code=$(bench_build_ir code)
scale_generate 10 10
scale_generate 100 10
scale_real=$(scale_ir sheets 2 1 startup)
scale_startup=$(scale_ir sheets 10 10 startup)
scale_startup_ratio=$(div "$scale_startup" "$scale_real" %.4f)
showall_small=$(scale_ir sheets 10 10 showall)
showall_large=$(scale_ir sheets 100 10 showall)
showall_growth=$(div "$showall_large" "$showall_small" %.3f)

printf "%-34s %15s %15s %11s %11s\n" "instructions (callgrind)" sheets "peer 1: code" "sheets less" limit
printf "%-34s %15s %15s %11s %11s\n" "start-up to first paint, median" "$startup_sheets" "$startup_code" \
  "$startup_extra" "$max_startup_extra_ir"
printf "%-34s %15s %15s %11s %11s\n" "form build and destroy, per build" "$build_sheets" "$build_code" \
  "$((build_sheets - build_code))" 0
echo "start-up runs: sheets ${runs_sheets[*]}; code ${runs_code[*]}; ratio $startup_ir_ratio"
printf "%-34s %15s %15s %11s %11s\n" "the big form (bench/scale.sh)" "(10,10)" "real form" ratio limit
printf "%-34s %15s %15s %11s %11s\n" "start-up to first paint" "$scale_startup" "$scale_real" \
  "$scale_startup_ratio" "$max_scale_startup_ratio"
printf "%-34s %15s %15s %11s %11s\n" "" "(100,10)" "(10,10)" growth limit
printf "%-34s %15s %15s %11s %11s\n" "every page shown once" "$showall_large" "$showall_small" \
  "$showall_growth" "$max_showall_growth"
failed=()
[ "$startup_extra" -le "$max_startup_extra_ir" ] ||
  failed+=("start-up costs $startup_extra instructions more than the hand-written code's (at most $max_startup_extra_ir)")
[ "$build_sheets" -le "$build_code" ] ||
  failed+=("a form build costs $build_sheets instructions, more than the hand-written code's $build_code")
awk -v r="$scale_startup_ratio" -v m="$max_scale_startup_ratio" 'BEGIN {exit !(r <= m)}' ||
  failed+=("the (10,10) form's start-up costs $scale_startup_ratio times the real form's (at most $max_scale_startup_ratio)")
awk -v r="$showall_growth" -v m="$max_showall_growth" 'BEGIN {exit !(r <= m)}' ||
  failed+=("showing every page costs $showall_growth times as much at (100,10) as at (10,10) (at most $max_showall_growth): a step grows faster than the form")
verdict=ok
[ ${#failed[@]} -eq 0 ] || verdict=FAILED
echo "ir-guard: startup_extra_ir=$startup_extra startup_ir_ratio=$startup_ir_ratio build_ir_sheets=$build_sheets build_ir_code=$build_code scale_startup_ir_ratio=$scale_startup_ratio scale_showall_growth=$showall_growth $verdict"
if [ ${#failed[@]} -gt 0 ]; then
  printf 'ir-guard: %s\n' "${failed[@]}" >&2
  echo "ir-guard: where they go: bench/README.md, \"Where a form build's time goes\" and \"Showing every page of the big form\"" >&2
  bench_log=/dev/null  # the programs ran well: their messages are not the news
  exit 1
fi
