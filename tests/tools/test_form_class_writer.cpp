// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// FormClassWriter: a handler is written with its event type's parameters as the class tables
// give them, for any event type declared with its name, with no table of types in the tool.

#include "CaseName.h"
#include "FormClassWriter.h"
#include "form/Parser.h"
#include "object/ClassRegistry.h"
#include "object/EventTypeName.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"
#include "object/TComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace writer_test {
// The class that OnPart's second parameter points to, and the one placed twice in the form of the
// naming test.
class TPart : public TComponent {
public:
  explicit TPart(TComponent* owner) : TComponent(owner) {}
  static const TClass& StaticClass() {
    // A function's static, so it is built on the first call and each later call gives the same
    // object; tests can register it by reference without keeping anything alive.
    static const TClass cls = TClassBuilder<TPart>("TPart", &TComponent::StaticClass()).Build();
    return cls;
  }
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }
};

using TKeyEvent = std::function<void(TObject* Sender, int& Key)>;
using TPartEvent = std::function<void(TObject* Sender, TPart* Part, bool Whole)>;
using TBareEvent = std::function<void()>;
using TLooseEvent = std::function<void(TObject* Sender)>;  // its names are declared nowhere
}  // namespace writer_test

// A std::function type carries its parameter types but not their names, so the names come from
// this list and pair up by position: `Key`, the second, belongs to `int&`. The specializations
// stand at global scope because writer_test does not enclose kit, and ahead of TGadget because a
// specialization must be declared before the first use that would instantiate the template.
template <>
inline constexpr kit::EventTypeName kit::kEventTypeName<writer_test::TKeyEvent>{"TKeyEvent", "Sender, Key"};
template <>
inline constexpr kit::EventTypeName kit::kEventTypeName<writer_test::TPartEvent>{"TPartEvent",
                                                                                 "Sender, Part, Whole"};
template <>
inline constexpr kit::EventTypeName kit::kEventTypeName<writer_test::TBareEvent>{"TBareEvent", ""};

namespace writer_test {
namespace {
class TGadget : public TComponent {
public:
  explicit TGadget(TComponent* owner) : TComponent(owner) {}
  static const TClass& StaticClass() {
    // The first three events give only their member, whose type has a specialization above.
    // TLooseEvent has none, so OnLoose passes its type name as text, which supplies a name to
    // report but no parameter names.
    static const TClass cls = TClassBuilder<TGadget>("TGadget", &TComponent::StaticClass())
                                  .Event("OnKey", &TGadget::OnKey)
                                  .Event("OnPart", &TGadget::OnPart)
                                  .Event("OnBare", &TGadget::OnBare)
                                  .Event("OnLoose", "TLooseEvent", &TGadget::OnLoose)
                                  .Build();
    return cls;
  }
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  TKeyEvent OnKey;
  TPartEvent OnPart;
  TBareEvent OnBare;
  TLooseEvent OnLoose;
};

// In `definition` the parameter names are commented out, as an empty body uses none of them. A
// case with `unknown` set leaves both texts empty, since the test returns before it reads them.
struct HandlerCase {
  std::string what;
  std::string event;                 // the event the gadget's description binds
  std::string declaration;           // the handler as the header declares it
  std::string definition;            // its empty body in the source
  std::vector<std::string> unknown;  // event types the writer cannot write
  // GoogleTest finds this by argument-dependent lookup and prints the case's title instead of the
  // struct's bytes.
  friend void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.what; }
};

class WrittenHandler : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(WrittenHandler, TakesItsParametersFromTheClassTables) {
  const HandlerCase& c = GetParam();
  // Runs again for every case in the same process, so registering a class a second time must stay
  // harmless.
  kit::RegisterClass(TPart::StaticClass());
  kit::RegisterClass(TGadget::StaticClass());
  // For OnKey the second line reads `Gadget1: TGadget { OnKey = Gadget1Do }`.
  const std::string text = "Form2: TForm2 {\n  Gadget1: TGadget { " + c.event + " = Gadget1Do }\n}\n";
  const formtool::FormClassWriter writer(kit::form::Parser("Unit2.form", text).ParseDescription().root,
                                         "Unit2", "TForm");
  // Checked before the early return, so the cases that can be written also prove that nothing is
  // reported as unknown.
  EXPECT_EQ(writer.UnknownEvents(), c.unknown);
  if (!c.unknown.empty()) return;
  const std::string header = writer.Header();
  const std::string source = writer.Source();
  // The indent and the `;` with its line end pin the whole line, so an extra parameter fails too;
  // the streamed text shows the full header on failure.
  EXPECT_NE(header.find("  void " + c.declaration + ";\n"), std::string::npos) << header;
  EXPECT_NE(source.find("\nvoid TForm2::" + c.definition + " {}\n"), std::string::npos) << source;
  EXPECT_NE(source.find(".Handler(\"Gadget1Do\", &TForm2::Gadget1Do)"), std::string::npos) << source;
  // Compared both ways: the header must be included for OnPart and must be absent for OnKey and
  // OnBare.
  const bool partIncluded = header.find("#include \"TPart.h\"\n") != std::string::npos;
  EXPECT_EQ(partIncluded, c.event == "OnPart") << header;
}

// A `Name` in an object's body names the object, as the reader reads it: the member the class
// declares and publishes takes that name, and the form's global the root's.
TEST(FormClassWriter, NamesEachObjectAsTheReaderDoes) {
  kit::RegisterClass(TPart::StaticClass());
  // Covers both sources of a name: the root and Part1 are renamed in their bodies, while Part2 has
  // no `Name` and keeps the one before its colon.
  const std::string text =
      "Form2: TForm2 {\n  Name = \"Form3\"\n  Part1: TPart { Name = \"Notes\" }\n  Part2: TPart {}\n}\n";
  const formtool::FormClassWriter writer(kit::form::Parser("Unit2.form", text).ParseDescription().root,
                                         "Unit2", "TForm");
  const std::string header = writer.Header();
  const std::string source = writer.Source();
  EXPECT_NE(header.find("  TPart* Notes = nullptr;\n"), std::string::npos) << header;
  EXPECT_NE(header.find("  TPart* Part2 = nullptr;\n"), std::string::npos) << header;
  EXPECT_EQ(header.find("Part1"), std::string::npos) << header;
  // Only the variable is renamed; its type is still the class from the root's header line.
  EXPECT_NE(header.find("extern TForm2* Form3;\n"), std::string::npos) << header;
  EXPECT_NE(source.find("kit::Published<&TForm2::Notes>(\"Notes\")"), std::string::npos) << source;
  EXPECT_EQ(source.find("Part1"), std::string::npos) << source;
}

// The empty first argument leaves the test names without a prefix. GoogleTest accepts only
// letters, digits and underscores in a case's name, so CaseName has to turn titles with spaces and
// commas into that form, and the results must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    , WrittenHandler,
    ::testing::Values(HandlerCase{"an int by reference",
                                  "OnKey",
                                  "Gadget1Do(TObject* Sender, int& Key)",
                                  "Gadget1Do(TObject* /*Sender*/, int& /*Key*/)",
                                  {}},
                      HandlerCase{"a pointer to another class, its header included",
                                  "OnPart",
                                  "Gadget1Do(TObject* Sender, TPart* Part, bool Whole)",
                                  "Gadget1Do(TObject* /*Sender*/, TPart* /*Part*/, bool /*Whole*/)",
                                  {}},
                      HandlerCase{"no parameters", "OnBare", "Gadget1Do()", "Gadget1Do()", {}},
                      HandlerCase{"parameter names declared nowhere", "OnLoose", "", "", {"TLooseEvent"}}),
    CaseName());
}  // namespace
}  // namespace writer_test
