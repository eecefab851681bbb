# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Shared by the tests that build a throwaway CMake project with the kit's CMake functions
# (sourced, not run, after setting tool, the form checker, and src, the source tree): making
# the project, configuring it, and checking that its build fails with a given message. Sets
# work, a folder of the test's own removed on exit, and fails, the count of failed checks.

# shellcheck source=positions.sh
source "$src/tests/support/positions.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
scratch_generator=()
command -v ninja >/dev/null && scratch_generator=(-G Ninja)

# scratch_project [<file>...] <<CMAKE: a project afresh in $work/project (built in
# $work/build): the files given, a main.cpp, and a CMakeLists.txt that includes
# cmake/EmbedResources.cmake, names the form checker (KIT_FORMTOOL) and goes on with the lines
# on standard input.
scratch_project() {
  rm -rf "$work/project" "$work/build"
  mkdir -p "$work/project"
  [ $# -eq 0 ] || cp "$@" "$work/project/"
  echo 'int main() { return 0; }' > "$work/project/main.cpp"
  {
    cat <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(throwaway LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
include($src/cmake/EmbedResources.cmake)
set(KIT_FORMTOOL $tool)
CMAKE
    cat
  } > "$work/project/CMakeLists.txt"
}

# scratch_configure <what>: configures the project; where it does not, a failed check, and 1.
scratch_configure() {
  cmake "${scratch_generator[@]}" -S "$work/project" -B "$work/build" >/dev/null 2>&1 && return 0
  echo "not ok - $1: the throwaway project configures"
  fails=$((fails + 1))
  return 1
}

# scratch_build_fails <what> <description> <line>: the build fails and says the line, FILE in
# it standing for the description's path, its place a {marker} in the description's text
# (positions.sh).
scratch_build_fails() {
  local out expected
  expected=$(placed "$2" "${3//FILE/$2}") ||
    { echo "not ok - $1: the place it expects is in the edited text"; fails=$((fails + 1)); return; }
  if out=$(cmake --build "$work/build" 2>&1) || ! grep -qxF "$expected" <<<"$out"; then
    echo "not ok - $1: the build fails, saying $expected"; echo "$out" | tail -5; fails=$((fails + 1))
  else
    echo "ok - $1: the build fails, saying $expected"
  fi
}
