#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Runs the form reader's fuzzer for a bounded time with a fixed seed.
#   bash run_fuzz.sh <fuzz_reader> <seconds> [seed]
# A failing input is left in the artifact directory printed at the end, and printed gzipped in
# base64 with the report; keep it in tests/fuzz/regressions/ once fixed.
set -u
fuzzer=$1
seconds=$2
seed=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work/corpus" "$work/format.dict"' EXIT
mkdir -p "$work/corpus" "$work/artifacts"
cp "$here"/corpus/* "$work/corpus/"
# The program's own description seeds it too, read where it lives so that it never drifts.
cp "$here/../../forms/Unit1.form" "$work/corpus/Unit1.form"
# The format's words, written by the fuzzer itself from the class tables, so they never drift.
QT_QPA_PLATFORM=offscreen SHEETS_FUZZ_DICTIONARY="$work/format.dict" "$fuzzer" >/dev/null 2>&1
if [ ! -s "$work/format.dict" ]; then echo "not ok - the fuzzer wrote no dictionary"; exit 1; fi
echo "# fuzzing for ${seconds}s with seed $seed, $(wc -l <"$work/format.dict") words; artifacts in $work/artifacts"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$here/../lsan.supp:print_suppressions=0" "$fuzzer" -seed="$seed" -max_total_time="$seconds" \
  -dict="$work/format.dict" -timeout=10 -rss_limit_mb=4096 -max_len=16384 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$here/regressions" >"$work/log" 2>&1
status=$?
tail -n 6 "$work/log"
if [ "$status" -eq 0 ]; then echo "ok - fuzzing found nothing"; rm -rf "$work"; exit 0; fi
# What broke and the input that broke it, so that a log from another machine is enough to
# reproduce the fault: each failing input gzipped in base64 (base64 -d | gunzip), then the
# opening lines of the first report.
for artifact in "$work"/artifacts/*; do
  [ -f "$artifact" ] || continue
  echo "# $(basename "$artifact"), $(wc -c <"$artifact") bytes, gzipped in base64:"
  gzip -9n <"$artifact" | base64 -w 100
done
echo "# the first report:"
grep -m1 -A30 -E '^(==[0-9]+==ERROR|broken invariant|terminate called|.*runtime error:)' "$work/log" || tail -n 20 "$work/log"
echo "not ok - fuzzing failed; see $work"
exit "$status"
