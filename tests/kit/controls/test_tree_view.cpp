// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The tree view: its entries as its widget sees them.

#include "TestForm.h"
#include "form/FormReader.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QTreeView>

namespace {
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
}  // namespace
