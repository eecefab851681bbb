// formtool: checks, formats, dumps and previews form descriptions with the program's own reader.
//
//   formtool check FILE...            every fault as FILE:LINE:COL: message; exit 1 if any
//   formtool format [--check] FILE... rewrite in the canonical layout (or list files that differ)
//   formtool dump FILE                the checked tree with every value
//   formtool preview FILE             the form in a window, built again after every save
//
// FILE "-" is standard input for check, format (which then writes the result to standard
// output) and dump; messages name it "<stdin>". See formtool.1.

#include "Files.h"
#include "FormClasses.h"
#include "Preview.h"
#include "RegisterControls.h"
#include "form/DescriptionWriter.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/Parser.h"

#include <iostream>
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

int Dump(const std::string& file) {
  const auto text = ReadFile(file);
  if (!text) return 1;
  kit::form::ObjectNode tree;
  const std::vector<EReadError> faults = kit::form::CheckDescription(*text, SourceName(file), &tree);
  for (const EReadError& e : faults) std::cerr << e.Message() << "\n";
  if (!faults.empty()) return 1;
  std::cout << kit::form::DumpDescription(tree);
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
  if (verb == "dump" && files.size() == 1) return Dump(files[0]);
  if (verb == "preview" && files.size() == 1) return formtool::RunPreview(argc, argv, files[0]);
  return Usage();
}
