#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Runs an entry-routine failure test program on the offscreen platform and checks that it
# showed exactly the expected error box, no other window, left Form1 null (or as the third
# argument says: "set" when the main form was built and what failed came after it), and exited
# with 0.
#
#   bash expect_error_box.sh <program> <expected "title|text"> [null|set]
set -u
program=$1
expected=$2
form1=${3:-null}
out=$(QT_QPA_PLATFORM=offscreen timeout 30 "$program" 2>/dev/null)
rc=$?
fail=0
check() { if [ "$2" = "$3" ]; then echo "ok - $1"; else echo "not ok - $1: expected '$3', got '$2'"; fail=1; fi; }
check "exit code" "$rc" 0
check "error box" "$(grep '^box: ' <<<"$out" | head -1)" "box: $expected"
check "Form1 after the failure" "$(grep '^Form1: ' <<<"$out")" "Form1: $form1"
check "no other window" "$(grep '^other windows shown: ' <<<"$out")" "other windows shown: 0"
check "one box only" "$(grep -c '^box: ' <<<"$out")" 1
exit $fail
