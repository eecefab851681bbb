#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# kit_add_form learns a form's class from the reader, not from the layout of its text: a
# throwaway CMake project adds the main form (its class's own source, its description laid out
# another valid way) and builds; the class registered and the resource embedded, after the
# build's check, are the class the root names. A faulty description fails that build, the
# reader's or the check's message pointing at the file.
#   bash form_class_build_test.sh <formtool> <formroot> <source-dir>
set -u
tool=$1
reader=$2
src=$3
source "$src/tests/support/scratch_project.sh"
build_case() { # build_case <what> <sed script> [<the line a failed build says, FILE the description's, a {marker} its place>]
  scratch_project "$src/forms/Unit1.h" "$src/forms/Unit1.cpp" <<CMAKE
include($src/cmake/Forms.cmake)
set(KIT_FORMROOT $reader)
kit_form_library(throwaway_forms)
target_include_directories(throwaway_forms PUBLIC $src/forms $src/kit/core $src/kit/controls)
kit_add_form(throwaway_forms Unit1)
# Compiled, not linked: the class and the resource table are what this checks.
add_library(throwaway OBJECT main.cpp)
target_link_libraries(throwaway PRIVATE throwaway_forms)
kit_embed_resources(throwaway)
CMAKE
  sed "$2" "$src/forms/Unit1.form" > "$work/project/Unit1.form"
  if cmp -s "$src/forms/Unit1.form" "$work/project/Unit1.form"; then
    echo "not ok - $1: the edit changes the description (the main form's first lines moved?)"
    fails=$((fails + 1))
    return
  fi
  scratch_configure "$1" || return
  if [ $# -gt 2 ]; then
    scratch_build_fails "$1" "$work/project/Unit1.form" "$3"
    return
  fi
  local out
  if ! out=$(cmake --build "$work/build" 2>&1); then
    echo "not ok - $1: the build passes"; echo "$out" | tail -5; fails=$((fails + 1)); return
  fi
  if grep -qxF '  kit::RegisterClass(TForm1::StaticClass());' "$work/build/throwaway_forms_classes.cpp" &&
    grep -qF '{"RCDATA", "TFORM1", ' "$work/build/throwaway_resources.cpp"; then
    echo "ok - $1: builds TForm1, its description embedded as TFORM1"
  else
    echo "not ok - $1: builds TForm1, its description embedded as TFORM1"
    cat "$work/build/throwaway_forms_classes.cpp"; grep -F '{"RCDATA"' "$work/build/throwaway_resources.cpp"
    fails=$((fails + 1))
  fi
}
build_case "the root's header over two lines" 's/^Form1: TForm1 {$/Form1:\nTForm1 {/'
build_case "a comment between the root's name and its class" 's/^Form1: TForm1 {$/Form1: # the main form\n  TForm1 {/'
build_case "a syntax fault in the root's header" 's/^Form1: TForm1 {$/Form1 TForm1 {/' \
  "FILE:{Form1 ^TForm1}: expected ':' after object name 'Form1', found identifier 'TForm1'"
build_case "a faulty value" 's/Height = 89/Height = "tall"/' "FILE:{Height = ^\"tall\"}: Height needs an integer, found a string"
exit $fails
