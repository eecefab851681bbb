// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Widgets made when needed: the controls of a page get theirs when the page first shows.

#include "TestForm.h"
#include "form/FormReader.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QtMessageHandler>

#include <string>
#include <vector>

namespace {
// The controls of a page that has never been the active page have no widgets: they keep what
// the description gives them, and get their widgets, with all of it, the first time the page
// comes forward, or when code asks for one.
TEST(PageWidgets, PageNeverShownMakesItsControlsWidgetsWhenItFirstShows) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, TestDescription(), "TTESTFORM");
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
  form.Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
  form.Edit->SetFocus();
  QTest::keyClick(&edit, Qt::Key_Tab);  // it joined the keyboard order: TabOrder 0, then the tree
  EXPECT_TRUE(form.Tree->Focused());
  EXPECT_EQ(edit.font(), form.Widget()->font());

  // Code that asks for the widget of a control on an unshown page gets it, in its place.
  TTestForm other(nullptr);
  kit::form::ReadComponent(other, TestDescription(), "TTESTFORM");
  QWidget* early = other.Edit->MakeWidget();
  EXPECT_EQ(early->parentWidget(), other.Sheet2->Widget());
  EXPECT_EQ(static_cast<QLineEdit*>(early)->text(), "two");
  other.Show();
  EXPECT_FALSE(early->isVisible());
  other.Pages->SetActivePage(other.Sheet2);
  EXPECT_EQ(other.Edit->Widget(), early);
  EXPECT_TRUE(early->isVisible());
}

// A window read and not shown yet has polished no widget of its pages' controls: its active
// page came forward before it held them, and Qt polishes what it shows, with all it holds.
TEST(PageWidgets, WindowNotShownYetHasPolishedNoControlOfItsPages) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, TestDescription(), "TTESTFORM");
  ASSERT_TRUE(form.Memo->HasWidget());
  EXPECT_EQ(static_cast<QStackedWidget*>(form.Pages->ClientWidget())->currentWidget(), form.Sheet1->Widget());
  EXPECT_FALSE(form.Memo->Widget()->testAttribute(Qt::WA_WState_Polished));
  form.Show();
  EXPECT_TRUE(form.Memo->Widget()->testAttribute(Qt::WA_WState_Polished));
  EXPECT_TRUE(form.Memo->Showing());
}

// The page a description makes active is the one whose controls get widgets: the first page,
// active until ActivePage is read, was never shown.
TEST(PageWidgets, OnlyThePageADescriptionMakesActiveGetsItsControlsWidgets) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, Replace(TestDescription(), "ActivePage = Sheet1", "ActivePage = Sheet2"),
                           "TTESTFORM");
  EXPECT_EQ(form.Pages->ActivePage(), form.Sheet2);
  EXPECT_TRUE(form.Edit->HasWidget());
  EXPECT_FALSE(form.Memo->HasWidget());
  form.Pages->SetActivePage(form.Sheet1);
  EXPECT_TRUE(form.Memo->HasWidget());
}

// While there are pages one of them shows: a null active page changes nothing then.
TEST(PageWidgets, NullActivePageWhilePagesExistChangesNothing) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, TestDescription(), "TTESTFORM");
  form.Show();
  form.Pages->SetActivePage(nullptr);
  EXPECT_EQ(form.Pages->ActivePage(), form.Sheet1);
  EXPECT_EQ(static_cast<QStackedWidget*>(form.Pages->ClientWidget())->currentWidget(), form.Sheet1->Widget());
}

// Qt's warnings, for as long as this lives.
class QtWarnings {
public:
  QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::Take)) { seen().clear(); }
  ~QtWarnings() { qInstallMessageHandler(previous_); }
  QtWarnings(const QtWarnings&) = delete;
  QtWarnings& operator=(const QtWarnings&) = delete;
  static std::vector<std::string>& seen() {
    static std::vector<std::string> messages;
    return messages;
  }

private:
  static void Take(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    seen().push_back(message.toStdString());
  }
  QtMessageHandler previous_;
};

// A page moved into an empty page control becomes its active page, and shows once it is in
// that control's stack (Qt warns of a current widget not in the stack otherwise).
TEST(PageWidgets, PageMovedIntoAnotherPageControlShowsThere) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, TestDescription(), "TTESTFORM");
  form.Show();
  auto* other = new TPageControl(&form);
  other->SetParent(&form);
  ASSERT_TRUE(other->HasWidget());
  const QtWarnings warnings;
  form.Sheet1->SetParent(other);
  EXPECT_EQ(QtWarnings::seen(), std::vector<std::string>{});
  EXPECT_EQ(other->ActivePage(), form.Sheet1);
  EXPECT_EQ(static_cast<QStackedWidget*>(other->ClientWidget())->currentWidget(), form.Sheet1->Widget());
  EXPECT_EQ(form.Pages->ActivePage(), form.Sheet2);
}
}  // namespace
