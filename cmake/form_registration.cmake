# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Writes OUT, the source of RegisterFormClasses() for the form library LIBRARY, which registers
# the class of each of its forms FORMS ("ROOT|CLASS|DESCRIPTION|HEADER,...", see
# cmake/Forms.cmake) in their order: the class CLASS names, or the one the root names as
# formroot read it. OUT is left as it is when it says that already.

cmake_minimum_required(VERSION 3.25)  # run as a script: the policies of the project
include(${CMAKE_CURRENT_LIST_DIR}/Forms.cmake)

set(includes "")
set(calls "")
if(FORMS)
  string(REPLACE "," ";" forms "${FORMS}")
  foreach(form IN LISTS forms)
    kit_form_entry("${form}" cls global description header)
    string(APPEND includes "#include \"${header}\"\n")
    string(APPEND calls "  kit::RegisterClass(${cls}::StaticClass());\n")
  endforeach()
endif()
set(code "// Generated from the kit_add_form calls of ${LIBRARY} (cmake/form_registration.cmake). Do not edit.
#include \"FormClasses.h\"
${includes}#include \"object/ClassRegistry.h\"
#include \"object/TClass.h\"

void RegisterFormClasses() {
${calls}}
")
file(WRITE ${OUT}.tmp "${code}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
