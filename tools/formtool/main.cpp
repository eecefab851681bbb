// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// formtool: checks, formats, dumps and previews form descriptions with the program's own reader.
//
//   formtool check FILE...            every fault as FILE:LINE:COL: message; exit 1 if any
//   formtool format [--check] FILE... rewrite in the canonical layout (or list files that differ)
//   formtool dump FILE                the form built from it, every published value
//                                     (on Qt's offscreen platform unless QT_QPA_PLATFORM says)
//   formtool preview FILE             the form in a window, built again after every save
//
// FILE "-" is standard input for check, format (which then writes the result to standard
// output) and dump; messages name it "<stdin>". See formtool.1.

#include "Files.h"
#include "FormClasses.h"
#include "Preview.h"
#include "ProgramScope.h"
#include "RegisterControls.h"
#include "TForm.h"
#include "form/ComponentDump.h"
#include "form/DescriptionWriter.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/Parser.h"
#include "object/ClassRegistry.h"
#include "object/TClass.h"
#include "object/TComponent.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// How a file is named in messages.
std::string SourceName(const std::string& path) { return path == "-" ? "<stdin>" : path; }

// The file's text, or nothing after saying why it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
  std::string why;
  std::optional<std::string> text = formtool::ReadText(path, why);
  if (!text) std::cerr << SourceName(path) << ": " << why << "\n";
  return text;
}

int Usage() {
  std::cerr << "usage: formtool check FILE...\n"
               "       formtool format [--check] FILE...\n"
               "       formtool dump FILE\n"
               "       formtool preview FILE\n"
               "FILE '-' reads standard input (not for preview).\n";
  return 2;
}

int Check(const std::vector<std::string>& files) {
  int status = 0;
  for (const std::string& file : files) {
    const auto text = ReadFile(file);
    if (!text) {
      status = 1;
      continue;
    }
    for (const EReadError& e : kit::form::CheckDescription(*text, SourceName(file))) {
      std::cerr << e.Message() << "\n";
      status = 1;
    }
  }
  return status;
}

int Format(const std::vector<std::string>& files, bool checkOnly) {
  int status = 0;
  for (const std::string& file : files) {
    const auto text = ReadFile(file);
    if (!text) {
      status = 1;
      continue;
    }
    std::string formatted;
    try {
      formatted = kit::form::FormatDescription(kit::form::Parser(SourceName(file), *text).ParseDescription());
    } catch (const EReadError& e) {
      std::cerr << e.Message() << "\n";
      status = 1;
      continue;
    }
    if (file == "-" && !checkOnly) {
      std::cout << formatted << std::flush;
      if (!std::cout) {
        std::cerr << "<stdout>: cannot write\n";
        status = 1;
      }
      continue;
    }
    if (formatted == *text) continue;
    std::string why;
    if (checkOnly) {
      std::cerr << SourceName(file) << ": not in the canonical layout (run formtool format " << file << ")\n";
      status = 1;
    } else if (!formtool::ReplaceFile(file, formatted, why)) {
      std::cerr << file << ": " << why << "\n";
      status = 1;
    }
  }
  return status;
}

// The form really built from the description (of the class its root names, instead of the
// description embedded for that class), dumped through the class tables: the same walk the
// main form's golden dump (tests/forms/Unit1.dump) comes from.
int Dump(const std::string& file, int argc, char** argv) {
  const auto text = ReadFile(file);
  if (!text) return 1;
  kit::form::ObjectNode tree;
  const std::vector<EReadError> faults = kit::form::CheckDescription(*text, SourceName(file), &tree);
  for (const EReadError& e : faults) std::cerr << e.Message() << "\n";
  if (!faults.empty()) return 1;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const kit::ProgramScope scope(
      argc, argv,
      {.platform = platform != nullptr && *platform != 0 ? "" : "offscreen", .onToolkitStarted = {}});
  try {
    TComponent owner(nullptr);
    TForm& form = TForm::CreateFromText(*kit::FindClass(tree.className), &owner, *text, SourceName(file));
    std::cout << kit::form::DumpComponent(form);
  } catch (const Exception& e) {
    std::cerr << SourceName(file) << ": " << e.Message() << "\n";
    return 1;
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  kit::RegisterControlClasses();
  RegisterFormClasses();
  const std::string& verb = args[0];
  std::vector<std::string> files(args.begin() + 1, args.end());
  if (verb == "check" && !files.empty()) return Check(files);
  if (verb == "format") {
    const bool checkOnly = !files.empty() && files[0] == "--check";
    if (checkOnly) files.erase(files.begin());
    if (!files.empty()) return Format(files, checkOnly);
  }
  if (verb == "dump" && files.size() == 1) return Dump(files[0], argc, argv);
  if (verb == "preview" && files.size() == 1) return formtool::RunPreview(argc, argv, files[0]);
  return Usage();
}
