# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# kit_embed_resources(<target> [NO_CHECK] [<KIND> <NAME> <file>]...)
#
# Builds the listed files into <target> as its resource table (see kit/core/resources/Resources.h).
# Every executable that links the library calls this once, with no entries if it has none.
#
# When KIT_FORMTOOL names the form checker (a target or a path), every RCDATA entry, a form
# description, is checked with it first: a faulty description fails the build with
# FILE:LINE:COL messages pointing at the file itself. NO_CHECK skips that (for tests that
# need a faulty description inside an executable).

set(KIT_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed.cmake)

function(kit_embed_resources target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  set(args "")
  set(deps "")
  set(checks "")
  set(check ${KIT_FORMTOOL})
  if(ARGV1 STREQUAL "NO_CHECK")
    list(POP_FRONT ARGN)
    set(check "")
  endif()
  list(LENGTH ARGN n)
  math(EXPR rest "${n} % 3")
  if(NOT rest EQUAL 0)
    message(FATAL_ERROR "kit_embed_resources(${target}): entries come as KIND NAME FILE")
  endif()
  while(ARGN)
    list(POP_FRONT ARGN kind name file)
    get_filename_component(file ${file} ABSOLUTE)
    list(APPEND args "${kind}|${name}|${file}")
    list(APPEND deps ${file})
    if(kind STREQUAL "RCDATA" AND check)
      list(APPEND checks COMMAND ${KIT_FORMTOOL} check ${file})
      list(APPEND deps ${KIT_FORMTOOL})
    endif()
  endwhile()
  string(REPLACE ";" "," entries "${args}")
  add_custom_command(
    OUTPUT ${out}
    ${checks}
    COMMAND ${CMAKE_COMMAND} "-DOUT=${out}" "-DENTRIES=${entries}" -P ${KIT_EMBED_SCRIPT}
    DEPENDS ${deps} ${KIT_EMBED_SCRIPT}
    COMMENT "Embedding resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
