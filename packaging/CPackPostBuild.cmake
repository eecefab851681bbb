# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Run by cpack once it has made the package (CPACK_POST_BUILD_SCRIPTS). A .deb is an ar
# archive of debian-binary, control.tar.* and data.tar.*; cpack writes into each member's
# header the mode its file had on disk, which follows the umask of whoever builds. Set every
# member's mode to rw-r--r--, as dpkg-deb writes it, so that the package is the same whatever
# the umask. Each header is 60 bytes: name 16, date 12, uid 6, gid 6, mode 8, size 10, "`\n".
find_program(_dd dd REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is not an ar archive")
  endif()
  file(SIZE "${deb}" total)
  set(pos 8)
  while(pos LESS total)
    file(READ "${deb}" header OFFSET ${pos} LIMIT 60)
    string(SUBSTRING "${header}" 58 2 fmag)
    if(NOT fmag STREQUAL "`\n")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${pos}")
    endif()
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    math(EXPR mode_at "${pos} + 40")
    execute_process(
      COMMAND sh -c "printf '100644  ' | \"$1\" of=\"$2\" bs=1 seek=$3 conv=notrunc status=none"
              sh "${_dd}" "${deb}" ${mode_at}
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${deb}: could not set the mode of the member at byte ${pos}")
    endif()
    math(EXPR pos "${pos} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
