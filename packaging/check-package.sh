#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# The checks a distribution runs on a package, on the one `cpack -G DEB` makes from a
# release build folder:
#   reuse lint                              every source file says its copyright and licence
#   lintian                                 no error and no warning (the overrides the package
#                                           carries say why a tag does not apply)
#   hardening-check usr/bin/sheets          PIE, stack protector, fortify, relro, bind now,
#                                           control flow protection
#   appstreamcli validate --pedantic        the AppStream metadata, not one remark
#   man --warnings                          the manual page renders without a warning
#
#   bash packaging/check-package.sh <release-build-dir>
#
# Two lines of hardening-check are judged with care:
#   - "Stack clash protection: unknown" is accepted: the check looks for the probes the flag
#     puts into frames larger than a page, and a program with no such frame has none.
#   - "Control flow integrity" needs the IBT and SHSTK properties, which the linker drops
#     unless every object it links has them. Where the C library's start files (Scrt1.o,
#     crti.o, crtn.o) lack them, as Debian 12's do, no program can have them: then a "no"
#     is reported as a note, not a failure; where the start files have them, it must be yes.
#   - "Branch Protection" (hardening-check 2.25) is AArch64's, asked for on arm64 only.
#
# Needs: reuse, lintian, devscripts (hardening-check), appstream, man-db, cpack, binutils.
# Exits 0 when every check passes, 1 otherwise.
set -uo pipefail

[ $# -eq 1 ] || { echo "usage: $0 <release-build-dir>" >&2; exit 2; }
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "$1" && pwd) || exit 2
[ -f "$BUILD/CMakeCache.txt" ] || { echo "not a CMake build folder: $BUILD" >&2; exit 2; }
for t in reuse lintian hardening-check appstreamcli man cpack dpkg-deb readelf gcc; do
    command -v "$t" >/dev/null || { echo "missing tool: $t (bash scripts/deps.sh --test)" >&2; exit 2; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fails=0
ok() { echo "ok - $*"; }
not_ok() { echo "not ok - $*"; fails=$((fails + 1)); }
note() { echo "# $*"; }
indent() { sed 's/^/#   /'; }

# --- the source tree -----------------------------------------------------------------------
if (cd "$ROOT" && reuse lint) >"$WORK/reuse.txt" 2>&1; then
    ok "reuse lint: $(grep -m1 'Files with license information' "$WORK/reuse.txt" | sed 's/^\* //')"
else
    not_ok "reuse lint (bash packaging/spdx-headers.sh adds what is missing)"
    grep -v '^$' "$WORK/reuse.txt" | head -n 40 | indent
    grep -E '^\* (Files with|Missing|Bad)' "$WORK/reuse.txt" | indent
fi

# --- the package ---------------------------------------------------------------------------
if (cd "$BUILD" && cpack -G DEB -B "$WORK/deb") >"$WORK/cpack.txt" 2>&1; then
    DEB=$(ls "$WORK"/deb/sheets_*.deb 2>/dev/null | head -n 1)
fi
if [ -z "${DEB:-}" ]; then
    not_ok "cpack -G DEB makes a package"; indent <"$WORK/cpack.txt"; exit 1
fi
ok "cpack -G DEB: $(basename "$DEB"), $(stat -c %s "$DEB") bytes"

root_opt=()
[ "$(id -u)" -eq 0 ] && root_opt=(--allow-root)
lintian "${root_opt[@]}" --fail-on error,warning --display-info --pedantic "$DEB" >"$WORK/lintian.txt" 2>&1
rc=$?
if [ $rc -eq 0 ] && ! grep -q '^[EW]: ' "$WORK/lintian.txt"; then
    ok "lintian: no error, no warning ($(grep -c '^[IPX]: ' "$WORK/lintian.txt") info/pedantic tag(s))"
    [ -s "$WORK/lintian.txt" ] && indent <"$WORK/lintian.txt"
else
    not_ok "lintian: no error, no warning (exit $rc)"; indent <"$WORK/lintian.txt"
fi

TREE=$WORK/tree
dpkg-deb -x "$DEB" "$TREE"
BIN=$TREE/usr/bin/sheets

# The start files' IBT/SHSTK properties decide whether control flow protection can be had.
crt_cf=yes
for crt in Scrt1.o crti.o crtn.o; do
    f=$(gcc -print-file-name="$crt")
    readelf -n "$f" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' || crt_cf=no
done
hc_opts=()
[ $crt_cf = no ] && hc_opts=(--nocfprotection)
# hardening-check 2.25 (Debian 13) also asks for "Branch Protection", the AArch64 BTI and PAC
# properties (-mbranch-protection=standard), on every architecture; they exist on arm64 alone.
# Elsewhere it is not asked for (2.23, Debian 12, has no such check and no such option).
hc_help=$(hardening-check --help 2>&1)  # whole, so that no pipe cuts it short under pipefail
if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q -- --nobranchprotection <<<"$hc_help"; then
    hc_opts+=(--nobranchprotection)
fi
hardening-check "${hc_opts[@]}" "$BIN" >"$WORK/hardening.txt" 2>&1
rc=$?
sed -i "s|$TREE|<package>|" "$WORK/hardening.txt"
if [ $rc -eq 0 ]; then
    ok "hardening-check usr/bin/sheets"
else
    not_ok "hardening-check usr/bin/sheets (exit $rc)"
fi
indent <"$WORK/hardening.txt"
for line in "Position Independent Executable: yes" "Stack protected: yes" \
        "Fortify Source functions: yes" "Read-only relocations: yes" "Immediate binding: yes"; do
    grep -qF "$line" "$WORK/hardening.txt" || not_ok "hardening-check: $line"
done
if grep -q "Stack clash protection: unknown" "$WORK/hardening.txt"; then
    note "stack clash protection: unknown, as expected where no frame is larger than a page"
elif ! grep -q "Stack clash protection: yes" "$WORK/hardening.txt"; then
    not_ok "hardening-check: Stack clash protection: yes or unknown"
fi
if ! grep -q "Control flow integrity: yes" "$WORK/hardening.txt"; then
    if [ $crt_cf = no ]; then
        note "control flow integrity: the C library's start files lack the IBT/SHSTK properties"
        note "  (readelf -n $(gcc -print-file-name=Scrt1.o)), so the linker drops them from every program;"
        note "  the program's own objects are built with -fcf-protection"
    else
        not_ok "hardening-check: Control flow integrity: yes"
    fi
fi

META=$TREE/usr/share/metainfo/org.example.sheets.metainfo.xml
if [ -f "$META" ]; then
    appstreamcli validate --pedantic --no-net "$META" >"$WORK/appstream.txt" 2>&1
    rc=$?
    if [ $rc -eq 0 ] && [ "$(grep -cv 'Validation was successful' "$WORK/appstream.txt")" -eq 0 ]; then
        ok "appstreamcli validate --pedantic --no-net: nothing to report"
    else
        not_ok "appstreamcli validate --pedantic --no-net (exit $rc)"; indent <"$WORK/appstream.txt"
    fi
else
    not_ok "the package holds usr/share/metainfo/org.example.sheets.metainfo.xml"
fi

MAN=$TREE/usr/share/man/man1/sheets.1.gz
if [ -f "$MAN" ]; then
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$MAN" >/dev/null 2>"$WORK/man.txt"
    if [ ! -s "$WORK/man.txt" ]; then ok "man --warnings: sheets(1) renders cleanly"; else
        not_ok "man --warnings: sheets(1) renders cleanly"; indent <"$WORK/man.txt"; fi
else
    not_ok "the package holds usr/share/man/man1/sheets.1.gz"
fi

if [ $fails -eq 0 ]; then echo "# package checks passed"; else echo "# $fails package check(s) failed"; fi
[ $fails -eq 0 ]
