// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Controls made and destroyed in code: where their widgets go, and who is told.

#include "TestForm.h"
#include "form/FormReader.h"

#include <gtest/gtest.h>
#include <QObject>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {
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

// A form that goes takes its window's widgets with its window, as Qt deletes a window: in the
// order they were made, once every control is gone. A control shown there but owned elsewhere
// takes its widget out first and keeps it.
TEST(ControlLifetime, WindowThatGoesDeletesItsWidgetsInTheOrderMade) {
  std::vector<std::string> gone;  // outlives every widget
  TTestForm other(nullptr);
  auto form = std::make_unique<TTestForm>(nullptr);
  auto* first = new TEdit(form.get());
  auto* second = new TMemo(form.get());
  auto* guest = new TEdit(&other);
  for (TControl* control : std::initializer_list<TControl*>{first, second, guest})
    control->SetParent(form.get());
  form->Show();
  QObject::connect(first->Widget(), &QObject::destroyed, [&gone] { gone.emplace_back("first"); });
  QObject::connect(second->Widget(), &QObject::destroyed, [&gone] { gone.emplace_back("second"); });
  QObject::connect(guest->Widget(), &QObject::destroyed, [&gone] { gone.emplace_back("guest"); });
  form.reset();
  EXPECT_EQ(gone, (std::vector<std::string>{"first", "second"}));
  ASSERT_TRUE(guest->HasWidget());
  EXPECT_EQ(guest->Widget()->parentWidget(), nullptr);
  EXPECT_EQ(guest->Parent(), nullptr);
}

// A component of a form that goes first leaves the published member it filled null.
TEST(ControlLifetime, FormForgetsTheMemberOfAComponentThatGoes) {
  TTestForm form(nullptr);
  kit::form::ReadComponent(form, TestDescription(), "TTESTFORM");
  form.DestroyComponent(form.Edit);
  EXPECT_EQ(form.Edit, nullptr);
  delete form.Tree;
  EXPECT_EQ(form.Tree, nullptr);
  EXPECT_NE(form.Memo, nullptr);
}
}  // namespace
