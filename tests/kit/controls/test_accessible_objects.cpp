// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The accessible objects of the controls' widgets: Qt's own while no assistive technology
// listens; once Qt's accessibility is active, objects that tell places and sizes in screen
// pixels, saying the same things.

#include "TestForm.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
TEST(AccessibleObjects, AreQtsOwnUntilAccessibilityIsActiveThenWrappedAlike) {
  TTestForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetText("Said");
  form.Show();
  ASSERT_FALSE(QAccessible::isActive());
  QAccessibleInterface* before = QAccessible::queryAccessibleInterface(edit->Widget());
  ASSERT_NE(before, nullptr);
  EXPECT_NE(dynamic_cast<QAccessibleWidget*>(before), nullptr);  // Qt's own
  const QAccessible::Role role = before->role();
  const QString text = before->text(QAccessible::Value);
  const QRect rect = before->rect();

  QAccessible::setActive(true);  // as the platform's accessibility does when a client asks
  QAccessibleInterface* after = QAccessible::queryAccessibleInterface(edit->Widget());
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(dynamic_cast<QAccessibleWidget*>(after), nullptr);  // the wrapper
  EXPECT_EQ(after->role(), role);
  EXPECT_EQ(after->text(QAccessible::Value), text);
  EXPECT_EQ(after->rect(), rect);  // scale 1
  EXPECT_EQ(text.toStdString(), "Said");
  QAccessible::setActive(false);
}
}  // namespace
