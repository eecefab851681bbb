#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT
#
# A compiled member table is checked by the compiler: a well-formed one compiles, one with a name
# that is no identifier does not, and the compiler's message names the rule. (A name given twice
# is refused when the class is built: test_class_tables.cpp.)
# usage: member_table_compile_test.sh CXX SOURCE_DIR
set -uo pipefail
cxx=$1
src=$2
failures=0
compile() { # compile <case>: the compiler's messages
  "$cxx" -std=c++20 -fsyntax-only -DCASE="$1" -I"$src/kit/core" "$src/tests/kit/core/member_table_cases.cpp" 2>&1
}
if ! out=$(compile 0); then
  echo "FAIL: a well-formed table does not compile:"; echo "$out"; failures=$((failures + 1))
fi
check_refused() { # check_refused <case> <what> <the rule's function>
  local out
  if out=$(compile "$1"); then
    echo "FAIL: $2: the table compiles"; failures=$((failures + 1))
  elif ! grep -q "$3" <<<"$out"; then
    echo "FAIL: $2: the message does not name $3:"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok: $2"
  fi
}
check_refused 2 "a name that is no identifier" MemberNameIsNotAnIdentifier
exit $((failures > 0))
