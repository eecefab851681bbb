#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Builds the Debian package twice from the current commit and checks that both builds give
# the same bytes. Each build starts from a clean clone in a folder of its own, with its own
# umask, time zone and locale, one after the other (so at different times):
# `cmake --preset release`, `cmake --build --preset release`, `cpack -G DEB`.
# When the packages differ it shows how: with diffoscope where installed, else the two
# `dpkg-deb` listings side by side and the files whose bytes differ.
#
#   bash packaging/reproducible-build.sh [<commit>]     (default: HEAD; uncommitted changes
#                                                        are not part of a commit)
#
# SOURCE_DATE_EPOCH is left to the build, which takes the time of the commit. Set
# SHEETS_REPRO_KEEP=1 to keep the two build folders. Exits 0 when the packages are
# identical, 1 when they differ, 2 when a build fails.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
COMMIT=$(git -C "$ROOT" rev-parse --verify "${1:-HEAD}^{commit}")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/sheets-repro.XXXXXX")
if [ "${SHEETS_REPRO_KEEP:-}" = 1 ]; then
    echo "build folders kept in $WORK"
else
    trap 'rm -rf "$WORK"' EXIT
fi
JOBS=${SHEETS_REPRO_JOBS:-2}

# build <name> <umask> <TZ> <locale>: a clean clone in $WORK/<name>/<folder of that name>.
build() {
    local name=$1 mask=$2 tz=$3 locale=$4
    local src=$WORK/$name/sheets-$name-src
    mkdir -p "$WORK/$name"
    (
        umask "$mask"
        export TZ=$tz LC_ALL=$locale
        git clone --quiet --no-hardlinks "$ROOT" "$src"
        git -C "$src" checkout --quiet --detach "$COMMIT"
        cd "$src"
        cmake --preset release >"$WORK/$name.log" 2>&1
        nice cmake --build --preset release -j "$JOBS" >>"$WORK/$name.log" 2>&1
        cd build/release
        nice cpack -G DEB >>"$WORK/$name.log" 2>&1
    ) || { echo "build $name failed; its log:" >&2; tail -n 40 "$WORK/$name.log" >&2; exit 2; }
    DEBS+=("$(ls "$src"/build/release/sheets_*.deb)")
    echo "build $name (umask $mask, TZ=$tz, $(date -u +%H:%M:%S)): $(basename "${DEBS[-1]}")"
}

echo "commit $COMMIT"
DEBS=()
build first 022 UTC C.UTF-8
sleep 2  # a later second for anything that would record the time
build second 077 Asia/Tokyo C

A=${DEBS[0]} B=${DEBS[1]}
if cmp -s "$A" "$B"; then
    echo "reproducible: the two packages are identical ($(stat -c %s "$A") bytes, sha256 $(sha256sum "$A" | cut -c1-16)...)"
    exit 0
fi

echo "NOT reproducible: the two packages differ"
if command -v diffoscope >/dev/null; then
    diffoscope --no-progress "$A" "$B" || true
else
    diff <(dpkg-deb --info "$A") <(dpkg-deb --info "$B") || true
    diff <(dpkg-deb --contents "$A") <(dpkg-deb --contents "$B") || true
    mkdir -p "$WORK/x/a" "$WORK/x/b"
    dpkg-deb -R "$A" "$WORK/x/a"
    dpkg-deb -R "$B" "$WORK/x/b"
    diff -r "$WORK/x/a" "$WORK/x/b" || true
    cmp "$A" "$B" || true
fi
exit 1
