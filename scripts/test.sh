#!/usr/bin/env bash
# Sets up everything a fresh Debian 12 machine lacks, then builds and runs the whole test
# suite headless: under AddressSanitizer and UndefinedBehaviorSanitizer (with leak checks),
# then again built by clang++ with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
for preset in asan clang; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
