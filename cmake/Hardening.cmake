# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Debian's full hardening, on by default (option SHEETS_HARDENING): the flags
# `dpkg-buildflags` gives with DEB_BUILD_MAINT_OPTIONS=hardening=+all, for g++ and clang++.
#
#   compile   -fstack-protector-strong -fstack-clash-protection -fcf-protection
#             -Wformat -Werror=format-security
#             -D_FORTIFY_SOURCE=2 in optimised configurations only (Release, RelWithDebInfo,
#             MinSizeRel); the C library ignores it, with a warning, without optimisation
#   link      -Wl,-z,relro -Wl,-z,now, and PIE (position independent code and -pie)
#
# Ours go first on each command line, in front of CMAKE_<LANG>_FLAGS and the linker flags,
# so that whatever a user or a distribution passes in (CMAKE_CXX_FLAGS, CXXFLAGS,
# dpkg-buildflags) comes later and wins. _FORTIFY_SOURCE is left alone when the flags
# passed in name it already (a redefinition would warn), and in sanitizer builds, where
# the checked library calls hide accesses from the sanitizers.
#
# Included from the top-level CMakeLists.txt, after project().
option(SHEETS_HARDENING "Build with Debian's hardening flags (stack protector, fortify, stack clash and control flow protection, PIE, relro/now)" ON)

# Position independent executables: CMake passes -pie only once this check has run.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE _sheets_pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(WARNING "The linker cannot make position independent executables:\n${_sheets_pie_output}")
endif()

if(NOT SHEETS_HARDENING)
  return()
endif()

include(CheckCXXCompilerFlag)
set(_sheets_hardening_compile "")
foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection -Wformat
             -Werror=format-security)
  string(MAKE_C_IDENTIFIER "SHEETS_HAS${flag}" var)
  set(CMAKE_REQUIRED_FLAGS -Wformat)  # -Wformat-security means nothing without it
  check_cxx_compiler_flag(${flag} ${var})
  unset(CMAKE_REQUIRED_FLAGS)
  if(${var})
    string(APPEND _sheets_hardening_compile "${flag} ")
  endif()
endforeach()
set(CMAKE_CXX_FLAGS "${_sheets_hardening_compile}${CMAKE_CXX_FLAGS}")

set(_sheets_flags_in "${CMAKE_CXX_FLAGS} $ENV{CPPFLAGS}")
foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
  string(APPEND _sheets_flags_in " ${CMAKE_CXX_FLAGS_${config}}")
endforeach()
if(NOT _sheets_flags_in MATCHES "_FORTIFY_SOURCE" AND NOT _sheets_flags_in MATCHES "-fsanitize")
  foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
    set(CMAKE_CXX_FLAGS_${config} "-D_FORTIFY_SOURCE=2 ${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()

foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ${CMAKE_${kind}_LINKER_FLAGS}")
endforeach()
