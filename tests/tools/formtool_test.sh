#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# formtool as people use it: check, format and dump on files.
#   bash formtool_test.sh <formtool> <source-dir>
set -u
tool=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every place a case expects is written {marker} and computed from the case's own text
# (tests/support/positions.sh), so the cases follow the main form when it is edited.
source "$src/tests/support/positions.sh"
fails=0
ok() { echo "ok - $*"; }
not_ok() { echo "not ok - $*"; fails=$((fails + 1)); }
expect() { # expect <what> <actual> <expected>
  if [ "$2" = "$3" ]; then ok "$1"; else not_ok "$1"; printf '  expected: %s\n  actual:   %s\n' "$3" "$2"; fi
}

# check exits 0 exactly when dump does: what check accepts, the program builds.
agree() { # agree <file>: check exits 0 exactly when dump does
  "$tool" check "$1" >/dev/null 2>&1; local c=$?
  "$tool" dump "$1" >/dev/null 2>&1; local d=$?
  [ $((c == 0)) -eq $((d == 0)) ]
}

# expect_check <what> <file> <exit status> <expected stderr (lines joined by |)> [<option>...]:
# formtool check with the options on the file exits with that status and says those lines,
# their places {marker}s in the file's text and their paths within the work folder.
expect_check() {
  local what=$1 file=$2 status=$3 expected out rc
  shift 3
  expected=$(placed "$file" "$1") || { not_ok "$what: the places it expects are in the edited text"; return; }
  shift
  out=$("$tool" check "$@" "$file" 2>&1 >/dev/null)
  rc=$?
  out=$(sed "s#^$work/##" <<<"$out" | paste -sd'|' -)
  expect "$what" "$rc:$out" "$status:$expected"
}

# --- check: a table of descriptions, each beside what check says of it -------------------
# Each case is a sed edit of the project's description and the messages it must give, their
# places as {marker}s in the edited text.
check_case() { # check_case <what> <sed script> <expected stderr (lines joined by |)>
  local file="$work/case.form"
  sed "$2" "$src/forms/Unit1.form" > "$file"
  if [ -z "$3" ]; then expect_check "check: $1 (exit 0)" "$file" 0 ''; else expect_check "check: $1" "$file" 1 "$3"; fi
  agree "$file" && ok "check agrees with dump: $1" || not_ok "check agrees with dump: $1"
}
check_case "the project's description is valid" '' ''
check_case "unknown property" 's/    Lines = \[/    Colour = 3\n        Lines = [/' \
  "case.form:{Colour}: unknown property 'Colour' of TMemo"
check_case "every fault of a file, in order" 's/Indent = 19/Indent = "19"/; s/Caption = "TabSheet2"/Caption = TabSheet2/; s/alClient/alEverywhere/' \
  "case.form:{alEverywhere}: 'alEverywhere' is not a TAlign value|case.form:{Caption = ^TabSheet2}: Caption needs a string, found identifier 'TabSheet2'|case.form:{Indent = ^\"19\"}: Indent needs an integer, found a string"
check_case "did you mean: letter case" 's/  Left = 320/  left = 320/' \
  "case.form:{left = 320}: unknown property 'left' of TForm1; did you mean 'Left'?"
check_case "did you mean: a class two edits away" 's/Memo1: TMemo/Memo1: TMmeo/' \
  "case.form:{TMmeo}: unknown class 'TMmeo'; did you mean 'TMemo'?"
check_case "did you mean: an enumeration value" 's/alClient/alCleint/' \
  "case.form:{alCleint}: 'alCleint' is not a TAlign value; did you mean 'alClient'?"
check_case "did you mean: a named constant" 's/clBtnFace/clbtnface/' \
  "case.form:{clbtnface}: unknown constant 'clbtnface' for Color; did you mean 'clBtnFace'?"
check_case "no hint for a name far from all" 's/  Left = 320/  Wibble = 320/' \
  "case.form:{Wibble}: unknown property 'Wibble' of TForm1"
check_case "a long name is cut in the message" "s/  Left = 320/  $(printf 'x%.0s' $(seq 1 5000)) = 320/" \
  "case.form:{xxxx}: unknown property '$(printf 'x%.0s' $(seq 1 60))…' of TForm1"
check_case "unknown class" 's/Edit1: TEdit/Edit1: TEditBox/' \
  "case.form:{TEditBox}: unknown class 'TEditBox'"
check_case "missing handler" 's/OnChange = TreeView1Change/OnChange = TreeView1Changed/' \
  "case.form:{TreeView1Changed}: no published handler 'TreeView1Changed' in TForm1; did you mean 'TreeView1Change'?"
check_case "reference to nothing" 's/ActivePage = TabSheet1/ActivePage = TabSheet3/' \
  "case.form:{TabSheet3}: no object named 'TabSheet3' in the description; did you mean 'TabSheet1'?"
check_case "duplicate name" 's/Edit1: TEdit/Memo1: TEdit/' \
  "case.form:{Memo1: TEdit}: duplicate name 'Memo1' (first at {Memo1: TMemo})|case.form:{Memo1: ^TEdit}: published member 'Memo1' of TForm1 is a TMemo, not a TEdit|case.form:{Form1: TForm1}: published member 'Edit1' of TForm1 has no object in the description"
check_case "syntax: the first fault ends the list" 's/Top = 224/Top = 224 +/' \
  "case.form:{224 ^+}: unexpected character '+'"
check_case "value out of range" 's/Width = 113/Width = 40000/' \
  "case.form:{Width = ^40000}: Width must lie in 0..32767, found 40000"
check_case "a component the class does not publish: how to declare it" 's/Edit1: TEdit/Edit2: TEdit/' \
  "case.form:{Edit2}: no published member 'Edit2' in TForm1; did you mean 'Edit1'? Or declare 'TEdit* Edit2 = nullptr;' in TForm1 and '.Member(\"Edit2\", &TForm1::Edit2)' in its class table (formtool class writes both)|case.form:{Form1: TForm1}: published member 'Edit1' of TForm1 has no object in the description"
check_case "a root that is no form class" 's/Form1: TForm1/Form1: TMemo/' \
  "case.form:{Form1: ^TMemo}: 'TMemo' is not a form class (a form class derives from TForm)"

# --- the generic form: a root naming TForm or an unknown class, checked before its class exists
generic_case() { # generic_case <what> <root class> <expected stderr (lines joined by |)>
  sed "s/Form1: TForm1/Form1: $2/" "$src/forms/Unit1.form" > "$work/generic.form"
  expect_check "check: $1" "$work/generic.form" 0 "$3"
}
unbound="generic.form:{PageControl1: TPageControl}: note: 'PageControl1' would be a published member (TPageControl* PageControl1) of CLASS|generic.form:{TabSheet1: TTabSheet}: note: 'TabSheet1' would be a published member (TTabSheet* TabSheet1) of CLASS|generic.form:{Memo1: TMemo}: note: 'Memo1' would be a published member (TMemo* Memo1) of CLASS|generic.form:{TabSheet2: TTabSheet}: note: 'TabSheet2' would be a published member (TTabSheet* TabSheet2) of CLASS|generic.form:{Edit1: TEdit}: note: 'Edit1' would be a published member (TEdit* Edit1) of CLASS|generic.form:{TreeView1: TTreeView}: note: 'TreeView1' would be a published member (TTreeView* TreeView1) of CLASS|generic.form:{OnChange = ^TreeView1Change}: note: OnChange would call handler 'TreeView1Change' (TTVChangedEvent) of CLASS"
for root in TForm TForm9; do
  generic_case "root $root: the generic form, what a class would bind as notes" "$root" \
    "generic.form:{Form1: ^$root}: note: built as the generic form (TForm): $root is no compiled form class, so nothing is bound; formtool class writes it|${unbound//CLASS/$root}"
done
"$tool" dump "$work/generic.form" 2>/dev/null | grep -q '^ *Memo1: TMemo$' && ok "dump: the generic form holds every component" ||
  not_ok "dump: the generic form holds every component"

# --- the build's check: a description against the class whose resource it is ---------------
resource_case() { # resource_case <what> <resource> <sed script> <expected stderr (lines joined by |)>
  sed "$3" "$src/forms/Unit1.form" > "$work/case.form"
  if [ -z "$4" ]; then expect_check "check --resource: $1 (exit 0)" "$work/case.form" 0 '' --resource "$2"
  else expect_check "check --resource: $1" "$work/case.form" 1 "$4" --resource "$2"; fi
}
resource_case "the project's description is TForm1's" TFORM1 '' ''
resource_case "a misspelt root class" TFORM1 's/Form1: TForm1/Form1: TFrom1/' \
  "case.form:{Form1: ^TFrom1}: the root names 'TFrom1', but this is the description of TForm1; did you mean 'TForm1'?"
resource_case "the generic form is no class's description" TFORM1 's/Form1: TForm1/Form1: TForm/' \
  "case.form:{Form1: ^TForm}: the root names 'TForm', but this is the description of TForm1; did you mean 'TForm1'?"
resource_case "a published member no component fills" TFORM1 '/Edit1: TEdit {/,/^      }/d' \
  "case.form:{Form1: TForm1}: published member 'Edit1' of TForm1 has no object in the description"
resource_case "a resource of no registered class" TFORM2 '' \
  "case.form: no registered form class has its description under TFORM2 (a class's is its name in capitals)"

# --- check and dump agree: every description the tests hold, and the fuzzer's corpus ----------
printf 'M: TMemo { Left = 1 }\n' > "$work/memo-root.form"
printf 'Form2: TForm {\n  Memo1: TMemo { Lines = ["x"] }\n}\n' > "$work/new.form"
printf 'Form2: TForm2 {\n  Memo1: TMemo {}\n  Memo1: TEdit {}\n}\n' > "$work/duplicate.form"
for f in "$src"/forms/*.form "$src"/tests/forms/*.form "$src"/tests/app/*.form "$src"/tests/kit/core/forms/*.form \
         "$src"/tests/fuzz/corpus/* "$src"/tests/fuzz/regressions/*.form "$work"/*.form; do
  [ -f "$f" ] || continue
  agree "$f" && ok "check agrees with dump: ${f#"$src"/}" || not_ok "check agrees with dump: ${f#"$src"/}"
done

out=$("$tool" check "$work/missing.form" 2>&1)
expect "check: a missing file is reported" "$?:$out" "1:$work/missing.form: cannot read: No such file or directory"

# --- preview: what stops it before a window opens (no display needed) ----------------------
out=$("$tool" preview "$work/missing.form" 2>&1)
expect "preview: a missing file" "$?:$out" "1:$work/missing.form: cannot read: No such file or directory"
out=$("$tool" preview "$work" 2>&1)
expect "preview: a directory" "$?:$out" "1:$work: cannot read: Is a directory"
if [ "$(id -u)" != 0 ]; then
  printf 'Form1: TForm1 {\n}\n' > "$work/unreadable.form"; chmod 000 "$work/unreadable.form"
  out=$("$tool" preview "$work/unreadable.form" 2>&1)
  expect "preview: an unreadable file" "$?:$out" "1:$work/unreadable.form: cannot read: Permission denied"
fi
out=$("$tool" preview - </dev/null 2>&1)
expect "preview: not from standard input" "$?:$out" "1:-: preview follows a file, not standard input"

# --- format --------------------------------------------------------------------------------
cp "$src/forms/Unit1.form" "$work/Unit1.form"
"$tool" format "$work/Unit1.form"
if cmp -s "$work/Unit1.form" "$src/forms/Unit1.form"; then ok "format: the project's description is canonical"; else
  not_ok "format: the project's description is canonical"; diff "$src/forms/Unit1.form" "$work/Unit1.form" | head -20; fi
"$tool" format --check "$src"/forms/*.form && ok "format --check passes on forms/" || not_ok "format --check passes on forms/"

# The main form written as carelessly as the reader allows: no indentation, no spaces around
# '=', ':' and '{', several entries to a line, a hexadecimal integer, and comments of its own.
sed -e '1a # header comment' -e '/^  TreeView1: TTreeView {$/i # about the tree' -e '$a # end' \
    -e 's/^ *//; s/ = /=/g; s/: T/:T/; s/ {$/{/' -e 's/^Left=320$/& # trailing/' -e 's/^TextHeight=13$/TextHeight=0x0D/' \
    "$src/forms/Unit1.form" |
  awk '/#/ { if (open) printf "\n"; print; open = 0; next }
       { printf "%s%s", $0, (++n % 3 ? " " : "\n"); open = n % 3 }
       END { if (open) printf "\n" }' > "$work/messy.form"
"$tool" dump "$work/messy.form" > "$work/messy.before" || not_ok "dump of the messy description"
"$tool" format "$work/messy.form"
cp "$work/messy.form" "$work/messy.once"
"$tool" format "$work/messy.form"
cmp -s "$work/messy.form" "$work/messy.once" && ok "format: formatting twice changes nothing" || not_ok "format: formatting twice changes nothing"
"$tool" dump "$work/messy.form" > "$work/messy.after"
cmp -s "$work/messy.before" "$work/messy.after" && ok "format: the formatted description means the same" ||
  { not_ok "format: the formatted description means the same"; diff "$work/messy.before" "$work/messy.after" | head; }
for c in "# header comment" "  # trailing" "  # about the tree" "# end"; do
  grep -qF -- "$c" "$work/messy.form" && ok "format: keeps comment '$c'" || not_ok "format: keeps comment '$c'"
done
grep -q '^  TextHeight = 0xD$' "$work/messy.form" && ok "format: hexadecimal stays hexadecimal" || not_ok "format: hexadecimal stays hexadecimal"
cp "$work/messy.form" "$work/messy.check"
"$tool" format --check "$work/messy.check" && ok "format --check accepts a canonical file" || not_ok "format --check accepts a canonical file"
printf 'Form1: TForm1 {\n    Left = 1\n}\n' > "$work/indented.form"
out=$("$tool" format --check "$work/indented.form" 2>&1)
expect "format --check reports a file that is not canonical" "$?:$out" \
  "1:$work/indented.form: not in the canonical layout (run formtool format $work/indented.form)"

# --- format never loses a file: a new file beside the original, renamed over it when whole --
messy_copy() { cp "$work/messy.before.form" "$1"; }
cp "$work/messy.form" "$work/canonical.form"
sed 's/^  Top = 224$/Top=224/' "$work/canonical.form" > "$work/messy.before.form"
no_leftovers() { # no_leftovers <folder>: nothing but the given names is left there
  local dir=$1; shift
  [ "$(ls -A "$dir" | sort)" = "$(printf '%s\n' "$@" | sort)" ]
}
mkdir "$work/keep"; messy_copy "$work/keep/a.form"; chmod 640 "$work/keep/a.form"
"$tool" format "$work/keep/a.form"
expect "format: keeps the file's permissions" "$?:$(stat -c %a "$work/keep/a.form")" "0:640"
cmp -s "$work/keep/a.form" "$work/canonical.form" && ok "format: the rewrite is whole" || not_ok "format: the rewrite is whole"
no_leftovers "$work/keep" a.form && ok "format: leaves no temporary file" || not_ok "format: leaves no temporary file"

mkdir "$work/link"; messy_copy "$work/link/target.form"; ln -s target.form "$work/link/link.form"
"$tool" format "$work/link/link.form"
[ -L "$work/link/link.form" ] && cmp -s "$work/link/target.form" "$work/canonical.form" &&
  ok "format: writes through a symbolic link to its target" || not_ok "format: writes through a symbolic link to its target"

mkfifo "$work/pipe.form"
(cat "$work/messy.before.form" > "$work/pipe.form" &)
out=$(timeout 10 "$tool" format "$work/pipe.form" 2>&1)
expect "format: refuses a path that is not a regular file" "$?:$out" "1:$work/pipe.form: cannot write: not a regular file"
rm -f "$work/pipe.form"

# A full disk, by a test hook that fails writes after N bytes (any user) ...
mkdir "$work/full"; messy_copy "$work/full/a.form"
out=$(FORMTOOL_TEST_WRITE_LIMIT=100 "$tool" format "$work/full/a.form" 2>&1)
expect "format: a failed write says why (injected)" "$?:$out" "1:$work/full/a.form: cannot write: No space left on device"
cmp -s "$work/full/a.form" "$work/messy.before.form" && no_leftovers "$work/full" a.form &&
  ok "format: a failed write leaves the original whole and nothing else (injected)" ||
  not_ok "format: a failed write leaves the original whole and nothing else (injected)"

# ... and for real, on a small file system filled up, and one mounted read-only (as root).
if [ "$(id -u)" = 0 ] && mkdir "$work/tmpfs" && mount -t tmpfs -o size=64k tmpfs "$work/tmpfs" 2>/dev/null; then
  trap 'umount "$work/tmpfs" 2>/dev/null; rm -rf "$work"' EXIT
  messy_copy "$work/tmpfs/a.form"
  dd if=/dev/zero of="$work/tmpfs/filler" bs=1k count=1000 2>/dev/null
  out=$("$tool" format "$work/tmpfs/a.form" 2>&1)
  expect "format: a full disk says why" "$?:$out" "1:$work/tmpfs/a.form: cannot write: No space left on device"
  cmp -s "$work/tmpfs/a.form" "$work/messy.before.form" && no_leftovers "$work/tmpfs" a.form filler &&
    ok "format: a full disk leaves the original whole and nothing else" ||
    not_ok "format: a full disk leaves the original whole and nothing else"
  rm -f "$work/tmpfs/filler"
  mount -o remount,ro "$work/tmpfs"
  out=$("$tool" format "$work/tmpfs/a.form" 2>&1)
  expect "format: a read-only folder says why" "$?:$out" "1:$work/tmpfs/a.form: cannot write: Read-only file system"
  cmp -s "$work/tmpfs/a.form" "$work/messy.before.form" && ok "format: a read-only folder leaves the original whole" ||
    not_ok "format: a read-only folder leaves the original whole"
  out=$("$tool" class "$src/forms/Unit1.form" "$work/tmpfs" 2>&1)
  expect "class: a read-only folder says why" "$?:$out" "1:$work/tmpfs/Unit1.h: cannot write: Read-only file system"
  umount "$work/tmpfs"
else
  echo "# skip - a full and a read-only file system need root and tmpfs"
fi

# --- a UTF-8 byte-order mark: accepted, not counted, not written back ----------------------
{ printf '\xEF\xBB\xBF'; cat "$src/forms/Unit1.form"; } > "$work/bom.form"
out=$("$tool" check "$work/bom.form" 2>&1)
expect "check: a description with a byte-order mark is valid" "$?:$out" "0:"
{ printf '\xEF\xBB\xBF'; sed 's/Width = 113/Width = 40000/' "$src/forms/Unit1.form"; } > "$work/bom-fault.form"
out=$("$tool" check "$work/bom-fault.form" 2>&1)
expect "check: places after a byte-order mark count as without it" "$?:$out" \
  "1:$work/bom-fault.form:$(pos_of "$work/bom-fault.form" "Width = ^40000"): Width must lie in 0..32767, found 40000"
"$tool" format "$work/bom.form"
cmp -s "$work/bom.form" "$src/forms/Unit1.form" && ok "format: writes no byte-order mark" || not_ok "format: writes no byte-order mark"

# --- standard input: an editor's buffer, checked or formatted on save ---------------------
sed 's/Width = 113/Width = 40000/' "$src/forms/Unit1.form" > "$work/wide.form"
out=$("$tool" check - < "$work/wide.form" 2>&1)
expect "check -: reads standard input, names it <stdin>" "$?:$out" \
  "1:<stdin>:$(pos_of "$work/wide.form" "Width = ^40000"): Width must lie in 0..32767, found 40000"
"$tool" check - < "$src/forms/Unit1.form" && ok "check -: a valid buffer (exit 0)" || not_ok "check -: a valid buffer (exit 0)"
out=$("$tool" format - < "$work/messy.before.form")
[ "$?:$out" = "0:$(cat "$work/canonical.form")" ] && ok "format -: writes the canonical text to standard output" ||
  not_ok "format -: writes the canonical text to standard output"
out=$(printf 'Form1: TForm1 {\n  Left = \n' | "$tool" format - 2>&1)
expect "format -: a faulty buffer is reported, nothing written" "$?:$out" "1:<stdin>:3:1: expected a value, found end of text"

# --- dump: the golden dump beside the description ------------------------------------------
"$tool" dump "$src/forms/Unit1.form" > "$work/Unit1.dump"
if cmp -s "$work/Unit1.dump" "$src/tests/forms/Unit1.dump"; then ok "dump: matches tests/forms/Unit1.dump"; else
  not_ok "dump: matches tests/forms/Unit1.dump"; diff "$src/tests/forms/Unit1.dump" "$work/Unit1.dump" | head -20; fi

# --- standard error holds formtool's own messages, each on a line of its own ---------------
out=$(env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen "$tool" dump "$src/forms/Unit1.form" 2>&1 >/dev/null)
expect "dump: no toolkit warning on standard error (no XDG_RUNTIME_DIR)" "$?:$out" "0:"
for verb in check dump; do
  last=$("$tool" $verb "$work/generic.form" 2>&1 >/dev/null | tail -c 1 | od -An -c | tr -d ' ')
  expect "$verb: the last message ends its line" "$last" '\n'
done

# --- class: the form class a description needs -------------------------------------------
mkdir "$work/class"
out=$("$tool" class "$src/forms/Unit1.form" "$work/class" 2>&1)
expect "class: writes the header and the source, names the CMake line" "$?:$(sed "s#$work/##" <<<"$out" | paste -sd'|' -)" \
  "0:wrote class/Unit1.h|wrote class/Unit1.cpp|add to forms/CMakeLists.txt: kit_add_form(forms Unit1) (kit_add_form(forms Unit1 SHOWN) opens it at start-up beside the main form)"
no_leftovers "$work/class" Unit1.h Unit1.cpp && ok "class: leaves no temporary file" ||
  not_ok "class: leaves no temporary file"
published() { grep -E '^  (T[A-Za-z]+\* [A-Za-z0-9_]+ = nullptr|void [A-Za-z0-9_]+\(.*\));$' "$1" | sort; }
expect "class: on forms/Unit1.form, the members, types and handler of forms/Unit1.h" \
  "$(published "$work/class/Unit1.h")" "$(published "$src/forms/Unit1.h")"
table() { grep -oE '\.(Member|Handler)\("[A-Za-z0-9_]+", &[A-Za-z0-9_:]+\)' "$1" | sort; }
expect "class: on forms/Unit1.form, the class table of forms/Unit1.cpp" \
  "$(table "$work/class/Unit1.cpp")" "$(table "$src/forms/Unit1.cpp")"
grep -qxF 'extern TForm1* Form1;' "$work/class/Unit1.h" && grep -qxF 'TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}' "$work/class/Unit1.cpp" &&
  ok "class: the form's global and its constructor" || not_ok "class: the form's global and its constructor"
if command -v clang-format >/dev/null; then
  clang-format --style="file:$src/.clang-format" --dry-run -Werror "$work/class/Unit1.h" "$work/class/Unit1.cpp" &&
    ok "class: clang-format clean" || not_ok "class: clang-format clean"
else
  echo "# skip - clang-format is not installed"
fi
cp "$work/class/Unit1.h" "$work/Unit1.h.before"
out=$("$tool" class "$src/forms/Unit1.form" "$work/class" 2>&1)
expect "class: never overwrites a file" "$?:$out" "1:$work/class/Unit1.h: exists already; not overwritten"
cmp -s "$work/class/Unit1.h" "$work/Unit1.h.before" && no_leftovers "$work/class" Unit1.h Unit1.cpp &&
  ok "class: a file that is there stays as it was, and nothing else is left" ||
  not_ok "class: a file that is there stays as it was, and nothing else is left"
# A failed write leaves no file, whole or half, and no temporary: by the test hook (any user),
# into a folder that is not there, and into one it may not write in (not as root, who may).
mkdir "$work/class-full"
out=$(FORMTOOL_TEST_WRITE_LIMIT=100 "$tool" class "$src/forms/Unit1.form" "$work/class-full" 2>&1)
expect "class: a failed write says why (injected)" "$?:$out" "1:$work/class-full/Unit1.h: cannot write: No space left on device"
no_leftovers "$work/class-full" && ok "class: a failed write leaves nothing (injected)" ||
  not_ok "class: a failed write leaves nothing (injected)"
out=$("$tool" class "$src/forms/Unit1.form" "$work/no-such-folder" 2>&1)
expect "class: a folder that is not there says why" "$?:$out" "1:$work/no-such-folder/Unit1.h: cannot write: No such file or directory"
if [ "$(id -u)" != 0 ]; then
  mkdir "$work/class-locked"; chmod 555 "$work/class-locked"
  out=$("$tool" class "$src/forms/Unit1.form" "$work/class-locked" 2>&1)
  expect "class: a folder it may not write in says why" "$?:$out" "1:$work/class-locked/Unit1.h: cannot write: Permission denied"
  no_leftovers "$work/class-locked" && ok "class: a folder it may not write in is left empty" ||
    not_ok "class: a folder it may not write in is left empty"
  chmod 755 "$work/class-locked"
else
  echo "# skip - root may write in any folder (the read-only file system above stands for it)"
fi
# A `Name` in an object's body names the object, for the class written as for the reader.
mkdir "$work/renamed"
sed 's/Form1: TForm1/Form1: TForm2/; s/^      Memo1: TMemo {$/&\n        Name = "Notes"/' "$src/forms/Unit1.form" > "$work/renamed/Unit2.form"
"$tool" class "$work/renamed/Unit2.form" >/dev/null 2>&1
grep -qxF '  TMemo* Notes = nullptr;' "$work/renamed/Unit2.h" && ! grep -q 'Memo1' "$work/renamed/Unit2.h" &&
  grep -qF 'kit::Published<&TForm2::Notes>("Notes")' "$work/renamed/Unit2.cpp" &&
  ok "class: a body's Name = \"Notes\" names the member Notes" || not_ok "class: a body's Name = \"Notes\" names the member Notes"
printf 'Form2: TForm {\n}\n' > "$work/plain.form"
out=$("$tool" class "$work/plain.form" "$work/class" 2>&1)
expect "class: a root naming TForm has no class of its own" "$?:$out" "1:$work/plain.form:1:8: name the form's own class (TForm2, say), not TForm"

echo "# formtool: $fails failed"
[ $fails -eq 0 ]
