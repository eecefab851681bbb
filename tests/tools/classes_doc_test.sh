#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# docs/form-format.md's list of classes, properties and events is what `formtool classes` says
# of the class registry, between its two marker lines: fails with the difference when not.
# With --fix, writes formtool's list there instead (through a new file renamed over the doc).
#
#   bash classes_doc_test.sh <formtool> <source dir> [--fix]
set -u
formtool=$1
doc=$2/docs/form-format.md
begin='<!-- formtool classes: begin -->'
end='<!-- formtool classes: end -->'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! QT_QPA_PLATFORM=offscreen "$formtool" classes >"$tmp/generated"; then
  echo "not ok - formtool classes failed"; exit 1
fi
if [ "$(grep -cxF "$begin" "$doc")" != 1 ] || [ "$(grep -cxF "$end" "$doc")" != 1 ]; then
  echo "not ok - $doc has not one '$begin' line and one '$end' line"; exit 1
fi
awk -v b="$begin" -v e="$end" '$0 == e { inside = 0 } inside { print } $0 == b { inside = 1 }' "$doc" >"$tmp/documented"
if [ "${3:-}" = "--fix" ]; then
  awk -v b="$begin" -v e="$end" -v list="$tmp/generated" '
    $0 == e { while ((getline line < list) > 0) print line; inside = 0 }
    !inside { print }
    $0 == b { inside = 1 }' "$doc" >"$doc.new" && mv "$doc.new" "$doc"
  echo "wrote the class list of $doc"; exit 0
fi
if diff -u "$tmp/documented" "$tmp/generated" >"$tmp/diff"; then
  echo "ok - $doc lists the registered classes as formtool classes does"
else
  echo "not ok - $doc differs from formtool classes (- the doc, + the registry):"
  sed 's/^/#   /' "$tmp/diff"
  echo "# to bring it up to date: bash tests/tools/classes_doc_test.sh $formtool $2 --fix"
  exit 1
fi
