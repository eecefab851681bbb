// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The controls and the application object, in process: faults in descriptions that name real
// controls, form creation that fails, and exceptions from handlers.

#include "BadCase.h"
#include "CaseName.h"
#include "ModalBoxes.h"
#include "PositionOf.h"
#include "TApplication.h"
#include "TestForm.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/Lexer.h"
#include "object/TStrings.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace {
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no '" + from + "' in the description");
  return text.replace(at, from.size(), to);
}

class ControlReaderErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ControlReaderErrors, SayWhatAndWhereAndLeaveNothingBehind) {
  TTestForm form(nullptr);
  try {
    kit::form::ReadComponent(form, GetParam().text, "TTESTFORM");
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), GetParam().error);
  }
  EXPECT_EQ(form.ComponentCount(), 0);
  EXPECT_EQ(form.ControlCount(), 0);
  EXPECT_EQ(form.Pages, nullptr);
  EXPECT_EQ(form.Tree, nullptr);
}

const std::string kGood = TestDescription();

// A faulty description of TTestForm and its message, placed where `marker` first occurs (past
// `after`, if given) in the text the case reads.
BadCase At(std::string what, std::string text, std::string_view marker, std::string_view message,
           std::string_view after = {}) {
  return BadCase::At(std::move(what), std::move(text), "TTESTFORM", marker, message, after);
}

// Sheet2 moved out of the page control onto the form, and made the control's active page.
BadCase ActivePageOfAnotherControl() {
  const std::string edit =
      "      Edit: TEdit { Left = 168 Top = 80 Width = 121 Height = 21 Text = \"two\" TabOrder = 0 }\n";
  std::string text =
      Replace(kGood, "    Sheet2: TTabSheet {\n      TabVisible = false\n" + edit + "    }\n  }\n",
              "  }\n  Sheet2: TTabSheet {\n" + edit + "  }\n");
  text = Replace(text, "ActivePage = Sheet1", "ActivePage = Sheet2");
  return At("active page of another control", text, "Sheet2",
            "ActivePage needs an object inside 'Pages', 'Sheet2' is not one", "ActivePage = ");
}

BadCase PropertyAssignedTwice() {
  const std::string text = Replace(kGood, "Text = \"two\"", "Text = \"two\" Text = \"2\"");
  return At("property assigned twice", text, "Text = \"2\"",
            "property 'Text' assigned twice (first at " + PositionOf(text, "Text = \"two\"") + ")");
}

INSTANTIATE_TEST_SUITE_P(
    , ControlReaderErrors,
    ::testing::Values(
        At("unknown property of a memo", Replace(kGood, "Lines = [", "Colour = 1 Lines = ["), "Colour",
           "unknown property 'Colour' of TMemo"),
        At("memo holds no children",
           Replace(kGood, "Lines = [\"one\"] }", "Lines = [\"one\"]\n Inner: TEdit {} }"), "Inner",
           "TMemo 'Memo' cannot hold child objects"),
        At("page control holds only pages", Replace(kGood, "Sheet2: TTabSheet {", "Sheet2: TMemo {"), "TMemo",
           "TPageControl 'Pages' holds only TTabSheet objects, not TMemo", "Sheet2: "),
        At("active page must be a page", Replace(kGood, "ActivePage = Sheet1", "ActivePage = Memo"), "Memo",
           "ActivePage needs a TTabSheet, 'Memo' is a TMemo", "ActivePage = "),
        ActivePageOfAnotherControl(),
        At("alignment", Replace(kGood, "alClient", "alMiddle"), "alMiddle",
           "'alMiddle' is not a TAlign value"),
        At("negative width", Replace(kGood, "Width = 113", "Width = -113"), "-113",
           "Width must lie in 0..32767, found -113"),
        At("font style", Replace(kGood, "TextHeight = 13", "TextHeight = 13 Font = { Style = [fsHeavy] }"),
           "fsHeavy", "set element of Style must be a TFontStyle value"),
        At("colour constant", Replace(kGood, "TextHeight = 13", "TextHeight = 13 Color = clPurple"),
           "clPurple", "unknown constant 'clPurple' for Color"),
        At("tree entry field", Replace(kGood, "{ Text = \"B\" }", "{ Text = \"B\", Colour = 2 }"), "Colour",
           "unknown property 'Colour' of TTreeNode"),
        At("missing handler", TestDescription("OnChange = TreeChanged"), "TreeChanged",
           "no published handler 'TreeChanged' in TTestForm; did you mean 'TreeChange'?"),
        At("the font is not a component", Replace(kGood, "Tree: TTreeView {", "Tree: TFont {"), "TFont",
           "class 'TFont' is not a component"),
        At("integer overflow", Replace(kGood, "Width = 113", "Width = 99999999999"), "99999999999",
           "integer out of range (32 bits)"),
        At("invalid UTF-8", Replace(kGood, "Text = \"two\"", "Text = \"t\xC0\xAFo\""), "\xC0",
           "invalid UTF-8 in string"),
        At("unterminated string", Replace(kGood, "Text = \"two\"", "Text = \"two"), "\"two",
           "unterminated string (a string ends on its line; use \\n)"),
        PropertyAssignedTwice()),
    CaseName());

// Cut short at the end of any token, the description fails in the parser, at the end of the
// text, and nothing is built.
TEST(ControlReader, TruncatedAtEveryTokenEndFailsCleanly) {
  const std::string text = kGood;
  kit::form::Lexer lexer("TTESTFORM", text);
  std::vector<std::size_t> ends;
  for (kit::form::Token t = lexer.Next(); t.kind != kit::form::TokenKind::End; t = lexer.Next())
    ends.push_back(lexer.Offset());
  ASSERT_GT(ends.size(), 100u);
  ends.pop_back();  // the whole text is good
  for (const std::size_t end : ends) {
    TTestForm form(nullptr);
    try {
      kit::form::ReadComponent(form, std::string_view(text).substr(0, end), "TTESTFORM");
      ADD_FAILURE() << "no exception for " << end << " bytes";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(", found end of text"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(form.ComponentCount(), 0);
  }
}

TEST(ControlReader, TenMegabyteStringIsReadWhole) {
  const std::string big(std::size_t{10} * 1024 * 1024, 'x');
  TTestForm form(nullptr);
  kit::form::ReadComponent(
      form, Replace(kGood, "TabVisible = false", "TabVisible = false Caption = \"" + big + "\""),
      "TTESTFORM");
  EXPECT_EQ(form.Sheet1->Caption().size(), big.size());
}

// Pages with visible tabs get a strip once the read is done, and Ctrl+Tab moves between them.
TEST(ControlReader, VisibleTabsMakeAStrip) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(
      form,
      Replace(Replace(kGood, "TabVisible = false", "TabVisible = true Caption = \"One\""),
              "TabVisible = false", "TabVisible = true Caption = \"Two\""),
      "TTESTFORM");
  form.Show();
  const auto bars = form.Pages->Widget()->findChildren<QTabBar*>();
  ASSERT_EQ(bars.size(), 1);
  EXPECT_TRUE(bars[0]->isVisible());
  ASSERT_EQ(bars[0]->count(), 2);
  EXPECT_EQ(bars[0]->tabText(1).toStdString(), "Two");
  EXPECT_EQ(form.Sheet1->Widget()->mapTo(form.Pages->Widget(), QPoint(0, 0)).y(), bars[0]->height() + 1);
  QTest::keyClick(form.Memo->Widget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form.Pages->ActivePage(), form.Sheet2);
  EXPECT_EQ(bars[0]->currentIndex(), 1);
}

TEST(ControlReader, ReadsTheTestDescription) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, kGood, "TTESTFORM");
  EXPECT_EQ(form.Pages->ActivePage(), form.Sheet1);
  EXPECT_EQ(form.Memo->Parent(), form.Sheet1);
  EXPECT_EQ(form.Tree->Items()->Count(), 2);
}

// The tree's entries as its widget sees them, checked throughout by Qt's own model tester:
// nested entries from a description, an entry added later, selection by code, and clearing,
// which reports the lost selection like any other change.
TEST(TreeView, WidgetFollowsTheEntries) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(
      form,
      Replace(TestDescription(), R"(Items = [{ Text = "A" }, { Text = "B" }])",
              R"(Items = [{ Text = "A" Items = [{ Text = "A1" }, { Text = "A2" }] }, { Text = "B" }])"),
      "TTESTFORM");
  auto& view = static_cast<QTreeView&>(*form.Tree->Widget());
  QAbstractItemModel& model = *view.model();
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

  TTreeNodes& items = *form.Tree->Items();
  ASSERT_EQ(items.Count(), 4);  // in order of creation: A, A1, A2, B
  TTreeNode* a2 = items.Item(2);
  EXPECT_EQ(a2->Text(), "A2");
  EXPECT_EQ(a2->Parent(), items.Item(0));
  EXPECT_EQ(a2->Index(), 1);
  EXPECT_EQ(items.Item(3)->Index(), 1);
  EXPECT_EQ(model.rowCount(), 2);
  const QModelIndex a = model.index(0, 0);
  EXPECT_EQ(model.rowCount(a), 2);
  EXPECT_EQ(model.index(1, 0, a).data().toString(), "A2");
  EXPECT_EQ(model.index(1, 0, a).parent(), a);

  TTreeNode* b1 = items.AddChild(items.Item(3), "B1");
  form.Tree->SetSelected(b1);
  EXPECT_EQ(form.Tree->Selected(), b1);
  EXPECT_TRUE(b1->Selected());
  EXPECT_FALSE(a2->Selected());
  EXPECT_EQ(model.index(0, 0, model.index(1, 0)).data().toString(), "B1");
  EXPECT_EQ(form.lastNode, b1);
  EXPECT_TRUE(view.isExpanded(model.index(1, 0)));  // selecting an entry brings it into view

  TTestForm other(nullptr);
  kit::form::ReadComponent(other, TestDescription(), "TTESTFORM");
  EXPECT_THROW(form.Tree->SetSelected(other.Tree->Items()->Item(0)), Exception);
  EXPECT_EQ(form.Tree->Selected(), b1);

  const int changes = form.changes;
  items.Clear();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(form.Tree->Selected(), nullptr);
  EXPECT_EQ(form.changes, changes + 1);
  EXPECT_EQ(form.lastNode, nullptr);
  EXPECT_EQ(items.GetFirstNode(), nullptr);
}

// The controls of a page that has never been the active page have no widgets: they keep what
// the description gives them, and get their widgets, with all of it, the first time the page
// comes forward, or when code asks for one.
TEST(PageWidgets, PageNeverShownMakesItsControlsWidgetsWhenItFirstShows) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, kGood, "TTESTFORM");
  EXPECT_TRUE(form.Memo->HasWidget());
  ASSERT_FALSE(form.Edit->HasWidget());
  EXPECT_EQ(form.Edit->Text(), "two");
  form.Edit->SetText("changed");
  EXPECT_EQ(form.Edit->Text(), "changed");
  EXPECT_FALSE(form.Edit->Focused());
  EXPECT_FALSE(form.Edit->Showing());
  form.Show();
  ASSERT_FALSE(form.Edit->HasWidget());

  form.Pages->SetActivePage(form.Sheet2);
  ASSERT_TRUE(form.Edit->HasWidget());
  auto& edit = static_cast<QLineEdit&>(*form.Edit->Widget());
  EXPECT_EQ(edit.parentWidget(), form.Sheet2->Widget());
  EXPECT_EQ(edit.text(), "changed");
  EXPECT_EQ(edit.geometry(), QRect(168, 80, 121, 21));
  EXPECT_TRUE(form.Edit->Showing());
  QApplication::setActiveWindow(form.Widget());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
  form.Edit->SetFocus();
  QTest::keyClick(&edit, Qt::Key_Tab);  // it joined the keyboard order: TabOrder 0, then the tree
  EXPECT_TRUE(form.Tree->Focused());
  EXPECT_EQ(edit.font(), form.Widget()->font());

  // Code that asks for the widget of a control on an unshown page gets it, in its place.
  TTestForm other(nullptr);
  kit::form::ReadComponent(other, kGood, "TTESTFORM");
  QWidget* early = other.Edit->MakeWidget();
  EXPECT_EQ(early->parentWidget(), other.Sheet2->Widget());
  EXPECT_EQ(static_cast<QLineEdit*>(early)->text(), "two");
  other.Show();
  EXPECT_FALSE(early->isVisible());
  other.Pages->SetActivePage(other.Sheet2);
  EXPECT_EQ(other.Edit->Widget(), early);
  EXPECT_TRUE(early->isVisible());
}

// A memo's lines read the same before its widget is made as after, and move into it whole.
TEST(PageWidgets, MemoLinesReadTheSameWithAndWithoutTheWidget) {
  TMemo held(nullptr);
  TMemo made(nullptr);
  ASSERT_NE(made.MakeWidget(), nullptr);  // made now
  const std::vector<std::function<void(TStrings&)>> steps = {
      [](TStrings& l) {
        l.Assign({"a", "", "b"});
      },
      [](TStrings& l) { l.Add("c"); },
      [](TStrings& l) { l.Clear(); },
      [](TStrings& l) { l.Add(""); },
      [](TStrings& l) { l.Add("x"); },
      [](TStrings& l) { l.Assign({""}); },
      [](TStrings& l) {
        l.Assign({"", ""});
      },
      [](TStrings& l) { l.Add("last"); },
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i](*held.Lines());
    steps[i](*made.Lines());
    ASSERT_FALSE(held.HasWidget());
    EXPECT_EQ(held.Lines()->Count(), made.Lines()->Count()) << "after step " << i;
    EXPECT_EQ(held.Lines()->Text(), made.Lines()->Text()) << "after step " << i;
  }
  held.SetWordWrap(false);
  auto& box = static_cast<QPlainTextEdit&>(*held.MakeWidget());
  EXPECT_EQ(box.toPlainText().toStdString(), made.Lines()->Text());
  EXPECT_EQ(held.Lines()->Count(), made.Lines()->Count());
  EXPECT_EQ(box.lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_THROW((void)held.Lines()->Strings(held.Lines()->Count()), Exception);
}

// Controls made in code. One its owner has not placed yet stays out of sight, and goes with
// its owner; one shown in a control of another owner leaves it when that control goes first.
// (A widget deleted twice is what AddressSanitizer would catch here.)
TEST(ControlLifetime, UnplacedControlStaysHiddenAndGoesWithItsOwner) {
  auto form = std::make_unique<TTestForm>(nullptr);
  auto* edit = new TEdit(form.get());  // owned by the form
  form->Show();
  EXPECT_FALSE(edit->Showing());
  edit->SetParent(form.get());
  EXPECT_TRUE(edit->Showing());
  EXPECT_EQ(edit->Widget()->parentWidget(), form->Widget());
  edit->SetParent(nullptr);
  EXPECT_FALSE(edit->Showing());
  auto* memo = new TMemo(form.get());  // never placed
  EXPECT_FALSE(memo->Showing());
  form.reset();
}

TEST(ControlLifetime, ControlLeavesAParentThatGoesFirst) {
  TTestForm owner(nullptr);
  auto* edit = new TEdit(&owner);
  {
    TTestForm host(nullptr);
    edit->SetParent(&host);
    const QWidget* widget = edit->MakeWidget();  // the host's is made first
    EXPECT_EQ(widget->parentWidget(), host.Widget());
  }
  EXPECT_EQ(edit->Parent(), nullptr);
  EXPECT_EQ(edit->Widget()->parentWidget(), nullptr);
  edit->SetText("still here");
  EXPECT_EQ(edit->Text(), "still here");
}

// A form class whose construction raises something that is not an Exception.
class TBrokenForm : public TForm {
public:
  explicit TBrokenForm(TComponent* owner) : TForm(owner, CreateNew{}) { throw 42; }
  static const TClass& StaticClass() {
    static const TClass cls =
        TClassBuilder<TBrokenForm>("TBrokenForm", &TForm::StaticClass()).Creatable().Build();
    return cls;
  }
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }
};

TEST(Application, CreateFormThatFailsLeavesTheReferenceNullAndNothingOwned) {
  const int before = Application->ComponentCount();
  TBrokenForm* broken = nullptr;
  EXPECT_THROW(Application->CreateForm(TBrokenForm::StaticClass(), &broken), int);
  EXPECT_EQ(broken, nullptr);
  EXPECT_EQ(Application->ComponentCount(), before);

  // A form class with no embedded description: the reader's error goes on out.
  TForm* plain = nullptr;
  try {
    Application->CreateForm(TForm::StaticClass(), &plain);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "form description TFORM of TForm not found in the executable");
  }
  EXPECT_EQ(plain, nullptr);
  EXPECT_EQ(Application->ComponentCount(), before);
}

TEST(Application, CreateFormStoresTheAddressAndOwnsTheForm) {
  TTestForm* form = nullptr;
  Application->CreateForm(TTestForm::StaticClass(), &form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Owner(), Application);
  EXPECT_EQ(Application->Components(Application->ComponentCount() - 1), form);
  Application->DestroyComponent(form);
}

TEST(Application, TitleIsTheExecutablesName) { EXPECT_EQ(Application->Title(), "test_controls"); }

// A handler that throws: the exception stops where the library called the handler, the
// application shows it in an error box, and the control goes on working.
TEST(Application, ExceptionFromAHandlerIsShownAndTheLoopGoesOn) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, TestDescription("OnChange = TreeThrows"), "TTESTFORM");
  form.Show();
  ModalBoxes boxes;
  form.Tree->SetSelected(form.Tree->Items()->Item(1));
  ASSERT_EQ(boxes.seen.size(), 1);
  EXPECT_EQ(boxes.seen[0].toStdString(), "test_controls|handler failed");
  form.Tree->SetSelected(form.Tree->Items()->Item(0));
  EXPECT_EQ(boxes.seen.size(), 2);
  EXPECT_TRUE(form.Widget()->isVisible());
}

TEST(Application, HandleExceptionShowsForeignExceptionsToo) {
  ModalBoxes boxes;
  try {
    throw std::runtime_error("plain failure");
  } catch (...) {
    Application->HandleException();
  }
  try {
    throw 7;
  } catch (...) {
    Application->HandleException();
  }
  ASSERT_EQ(boxes.seen.size(), 2);
  EXPECT_EQ(boxes.seen[0].toStdString(), "test_controls|plain failure");
  EXPECT_EQ(boxes.seen[1].toStdString(), "test_controls|");
}
}  // namespace
