# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# kit_registration_source(<out> <library> <kind> <declaring-header> <function>)
#   Writes <out>, the source of <function>(), which registers every class the calls of kit_add_<kind>
#   put on <library> (the target properties KIT_<KIND>_CLASSES and KIT_<KIND>_HEADERS), in the
#   order of the calls, from the class names the calls give (cmake/Controls.cmake; a form's class
#   is its description's, which the build reads: cmake/form_registration.cmake).

function(kit_registration_source out library kind declaring_header function)
  string(TOUPPER ${kind} upper)
  set(classes "$<TARGET_PROPERTY:${library},KIT_${upper}_CLASSES>")
  set(headers "$<TARGET_PROPERTY:${library},KIT_${upper}_HEADERS>")
  file(GENERATE OUTPUT ${out} CONTENT
"// Generated from the kit_add_${kind} calls (cmake/Registration.cmake). Do not edit.
#include \"${declaring_header}\"
$<$<BOOL:${headers}>:#include \"$<JOIN:${headers},\"\n#include \">\">
#include \"object/ClassRegistry.h\"
#include \"object/TClass.h\"

void ${function}() {
$<$<BOOL:${classes}>:  kit::RegisterClass($<JOIN:${classes},::StaticClass())$<SEMICOLON>\n  kit::RegisterClass(>::StaticClass())$<SEMICOLON>>
}
")
endfunction()
