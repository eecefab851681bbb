// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Each value a control has lives in the control: the same with and without its widget, shown
// by the widget once it is made, and what the user types comes back.

#include "CaseName.h"
#include "TestForm.h"
#include "form/FormReader.h"
#include "object/TStrings.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {
struct LinesCase {
  std::string what;
  std::function<void(TStrings&)> change;
  std::vector<std::string> lines;  // what the memo holds then
};

std::vector<std::string> LinesOf(const TMemo& memo) {
  std::vector<std::string> lines;
  for (int i = 0; i < memo.Lines()->Count(); ++i) lines.push_back(memo.Lines()->Strings(i));
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
  return text;
}

std::string BoxText(const TMemo& memo) {
  return static_cast<QPlainTextEdit&>(*memo.Widget()).toPlainText().toStdString();
}

class MemoLines : public ::testing::TestWithParam<LinesCase> {};

// A memo without a widget, one with, and one whose widget is made afterwards hold the same lines.
TEST_P(MemoLines, HoldTheExpectedLinesWithAndWithoutTheWidget) {
  TMemo held(nullptr);
  TMemo made(nullptr);
  ASSERT_NE(made.MakeWidget(), nullptr);
  GetParam().change(*held.Lines());
  GetParam().change(*made.Lines());
  ASSERT_FALSE(held.HasWidget());
  EXPECT_EQ(LinesOf(held), GetParam().lines);
  EXPECT_EQ(LinesOf(made), GetParam().lines);
  EXPECT_EQ(made.Lines()->Text(), Joined(GetParam().lines));
  EXPECT_EQ(BoxText(made), Joined(GetParam().lines));
  held.MakeWidget();
  EXPECT_EQ(LinesOf(held), GetParam().lines);
  EXPECT_EQ(BoxText(held), Joined(GetParam().lines));
  EXPECT_THROW((void)held.Lines()->Strings(held.Lines()->Count()), Exception);
  EXPECT_THROW((void)held.Lines()->Strings(-1), Exception);
}

INSTANTIATE_TEST_SUITE_P(
    , MemoLines,
    ::testing::Values(LinesCase{"nothing", [](TStrings&) {}, {}},
                      LinesCase{"an empty line added", [](TStrings& l) { l.Add(""); }, {""}},
                      LinesCase{"an empty line then text added",
                                [](TStrings& l) {
                                  l.Add("");
                                  l.Add("x");
                                },
                                {"", "x"}},
                      LinesCase{"an empty line and text assigned",
                                [](TStrings& l) {
                                  l.Assign({"", "x"});  // both lines in one call
                                },
                                {"", "x"}},
                      LinesCase{"one empty line assigned", [](TStrings& l) { l.Assign({""}); }, {""}},
                      LinesCase{"a line added to assigned ones",
                                [](TStrings& l) {
                                  l.Assign({"a", "", "b"});
                                  l.Add("c");
                                },
                                {"a", "", "b", "c"}},
                      LinesCase{"a line added to two empty ones",
                                [](TStrings& l) {
                                  l.Assign({"", ""});
                                  l.Add("last");
                                },
                                {"", "", "last"}},
                      LinesCase{"cleared",
                                [](TStrings& l) {
                                  l.Assign({"a", "b"});
                                  l.Clear();
                                },
                                {}},
                      LinesCase{"added after clearing",
                                [](TStrings& l) {
                                  l.Assign({"a"});
                                  l.Clear();
                                  l.Add("b");
                                },
                                {"b"}},
                      LinesCase{"assigned over added",
                                [](TStrings& l) {
                                  l.Add("a");
                                  l.Assign({"b", "c"});
                                },
                                {"b", "c"}},
                      LinesCase{"one line assigned over three",
                                [](TStrings& l) {
                                  l.Assign({"a", "b", "c"});
                                  l.Assign({"x"});
                                },
                                {"x"}},
                      LinesCase{"nothing assigned over lines",
                                [](TStrings& l) {
                                  l.Assign({"a", "b"});
                                  l.Assign({});
                                },
                                {}}),
    CaseName());

struct BoundsCase {
  std::string what;
  std::function<std::unique_ptr<TControl>(TComponent* owner)> make;
  // What gtest prints for a failing case: its description, not its bytes.
  friend void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.what; }
};

template <class T>
BoundsCase Kind(std::string what) {
  return {std::move(what), [](TComponent* owner) { return std::make_unique<T>(owner); }};
}

class ControlBounds : public ::testing::TestWithParam<BoundsCase> {};

// A control that has no parent yet gets its place and size when its widget is made, alone or
// waiting under its owner's widget, follows later changes, and keeps them when it is put in a parent.
TEST_P(ControlBounds, ReachTheWidgetWithoutAParent) {
  TTestForm form(nullptr);
  form.MakeWidget();
  for (TComponent* owner : {static_cast<TComponent*>(nullptr), static_cast<TComponent*>(&form)}) {
    SCOPED_TRACE(owner == nullptr ? "without an owner" : "owned by a form");
    const std::unique_ptr<TControl> control = GetParam().make(owner);
    const auto kept = [&control] {
      return QRect(control->Left(), control->Top(), control->Width(), control->Height());
    };
    control->SetBounds(4, 5, 90, 30);
    const QWidget& widget = *control->MakeWidget();
    EXPECT_EQ(widget.geometry(), kept());
    EXPECT_EQ(widget.pos(), QPoint(4, 5));
    control->SetBounds(8, 9, 120, 40);
    EXPECT_EQ(widget.geometry(), kept());
    EXPECT_EQ(widget.pos(), QPoint(8, 9));
    control->SetParent(&form);
    EXPECT_EQ(widget.geometry(), kept());
    control->SetParent(nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(, ControlBounds,
                         ::testing::Values(Kind<TEdit>("edit"), Kind<TMemo>("memo"),
                                           Kind<TTreeView>("tree view"), Kind<TPageControl>("page control")),
                         CaseName());

// What the user types into a memo or an edit box is the control's value at once; a value set in
// code is kept whole, even where the box would shorten it.
TEST(ControlValues, TypedTextComesBackAndSetTextIsKeptWhole) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, TestDescription(), "TTESTFORM");
  form.Show();
  auto& box = static_cast<QPlainTextEdit&>(*form.Memo->Widget());
  box.moveCursor(QTextCursor::End);
  QTest::keyClick(&box, Qt::Key_Return);
  QTest::keyClicks(&box, "two");
  EXPECT_EQ(LinesOf(*form.Memo), (std::vector<std::string>{"one", "two"}));
  form.Memo->Lines()->Clear();
  EXPECT_TRUE(box.toPlainText().isEmpty());

  auto& line = static_cast<QLineEdit&>(*form.Edit->MakeWidget());
  line.setFocus();
  line.end(false);
  QTest::keyClicks(&line, "!");
  EXPECT_EQ(form.Edit->Text(), "two!");
  const std::string longText(40000, 'x');  // over the box's own limit of 32767
  form.Edit->SetText(longText);
  EXPECT_EQ(form.Edit->Text(), longText);
  EXPECT_EQ(line.text().size(), line.maxLength());
}

// The other values shown by widgets: set before the widget is made, and after.
TEST(ControlValues, WordWrapIndentAndSelectionReachTheWidgetEitherWay) {
  TMemo memo(nullptr);
  memo.SetWordWrap(false);
  auto& box = static_cast<QPlainTextEdit&>(*memo.MakeWidget());
  EXPECT_EQ(box.lineWrapMode(), QPlainTextEdit::NoWrap);
  memo.SetWordWrap(true);
  EXPECT_EQ(box.lineWrapMode(), QPlainTextEdit::WidgetWidth);

  TTreeView tree(nullptr);
  TTreeNode* b = tree.Items()->Add(nullptr, "B");
  tree.Items()->AddChild(b, "B1");
  tree.SetIndent(7);
  tree.SetSelected(b->Item(0));
  auto& view = static_cast<QTreeView&>(*tree.MakeWidget());
  EXPECT_EQ(view.indentation(), 7);
  ASSERT_EQ(view.selectionModel()->selectedIndexes().size(), 1);
  EXPECT_EQ(view.selectionModel()->selectedIndexes().front().data().toString(), "B1");
  tree.SetIndent(11);
  EXPECT_EQ(view.indentation(), 11);
  tree.SetSelected(nullptr);
  EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
  EXPECT_EQ(tree.Selected(), nullptr);
}
}  // namespace
