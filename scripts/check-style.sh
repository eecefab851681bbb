#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Checks the code's style: the layout of every C++ file of the tree against .clang-format, then the
# sources of kit/, forms/, app/ and tools/ against the checks .clang-tidy enables. A file counts
# as soon as it is there: tracked or not, unless .gitignore leaves it out (a new file is checked
# before it is committed).
#
#   bash scripts/check-style.sh [--fix] [BUILD_DIR]
#
# Fails listing the files clang-format would change, and on any clang-tidy finding (the checks
# .clang-tidy enables count as errors here). --fix first formats those files in place, then
# checks as usual. clang-tidy reads each source with its own command from
# BUILD_DIR/compile_commands.json, which should come from a clang++ build, as clang-tidy
# understands clang's flags: by default build/clang, configured with `cmake --preset clang`.
# The build folder is configured afresh on every run (configuring only; nothing is built), so
# that a source added since is in the database; a source still not in it (no target builds it)
# fails the check.
#
# The tools are the release's own `clang-format` and `clang-tidy` (bash scripts/deps.sh --test),
# of the same version as its `clang++`; CLANG_FORMAT and CLANG_TIDY name others. .clang-format
# lays out every file of the tree the same under clang-format 14 (Debian 12) and 19 (Debian 13).
# STYLE_JOBS sets how many clang-tidy processes run at once (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
build=""
for arg in "$@"; do
  case $arg in
    --fix) fix=1 ;;
    -h | --help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
    -*) echo "check-style: unknown option $arg" >&2; exit 2 ;;
    *) build=$arg ;;
  esac
done
jobs=${STYLE_JOBS:-2}

clang_format=${CLANG_FORMAT:-clang-format}
clang_tidy=${CLANG_TIDY:-clang-tidy}
for t in "$clang_format" "$clang_tidy" git cmake; do
  command -v "$t" >/dev/null || { echo "check-style: $t is missing (bash scripts/deps.sh --test)" >&2; exit 2; }
done
# The major version a tool reports: "Debian clang-format version 19.1.7 (3+b1)" gives 19.
major() { "$1" --version | sed -n 's/.*version \([0-9]*\).*/\1/p' | head -n 1; }
format_version=$(major "$clang_format")
tidy_version=$(major "$clang_tidy")
tmp=$(mktemp -d /tmp/check-style.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

status=0

# The files of the tree matching the patterns: tracked or new, not ignored, not deleted.
files() { git ls-files --cached --others --exclude-standard -- "$@" | sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done; }

# --- layout ---------------------------------------------------------------------------------
mapfile -t sources < <(files '*.h' '*.cpp')
if [ "$fix" = 1 ]; then
  "$clang_format" -i --style=file "${sources[@]}"
fi
unformatted=()
for f in "${sources[@]}"; do
  "$clang_format" --dry-run --Werror --style=file "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-style: ${#unformatted[@]} of ${#sources[@]} files are not formatted as .clang-format says:"
  printf '  %s\n' "${unformatted[@]}"
  echo "  (bash scripts/check-style.sh --fix formats them in place)"
  status=1
else
  echo "check-style: clang-format $format_version: ${#sources[@]} files formatted"
fi
case $format_version in
  14 | 19) ;;
  *) echo "check-style: note: the layout is kept the same under clang-format 14 and 19; $format_version may differ" ;;
esac

# --- clang-tidy -----------------------------------------------------------------------------
# Configured afresh: a database made before a source was added has no command for it, and
# clang-tidy would then read the source with one guessed from a neighbour's (other definitions,
# other include folders), or read a file that no target builds, and find nothing to say.
if [ -z "$build" ]; then
  build=build/clang
  configure=(cmake --preset clang)
else
  configure=(cmake -S . -B "$build")
fi
"${configure[@]}" >"$tmp/configure.txt" 2>&1 || {
  echo "check-style: ${configure[*]} failed:" >&2
  sed 's/^/  /' "$tmp/configure.txt" >&2
  exit 2
}
[ -f "$build/compile_commands.json" ] || {
  echo "check-style: $build/compile_commands.json is missing (configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON)" >&2
  exit 2
}
mapfile -t units < <(files 'kit/*.cpp' 'forms/*.cpp' 'app/*.cpp' 'tools/*.cpp')
# Every source has its own command, or the check fails: CMake names each by its full path.
uncompiled=()
for f in "${units[@]}"; do
  grep -qF -e "\"file\": \"$PWD/$f\"" -e "\"file\": \"$(pwd -P)/$f\"" "$build/compile_commands.json" ||
    uncompiled+=("$f")
done
if [ ${#uncompiled[@]} -gt 0 ]; then
  echo "check-style: ${#uncompiled[@]} sources have no compile command in $build/compile_commands.json" \
    "(no target builds them: add them to a CMakeLists.txt):" >&2
  printf '  %s\n' "${uncompiled[@]}" >&2
  status=1
  # The others are still checked.
  mapfile -t units < <(printf '%s\n' "${units[@]}" | grep -vxF -f <(printf '%s\n' "${uncompiled[@]}") || true)
fi
# One log per source, so that parallel runs do not interleave their output.
printf '%s\n' "${units[@]}" |
  xargs -P "$jobs" -I{} sh -c '"$1" -p "$2" --quiet --warnings-as-errors="*" "$3" \
    >"$4/$(echo "$3" | tr / _).log" 2>&1 || echo "$3" >>"$4/failed"' sh "$clang_tidy" "$build" {} "$tmp"
# A header's finding shows once for every source that includes it: count each once.
finding='^[^ ]+:[0-9]+:[0-9]+: (warning|error): '
findings=$(cat "$tmp"/*.log | grep -E "$finding" | sed "s|^$PWD/||" | sort -u || true)
# A source clang-tidy failed on without a finding (no compile command, a compile error...).
broken=()
if [ -s "$tmp/failed" ]; then
  while read -r f; do
    grep -qE "$finding" "$tmp/$(echo "$f" | tr / _).log" || broken+=("$f")
  done <"$tmp/failed"
fi
if [ -n "$findings" ]; then
  echo "check-style: clang-tidy $tidy_version: $(echo "$findings" | wc -l) findings in ${#units[@]} sources:"
  echo "$findings" | sed 's/^/  /'
  status=1
fi
for f in "${broken[@]}"; do
  echo "check-style: clang-tidy failed on $f:" >&2
  sed 's/^/  /' "$tmp/$(echo "$f" | tr / _).log" >&2
  status=1
done
[ -n "$findings" ] || [ ${#broken[@]} -gt 0 ] || echo "check-style: clang-tidy $tidy_version: no findings in ${#units[@]} sources"
exit $status
