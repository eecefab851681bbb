// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// formtool: checks, formats, dumps and previews form descriptions with the program's own reader,
// and writes the form class a description needs.
//
//   formtool check FILE...            every fault (up to 100) as FILE:LINE:COL: message; exit 1 if any
//   formtool check --resource NAME FILE  strictly, as the description of the class whose
//                                     resource NAME is (TFORM1: TForm1): the build's check
//   formtool format [--check] FILE... rewrite in the canonical layout (or list files that differ)
//   formtool dump FILE                the form built from it, every published value
//                                     (on Qt's offscreen platform unless QT_QPA_PLATFORM says)
//   formtool preview FILE             the form in a window, built again after every save
//   formtool class FILE [DIR]         the form class FILE needs, as DIR/UNIT.h and DIR/UNIT.cpp
//   formtool classes                  every class a description may name: its properties (kind,
//                                     default) and events, as docs/form-format.md lists them
//
// A description whose root names a compiled form class is read strictly into that class; one
// whose root names TForm or a class the tool does not know is built as the generic form, and
// what a class would bind is listed as notes (see kit/core/form/FormRoot.h).
//
// FILE "-" is standard input for check, format (which then writes the result to standard
// output) and dump; messages name it "<stdin>". See formtool.1.
//
// Everything runs inside the library's start-up scope with the program's form classes
// registered; check, format and class without the toolkit, which they do not need. The
// toolkit's own diagnostics stay off standard error, which holds formtool's messages only.

#include "ClassReference.h"
#include "Dispatch.h"
#include "Files.h"
#include "FormClassWriter.h"
#include "FormClasses.h"
#include "Preview.h"
#include "ProgramScope.h"
#include "TForm.h"
#include "form/ComponentDump.h"
#include "form/DescriptionWriter.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/FormRoot.h"
#include "form/Parser.h"
#include "names/Quote.h"
#include "object/ClassRegistry.h"
#include "object/TClass.h"
#include "object/TComponent.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <functional>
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
  std::cerr << "usage: formtool check [--resource NAME] FILE...\n"
               "       formtool format [--check] FILE...\n"
               "       formtool dump FILE\n"
               "       formtool preview FILE\n"
               "       formtool class FILE [DIR]\n"
               "       formtool classes\n"
               "FILE '-' reads standard input (not for preview and class).\n";
  return 2;
}

// Qt's warnings (a missing runtime folder, a font it stands in for) say nothing about the
// description; only what stops the toolkit reaches standard error, on a line of its own.
void ToolkitMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  kit::Dispatch([&] {
    if (type == QtCriticalMsg || type == QtFatalMsg)
      std::cerr << "formtool: " << message.toStdString() << "\n";
  });
}

// Any description: the generic form for TForm and unknown classes.
kit::form::RootRule AnyForm() { return {.formBase = &TForm::StaticClass(), .genericAllowed = true}; }

void Say(const std::vector<EReadError>& messages) {
  for (const EReadError& e : messages) std::cerr << e.Message() << "\n";
}

// What the generic form means, said once before its notes.
void SayGeneric(const std::string& source, const kit::form::ObjectNode& tree,
                const std::vector<EReadError>& notes) {
  std::cerr << EReadError(source, tree.classPos,
                          "note: built as the generic form (TForm): " + kit::Cut(tree.className) +
                              " is no compiled form class, so nothing is bound; formtool class writes it")
                   .Message()
            << "\n";
  Say(notes);
}

// The registered form class whose description is embedded under `resource`, or null.
const TClass* ClassOfResource(const std::string& resource) {
  for (const TClass* cls : kit::RegisteredClasses())
    if (cls->InheritsFrom(TForm::StaticClass()) && kit::form::DescriptionResourceName(*cls) == resource)
      return cls;
  return nullptr;
}

int Check(std::vector<std::string> files) {
  std::optional<kit::form::RootRule> rule = AnyForm();
  if (files.size() == 3 && files[0] == "--resource") {
    const TClass* cls = ClassOfResource(files[1]);
    if (cls == nullptr) {
      std::cerr << files[2] << ": no registered form class has its description under " << files[1]
                << " (a class's is its name in capitals)\n";
      return 1;
    }
    rule = kit::form::RootRule{.formBase = &TForm::StaticClass(), .genericAllowed = false, .expected = cls};
    files.erase(files.begin(), files.begin() + 2);
  }
  int status = 0;
  for (const std::string& file : files) {
    const auto text = ReadFile(file);
    if (!text) {
      status = 1;
      continue;
    }
    kit::form::ObjectNode tree;
    kit::form::FormRoot root;
    std::vector<EReadError> notes;
    const std::vector<EReadError> faults =
        kit::form::CheckDescription(*text, SourceName(file), &tree, *rule, &root, &notes);
    Say(faults);
    if (!faults.empty()) status = 1;
    if (faults.empty() && root.generic) SayGeneric(SourceName(file), tree, notes);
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

// Prints what `make` returns, made with the toolkit running and the program's form classes
// registered: offscreen unless QT_QPA_PLATFORM names a platform. A failure is said, exit 1.
int PrintWithWidgets(int& argc, char** argv, const std::function<std::string()>& make) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const kit::ProgramScope scope(
      argc, argv,
      {.platform = platform != nullptr && *platform != 0 ? "" : "offscreen", .onToolkitStarted = {}},
      {.registerClasses = RegisterFormClasses, .toolkit = true});
  try {
    std::cout << make();
  } catch (const Exception& e) {
    std::cerr << e.Message() << "\n";
    return 1;
  }
  return 0;
}

// The form really built from the description (of the class its root names, or the generic
// form), dumped through the class tables: the same walk the main form's golden dump
// (tests/forms/Unit1.dump) comes from.
int Dump(const std::string& file, int& argc, char** argv) {
  const auto text = ReadFile(file);
  if (!text) return 1;
  kit::form::ObjectNode tree;
  kit::form::FormRoot root;
  std::vector<EReadError> notes;
  const std::vector<EReadError> faults =
      kit::form::CheckDescription(*text, SourceName(file), &tree, AnyForm(), &root, &notes);
  Say(faults);
  if (!faults.empty()) return 1;
  if (root.generic) SayGeneric(SourceName(file), tree, notes);
  return PrintWithWidgets(argc, argv, [&] {
    TComponent owner(nullptr);
    std::vector<EReadError> unbound;
    return kit::form::DumpComponent(TForm::CreateFromText(&owner, *text, SourceName(file), unbound));
  });
}

// The class reference, from new instances of the classes: offscreen, as dump runs.
int Classes(int& argc, char** argv) { return PrintWithWidgets(argc, argv, formtool::ClassReference); }

// The unit a description's file names: "forms/Unit2.form" -> "Unit2".
std::string UnitOf(const std::string& path) {
  std::string base = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  const auto dot = base.rfind('.');
  return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

int WriteClass(const std::string& file, const std::string& folder) {
  if (file == "-") return Usage();
  const auto text = ReadFile(file);
  if (!text) return 1;
  kit::form::ObjectNode tree;
  kit::form::FormRoot root;
  std::vector<EReadError> notes;
  const std::vector<EReadError> faults =
      kit::form::CheckDescription(*text, file, &tree, AnyForm(), &root, &notes);
  Say(faults);
  if (!faults.empty()) return 1;
  if (tree.className == TForm::StaticClass().Name()) {
    std::cerr
        << EReadError(file, tree.classPos, "name the form's own class (TForm2, say), not TForm").Message()
        << "\n";
    return 1;
  }
  const std::string unit = UnitOf(file);
  // As written: the check took out of `tree` the events the generic form does not bind.
  const formtool::FormClassWriter writer(kit::form::Parser(file, *text).ParseDescription().root, unit,
                                         TForm::StaticClass().Name());
  for (const std::string& type : writer.UnknownEvents())
    std::cerr << file << ": the handler parameters of event type " << type << " are not known to formtool\n";
  if (!writer.UnknownEvents().empty()) return 1;
  const std::string base =
      folder.empty() ? (file.rfind('/') == std::string::npos ? "." : file.substr(0, file.rfind('/')))
                     : folder;
  std::string why;
  const std::string stem = base + "/" + unit;
  for (const auto& [name, content] :
       {std::pair{stem + ".h", writer.Header()}, std::pair{stem + ".cpp", writer.Source()}}) {
    if (!formtool::CreateNewFile(name, content, why)) {
      std::cerr << name << ": " << why << "\n";
      return 1;
    }
    std::cout << "wrote " << name << "\n";
  }
  std::cout << "add to forms/CMakeLists.txt: kit_add_form(forms " << unit << ")"
            << " (kit_add_form(forms " << unit << " SHOWN) opens it at start-up beside the main form)\n";
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(ToolkitMessage);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  // The classes, without the toolkit: dump and preview start it when they need it.
  const kit::ProgramScope classes(argc, argv, {.platform = {}, .onToolkitStarted = {}},
                                  {.registerClasses = RegisterFormClasses, .toolkit = false});
  const std::string& verb = args[0];
  std::vector<std::string> files(args.begin() + 1, args.end());
  if (verb == "check" && !files.empty() && files[0] != "--resource") return Check(files);
  if (verb == "check" && files.size() == 3) return Check(files);
  if (verb == "format") {
    const bool checkOnly = !files.empty() && files[0] == "--check";
    if (checkOnly) files.erase(files.begin());
    if (!files.empty()) return Format(files, checkOnly);
  }
  if (verb == "dump" && files.size() == 1) return Dump(files[0], argc, argv);
  if (verb == "preview" && files.size() == 1)
    return formtool::RunPreview(argc, argv, files[0], RegisterFormClasses);
  if (verb == "classes" && files.empty()) return Classes(argc, argv);
  if (verb == "class" && (files.size() == 1 || files.size() == 2))
    return WriteClass(files[0], files.size() == 2 ? files[1] : std::string());
  return Usage();
}
