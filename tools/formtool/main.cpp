// formtool: checks, formats and dumps form descriptions with the program's own reader.
//
//   formtool check FILE...           every fault as FILE:LINE:COL: message; exit 1 if any
//   formtool format [--check] FILE... rewrite in the canonical layout (or list files that differ)
//   formtool dump FILE                the form built from it, every published value
//                                     (on Qt's offscreen platform unless QT_QPA_PLATFORM says)

#include "FormClasses.h"
#include "RegisterControls.h"
#include "TApplication.h"
#include "form/ComponentDump.h"
#include "form/DescriptionWriter.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/Parser.h"
#include "object/ClassRegistry.h"
#include "object/TClass.h"
#include "object/TComponent.h"

#include <QApplication>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The file's text, or nothing after saying it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot read\n";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Usage() {
  std::cerr << "usage: formtool check FILE...\n"
               "       formtool format [--check] FILE...\n"
               "       formtool dump FILE\n";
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
    for (const EReadError& e : kit::form::CheckDescription(*text, file)) {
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
      formatted = kit::form::FormatDescription(kit::form::Parser(file, *text).ParseDescription());
    } catch (const EReadError& e) {
      std::cerr << e.Message() << "\n";
      status = 1;
      continue;
    }
    if (formatted == *text) continue;
    if (checkOnly) {
      std::cerr << file << ": not in the canonical layout (run formtool format " << file << ")\n";
      status = 1;
    } else if (!(std::ofstream(file, std::ios::binary | std::ios::trunc) << formatted)) {
      std::cerr << file << ": cannot write\n";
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
  const std::vector<EReadError> faults = kit::form::CheckDescription(*text, file, &tree);
  for (const EReadError& e : faults) std::cerr << e.Message() << "\n";
  if (!faults.empty()) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApplication(argc, argv);
  TApplication application(nullptr);
  Application = &application;
  int status = 0;
  try {
    std::unique_ptr<TComponent> form(kit::FindClass(tree.className)->CreateUnloaded(nullptr));
    kit::form::ReadComponent(*form, *text, file);
    std::cout << kit::form::DumpComponent(*form);
  } catch (const Exception& e) {
    std::cerr << file << ": " << e.Message() << "\n";
    status = 1;
  }
  Application = nullptr;
  return status;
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
  return Usage();
}
