#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# scripts/check-style.sh reads every source it passes: in a throwaway tree holding the script,
# the tree's .clang-format, .clang-tidy and presets and one small target, a source added after
# the check has run once (its compile database made) is read with its own compile command, and
# its finding reported; a source that no target builds fails the check rather than passing
# unread.
#   bash check_style_test.sh <source-dir>
set -u
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
check() { # check <what> <expected exit status> <line the output must hold>
  local out status
  out=$(cd "$work" && STYLE_JOBS=1 bash scripts/check-style.sh 2>&1)
  status=$?
  if [ $status -eq "$2" ] && grep -qF -- "$3" <<<"$out"; then echo "ok - $1"; else
    echo "not ok - $1: wanted exit $2 and a line with '$3', got exit $status:"
    sed 's/^/    /' <<<"$out"
    fails=$((fails + 1))
  fi
}

mkdir -p "$work/scripts" "$work/kit/core"
cp "$src/scripts/check-style.sh" "$work/scripts/"
cp "$src/.clang-format" "$src/.clang-tidy" "$src/CMakePresets.json" "$work/"
printf '/build/\n' >"$work/.gitignore"
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(throwaway LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
add_library(first STATIC kit/core/First.cpp)
CMAKE
printf 'int First() { return 1; }\n' >"$work/kit/core/First.cpp"
git -C "$work" init -q
check "a clean tree passes" 0 "no findings in 1 sources"

# A new target whose definition shows code that a neighbour's command would leave out.
cat >"$work/kit/core/Added.cpp" <<'CPP'
#ifdef ADDED_TARGET
int* Added() { return 0; }
#endif
CPP
cat >>"$work/CMakeLists.txt" <<'CMAKE'
add_library(added STATIC kit/core/Added.cpp)
target_compile_definitions(added PRIVATE ADDED_TARGET)
CMAKE
check "a source added since the last check is read with its own command" 1 \
  "kit/core/Added.cpp:2:23: error: use nullptr [modernize-use-nullptr"

printf '#ifdef ADDED_TARGET\nint* Added() { return nullptr; }\n#endif\n' >"$work/kit/core/Added.cpp"
mkdir -p "$work/tools"
printf 'int Loose() { return 2; }\n' >"$work/tools/Loose.cpp"
check "a source no target builds fails the check" 1 "no compile command"
exit $fails
