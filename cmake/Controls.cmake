# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# The library's control classes, each added by one call (as cmake/Forms.cmake adds forms).
#
# kit_control_library(<library>)
#   Gives <library> a generated RegisterControlClasses() (declared in
#   kit/controls/RegisterControls.h) that registers every class added to it, in the order of
#   the calls: the start-up calls it once, through kit::ProgramScope.
#
# kit_add_control(<library> <class> [HEADER <header>] [NO_SOURCE])
#   Compiles controls/<class>.cpp into <library> and registers <class>, whose table
#   <class>::StaticClass() is declared in <header> (default: <class>.h). NO_SOURCE registers a
#   class compiled elsewhere (a persistent class of the core, such as TStrings).

include(${CMAKE_CURRENT_LIST_DIR}/Registration.cmake)

# The library's classes a description can name; registering one again does nothing.
function(kit_control_library library)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${library}_classes.cpp)
  kit_registration_source(${out} ${library} control RegisterControls.h kit::RegisterControlClasses)
  target_sources(${library} PRIVATE ${out})
endfunction()

function(kit_add_control library cls)
  cmake_parse_arguments(PARSE_ARGV 2 arg "NO_SOURCE" "HEADER" "")
  if(NOT arg_NO_SOURCE)
    target_sources(${library} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/controls/${cls}.cpp)
  endif()
  if(NOT arg_HEADER)
    set(arg_HEADER ${cls}.h)
  endif()
  set_property(TARGET ${library} APPEND PROPERTY KIT_CONTROL_CLASSES ${cls})
  set_property(TARGET ${library} APPEND PROPERTY KIT_CONTROL_HEADERS ${arg_HEADER})
endfunction()
