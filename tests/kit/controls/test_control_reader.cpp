// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Descriptions that name real controls: what they build, and the faults they hold, each said
// with its place, leaving nothing behind.

#include "BadCase.h"
#include "CaseName.h"
#include "PositionOf.h"
#include "TestForm.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "form/Lexer.h"

#include <gtest/gtest.h>
#include <QTabBar>
#include <QTest>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
// Feeds ReadComponent altered copies of one good form description and checks what comes back: an
// exact error message for each fault, or a form with the right pages, controls and tree entries.
// Replace makes each variant from kGood, and At pairs the faulty text with the message expected at
// its position. The parameterised test then reads each pair into a fresh TTestForm and compares
// message and leftovers. The tests after it cut the text at token ends, read a very long string,
// show visible tabs, and read the unaltered description.
class ControlReaderErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ControlReaderErrors, SayWhatAndWhereAndLeaveNothingBehind) {
  TTestForm form(nullptr);
  try {
    kit::form::ReadComponent(form, GetParam().text, "TTESTFORM");
    // FAIL returns from the test at once, so the checks below run only after a caught EReadError.
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), GetParam().error);
  }
  // Components read before the fault must be gone again, and the published members they filled
  // must be null, not dangling.
  EXPECT_EQ(form.ComponentCount(), 0);
  EXPECT_EQ(form.ControlCount(), 0);
  EXPECT_EQ(form.Pages, nullptr);
  EXPECT_EQ(form.Tree, nullptr);
}

// Built during static initialization, so TestDescription() has to work before main runs.
const std::string kGood = TestDescription();

// A faulty description of TTestForm and its message, placed where `marker` first occurs (past
// `after`, if given) in the text the case reads.
BadCase At(std::string what, std::string text, std::string_view marker, std::string_view message,
           std::string_view after = {}) {
  // The name matches the one the test hands to ReadComponent; the resulting message is compared
  // whole, not by substring.
  return BadCase::At(std::move(what), std::move(text), "TTESTFORM", marker, message, after);
}

// Sheet2 moved out of the page control onto the form, and made the control's active page.
BadCase ActivePageOfAnotherControl() {
  // Must match the description character for character, indentation included, because Replace
  // searches for it as part of a longer run.
  const std::string edit =
      "      Edit: TEdit { Left = 168 Top = 80 Width = 121 Height = 21 Text = \"two\" TabOrder = 0 }\n";
  // The old text ends with two closing braces, Sheet2's and then Pages'. The new text closes Pages
  // first, so Sheet2 opens as a child of the form.
  std::string text =
      Replace(kGood, "    Sheet2: TTabSheet {\n      TabVisible = false\n" + edit + "    }\n  }\n",
              "  }\n  Sheet2: TTabSheet {\n" + edit + "  }\n");
  text = Replace(text, "ActivePage = Sheet1", "ActivePage = Sheet2");
  // Sheet2 is named twice in this text; searching past "ActivePage = " places the error at the
  // reference, not at the declaration.
  return At("active page of another control", text, "Sheet2",
            "ActivePage needs an object inside 'Pages', 'Sheet2' is not one", "ActivePage = ");
}

BadCase PropertyAssignedTwice() {
  // Both positions are taken from this altered text: the error lies at the second assignment, and
  // its message quotes the place of the first.
  const std::string text = Replace(kGood, "Text = \"two\"", "Text = \"two\" Text = \"2\"");
  return At("property assigned twice", text, "Text = \"2\"",
            "property 'Text' assigned twice (first at " + PositionOf(text, "Text = \"two\"") + ")");
}

// CaseName supplies the test names. Cases whose marker may occur earlier in the text pass `after`:
// TMemo is also Memo's class, so that search starts past "Sheet2: ". The overflow case uses
// 99999999999, above the 32-bit maximum of 2147483647, and byte C0 can never occur in valid UTF-8.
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
  // After Next, Offset is the end of the token just returned, so no cut splits a token and the
  // lexer has nothing to object to.
  for (kit::form::Token t = lexer.Next(); t.kind != kit::form::TokenKind::End; t = lexer.Next())
    ends.push_back(lexer.Offset());
  // Guards against a lexer that stops early, which would leave the loop below testing little or
  // nothing.
  ASSERT_GT(ends.size(), 100u);
  ends.pop_back();  // the whole text is good
  for (const std::size_t end : ends) {
    TTestForm form(nullptr);
    try {
      kit::form::ReadComponent(form, std::string_view(text).substr(0, end), "TTESTFORM");
      // Unlike FAIL, this does not return, so the remaining cuts are still tried.
      ADD_FAILURE() << "no exception for " << end << " bytes";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(", found end of text"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(form.ComponentCount(), 0);
  }
}

TEST(ControlReader, TenMegabyteStringIsReadWhole) {
  // 10,485,760 characters; only sizes are compared below, which keeps a failure from printing the
  // whole string.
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
  // The inner Replace turns the first "TabVisible = false" into true, so the outer one finds the
  // second page's: "One" goes to Sheet1 and "Two" to Sheet2.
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
  // The page starts one pixel below the strip.
  EXPECT_EQ(form.Sheet1->Widget()->mapTo(form.Pages->Widget(), QPoint(0, 0)).y(), bars[0]->height() + 1);
  // The key goes to the memo on the active page, not to the strip, so the page control must act on
  // it from inside a child.
  QTest::keyClick(form.Memo->Widget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form.Pages->ActivePage(), form.Sheet2);
  EXPECT_EQ(bars[0]->currentIndex(), 1);
}

// The baseline for the faulty variants: kGood itself must read without error.
TEST(ControlReader, ReadsTheTestDescription) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, kGood, "TTESTFORM");
  EXPECT_EQ(form.Pages->ActivePage(), form.Sheet1);
  EXPECT_EQ(form.Memo->Parent(), form.Sheet1);
  EXPECT_EQ(form.Tree->Items()->Count(), 2);
}
}  // namespace
