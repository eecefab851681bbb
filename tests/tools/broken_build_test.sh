#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# A throwaway CMake project that embeds a faulty description must fail to build, with the
# fault's FILE:LINE:COL pointing at the description itself: the build checks a description
# against the class whose resource it is, as strictly as the program reads it.
#   bash broken_build_test.sh <formtool> <source-dir>
set -u
tool=$1
src=$2
source "$src/tests/support/scratch_project.sh"
# Each case: a sed edit of the main form's description, embedded as TFORM1 (TForm1's), and the
# message the build must give, pointing at the file, its place a {marker} in the edited text.
build_case() { # build_case <what> <sed script> <expected line, with FILE for the description>
  scratch_project <<CMAKE
add_executable(throwaway main.cpp)
target_include_directories(throwaway PRIVATE $src/kit/core)
kit_embed_resources(throwaway RCDATA TFORM1 \${CMAKE_CURRENT_SOURCE_DIR}/Broken.form)
CMAKE
  sed "$2" "$src/forms/Unit1.form" > "$work/project/Broken.form"
  scratch_configure "$1" || return
  scratch_build_fails "$1" "$work/project/Broken.form" "$3"
}
build_case "a faulty value" 's/Height = 89/Height = "tall"/' "FILE:{Height = ^\"tall\"}: Height needs an integer, found a string"
build_case "a misspelt root class" 's/Form1: TForm1/Form1: TFrom1/' \
  "FILE:{Form1: ^TFrom1}: the root names 'TFrom1', but this is the description of TForm1; did you mean 'TForm1'?"
build_case "the generic form is no class's description" 's/Form1: TForm1/Form1: TForm/' \
  "FILE:{Form1: ^TForm}: the root names 'TForm', but this is the description of TForm1; did you mean 'TForm1'?"
build_case "a published member no component fills" '/Edit1: TEdit {/,/^      }/d' \
  "FILE:{Form1: TForm1}: published member 'Edit1' of TForm1 has no object in the description"
build_case "a component the class does not publish" 's/Edit1: TEdit/Edit2: TEdit/' \
  "FILE:{Edit2: TEdit}: no published member 'Edit2' in TForm1; did you mean 'Edit1'? Or declare 'TEdit* Edit2 = nullptr;' in TForm1 and '.Member(\"Edit2\", &TForm1::Edit2)' in its class table (formtool class writes both)"
exit $fails
