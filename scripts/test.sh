#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Sets up everything a fresh Debian 12 machine lacks, checks the code's style (clang-format,
# clang-tidy: scripts/check-style.sh), then builds and runs the whole test suite headless: the
# form reader's fuzzer for a bounded time with a fixed seed, then the suite under
# AddressSanitizer and UndefinedBehaviorSanitizer (with leak checks), then built by clang++ with
# warnings as errors (where memcheck runs too); last the package as a distribution takes it: a
# release build's package through reuse, lintian, hardening-check and appstreamcli, and built
# twice from clean clones to check that it is reproducible.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
echo "== style"
bash scripts/check-style.sh
echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
bash tests/fuzz/run_fuzz.sh build/fuzz/tests/fuzz/fuzz_reader "${SHEETS_FUZZ_SECONDS:-60}" 1
for preset in asan clang; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "== package"
cmake --preset release >/dev/null
cmake --build --preset release
bash packaging/check-package.sh build/release
echo "== reproducible"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  bash packaging/reproducible-build.sh
else
  echo "# skip - not a git checkout: the reproducibility check clones the current commit"
fi
