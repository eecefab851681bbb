# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# kit_extract_guide_code(<markdown> <out-dir> <out-var>)
# Writes every code block of <markdown> that opens with "```cpp" and a first line
# "// file: NAME" to <out-dir>/NAME, and lists the files in <out-var>. The guide's example
# class is built and tested from these, so the text people follow is the code that runs.
# Files are rewritten only when their text changed; editing the page re-runs the extraction.
function(kit_extract_guide_code markdown out_dir out_var)
  file(READ "${markdown}" text)
  set(marker "```cpp\n// file: ")
  string(LENGTH "${marker}" marker_length)
  set(files "")
  while(TRUE)
    string(FIND "${text}" "${marker}" at)
    if(at EQUAL -1)
      break()
    endif()
    math(EXPR start "${at} + ${marker_length}")
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" "\n" end_of_name)
    string(SUBSTRING "${text}" 0 ${end_of_name} name)
    math(EXPR body "${end_of_name} + 1")
    string(SUBSTRING "${text}" ${body} -1 text)
    string(FIND "${text}" "```" end_of_block)
    if(end_of_block EQUAL -1)
      message(FATAL_ERROR "${markdown}: the code block of ${name} is not closed")
    endif()
    string(SUBSTRING "${text}" 0 ${end_of_block} code)
    string(SUBSTRING "${text}" ${end_of_block} -1 text)
    file(CONFIGURE OUTPUT "${out_dir}/${name}" CONTENT "${code}" @ONLY)
    list(APPEND files "${out_dir}/${name}")
  endwhile()
  if(NOT files)
    message(FATAL_ERROR "${markdown}: no code block starts with '// file: NAME'")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${markdown}")
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()
