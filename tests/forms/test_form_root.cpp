// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// What a description's root makes of it (TForm::CreateFromText, the rule formtool's check,
// dump and preview share): a compiled form class strictly, TForm or an unknown class as the
// generic form, a class that is no form class refused at its place; and a form class written
// by `formtool class` from a new description, compiled here and read from that description.

#include "CaseName.h"
#include "FixtureSecond.h"
#include "PositionOf.h"
#include "ReadFile.h"
#include "TApplication.h"
#include "TMemo.h"
#include "TTreeNodes.h"
#include "TTreeView.h"
#include "Unit1.h"
#include "form/EReadError.h"

#include <gtest/gtest.h>
#include <QWidget>

#include <string>
#include <vector>

namespace {
std::vector<std::string> Messages(const std::vector<EReadError>& errors) {
  std::vector<std::string> messages;
  messages.reserve(errors.size());
  for (const EReadError& e : errors) messages.push_back(e.Message());
  return messages;
}

// A new form, before any class of it exists: a memo on a page, a tree with a handler.
std::string NewForm(const std::string& rootClass) {
  return "Form2: " + rootClass + R"( {
  Caption = "New"
  Pages: TPageControl {
    Left = 4
    Top = 4
    Width = 200
    Height = 100
    Page1: TTabSheet {
      Notes: TMemo { Left = 10 Top = 12 Width = 80 Height = 40 Lines = ["one"] }
    }
  }
  Tree: TTreeView { Left = 210 Top = 4 Width = 90 Height = 100 OnChange = TreeChange }
}
)";
}

struct GenericCase {
  std::string what;
  std::string rootClass;
};

class GenericForm : public ::testing::TestWithParam<GenericCase> {};

// Every component created, owned by the form, findable by name, placed under its parent and
// shown with the form; what a class would bind listed as notes, each at its place.
TEST_P(GenericForm, BuildsEveryComponentAndNotesWhatAClassWouldBind) {
  const std::string text = NewForm(GetParam().rootClass);
  TComponent owner(nullptr);
  std::vector<EReadError> notes;
  TForm& form = TForm::CreateFromText(&owner, text, "new.form", notes);
  EXPECT_EQ(&form.ClassType(), &TForm::StaticClass());
  EXPECT_EQ(form.Owner(), &owner);
  EXPECT_EQ(form.Name(), "Form2");
  EXPECT_EQ(form.Caption(), "New");
  std::vector<std::string> owned;
  for (int i = 0; i < form.ComponentCount(); ++i) owned.push_back(form.Components(i)->Name());
  EXPECT_EQ(owned, (std::vector<std::string>{"Pages", "Page1", "Notes", "Tree"}));
  auto* notesMemo = dynamic_cast<TMemo*>(form.FindComponent("Notes"));
  ASSERT_NE(notesMemo, nullptr);
  EXPECT_EQ(notesMemo->Parent(), form.FindComponent("Page1"));
  EXPECT_EQ(notesMemo->Left(), 10);
  auto* tree = dynamic_cast<TTreeView*>(form.FindComponent("Tree"));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->Parent(), &form);
  form.Show();
  EXPECT_TRUE(notesMemo->Widget()->isVisibleTo(form.Widget()));
  EXPECT_TRUE(tree->Widget()->isVisible());
  const std::string& cls = GetParam().rootClass;
  EXPECT_EQ(Messages(notes),
            (std::vector<std::string>{
                "new.form:" + PositionOf(text, "Pages:") + ": note: 'Pages' would be a published member " +
                    "(TPageControl* Pages) of " + cls,
                "new.form:" + PositionOf(text, "Page1:") + ": note: 'Page1' would be a published member " +
                    "(TTabSheet* Page1) of " + cls,
                "new.form:" + PositionOf(text, "Notes:") + ": note: 'Notes' would be a published member " +
                    "(TMemo* Notes) of " + cls,
                "new.form:" + PositionOf(text, "Tree:") + ": note: 'Tree' would be a published member " +
                    "(TTreeView* Tree) of " + cls,
                "new.form:" + PositionOf(text, "TreeChange") +
                    ": note: OnChange would call handler 'TreeChange' (TTVChangedEvent) of " + cls}));
}

INSTANTIATE_TEST_SUITE_P(Root, GenericForm,
                         ::testing::Values(GenericCase{"TForm itself", "TForm"},
                                           GenericCase{"a class nobody registered", "TForm2"}),
                         CaseName());

struct RefusedCase {
  std::string what;
  std::string text;
  std::string marker;  // where the fault is
  std::string message;
};

class RefusedRoot : public ::testing::TestWithParam<RefusedCase> {};

// A refused text raises at its place and leaves nothing with the owner.
TEST_P(RefusedRoot, RaisesAtThePlaceAndLeavesNothing) {
  const RefusedCase& c = GetParam();
  TComponent owner(nullptr);
  std::vector<EReadError> notes;
  try {
    (void)TForm::CreateFromText(&owner, c.text, "r.form", notes);
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "r.form:" + PositionOf(c.text, c.marker) + ": " + c.message);
  }
  EXPECT_EQ(owner.ComponentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Root, RefusedRoot,
    ::testing::Values(
        RefusedCase{"a class that is no form class", "M: TMemo { Left = 1 }\n", "TMemo",
                    "'TMemo' is not a form class (a form class derives from TForm)"},
        RefusedCase{"a compiled form class stays strict", "Form1: TForm1 {\n  Memo9: TMemo {}\n}\n", "Memo9",
                    "no published member 'Memo9' in TForm1; did you mean 'Memo1'? Or declare "
                    "'TMemo* Memo9 = nullptr;' in TForm1 and '.Member(\"Memo9\", &TForm1::Memo9)' in its "
                    "class table (formtool class writes both)"},
        RefusedCase{"the generic form still checks values", "F: TForm2 {\n  Caption = 3\n}\n", "3",
                    "Caption needs a string, found an integer"}),
    CaseName());

// A compiled form class read from text: its own class, its members bound, no notes.
TEST(FormRoot, ACompiledFormClassIsReadIntoItsClass) {
  TComponent owner(nullptr);
  std::vector<EReadError> notes;
  TForm& form =
      TForm::CreateFromText(&owner, ReadFile(SHEETS_SOURCE_DIR "/forms/Unit1.form"), "Unit1.form", notes);
  auto* form1 = dynamic_cast<TForm1*>(&form);
  ASSERT_NE(form1, nullptr);
  EXPECT_EQ(form1->Memo1, form.FindComponent("Memo1"));
  EXPECT_TRUE(notes.empty());
}

// TFixtureSecondForm was written by `formtool class tests/forms/FixtureSecond.form` at build time: it
// compiles, and reading its description fills every member and binds its handler.
TEST(GeneratedFormClass, ReadsTheDescriptionItWasWrittenFrom) {
  TComponent owner(nullptr);
  auto& about = dynamic_cast<TFixtureSecondForm&>(TForm::CreateFromText(
      TFixtureSecondForm::StaticClass(), &owner,
      ReadFile(SHEETS_SOURCE_DIR "/tests/forms/FixtureSecond.form"), "FixtureSecond.form"));
  EXPECT_EQ(about.Caption(), "About sheets");
  ASSERT_NE(about.Memo1, nullptr);
  EXPECT_EQ(about.Memo1, about.FindComponent("Memo1"));
  ASSERT_NE(about.Topics, nullptr);
  EXPECT_EQ(about.Topics->Items()->Count(), 1);
  ASSERT_TRUE(about.Topics->OnChange);
  about.Topics->OnChange(about.Topics, nullptr);  // the generated handler's empty body
}

// What docs/architecture.md ("Adding a form") says of a second form: created after the main
// form it is not the main form; it is the application's, shown with Show; closing its window
// hides it and ends nothing, and it can be shown again. (This program embeds FixtureSecond.form as
// TFIXTURESECONDFORM beside TFORM1, as kit_add_form would.)
class AddingAForm : public ::testing::Test {
protected:
  void TearDown() override {
    if (FixtureSecond != nullptr) Application->DestroyComponent(FixtureSecond);
    if (Form1 != nullptr) Application->DestroyComponent(Form1);
    FixtureSecond = nullptr;
    Form1 = nullptr;
  }
};

TEST_F(AddingAForm, ASecondFormIsShownAndClosedBesideTheMainForm) {
  ASSERT_EQ(Form1, nullptr);
  Application->CreateForm(TForm1::StaticClass(), &Form1);
  Application->CreateForm(TFixtureSecondForm::StaticClass(), &FixtureSecond);
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_EQ(FixtureSecond->Owner(), Application);
  EXPECT_EQ(FixtureSecond->Memo1, FixtureSecond->FindComponent("Memo1"));
  Form1->Show();
  FixtureSecond->Show();
  EXPECT_TRUE(FixtureSecond->Widget()->isVisible());
  FixtureSecond->Close();
  EXPECT_FALSE(FixtureSecond->Widget()->isVisible());
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(Form1->Widget()->isVisible());
  FixtureSecond->Show();
  EXPECT_TRUE(FixtureSecond->Widget()->isVisible());
}
}  // namespace
