#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# End-to-end test of `formtool preview` on a real X server with a window manager: an author
# saves a copy of the main form's description the ways editors save, and the window follows.
#
#   bash tests/e2e/preview_test.sh <path-to-formtool> <description> <artifact-dir>
#
# Needs: Xvfb, openbox, xdotool, wmctrl, x11-utils, ImageMagick. Nothing is installed.
# Prints one line per check ("ok - ..." / "not ok - ...") and exits non-zero when any fails.

set -u
if [ $# -ne 3 ]; then
    echo "usage: $0 <path-to-formtool> <description> <artifact-dir>" >&2
    exit 2
fi
TOOL=$1
FORM_SRC=$2
ART=$3
case $TOOL in /*) ;; *) TOOL=$PWD/$TOOL ;; esac
for tool in Xvfb openbox xdotool wmctrl xwininfo import convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done
mkdir -p "$ART" || exit 2
ART=$(cd "$ART" && pwd)

source "$(dirname "$0")/xsession.sh"

FORM=$TMPD/Unit1.form
LOG=$ART/sheets.log
cp "$FORM_SRC" "$FORM"

# log_has <text> <seconds>: the preview's standard error comes to hold the text.
log_has() {
    for _ in $(seq 1 $(($2 * 10))); do
        grep -qF -- "$1" "$LOG" && return 0
        sleep 0.1
    done
    return 1
}
frame_place() { # the window's place on the screen, "X,Y"
    echo "$(winfo "$WIN" "Absolute upper-left X"),$(winfo "$WIN" "Absolute upper-left Y")"
}
# The saves editors make.
save_in_place() { cat "$1" >"$FORM"; }                     # truncate and write the same file
save_by_rename() { cp "$1" "$FORM.new" && mv "$FORM.new" "$FORM"; }
with_caption() { sed "s/Caption = \"Form1\"/Caption = \"$1\"/" "$FORM_SRC" >"$TMPD/next.form"; echo "$TMPD/next.form"; }

start_app "$TOOL" preview "$FORM"
if find_window Form1 10; then ok "preview opens \"Form1\" (id $WIN)"; else
    not_ok "preview opens \"Form1\""; sed 's/^/#   /' "$LOG"; echo "# failed $FAILS of $CHECKS"; exit 1
fi
sleep 0.5
PLACE=$(frame_place)

# The program's own form: its handler is bound, so the second entry shows page 2.
client_geometry
X xdotool mousemove --sync $((CX + 16 + 40)) $((CY + 24 + 8)) click 1
sleep 0.3
X xdotool key --window "$WIN" Down
sleep 0.5
shot sheet2
expect_page sheet2 2 "\"Show Sheet2\" in the preview"

# A save in place that changes the caption retitles the window within a second, where it stood.
save_in_place "$(with_caption Edited)"
if find_window Edited 1; then ok "an in-place save retitles the window within a second"; else
    not_ok "an in-place save retitles the window within a second"; fi
check "the new window stands where the old one stood ($PLACE, now $(frame_place))" test "$(frame_place)" = "$PLACE"

# A faulty save keeps the window and says where the fault is.
sed 's/    Left = 168/    left = 168/' "$(with_caption Edited)" >"$TMPD/faulty.form"
save_by_rename "$TMPD/faulty.form"
check "a faulty save prints FILE:LINE:COL: message" log_has "$FORM:34:9: unknown property 'left' of TMemo" 2
sleep 0.3
check "a faulty save keeps the window" find_window Edited 1
shot faulty

# A fix, saved by renaming a new file over the old one, clears the fault and is followed.
save_by_rename "$(with_caption Renamed)"
if find_window Renamed 1; then ok "a rename-over save retitles the window within a second"; else
    not_ok "a rename-over save retitles the window within a second"; fi
check "the fix is reported" log_has "$FORM: no faults" 2
check "the fixed window stands where the old one stood" test "$(frame_place)" = "$PLACE"

# Deleted, then written again: picked up.
rm -f "$FORM"
sleep 0.5
cp "$(with_caption Again)" "$FORM"
check "a file deleted and written again is followed" find_window Again 2

# Closing the window ends the preview with exit code 0.
close_window Again "the preview ends"
echo "# log:"; sed 's/^/#   /' "$LOG"
echo "# preview: $((CHECKS - FAILS)) of $CHECKS checks passed; artifacts in $ART"
[ "$FAILS" -eq 0 ]
