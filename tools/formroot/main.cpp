// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// formroot: the root object of a form description, as the program's own reader reads it, for
// the build (cmake/Forms.cmake): which class a form's description names, and the form's name.
//
//   formroot FILE OUT   writes OUT, a CMake script that sets KIT_FORM_ROOT_NAME (the root's
//                       name: its body's `Name`, or its header's) and KIT_FORM_ROOT_CLASS; OUT
//                       is left as it is when it says that already, so nothing that depends on
//                       it is built again. A fault of the description's syntax is said as
//                       FILE:LINE:COL: message, exit 1.
//
// It links the reader alone, not the form classes, whose registration the build writes from
// what it says (formtool, which checks a description against those classes, links them).

#include "form/EReadError.h"
#include "form/Parser.h"
#include "form/Syntax.h"
#include "names/Identifier.h"
#include "names/Quote.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>

namespace {
bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return static_cast<bool>(in) || in.eof();
}

// What the root of `text` says, as CMake code; raises EReadError.
std::string RootOf(const std::string& path, const std::string& text) {
  const kit::form::ObjectNode root = kit::form::Parser(path, text).ParseDescription().root;
  const std::string name(kit::form::ObjectName(root));
  if (!kit::IsIdentifier(name)) {
    kit::form::SourcePos pos = root.pos;
    for (const kit::form::Assignment& a : root.properties)
      if (a.name == "Name" && std::holds_alternative<kit::form::Value::String>(a.value.data))
        pos = a.value.pos;
    throw EReadError(path, pos, "Name must be an identifier, found " + kit::Quote(name));
  }
  return "set(KIT_FORM_ROOT_NAME " + name + ")\nset(KIT_FORM_ROOT_CLASS " + std::string(root.className) +
         ")\n";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: formroot FILE OUT\n";
    return 2;
  }
  const std::string path = argv[1];
  const std::string out = argv[2];
  std::string text;
  if (!ReadText(path, text)) {
    std::cerr << path << ": cannot read\n";
    return 1;
  }
  std::string script;
  try {
    script = RootOf(path, text);
  } catch (const EReadError& e) {
    std::cerr << e.Message() << "\n";
    return 1;
  }
  std::string before;
  if (ReadText(out, before) && before == script) return 0;
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << script;
  file.close();
  if (!file) {
    std::cerr << out << ": cannot write\n";
    return 1;
  }
  return 0;
}
