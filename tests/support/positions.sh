# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Shared by the shell tests (sourced, not run): places in a description computed from its
# text, so that a test's expected FILE:LINE:COL follows the description when it is edited.

# pos_of <file> <marker> [<after>]: LINE:COL of the first <marker> in <file> (past the end of
# the first <after>, when given), counted as the reader counts: lines and columns from 1, a
# UTF-8 character one column, a leading byte-order mark not counted. A "^" in <marker> marks
# the place within it ("Width = ^40000": the value of the first "Width = 40000"). Fails when
# it is not there.
pos_of() {
    python3 - "$@" <<'PY'
import sys
path, marker = sys.argv[1], sys.argv[2]
after = sys.argv[3] if len(sys.argv) > 3 else ""
text = open(path, "rb").read().decode("utf-8", "replace")
if text.startswith("\ufeff"):
    text = text[1:]
start = 0
if after:
    start = text.find(after)
    if start < 0:
        sys.exit(f"pos_of: no {after!r} in {path}")
    start += len(after)
context, _, rest = marker.rpartition("^")
at = text.find(context + rest, start)
if at < 0:
    sys.exit(f"pos_of: no {(context + rest)!r} in {path}")
at += len(context)
line = text.count("\n", 0, at) + 1
print(f"{line}:{at - (text.rfind(chr(10), 0, at) + 1) + 1}")
PY
}

# placed <file> <text>: <text> with each {marker} or {after>marker} replaced by pos_of <file>
# marker [after]. A marker holds no braces; ">" splits it only where written as "{after>marker}".
placed() {
    local file=$1 text=$2 out="" spec at
    while [[ $text == *"{"*"}"* ]]; do
        out+=${text%%"{"*}
        text=${text#*"{"}
        spec=${text%%"}"*}
        text=${text#*"}"}
        if [[ $spec == *">"* ]]; then at=$(pos_of "$file" "${spec#*>}" "${spec%%>*}"); else at=$(pos_of "$file" "$spec"); fi || return 1
        out+=$at
    done
    printf '%s' "$out$text"
}
