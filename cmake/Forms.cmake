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
#   Adds the form <unit>, in the folder that made <library>: its class (<unit>.h, <unit>.cpp)
#   is compiled into <library> and registered; its description <unit>.form is embedded, as
#   RCDATA named after the class in capitals (TForm1: TFORM1), by kit_embed_resources in every
#   executable that links <library> (tests included), after the build's check against that very
#   class. The class is the one the description's root names, unless CLASS says.
#   SHOWN: the program opens the form at start-up beside the main form: kit_embed_resources
#   lists it among the start-up forms of every executable that links <library>, which
#   Application->Run creates (owned by the application, stored in the unit's global, the root's
#   name) after the main form and shows.
#
# The root's class and name are the reader's: at build time formroot (tools/formroot, or the
# program KIT_FORMROOT names) reads each description into <unit>.root.cmake beside the build's
# other files, which the registration (cmake/form_registration.cmake) and the embedding
# (cmake/embed.cmake) read in turn, each entry with kit_form_entry. So a description is read by
# one parser only, and editing it builds again only what it changes.

set(KIT_FORM_REGISTRATION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/form_registration.cmake)

function(kit_form_library library)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${library}_classes.cpp)
  set(forms "$<TARGET_PROPERTY:${library},KIT_FORMS>")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} "-DOUT=${out}" "-DLIBRARY=${library}" "-DFORMS=$<JOIN:${forms},,>"
            -P ${KIT_FORM_REGISTRATION_SCRIPT}
    DEPENDS "$<TARGET_PROPERTY:${library},KIT_FORM_ROOTS>" ${KIT_FORM_REGISTRATION_SCRIPT}
    COMMENT "Registering the form classes of ${library}"
    VERBATIM)
  add_library(${library} STATIC ${out})
  target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY KIT_FORM_LIBRARIES ${library})
endfunction()

function(kit_add_form library unit)
  cmake_parse_arguments(PARSE_ARGV 2 arg "SHOWN" "CLASS" "")
  set(form ${CMAKE_CURRENT_SOURCE_DIR}/${unit}.form)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/${unit}.root.cmake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${unit}.root.stamp)
  set(reader ${KIT_FORMROOT})
  if(NOT reader)
    set(reader formroot)
  endif()
  # formroot leaves the script as it is when the root says the same: what depends on it is
  # built again only when the root's class or name changes.
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${root}
    COMMAND ${reader} ${form} ${root}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${reader} ${form}
    COMMENT "Reading the root of ${unit}.form"
    VERBATIM)
  set(cls ${arg_CLASS})
  if(NOT cls)
    set(cls "-")  # the root's
  endif()
  target_sources(${library} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${unit}.cpp ${stamp})
  set_property(TARGET ${library} APPEND PROPERTY KIT_FORM_ROOTS ${root} ${stamp})
  # Each form as ROOT|CLASS|DESCRIPTION|HEADER: the embedding finds the resource's name there.
  set_property(TARGET ${library} APPEND PROPERTY KIT_FORMS "${root}|${cls}|${form}|${unit}.h")
  if(arg_SHOWN)
    set_property(TARGET ${library} APPEND PROPERTY KIT_STARTUP_FORMS "${root}|${cls}|${unit}.h")
  endif()
endfunction()

# The class and the name a form's ROOT|CLASS says, in <cls_var> and <global_var>: CLASS unless
# it is "-", the root's class then. For the scripts run at build time.
function(kit_form_root root cls cls_var global_var)
  include(${root})
  if(cls STREQUAL "-")
    set(cls ${KIT_FORM_ROOT_CLASS})
  endif()
  set(${cls_var} ${cls} PARENT_SCOPE)
  set(${global_var} ${KIT_FORM_ROOT_NAME} PARENT_SCOPE)
endfunction()

# The class, the name and the other fields of one form entry "ROOT|CLASS|FIELD...", as
# kit_form_root gives the first two, in <cls_var> and <global_var>, and each further field in
# the next <field_var> ("" where the entry has no such field). For the scripts run at build
# time.
function(kit_form_entry entry cls_var global_var)
  string(REPLACE "|" ";" parts "${entry}")
  list(POP_FRONT parts root cls)
  kit_form_root(${root} ${cls} cls global)
  set(${cls_var} ${cls} PARENT_SCOPE)
  set(${global_var} ${global} PARENT_SCOPE)
  foreach(field_var IN LISTS ARGN)
    set(field "")
    list(LENGTH parts left)
    if(left GREATER 0)
      list(POP_FRONT parts field)
    endif()
    set(${field_var} "${field}" PARENT_SCOPE)
  endforeach()
endfunction()
