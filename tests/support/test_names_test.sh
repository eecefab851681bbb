#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Every test ctest lists has a readable name, the same in every build: words of letters, digits
# and '_' joined by '.' or '/'. A table case named after a print of its parameter (a struct
# prints as its bytes, "72-byte object <8C-F0 ...>", which differ from build to build) fails
# here, and so does any name with spaces, brackets or '#'. It inspects names only.
#   bash test_names_test.sh <ctest> <build folder>
set -u
ctest=$1
build=$2

if ! listing=$("$ctest" --test-dir "$build" -N 2>/dev/null); then
  echo "not ok - '$ctest --test-dir $build -N' failed"
  exit 1
fi

status=0
gtest_names=no
while IFS= read -r line; do
  # Other lines are ctest's own (headers, programs not built yet).
  [[ $line =~ ^\ *Test\ +#[0-9]+:\ (.*)$ ]] || continue
  name=${BASH_REMATCH[1]}
  if [[ ! $name =~ ^[A-Za-z0-9_]+([./][A-Za-z0-9_]+)*$ ]]; then
    echo "not ok - unreadable test name: '$name'"
    status=1
  fi
  case "$name" in core.* | controls.*) gtest_names=yes ;; esac
done <<<"$listing"

# The names gtest_discover_tests made must be among them, or there was nothing to inspect.
if [ "$gtest_names" != yes ]; then
  echo "not ok - no core.* or controls.* test listed: the gtest programs were not discovered"
  status=1
fi
[ "$status" -eq 0 ] && echo "ok - every test name is readable"
exit "$status"
