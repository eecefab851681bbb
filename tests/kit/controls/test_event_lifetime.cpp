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
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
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
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
  return QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
}
bool AccessibilityRequired() { return qEnvironmentVariableIsSet("SHEETS_REQUIRE_ACCESSIBILITY"); }

// A shown, active form owned by `owner`, its tree on entries A and B, handled by TreeRuns.
TEventForm& ShownForm(TComponent& owner) {
  auto* form = new TEventForm(&owner);
  kit::form::ReadComponent(*form, Replace(TestDescription("OnChange = TreeRuns"), "TTestForm", "TEventForm"),
                           "TEVENTFORM");
  form->Show();
  form->Widget()->activateWindow();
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

namespace {
// How a tree's OnChange comes.
enum class Source { Mouse, Keyboard, Code, Clearing };
// What its handler destroys.
enum class Destroys { Tree, Form, FormReleased };

struct HandlerCase {
  std::string what;
  Source source;
  Destroys destroys;
  friend void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.what; }
};

// Whatever was left for the event loop (QObject::deleteLater, TForm::Release) happens now.
void FinishDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class HandlerDestroys : public ::testing::TestWithParam<HandlerCase> {};

// The handler brings a page forward, then destroys its sender or its form, once; nothing
// freed is touched afterwards, by the library or by Qt. A deleted one is gone when the handler
// returns; a released form only once the events are done.
TEST_P(HandlerDestroys, ItsSenderOrItsFormAndNothingFreedIsTouched) {
  const HandlerCase& c = GetParam();
  TComponent owner(nullptr);
  TEventForm& form = ShownForm(owner);
  if (c.source == Source::Clearing) form.Tree->SetSelected(form.Tree->Items()->Item(0));
  if (c.source == Source::Keyboard) {
    form.Tree->SetSelected(form.Tree->Items()->Item(0));
    form.Tree->SetFocus();
    ASSERT_TRUE(form.Tree->Focused());
  }
  int calls = 0;
  form.run = [&form, &calls, &c](TObject* sender, TTreeNode* /*node*/) {
    ++calls;
    form.Pages->SetActivePage(form.Sheet2);
    switch (c.destroys) {
    case Destroys::Tree: delete static_cast<TTreeView*>(sender); break;
    case Destroys::Form: delete &form; break;
    case Destroys::FormReleased: form.Release(); break;
    }
  };
  switch (c.source) {
  case Source::Mouse: ClickEntry(form, 1); break;
  case Source::Keyboard: QTest::keyClick(&TreeWidget(form), Qt::Key_Down); break;
  case Source::Code: form.Tree->SetSelected(form.Tree->Items()->Item(1)); break;
  case Source::Clearing: form.Tree->Items()->Clear(); break;
  }
  EXPECT_EQ(calls, 1);
  switch (c.destroys) {
  case Destroys::Tree:
    EXPECT_EQ(form.Tree, nullptr);
    EXPECT_EQ(form.Pages->ActivePage(), form.Sheet2);
    break;
  case Destroys::Form: EXPECT_EQ(owner.ComponentCount(), 0); break;
  case Destroys::FormReleased:
    EXPECT_EQ(owner.ComponentCount(), 1);  // until the events are done
    EXPECT_NE(form.Tree, nullptr);
    break;
  }
  FinishDeferred();
  EXPECT_EQ(owner.ComponentCount(), c.destroys == Destroys::Tree ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    , HandlerDestroys,
    ::testing::Values(HandlerCase{"mouse, deletes the tree", Source::Mouse, Destroys::Tree},
                      HandlerCase{"mouse, deletes the form", Source::Mouse, Destroys::Form},
                      HandlerCase{"mouse, releases the form", Source::Mouse, Destroys::FormReleased},
                      HandlerCase{"keyboard, deletes the tree", Source::Keyboard, Destroys::Tree},
                      HandlerCase{"keyboard, deletes the form", Source::Keyboard, Destroys::Form},
                      HandlerCase{"keyboard, releases the form", Source::Keyboard, Destroys::FormReleased},
                      HandlerCase{"code, deletes the tree", Source::Code, Destroys::Tree},
                      HandlerCase{"code, deletes the form", Source::Code, Destroys::Form},
                      HandlerCase{"code, releases the form", Source::Code, Destroys::FormReleased},
                      HandlerCase{"clearing, deletes the tree", Source::Clearing, Destroys::Tree},
                      HandlerCase{"clearing, deletes the form", Source::Clearing, Destroys::Form},
                      HandlerCase{"clearing, releases the form", Source::Clearing, Destroys::FormReleased}),
    CaseName());

// A released form goes through its owner, once, as if the owner destroyed it: the owner and
// the published member of the form's own forget it; one that went another way first, or has no
// owner, is not destroyed again.
TEST(FormRelease, DestroysTheFormThroughItsOwnerOnceTheEventsAreDone) {
  TComponent owner(nullptr);
  auto* form = new TEventForm(&owner);
  form->SetName("Released");
  form->Release();
  form->Release();  // changes nothing
  EXPECT_EQ(owner.FindComponent("Released"), form);
  FinishDeferred();
  EXPECT_EQ(owner.FindComponent("Released"), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 0);

  auto* gone = new TEventForm(&owner);
  gone->Release();
  owner.DestroyComponent(gone);  // first
  FinishDeferred();
  EXPECT_EQ(owner.ComponentCount(), 0);

  // Taken out of its owner before the release comes: its holder's to destroy.
  auto* taken = new TEventForm(&owner);
  taken->Release();
  std::unique_ptr<TComponent> held = owner.RemoveComponent(taken);
  FinishDeferred();
  EXPECT_EQ(held.get(), taken);
  held.reset();

  TEventForm unowned(nullptr);
  EXPECT_THROW(unowned.Release(), Exception);
}
}  // namespace
