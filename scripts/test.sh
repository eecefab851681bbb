#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Sets up everything a fresh Debian 12 or 13 machine lacks, checks the code's style
# (clang-format, clang-tidy: scripts/check-style.sh), then builds and runs the whole test suite
# headless: the form reader's fuzzer for a bounded time with a fixed seed, then the suite under
# AddressSanitizer and UndefinedBehaviorSanitizer (with leak checks), then built by clang++ with
# warnings as errors (where memcheck runs too); last the package as a distribution takes it: a
# release build's package through reuse, lintian, hardening-check and appstreamcli, and built
# twice from clean clones to check that it is reproducible.
#
#   bash scripts/test.sh [STEP...]    steps: style fuzz asan clang package reproducible
#                                     (default: all, in that order)
set -euo pipefail
cd "$(dirname "$0")/.."
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(style fuzz asan clang package reproducible)
for step in "${steps[@]}"; do
  case $step in
    style | fuzz | asan | clang | package | reproducible) ;;
    *) echo "test.sh: unknown step $step (style fuzz asan clang package reproducible)" >&2; exit 2 ;;
  esac
done
bash scripts/deps.sh --test
start=$SECONDS
for step in "${steps[@]}"; do
  echo "== $step"
  case $step in
    style) bash scripts/check-style.sh ;;
    fuzz)
      cmake --preset fuzz >/dev/null
      cmake --build --preset fuzz
      bash tests/fuzz/run_fuzz.sh build/fuzz/tests/fuzz/fuzz_reader "${SHEETS_FUZZ_SECONDS:-60}" 1
      ;;
    asan | clang)
      cmake --preset "$step" >/dev/null
      cmake --build --preset "$step"
      ctest --preset "$step"
      ;;
    package)
      cmake --preset release >/dev/null
      cmake --build --preset release
      bash packaging/check-package.sh build/release
      ;;
    reproducible)
      if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        bash packaging/reproducible-build.sh
      else
        echo "# skip - not a git checkout: the reproducibility check clones the current commit"
      fi
      ;;
  esac
  echo "== $step done at $((SECONDS - start)) s"
done
