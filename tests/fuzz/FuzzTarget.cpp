// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "FuzzTarget.h"

#include "TestForm.h"
#include "Unit1.h"
#include "form/ComponentDump.h"
#include "form/ComponentWriter.h"
#include "form/DescriptionWriter.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/Lexer.h"
#include "form/Parser.h"
#include "object/ClassRegistry.h"
#include "object/Exception.h"
#include "object/Overloaded.h"
#include "object/TClass.h"

#include <set>
#include <stdexcept>
#include <string>
#include <variant>

namespace {
// The class the root object names ("Form1: TForm1 {"), or nothing when the text does not
// begin like that; the read itself reports what is wrong with it.
std::string RootClassOf(std::string_view data) {
  try {
    kit::form::Lexer lexer("FUZZ", data);
    const auto next = [&lexer] {
      kit::form::Token token = lexer.Next();
      while (token.kind == kit::form::TokenKind::Comment) token = lexer.Next();
      return token;
    };
    const kit::form::Token name = next();
    const kit::form::Token colon = next();
    const kit::form::Token cls = next();
    if (name.kind == kit::form::TokenKind::Identifier && colon.kind == kit::form::TokenKind::Colon &&
        cls.kind == kit::form::TokenKind::Identifier)
      return cls.text;
  } catch (const EReadError&) {
  }
  return {};
}

[[noreturn]] void Broken(const std::string& invariant, const std::string& detail) {
  throw std::logic_error("broken invariant: " + invariant + ": " + detail);
}

// The dump of a form read from `text`, which must read: it was made from a description that did.
template <class Form>
std::string DumpOfRead(const std::string& text, const std::string& invariant) {
  try {
    Form form(nullptr);  // made directly, not through its class: it reads no embedded description
    kit::form::ReadComponent(form, text, invariant);
    return kit::form::DumpComponent(form);
  } catch (const Exception& e) {
    Broken(invariant, "the text does not read back: " + e.Message() + "\n" + text);
  }
}

template <class Form>
void CheckSameDump(const std::string& dump, const std::string& text, const std::string& invariant) {
  const std::string again = DumpOfRead<Form>(text, invariant);
  if (again != dump)
    Broken(invariant, "the dump differs\n--- read first\n" + dump + "--- read back\n" + again);
}

template <class Form>
bool ReadAndCheck(std::string_view data) {
  try {
    (void)kit::form::ParseAndValidate(data, "FUZZ", Form::StaticClass());
  } catch (const EReadError&) {
    return false;
  }
  std::string dump;
  std::string written;
  {
    Form form(nullptr);
    try {
      kit::form::ReadComponent(form, data, "FUZZ");
    } catch (const EReadError& e) {
      Broken("the form builds", e.Message());
    }
    dump = kit::form::DumpComponent(form);
    try {
      written = kit::form::WriteComponent(form);
    } catch (const Exception& e) {
      Broken("the form writes back", e.Message());
    }
  }
  CheckSameDump<Form>(dump, written, "WRITTEN");
  const std::string formatted =
      kit::form::FormatDescription(kit::form::Parser("FUZZ", data).ParseDescription());
  CheckSameDump<Form>(dump, formatted, "FORMATTED");
  return true;
}

// The names a class's tables publish, with those of the classes its properties hold.
void AddNamesOf(const TClass& cls, std::set<std::string>& words, std::set<const TClass*>& seen) {
  if (!seen.insert(&cls).second) return;
  words.insert(cls.Name());
  for (const kit::MemberInfo* member : cls.Members()) words.emplace(member->name);
  for (const std::string& handler : cls.HandlerNames()) words.insert(handler);
  for (const kit::PropertyInfo* property : cls.Properties()) {
    words.insert(property->name);
    const auto addValues = [&words](const kit::TEnumType& type) {
      for (const std::string& value : type.values) words.insert(value);
    };
    std::visit(kit::Overloaded{
                   [&](const kit::IntegerProperty& p) {
                     if (p.constants != nullptr)
                       for (const auto& constant : p.constants->entries) words.insert(constant.first);
                   },
                   [&](const kit::EnumProperty& p) { addValues(*p.type); },
                   [&](const kit::SetProperty& p) { addValues(*p.elementType); },
                   [&](const kit::ObjectProperty& p) { AddNamesOf(p.type(), words, seen); },
                   [&](const kit::CollectionProperty& p) { AddNamesOf(p.itemType(), words, seen); },
                   [](const auto&) {},
               },
               property->type);
  }
}

// A dictionary entry: the word in double quotes, its quotes and backslashes escaped, a line end in hex.
std::string Quoted(const std::string& word) {
  std::string quoted = "\"";
  for (const char c : word) {
    if (c == '\n') {
      quoted += "\\x0A";
      continue;
    }
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}
}  // namespace

// The program's main form reads its own description (forms/Unit1.form, a seed of the fuzzer);
// anything else is read as a test form, whose class takes every kind of control.
bool ReadFuzzInput(std::string_view data) {
  if (RootClassOf(data) == TForm1::StaticClass().Name()) return ReadAndCheck<TForm1>(data);
  return ReadAndCheck<TTestForm>(data);
}

std::string FuzzDictionary() {
  std::set<std::string> words{":",  "=",   ",",    "{",  "}", "[",    "]",     "{}", "[]",  "#",
                              "\"", "\\n", "\\\"", "0x", "-", "true", "false", "\n", " = ", ": "};
  std::set<const TClass*> seen;
  for (const TClass* cls : kit::RegisteredClasses()) AddNamesOf(*cls, words, seen);
  AddNamesOf(TForm1::StaticClass(), words, seen);
  AddNamesOf(TTestForm::StaticClass(), words, seen);
  std::string dictionary;
  for (const std::string& word : words) dictionary += Quoted(word) + "\n";
  return dictionary;
}
