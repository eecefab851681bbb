// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The main form as a person uses it, in process: the tree chooses the page, by mouse and by
// keyboard; pages keep what was typed; keyboard order; alignment; text-height scaling.

#include "CaseName.h"
#include "TApplication.h"
#include "TTreeNodes.h"
#include "Unit1.h"
#include "object/TStrings.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

#include <cstdlib>
#include <functional>
#include <ostream>

namespace {
class NavigationTest : public ::testing::Test {
protected:
  // The keyboard tests depend on focus, which a widget gets only in an active window, so SetUp
  // waits for activation. If that assertion fails the test body is skipped but TearDown still
  // runs.
  void SetUp() override {
    Application->CreateForm(TForm1::StaticClass(), &Form1);
    Form1->Show();
    Form1->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Widget()));
  }
  void TearDown() override {
    if (Form1 != nullptr) Application->DestroyComponent(Form1);
    Form1 = nullptr;
  }

  static QTreeView& Tree() { return static_cast<QTreeView&>(*Form1->TreeView1->Widget()); }
  // visualRect answers in viewport coordinates, so clicks go to the viewport and not to the view
  // around it. The index is a row at the top level of the tree.
  static QPoint EntryCenter(int index) { return Tree().visualRect(Tree().model()->index(index, 0)).center(); }
  static void ClickEntry(int index) {
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, EntryCenter(index));
  }
  static TTabSheet* Showing() { return Form1->PageControl1->ActivePage(); }
  // The colour the tree paints at the right end of an entry's row, past its label.
  static QColor RowColour(int index) {
    // grab() renders the viewport afresh, so the sampled pixel reflects the selection and focus of
    // this moment. Four pixels in from the right edge is where it is read.
    QWidget* viewport = Tree().viewport();
    return viewport->grab().toImage().pixelColor(viewport->width() - 4, EntryCenter(index).y());
  }
  // The style may shade a selection slightly (a gradient); near is within a few steps.
  static bool Near(const QColor& a, const QColor& b) {
    // The differences of the three channels are added up: 4 steps off in each of red, green and
    // blue gives 12 and still passes, while 13 in one channel alone does not.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <=
           12;
  }
  static TTreeNode* Entry(int index) { return Form1->TreeView1->Items()->Item(index); }
};

// The handler alone, called as the tree would call it: each case on a form of its own.
struct NavigationCase {
  const char* what;
  std::function<void(TTreeView& tree)> arrange;  // sets the selection (and whatever else the case needs)
  int startPage;                                 // 1 or 2
  int expectedPage;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.what; }

class NavigationHandler : public NavigationTest, public ::testing::WithParamInterface<NavigationCase> {};

// The selection is arranged before the start page is set, because selecting an entry can itself
// raise OnChange and switch the page. Setting the page afterwards leaves the direct call to the
// handler as the only thing that decides the result.
TEST_P(NavigationHandler, ChoosesThePageBySelectedPosition) {
  const NavigationCase& c = GetParam();
  c.arrange(*Form1->TreeView1);
  Form1->PageControl1->SetActivePage(c.startPage == 1 ? Form1->TabSheet1 : Form1->TabSheet2);
  // In the first case entry 0 is selected while entry 1 is passed here, and page 1 is expected, so
  // a handler that went by Node would fail.
  Form1->TreeView1Change(Form1->TreeView1, Entry(1));  // the Node argument plays no part
  EXPECT_EQ(Showing(), c.expectedPage == 1 ? Form1->TabSheet1 : Form1->TabSheet2);
  // The memo lies on the first page and the edit box on the second, so exactly one of them may be
  // showing.
  EXPECT_EQ(Form1->Memo1->Showing(), c.expectedPage == 1);
  EXPECT_EQ(Form1->Edit1->Showing(), c.expectedPage == 2);
}

// Where the handler must switch, the start page is the other one, so doing nothing cannot pass.
// Where it must leave the page alone, start and expected page are equal, and the case without a
// selection is tried from both pages.
INSTANTIATE_TEST_SUITE_P(
    , NavigationHandler,
    ::testing::Values(NavigationCase{"first entry shows the first page",
                                     [](TTreeView& tree) { tree.SetSelected(tree.Items()->Item(0)); }, 2, 1},
                      NavigationCase{"second entry shows the second page",
                                     [](TTreeView& tree) { tree.SetSelected(tree.Items()->Item(1)); }, 1, 2},
                      NavigationCase{"no selection leaves page 1",
                                     [](TTreeView& tree) { tree.SetSelected(nullptr); }, 1, 1},
                      NavigationCase{"no selection leaves page 2",
                                     [](TTreeView& tree) { tree.SetSelected(nullptr); }, 2, 2},
                      NavigationCase{"an entry at position 2 leaves the page",
                                     [](TTreeView& tree) {
                                       // With two entries in the description, the added one lands
                                       // at position 2, which has no page of its own.
                                       tree.SetSelected(tree.Items()->Add(nullptr, "Show Sheet3"));
                                     },
                                     2, 2},
                      NavigationCase{"the position counts, not the text",
                                     [](TTreeView& tree) {
                                       // Both entries now read alike; a handler that compared
                                       // texts would stay on page 2 instead of going to page 1.
                                       tree.Items()->Item(0)->SetText("Show Sheet2");
                                       tree.SetSelected(tree.Items()->Item(0));
                                     },
                                     2, 1}),
    CaseName());

TEST_F(NavigationTest, MouseAndKeyboardRaiseOnChangeOncePerSelectionChange) {
  int changes = 0;
  TTreeNode* reported = nullptr;
  // The form's own handler is copied before it is replaced, and the counting one calls it, so the
  // pages still switch while the events are counted.
  const TTVChangedEvent handler = Form1->TreeView1->OnChange;
  Form1->TreeView1->OnChange = [&](TObject* sender, TTreeNode* node) {
    ++changes;
    reported = node;
    EXPECT_EQ(sender, Form1->TreeView1);
    handler(sender, node);
  };
  // Nothing is selected at the start, so the first click is a real change and must count as one.
  EXPECT_EQ(Form1->TreeView1->Selected(), nullptr);

  ClickEntry(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(reported, Entry(1));
  EXPECT_EQ(Showing(), Form1->TabSheet2);
  ClickEntry(1);  // no change of selection, no event
  EXPECT_EQ(changes, 1);

  // The arrow keys move the current entry from 1 to 0 and back, and the selection follows, one
  // event for each step.
  QTest::keyClick(&Tree(), Qt::Key_Up);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Showing(), Form1->TabSheet1);
  QTest::keyClick(&Tree(), Qt::Key_Down);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Showing(), Form1->TabSheet2);
  QTest::keyClick(&Tree(), Qt::Key_Down);  // already the last entry
  EXPECT_EQ(changes, 3);
}

TEST_F(NavigationTest, EditedLabelChangesNothingElse) {
  ClickEntry(1);
  Tree().setFocus();
  QTest::keyClick(&Tree(), Qt::Key_F2);
  // The label editor takes the focus when it opens, which is how it is found. The cast gives null
  // if no line edit has it, and the assertion stops the test before it is used.
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  // Selecting all makes the typed text replace the old label, whatever the caret position.
  editor->selectAll();
  QTest::keyClicks(editor, "Renamed");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the view commits the edit from its queue
  EXPECT_EQ(Entry(1)->Text(), "Renamed");
  EXPECT_EQ(Showing(), Form1->TabSheet2);

  QTest::keyClick(&Tree(), Qt::Key_F2);  // Escape cancels an edit
  // Every edit opens an editor of its own, so the pointer from the finished edit must not be used
  // again.
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "Lost");
  QTest::keyClick(editor, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(Entry(1)->Text(), "Renamed");

  // After the rename the entries still choose their pages, and the texts on both pages are as the
  // description gave them.
  ClickEntry(0);
  EXPECT_EQ(Showing(), Form1->TabSheet1);
  ClickEntry(1);
  EXPECT_EQ(Showing(), Form1->TabSheet2);
  EXPECT_EQ(Form1->Edit1->Text(), "This is Sheet 2!!!");
  EXPECT_EQ(Form1->Memo1->Lines()->Text(), "This is Sheet 1 !!!");
}

TEST_F(NavigationTest, TypedTextSurvivesSwitchingAwayAndBack) {
  // The pointer is kept to compare at the end: the memo must still have the same widget after the
  // page switches, not a rebuilt one.
  QWidget* memo = Form1->Memo1->Widget();
  QWidget* edit = Form1->Edit1->MakeWidget();
  memo->setFocus();
  // Ctrl+End puts the caret behind the last character, so Return starts a second line and the old
  // first line stays whole.
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Return);  // Enter breaks the line
  QTest::keyClicks(memo, "typed");
  ClickEntry(1);
  edit->setFocus();
  // End drops any selection and moves the caret last, so the typing appends instead of replacing.
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, " more");
  // Both pages are hidden and shown again after their text was typed, so each has made the round
  // trip.
  ClickEntry(0);
  ClickEntry(1);
  ClickEntry(0);
  EXPECT_EQ(Form1->Memo1->Widget(), memo);
  EXPECT_EQ(Form1->Memo1->Lines()->Text(), "This is Sheet 1 !!!\ntyped");
  EXPECT_EQ(Form1->Memo1->Lines()->Count(), 2);
  EXPECT_EQ(Form1->Edit1->Text(), "This is Sheet 2!!! more");
}

TEST_F(NavigationTest, CtrlTabDoesNotChangeThePageAndNoTabStripShows) {
  QWidget* memo = Form1->Memo1->Widget();
  memo->setFocus();
  const std::string before = Form1->Memo1->Lines()->Text();
  // A stock QTabWidget turns pages on Ctrl+Tab, and a key its child ignores travels up to it. The
  // key is therefore sent to the memo inside the page, and the text is compared to show that no
  // tab was inserted.
  QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Showing(), Form1->TabSheet1);
  // Qt reports Shift+Tab as Key_Backtab, so the backward direction needs that key and the Shift
  // modifier together.
  QTest::keyClick(memo, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Showing(), Form1->TabSheet1);
  EXPECT_EQ(Form1->Memo1->Lines()->Text(), before);
  ClickEntry(1);
  Form1->Edit1->MakeWidget()->setFocus();
  QTest::keyClick(Form1->Edit1->MakeWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Showing(), Form1->TabSheet2);
  // The search is recursive and tolerates a tab bar that exists, as long as it stays hidden.
  for (QTabBar* tabs : Form1->PageControl1->Widget()->findChildren<QTabBar*>())
    EXPECT_FALSE(tabs->isVisible());
}

TEST_F(NavigationTest, TabMovesBetweenThePageAndTheTree) {
  QWidget* memo = Form1->Memo1->Widget();
  memo->setFocus();
  ASSERT_TRUE(memo->hasFocus());
  QTest::keyClick(memo, Qt::Key_Tab);  // moves the focus; inserts nothing
  EXPECT_TRUE(Tree().hasFocus());
  EXPECT_EQ(Form1->Memo1->Lines()->Text(), "This is Sheet 1 !!!");
  // The focus goes round between two stops, the memo and the tree, so a second Tab is back at the
  // memo.
  QTest::keyClick(&Tree(), Qt::Key_Tab);
  EXPECT_TRUE(memo->hasFocus());
  QTest::keyClick(memo, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(Tree().hasFocus());

  // On the second page the edit box takes the page's turn, and selects its text.
  ClickEntry(1);
  // The click left the focus in the tree; the memo is now on a hidden page and is passed over.
  QTest::keyClick(&Tree(), Qt::Key_Tab);
  auto* edit = static_cast<QLineEdit*>(Form1->Edit1->MakeWidget());
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectedText(), edit->text());
}

TEST_F(NavigationTest, SelectionShowsOnlyWhileTheTreeHasTheFocus) {
  const QColor highlight = Tree().palette().color(QPalette::Active, QPalette::Highlight);
  const QColor base = Tree().palette().color(QPalette::Active, QPalette::Base);
  // If the theme gave both colours the same value, the comparisons below would prove nothing.
  ASSERT_NE(highlight, base);
  ClickEntry(1);  // clicking takes the focus
  ASSERT_TRUE(Tree().hasFocus());
  EXPECT_PRED2(Near, RowColour(1), highlight);
  // The unselected row serves as the control: it shows that the sampled spot takes the base colour
  // when there is no selection.
  EXPECT_PRED2(Near, RowColour(0), base);

  ClickEntry(0);  // the memo's page
  // Entry 0 has to be chosen first, since a widget on a hidden page cannot take the focus.
  Form1->Memo1->Widget()->setFocus();
  ASSERT_FALSE(Tree().hasFocus());
  EXPECT_PRED2(Near, RowColour(0), base);
  EXPECT_EQ(Tree().palette().color(QPalette::Highlight), highlight);  // the widget's own stays

  Tree().setFocus();
  EXPECT_PRED2(Near, RowColour(0), highlight);
}

// The window grows from its designed 356x217. The page stack must fill the new client area, while
// the tree, memo and edit box keep the designed rectangles.
TEST_F(NavigationTest, PageStackFollowsTheWindowOthersStayPut) {
  Form1->Widget()->resize(500, 320);
  QApplication::processEvents();
  EXPECT_EQ(Form1->PageControl1->Widget()->geometry(), QRect(0, 0, 500, 320));
  EXPECT_EQ(Form1->PageControl1->Width(), 500);
  EXPECT_EQ(Form1->ClientWidth(), 500);
  EXPECT_EQ(Form1->TreeView1->Widget()->geometry(), QRect(16, 24, 121, 161));
  EXPECT_EQ(Form1->Memo1->Widget()->geometry(), QRect(168, 48, 113, 89));
  EXPECT_EQ(Form1->Edit1->MakeWidget()->geometry(), QRect(168, 80, 121, 21));
  // The hidden page must have the size of the visible one, or its contents would be laid out for
  // the old window.
  EXPECT_EQ(Form1->TabSheet2->Widget()->size(), Form1->TabSheet1->Widget()->size());
}

TEST_F(NavigationTest, MemoWrapsWithoutScrollBars) {
  auto* memo = static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(memo->isReadOnly());
  EXPECT_FALSE(static_cast<QLineEdit*>(Form1->Edit1->MakeWidget())->isReadOnly());
}

// Text-height scaling. The designed screen (96 dpi) keeps the designed geometry; run with
// QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144 the font measures 19 instead of 13 and places
// and sizes grow by 19/13 (a second test registration does that).
struct ScalingCase {
  int dpi;
  int fontPixels;
  int textHeight;
  int treeRow;  // an entry's row: the text height and three pixels
  QSize client;
  QRect tree;
  QRect memo;
  QRect edit;
};

TEST(Scaling, PlacesAndSizesFollowTheMeasuredTextHeight) {
  // The second row is the first times 19/13, rounded: the tree's left 16 gives 23.4, so 23, and
  // its width 121 gives 176.8, so 177. The edit box's height is the exception: 21 would give 31,
  // but 27 is expected, which is the text height plus eight pixels in both rows (13 + 8, 19 + 8).
  const ScalingCase cases[] = {
      {96, 11, 13, 16, {356, 217}, {16, 24, 121, 161}, {168, 48, 113, 89}, {168, 80, 121, 21}},
      {144, 16, 19, 22, {520, 317}, {23, 35, 177, 235}, {246, 70, 165, 130}, {246, 117, 177, 27}},
  };
  TForm1* form = nullptr;
  Application->CreateForm(TForm1::StaticClass(), &form);
  // The running screen picks the row. A resolution without one fails by name instead of being
  // measured against the wrong numbers.
  const int dpi = form->Widget()->logicalDpiY();
  const ScalingCase* c = nullptr;
  for (const ScalingCase& candidate : cases)
    if (candidate.dpi == dpi) c = &candidate;
  ASSERT_NE(c, nullptr) << "no expectations for " << dpi << " dpi";
  EXPECT_EQ(form->Widget()->font().pixelSize(), c->fontPixels);
  EXPECT_EQ(QFontMetrics(form->Widget()->font()).height(), c->textHeight);
  EXPECT_EQ(form->Widget()->size(), c->client);
  EXPECT_EQ(form->TreeView1->Widget()->geometry(), c->tree);
  EXPECT_EQ(form->Memo1->Widget()->geometry(), c->memo);
  EXPECT_EQ(form->Edit1->MakeWidget()->geometry(), c->edit);
  auto& tree = static_cast<QTreeView&>(*form->TreeView1->Widget());
  for (int i = 0; i < tree.model()->rowCount(); ++i)
    EXPECT_EQ(tree.visualRect(tree.model()->index(i, 0)).height(), c->treeRow) << "entry " << i;
  // The position is not scaled with the contents: times 19/13, 320 would have become 468.
  EXPECT_EQ(form->Left(), 320);  // the window keeps its place
  EXPECT_EQ(form->Top(), 224);
  Application->DestroyComponent(form);
}
}  // namespace
