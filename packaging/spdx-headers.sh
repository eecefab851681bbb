#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Puts the tree under the REUSE convention: every tracked file says its copyright and licence
# (MIT, see LICENSE), so that `reuse lint` passes.
#
#   bash packaging/spdx-headers.sh           add the two header lines to every tracked file
#                                            that lacks them, and write .reuse/dep5
#   bash packaging/spdx-headers.sh --check   change nothing; list what lacks a header and
#                                            exit 1 if anything does
#
# Safe to run again at any time (it leaves a file with a header alone), e.g. after a merge
# or after new files were added. The header is the two lines
#     SPDX-FileCopyrightText: 2026 The sheets developers
#     SPDX-License-Identifier: MIT
# in the comment syntax of the file, followed by an empty line (not in a manual page):
#     //          C++ (.h, .cpp)
#     #           CMake, shell, Python, suppression files, YAML and git settings, desktop
#                 entries, lintian overrides; after the "#!" line of a script
#     <!-- -->    Markdown (first lines), XML and SVG (after the <?xml ...?> line)
#     .\"         manual pages (roff)
# Files that cannot carry a header, or whose exact bytes the tests or the program depend on
# (pictures, form descriptions, whose line numbers the tests check and which are embedded in
# the program, golden dumps, fuzzer inputs, Qt Designer and JSON files, the Debian changelog
# and copyright templates) are declared in .reuse/dep5 instead, which this script writes.
# A file of any other kind stops the script: say here how it takes a header, or add it to
# the dep5 list.
set -euo pipefail
cd "$(dirname "$0")/.."

YEAR_HOLDER="2026 The sheets developers"
LICENSE_ID=MIT
# Written in two pieces so that REUSE tools do not take this script's code for its header.
TAG_C="SPDX-File""CopyrightText:"
TAG_L="SPDX-License""-Identifier:"

# The files under .reuse/dep5 (DEP-5 patterns: "*" matches "/" too). Keep both lists in step.
DEP5_PATTERNS=(
    "*.png" "*.xpm" "*.form" "*.dump" "*.ui" "*.json"
    "tests/fuzz/corpus/*" "tests/fuzz/regressions/*"
    "packaging/changelog.in" "packaging/copyright"
)
in_dep5() {
    case "$1" in
        *.png | *.xpm | *.form | *.dump | *.ui | *.json) return 0 ;;
        tests/fuzz/corpus/* | tests/fuzz/regressions/*) return 0 ;;
        packaging/changelog.in | packaging/copyright) return 0 ;;
        LICENSE | LICENSES/* | .reuse/*) return 0 ;;  # the licence texts and REUSE's own files
    esac
    return 1
}

MODE=add
case "${1:-}" in
    "") ;;
    --check) MODE=check ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

# style <file>: the comment syntax of a file, or nothing when it is unknown.
style() {
    local f=$1 base=${1##*/}
    case "$base" in
        *.h | *.cpp) echo cxx ;;
        CMakeLists.txt | *.cmake | *.cmake.in | *.sh | *.py | *.supp) echo hash ;;
        .gitignore | .clang-format | .clang-tidy | *.desktop | lintian-overrides) echo hash ;;
        *.md) echo html ;;
        *.xml | *.xml.in | *.svg) echo xml ;;
        *.1 | *.1.in) echo roff ;;
        *) if head -n 1 "$f" | grep -q '^#!'; then echo hash; fi ;;
    esac
}

has_header() { grep -q "$TAG_L" "$1" && grep -q "$TAG_C" "$1"; }

# add_header <file> <style>: writes the header in place, keeping the file's mode.
add_header() {
    local f=$1 st=$2 keep=0 tmp
    local c1="$TAG_C $YEAR_HOLDER" c2="$TAG_L $LICENSE_ID" header
    case "$st" in
        cxx) header="// $c1"$'\n'"// $c2" ;;
        hash) header="# $c1"$'\n'"# $c2" ;;
        html) header="<!-- $c1 -->"$'\n'"<!-- $c2 -->" ;;
        xml) header="<!-- $c1 -->"$'\n'"<!-- $c2 -->" ;;
        roff) header=".\\\" $c1"$'\n'".\\\" $c2" ;;
    esac
    # Lines that must stay first: a script's "#!" line, an XML declaration.
    case "$st" in
        hash) head -n 1 "$f" | grep -q '^#!' && keep=1 ;;
        xml) head -n 1 "$f" | grep -q '^<?xml' && keep=1 ;;
    esac
    tmp=$(mktemp)
    {
        [ $keep -eq 1 ] && head -n 1 "$f"
        printf '%s\n' "$header"
        # An empty line between the header and what follows, unless the file is empty or a
        # manual page (where roff would print it).
        if [ "$st" != roff ] && [ "$(tail -n +$((keep + 1)) "$f" | head -c 1 | wc -c)" -gt 0 ]; then
            echo
        fi
        tail -n +$((keep + 1)) "$f"
    } >"$tmp"
    cat "$tmp" >"$f"  # in place: the file keeps its mode
    rm -f "$tmp"
}

write_dep5() {
    local out=.reuse/dep5 tmp
    tmp=$(mktemp)
    {
        echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
        echo "Upstream-Name: sheets"
        echo "Upstream-Contact: sheets developers <sheets@example.org>"
        echo "Source: https://example.org/sheets"
        echo
        echo "# Files that carry no header of their own: pictures, form descriptions (their line"
        echo "# numbers are checked by the tests and their bytes embedded in the program), golden"
        echo "# dumps, fuzzer inputs, Qt Designer and JSON files, the Debian changelog and"
        echo "# copyright templates. Written by packaging/spdx-headers.sh."
        echo "Files: ${DEP5_PATTERNS[*]}"
        echo "Copyright: $YEAR_HOLDER"
        echo "License: $LICENSE_ID"
    } >"$tmp"
    mkdir -p .reuse
    if [ -f "$out" ] && cmp -s "$tmp" "$out"; then rm -f "$tmp"; return; fi
    mv "$tmp" "$out"
    chmod 644 "$out"
    echo "wrote $out"
}

missing=() unknown=()
while IFS= read -r -d '' f; do
    [ -f "$f" ] && [ ! -L "$f" ] || continue
    in_dep5 "$f" && continue
    has_header "$f" && continue
    st=$(style "$f")
    if [ -z "$st" ]; then unknown+=("$f"); continue; fi
    missing+=("$f")
    [ $MODE = add ] && add_header "$f" "$st"
done < <(git ls-files -z)

if [ ${#unknown[@]} -gt 0 ]; then
    printf 'no header style known for: %s\n' "${unknown[@]}" >&2
    echo "say in packaging/spdx-headers.sh how such a file takes a header, or list it for .reuse/dep5" >&2
    exit 2
fi
if [ $MODE = check ]; then
    [ ${#missing[@]} -eq 0 ] && { echo "every tracked file has a header or is in .reuse/dep5"; exit 0; }
    printf 'no header: %s\n' "${missing[@]}"
    exit 1
fi
write_dep5
echo "added a header to ${#missing[@]} file(s)"
