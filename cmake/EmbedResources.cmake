# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# kit_embed_resources(<target> [NO_CHECK] [NO_FORMS] [NO_STARTUP_FORMS] [<KIND> <NAME> <file>]...)
#
# Builds the listed files into <target> as its resource table (see kit/core/resources/Resources.h).
# Every executable that links the library calls this once, after its target_link_libraries,
# with no entries if it has none. The descriptions of the forms of every form library it links
# (kit_add_form, cmake/Forms.cmake) come in by themselves, named at build time after the class
# their roots name; an entry listed here replaces one of the same kind and name (a test
# embedding a faulty TFORM1); NO_FORMS leaves them all out.
# The forms those libraries mark SHOWN become <target>'s start-up forms: a list generated beside
# the resource table (kit::ApplicationStartupForms, kit/core/resources/StartupForms.h), in the
# order of the libraries and their kit_add_form lines: a constant table, so nothing runs before
# `main`. Application->Run reads it to create and show them after the main form;
# NO_STARTUP_FORMS leaves them out (the program's main form alone, as the start-up benchmark
# measures it).
#
# When KIT_FORMTOOL names the form checker (a target or a path), every RCDATA entry, a form
# description, is checked with it first, against the class whose resource it is (TFORM1:
# TForm1): a faulty description fails the build with FILE:LINE:COL messages pointing at the
# file itself. NO_CHECK skips that for the entries listed here (for tests that need a faulty
# description inside an executable).

set(KIT_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed.cmake)
set(KIT_FORMS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/Forms.cmake)  # which embed.cmake includes

function(kit_embed_resources target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  set(check_listed ${KIT_FORMTOOL})
  set(with_forms TRUE)
  set(with_startup_forms TRUE)
  while(ARGN)
    list(GET ARGN 0 option)
    if(option STREQUAL "NO_CHECK")
      set(check_listed "")
    elseif(option STREQUAL "NO_FORMS")
      set(with_forms FALSE)
    elseif(option STREQUAL "NO_STARTUP_FORMS")
      set(with_startup_forms FALSE)
    else()
      break()
    endif()
    list(POP_FRONT ARGN)
  endwhile()
  list(LENGTH ARGN n)
  math(EXPR rest "${n} % 3")
  if(NOT rest EQUAL 0)
    message(FATAL_ERROR "kit_embed_resources(${target}): entries come as KIND NAME FILE")
  endif()
  set(entries "")  # KIND|NAME|FILE|CHECK
  set(form_deps "")
  set(names "")
  while(ARGN)
    list(POP_FRONT ARGN kind name file)
    get_filename_component(file ${file} ABSOLUTE)
    list(APPEND entries "${kind}|${name}|${file}|${check_listed}")
    list(APPEND names "${kind}|${name}")
  endwhile()
  set(forms "")  # ROOT|CLASS|FILE|CHECK: named at build time, as their roots say (cmake/Forms.cmake)
  set(form_check "${KIT_FORMTOOL}")  # the checker's path, for the script that runs it
  if(KIT_FORMTOOL AND TARGET ${KIT_FORMTOOL})
    set(form_check "$<TARGET_FILE:${KIT_FORMTOOL}>")
  endif()
  set(startup_forms "")
  if(with_forms)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_property(form_libraries GLOBAL PROPERTY KIT_FORM_LIBRARIES)
    foreach(library IN LISTS form_libraries)
      if(NOT library IN_LIST links)
        continue()
      endif()
      get_target_property(shown ${library} KIT_STARTUP_FORMS)
      if(shown AND with_startup_forms)
        list(APPEND startup_forms ${shown})
      endif()
      get_target_property(library_forms ${library} KIT_FORMS)
      foreach(form IN LISTS library_forms)
        string(REPLACE "|" ";" parts "${form}")
        list(GET parts 0 root)
        list(GET parts 1 cls)
        list(GET parts 2 file)
        list(APPEND forms "${root}|${cls}|${file}|${form_check}")
        list(APPEND form_deps ${root} ${file} ${KIT_FORMTOOL})
      endforeach()
    endforeach()
  endif()
  set(args "")
  set(deps ${form_deps})
  set(checks "")
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 kind)
    list(GET parts 1 name)
    list(GET parts 2 file)
    list(GET parts 3 check)
    list(APPEND args "${kind}|${name}|${file}")
    list(APPEND deps ${file})
    if(kind STREQUAL "RCDATA" AND check)
      list(APPEND checks COMMAND ${check} check --resource ${name} ${file})
      list(APPEND deps ${check})
    endif()
  endforeach()
  string(REPLACE ";" "," entries "${args}")
  string(REPLACE ";" "," forms "${forms}")
  string(REPLACE ";" "," startup_forms "${startup_forms}")
  add_custom_command(
    OUTPUT ${out}
    ${checks}
    COMMAND ${CMAKE_COMMAND} "-DOUT=${out}" "-DENTRIES=${entries}" "-DFORMS=${forms}"
            "-DSTARTUP_FORMS=${startup_forms}" -P ${KIT_EMBED_SCRIPT}
    DEPENDS ${deps} ${KIT_EMBED_SCRIPT} ${KIT_FORMS_SCRIPT}
    COMMENT "Embedding resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
