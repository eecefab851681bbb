// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The main form as built from its embedded description: every object and value in place.

#include "TApplication.h"
#include "TFont.h"
#include "TTreeNode.h"
#include "TTreeNodes.h"
#include "Unit1.h"
#include "form/ComponentDump.h"
#include "form/EReadError.h"

#include "PositionOf.h"
#include "ReadFile.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QStackedWidget>
#include <QTabBar>
#include <QWidget>

#include <fstream>
#include <string>
#include <vector>

namespace {
class MainFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(Form1, nullptr);
    Application->CreateForm(TForm1::StaticClass(), &Form1);
  }
  void TearDown() override {
    delete Form1;  // leaves the application's components
    Form1 = nullptr;
  }
};

// The golden dump beside the description: tests/forms/Unit1.dump, the generic walk over the
// class tables (kit::form::DumpComponent), which `formtool dump` prints as well.
TEST_F(MainFormTest, BuildsWhatTheDescriptionSays) {
  ASSERT_EQ(QFontMetrics(Form1->Widget()->font()).height(), 13) << "the stand-in font is not installed";
  const std::string expected = ReadFile(SHEETS_SOURCE_DIR "/tests/forms/Unit1.dump");
  const std::string actual = kit::form::DumpComponent(*Form1);
  if (actual != expected) std::ofstream(SHEETS_BINARY_DIR "/Unit1.dump.actual") << actual;
  EXPECT_EQ(actual, expected) << "actual dump written to " SHEETS_BINARY_DIR "/Unit1.dump.actual";
}

// What the dump does not show, as no property holds it: what the form owns, in the order the
// description names it, the client area, the tree's entries in place.
TEST_F(MainFormTest, OwnsEveryComponentAndKeepsTheClientArea) {
  std::vector<std::string> names;
  for (int i = 0; i < Form1->ComponentCount(); ++i) {
    EXPECT_EQ(Form1->Components(i)->Owner(), Form1);
    names.push_back(Form1->Components(i)->Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"PageControl1", "TabSheet1", "Memo1", "TabSheet2", "Edit1",
                                             "TreeView1"}));
  EXPECT_EQ(Form1->ClientWidth(), 356);
  EXPECT_EQ(Form1->ClientHeight(), 217);
  ASSERT_EQ(Form1->TreeView1->Items()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Form1->TreeView1->Items()->Item(i)->Index(), i);
    EXPECT_EQ(Form1->TreeView1->Items()->Item(i)->Parent(), nullptr);
  }
  EXPECT_EQ(Form1->TreeView1->Selected(), nullptr);
}

TEST_F(MainFormTest, MembersPointAtTheirComponentsAndTheFormIsTheMainForm) {
  EXPECT_EQ(Application->MainForm(), Form1);  // the first form created since the last went
  EXPECT_EQ(Form1->Owner(), Application);
  EXPECT_EQ(Form1->PageControl1, Form1->FindComponent("PageControl1"));
  EXPECT_EQ(Form1->TabSheet1->PageControl(), Form1->PageControl1);
  EXPECT_EQ(Form1->TabSheet2->PageIndex(), 1);
  EXPECT_EQ(Form1->Memo1->Parent(), Form1->TabSheet1);
  EXPECT_EQ(Form1->Edit1->Parent(), Form1->TabSheet2);
  EXPECT_EQ(Form1->TreeView1->Parent(), Form1);
  EXPECT_EQ(Form1->PageControl1->Parent(), Form1);
}

TEST_F(MainFormTest, ShowsTheFirstPageNoTabsAndNoSelection) {
  Form1->Show();
  QWidget* window = Form1->Widget();
  EXPECT_EQ(window->windowTitle().toStdString(), "Form1");
  EXPECT_EQ(window->size(), QSize(356, 217));
  EXPECT_EQ(Form1->PageControl1->Widget()->geometry(), QRect(0, 0, 356, 217));

  const auto stacks = Form1->PageControl1->Widget()->findChildren<QStackedWidget*>();
  ASSERT_EQ(stacks.size(), 1);
  EXPECT_EQ(stacks[0]->currentWidget(), Form1->TabSheet1->Widget());
  EXPECT_TRUE(Form1->Memo1->Showing());
  EXPECT_FALSE(Form1->Edit1->Showing());
  for (QTabBar* tabs : Form1->PageControl1->Widget()->findChildren<QTabBar*>())
    EXPECT_FALSE(tabs->isVisible());

  EXPECT_EQ(Form1->TreeView1->Selected(), nullptr);
  // The tree lies in front of the page stack, left of the memo.
  EXPECT_EQ(Form1->TreeView1->Widget()->geometry(), QRect(16, 24, 121, 161));
  const QPoint memo = Form1->Memo1->Widget()->mapTo(window, QPoint(0, 0));
  EXPECT_GT(memo.x(), 137);
  Form1->Hide();
}
}  // namespace

// TForm::CreateFromText (formtool preview): a TForm1 read from a given text instead of its
// embedded description; its own constructor runs, its members and handler are bound as in
// the program, and the text decides what it shows. A faulty text raises, naming the text, and
// leaves nothing behind.
namespace {
TEST(FormFromText, ReadsTheGivenTextAndBindsTheFormClass) {
  std::string text = ReadFile(SHEETS_SOURCE_DIR "/forms/Unit1.form");
  const std::string caption = "Caption = \"Form1\"";
  const auto at = text.find(caption);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, caption.size(), "Caption = \"Given\"");

  TComponent owner(nullptr);
  auto& form =
      dynamic_cast<TForm1&>(TForm::CreateFromText(TForm1::StaticClass(), &owner, text, "given.form"));
  EXPECT_EQ(form.Owner(), &owner);
  EXPECT_NE(Application->MainForm(), &form);
  EXPECT_EQ(form.Caption(), "Given");
  ASSERT_NE(form.TreeView1, nullptr);
  form.TreeView1->SetSelected(form.TreeView1->Items()->Item(1));
  EXPECT_EQ(form.PageControl1->ActivePage(), form.TabSheet2);

  const auto left = text.find("  Left = 320");
  ASSERT_NE(left, std::string::npos);
  text.replace(left, 6, "  left");
  try {
    (void)TForm::CreateFromText(TForm1::StaticClass(), &owner, text, "given.form");
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "given.form:" + PositionOf(text, "left = 320") +
                               ": unknown property 'left' of TForm1; did you mean 'Left'?");
  }
  EXPECT_EQ(owner.ComponentCount(), 1);
}
}  // namespace
