#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# A throwaway CMake project that embeds a faulty description must fail to build, with the
# fault's FILE:LINE:COL pointing at the description itself.
#   bash broken_build_test.sh <formtool> <source-dir>
set -u
tool=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/project"
sed 's/Height = 89/Height = "tall"/' "$src/forms/Unit1.form" > "$work/project/Broken.form"
echo 'int main() { return 0; }' > "$work/project/main.cpp"
cat > "$work/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(throwaway LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
include($src/cmake/EmbedResources.cmake)
set(KIT_FORMTOOL $tool)
add_executable(throwaway main.cpp)
target_include_directories(throwaway PRIVATE $src/kit/core)
kit_embed_resources(throwaway RCDATA TBROKEN \${CMAKE_CURRENT_SOURCE_DIR}/Broken.form)
CMAKE
cmake -S "$work/project" -B "$work/build" >/dev/null 2>&1 || { echo "not ok - the throwaway project configures"; exit 1; }
out=$(cmake --build "$work/build" 2>&1)
status=$?
fails=0
if [ $status -ne 0 ]; then echo "ok - the build fails"; else echo "not ok - the build fails"; fails=1; fi
expected="$work/project/Broken.form:37:18: Height needs an integer, found a string"
if grep -qxF "$expected" <<<"$out"; then echo "ok - the build says where: $expected"; else
  echo "not ok - the build says where: $expected"; echo "$out" | tail -5; fails=1; fi
exit $fails
