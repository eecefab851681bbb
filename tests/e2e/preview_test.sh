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
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
if [ $# -ne 3 ]; then
    echo "usage: $0 <path-to-formtool> <description> <artifact-dir>" >&2
    exit 2
fi
TOOL=$(absolute "$1")
FORM_SRC=$2
need_commands Xvfb openbox xdotool wmctrl xwininfo import convert
artifact_dir "$3"

source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/../support/positions.sh"  # pos_of: a place computed from the text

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
check "a faulty save prints FILE:LINE:COL: message" \
    log_has "$FORM:$(pos_of "$TMPD/faulty.form" "left = 168"): unknown property 'left' of TMemo" 2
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

# A new form, before any class of it exists: built as the generic form and said so, with what
# a class would bind; it follows saves, a fault and the fix as the program's own form does.
NEW=$TMPD/About.form
FORM=$NEW  # what the saves write
new_form() { # new_form <caption> <memo width>
    printf 'Draft: TDraftForm {\n  Width = 300\n  Height = 200\n  Caption = "%s"\n\n  Memo1: TMemo {\n    Left = 8\n    Top = 8\n    Width = %s\n    Height = 100\n    Lines = ["sheets"]\n  }\n}\n' "$1" "$2"
}
new_form About 200 >"$NEW"
start_app "$TOOL" preview "$NEW"
if find_window About 10; then ok "preview opens a new form \"About\" (id $WIN)"; else
    not_ok "preview opens a new form \"About\""; sed 's/^/#   /' "$LOG"; echo "# failed $FAILS of $CHECKS"; exit 1
fi
check "it says it built the generic form" log_has "$NEW:1:8: note: built as the generic form (TForm): TDraftForm" 2
check "it lists the member a class would publish" \
    log_has "$NEW:6:3: note: 'Memo1' would be a published member (TMemo* Memo1) of TDraftForm" 1
shot new-form
# The notes strip sits below the form's area (client 292x166 for 300x200), not over it: the
# window is taller than that area, and the form's face below the memo (client y 112..160) looks
# as the face beside it does (x 220..280, y 10..50), not as the pale strip.
client_geometry
check "the notes strip makes the window taller than the form's area (166, now $CH)" test "$CH" -gt 166
FOOT=$(mean "$ART/new-form.png" "20 120 150 36")
FACE=$(mean "$ART/new-form.png" "220 10 60 40")
check "the foot of the form's area is the form's face ($FOOT), as beside the memo ($FACE)" \
    awk -v a="$FOOT" -v b="$FACE" 'BEGIN { d = a - b; exit !(a != "" && b != "" && d < 0.02 && d > -0.02) }'
new_form "About sheets" 200 >"$TMPD/next.form"; save_in_place "$TMPD/next.form"
check "a save of the new form retitles its window" find_window "About sheets" 2
new_form "About sheets" '"wide"' >"$TMPD/faulty.form"; save_by_rename "$TMPD/faulty.form"
check "a faulty save of the new form prints FILE:LINE:COL: message" \
    log_has "$NEW:9:13: Width needs an integer, found a string" 2
check "the faulty save keeps the window" find_window "About sheets" 1
new_form "About fixed" 200 >"$TMPD/next.form"; save_by_rename "$TMPD/next.form"
check "the fix of the new form is followed" find_window "About fixed" 2
check "the fix is reported" log_has "$NEW: no faults" 2
# A faulty save and its fix, again and again, leave the window as high as it was: the room
# made for the notes strip is made once.
for round in 1 2; do
    new_form "About sheets" '"wide"' >"$TMPD/faulty.form"; save_by_rename "$TMPD/faulty.form"
    sleep 0.5
    new_form "About fixed $round" 200 >"$TMPD/next.form"; save_by_rename "$TMPD/next.form"
    find_window "About fixed $round" 2
    sleep 0.3
done
ROOMY=$CH
client_geometry
check "faulty saves and their fixes leave the window as high as it was ($ROOMY, now $CH)" test "$CH" = "$ROOMY"
# A file that cannot be read is said once, not again at every change in its folder.
rm -f "$NEW"
log_has "$NEW: " 2
sleep 0.5
for n in 1 2 3; do echo "$n" >"$TMPD/other-$n.txt"; sleep 0.4; done
SAID=$(grep -c "^$NEW: cannot read" "$LOG")
check "a file gone is said once while other files of its folder change (said $SAID times)" test "$SAID" = 1
new_form "About back" 200 >"$NEW"
check "the file written again is followed" find_window "About back" 2
close_window "About back" "the preview of the new form ends"
echo "# log:"; sed 's/^/#   /' "$LOG"
echo "# preview: $((CHECKS - FAILS)) of $CHECKS checks passed; artifacts in $ART"
[ "$FAILS" -eq 0 ]
