#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# How long `formtool check` takes, and how much memory, on each description of
# tests/support/HostileDescriptions.h (names a thousand to a million characters long, near one
# another, in every place a name stands), and how long its longest line is. One line of
# figures a case, then a summary; fails when a case takes more than HOSTILE_MAX_SECONDS of wall
# clock (1), more than HOSTILE_MAX_MIB of peak resident memory (100), prints a line longer
# than 300 characters, or ends otherwise than a check ends (1 for a fault, 0 for a description
# that builds). Not a test of the suite: its figures are the machine's. Measure a Release
# build (an ASan build takes several times the memory and time):
#
#   cmake --preset release && cmake --build --preset release --target formtool
#   bash tests/tools/hostile_descriptions.sh build/release/tools/formtool \
#       build/debug/tests/hostile_descriptions [LENGTH...]
#
# LENGTHs default to 1000 10000 100000 1000000. HOSTILE_IR=1 also counts each check's
# instructions under callgrind (valgrind), which do not wander as times do.
set -u
formtool=$1
generator=$2
shift 2
lengths=("$@")
[ ${#lengths[@]} -gt 0 ] || lengths=(1000 10000 100000 1000000)
max_seconds=${HOSTILE_MAX_SECONDS:-1}
max_mib=${HOSTILE_MAX_MIB:-100}
max_line=300
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$generator" "$tmp" "${lengths[@]}" >"$tmp/list" || { echo "hostile: $generator failed"; exit 1; }

failed=0
worst_s=0
worst_mib=0
longest=0
count=0
printf '%-52s %9s %4s %7s %8s %6s %6s%s\n' case bytes exit seconds max_MiB lines longest \
  "$([ "${HOSTILE_IR:-}" = 1 ] && echo '       instructions')"
while read -r file rule outcome; do
  args=(check)
  [ "$rule" = strict ] && args+=(--resource TFORM1)
  args+=("$file")
  /usr/bin/time -v -o "$tmp/time" "$formtool" "${args[@]}" >"$tmp/out" 2>&1
  status=$?
  seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' "$tmp/time")
  kib=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$tmp/time")
  mib=$(awk -v k="$kib" 'BEGIN { printf "%.1f", k / 1024 }')
  lines=$(wc -l <"$tmp/out")
  line=$(LC_ALL=C.UTF-8 wc -L <"$tmp/out")
  ir=
  if [ "${HOSTILE_IR:-}" = 1 ]; then
    valgrind --tool=callgrind --callgrind-out-file="$tmp/callgrind" "$formtool" "${args[@]}" >/dev/null 2>"$tmp/valgrind"
    ir=$(awk '/Collected :/ { print $NF }' "$tmp/valgrind")
    rm -f "$tmp/callgrind"
  fi
  expected=1
  [ "$outcome" = builds ] && expected=0
  why=
  [ "$status" = "$expected" ] || why+=" exit $status, not $expected;"
  awk -v s="$seconds" -v m="$max_seconds" 'BEGIN { exit !(s > m) }' && why+=" over ${max_seconds} s;"
  awk -v k="$kib" -v m="$max_mib" 'BEGIN { exit !(k > m * 1024) }' && why+=" over ${max_mib} MiB;"
  [ "$line" -le "$max_line" ] || why+=" a line of $line characters;"
  printf '%-52s %9s %4s %7s %8s %6s %6s%s%s\n' "$(basename "$file" .form)" "$(wc -c <"$file")" "$status" \
    "$seconds" "$mib" "$lines" "$line" "${ir:+ $(printf '%18s' "$ir")}" "${why:+  FAILED:$why}"
  [ -z "$why" ] || failed=1
  worst_s=$(awk -v a="$worst_s" -v b="$seconds" 'BEGIN { print (b > a ? b : a) }')
  worst_mib=$(awk -v a="$worst_mib" -v b="$mib" 'BEGIN { print (b > a ? b : a) }')
  [ "$line" -le "$longest" ] || longest=$line
  count=$((count + 1))
  rm -f "$file"
done <"$tmp/list"

echo "hostile: cases=$count worst_seconds=$worst_s worst_max_mib=$worst_mib longest_line=$longest $([ "$failed" = 0 ] && echo ok || echo FAILED)"
exit "$failed"
