# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# The program's forms, each added by one call.
#
# kit_form_library(<library>)
#   Makes <library>, the static library of the program's form classes, with a generated
#   RegisterFormClasses() (declared in forms/FormClasses.h) that registers every form added to
#   it: formtool and the tests call it through kit::ProgramScope's registerClasses option.
#
# kit_add_form(<library> <unit> [SHOWN] [CLASS <class>])
#   Adds the form <unit>: its class (<unit>.h, <unit>.cpp) is compiled into <library> and
#   registered; its description <unit>.form is embedded, as RCDATA named after the class in
#   capitals (TForm1: TFORM1), by kit_embed_resources in every executable that links
#   <library> (tests included), after the build's check against that very class. The class is
#   the one the description's root names, unless CLASS says.
#   SHOWN: the program opens the form at start-up beside the main form: kit_embed_resources
#   lists it among the start-up forms of every executable that links <library>, which
#   Application->Run creates (owned by the application, stored in the unit's global, the root's
#   name) after the main form and shows.

include(${CMAKE_CURRENT_LIST_DIR}/Registration.cmake)

function(kit_form_library library)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${library}_classes.cpp)
  kit_registration_source(${out} ${library} form FormClasses.h RegisterFormClasses)
  add_library(${library} STATIC ${out})
  target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY KIT_FORM_LIBRARIES ${library})
endfunction()

function(kit_add_form library unit)
  cmake_parse_arguments(PARSE_ARGV 2 arg "SHOWN" "CLASS" "")
  set(form ${CMAKE_CURRENT_SOURCE_DIR}/${unit}.form)
  set(cls ${arg_CLASS})
  if(NOT cls OR arg_SHOWN)
    # The root is the first "Name: Class" of the description; properties read "Name = value".
    set(root_line "^[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*:[ \t]*([A-Za-z_][A-Za-z0-9_]*)")
    file(STRINGS ${form} roots REGEX "${root_line}" LIMIT_COUNT 1)
    if(NOT roots)
      message(FATAL_ERROR "kit_add_form(${unit}): no 'Name: Class {' in ${form}")
    endif()
    string(REGEX REPLACE "${root_line}.*" "\\1" global "${roots}")
    if(NOT cls)
      string(REGEX REPLACE "${root_line}.*" "\\2" cls "${roots}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${form})
  endif()
  string(TOUPPER ${cls} resource)
  target_sources(${library} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${unit}.cpp)
  set_property(TARGET ${library} APPEND PROPERTY KIT_FORM_CLASSES ${cls})
  set_property(TARGET ${library} APPEND PROPERTY KIT_FORM_HEADERS ${unit}.h)
  set_property(TARGET ${library} APPEND PROPERTY KIT_FORM_RESOURCES "RCDATA|${resource}|${form}")
  if(arg_SHOWN)
    set_property(TARGET ${library} APPEND PROPERTY KIT_STARTUP_FORMS "${cls}|${global}|${unit}.h")
  endif()
endfunction()
