# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Builds that do not depend on where they happen: the source and build folders are written
# as "." into anything the compiler records (__FILE__, debug information), so two clones in
# different folders give the same objects. In the optimised configurations, which make
# packages (Release, RelWithDebInfo, MinSizeRel); Debug builds keep absolute paths, so that
# a debugger finds the sources from anywhere. A map passed in (dpkg-buildflags gives one for
# the source folder) applies as well.
#
# Included from the top-level CMakeLists.txt, after project().
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-ffile-prefix-map=a=b SHEETS_HAS_FILE_PREFIX_MAP)
if(SHEETS_HAS_FILE_PREFIX_MAP)
  foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
    set(CMAKE_CXX_FLAGS_${config}
        "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=. ${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()
