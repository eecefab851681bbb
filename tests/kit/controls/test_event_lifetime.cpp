// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// What outlives what around an event: a handler may destroy its sender or its form, by
// `delete` or by the form's Release, however the event came (mouse, keyboard, code, entries
// cleared); what a tree notes for a screen reader goes with its entries. AddressSanitizer
// catches anything freed that is touched afterwards.

#include "CaseName.h"
#include "TestForm.h"
#include "form/FormReader.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <string>

namespace {
// TTestForm with a handler that runs whatever the test gives it.
class TEventForm : public TTestForm {
public:
  explicit TEventForm(TComponent* owner) : TTestForm(owner) {}
  static const TClass& StaticClass() {
    static const TClass cls = TClassBuilder<TEventForm>("TEventForm", &TTestForm::StaticClass())
                                  .Creatable()
                                  .Handler("TreeRuns", &TEventForm::TreeRuns)
                                  .Build();
    return cls;
  }
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  // The form may go inside `run`, and `run` with it: it runs from a copy.
  void TreeRuns(TObject* sender, TTreeNode* node) {
    const std::function<void(TObject*, TTreeNode*)> call = run;
    if (call) call(sender, node);
  }
  std::function<void(TObject*, TTreeNode*)> run;
};

// Whether Qt's accessibility is active, as when a screen reader listens. It never is on the
// offscreen platform; tests/desktop/a11y_inprocess_test.sh runs these cases where it is.
bool AccessibilityActive() {
  return QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
}
bool AccessibilityRequired() { return qEnvironmentVariableIsSet("SHEETS_REQUIRE_ACCESSIBILITY"); }

// A shown, active form owned by `owner`, its tree on entries A and B, handled by TreeRuns.
TEventForm& ShownForm(TComponent& owner) {
  auto* form = new TEventForm(&owner);
  kit::form::ReadComponent(*form, Replace(TestDescription("OnChange = TreeRuns"), "TTestForm", "TEventForm"),
                           "TEVENTFORM");
  form->Show();
  QApplication::setActiveWindow(form->Widget());
  EXPECT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  return *form;
}

QAbstractItemView& TreeWidget(const TEventForm& form) {
  return static_cast<QAbstractItemView&>(*form.Tree->Widget());
}

// A left click on the entry at `row` of the top level, as a person clicks.
void ClickEntry(const TEventForm& form, int row) {
  QAbstractItemView& view = TreeWidget(form);
  const QRect at = view.visualRect(view.model()->index(row, 0));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
}

// The note a page brought forward leaves on its entry goes when the entries go: the tree,
// losing the focus afterwards, reads no entry that is gone.
TEST(TreeNote, GoesWithTheEntriesItDescribes) {
  if (!AccessibilityActive()) {
    ASSERT_FALSE(AccessibilityRequired()) << "Qt's accessibility is not active";
    GTEST_SKIP() << "Qt's accessibility is not active on this platform";
  }
  TComponent owner(nullptr);
  TEventForm& form = ShownForm(owner);
  form.run = [&form](TObject* /*sender*/, TTreeNode* node) {
    form.Pages->SetActivePage(node != nullptr && node->Index() == 1 ? form.Sheet2 : form.Sheet1);
  };
  form.Tree->SetFocus();
  ClickEntry(form, 1);
  ASSERT_EQ(form.Pages->ActivePage(), form.Sheet2);
  const QAbstractItemModel& model = *TreeWidget(form).model();
  EXPECT_EQ(model.index(1, 0).data(Qt::AccessibleDescriptionRole).toString().toStdString(), "two");

  form.Tree->Items()->Clear();
  form.Edit->SetFocus();  // the tree loses the focus
  EXPECT_TRUE(form.Edit->Focused());
  form.Tree->Items()->Add(nullptr, "new");
  EXPECT_EQ(model.index(0, 0).data(Qt::AccessibleDescriptionRole).toString().toStdString(), "");
}
}  // namespace
