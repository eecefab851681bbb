// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Ownership: owners destroy what they own, newest first; a component destroyed first leaves.

#include "object/Exception.h"
#include "object/TComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> destroyed;

class Tracked : public TComponent {
public:
  Tracked(TComponent* owner, const std::string& name) : TComponent(owner) { SetName(name); }
  ~Tracked() override { destroyed.push_back(Name()); }
};

class OwnershipTest : public ::testing::Test {
protected:
  void SetUp() override { destroyed.clear(); }
};

// An owner's own destructor runs first; then its components go, newest first, each taking
// what it owns along.
TEST_F(OwnershipTest, OwnerDestroysWhatItOwnsNewestFirstAndDepthFirst) {
  {
    Tracked root(nullptr, "Root");
    auto* a = new Tracked(&root, "A");
    new Tracked(a, "A1");
    new Tracked(a, "A2");
    new Tracked(&root, "B");
    EXPECT_EQ(root.ComponentCount(), 2);
    EXPECT_EQ(a->Owner(), &root);
  }
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Root", "B", "A", "A2", "A1"}));
}

TEST_F(OwnershipTest, ComponentDestroyedFirstLeavesItsOwner) {
  Tracked root(nullptr, "Root");
  new Tracked(&root, "A");
  auto* b = new Tracked(&root, "B");
  new Tracked(&root, "C");
  delete b;
  ASSERT_EQ(root.ComponentCount(), 2);
  EXPECT_EQ(root.Components(0)->Name(), "A");
  EXPECT_EQ(root.Components(1)->Name(), "C");
  EXPECT_EQ(root.FindComponent("B"), nullptr);
  root.DestroyComponents();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(root.ComponentCount(), 0);
}

TEST_F(OwnershipTest, NamesAreIdentifiersUniqueAmongAnOwnersComponents) {
  TComponent root(nullptr);
  auto* a = new TComponent(&root);
  a->SetName("Edit1");
  auto* b = new TComponent(&root);
  EXPECT_THROW(b->SetName("Edit1"), Exception);
  EXPECT_THROW(b->SetName("1Edit"), Exception);
  EXPECT_THROW(b->SetName("Edit 2"), Exception);
  b->SetName("Edit2");
  EXPECT_EQ(root.FindComponent("Edit2"), b);
  b->SetName("");  // unnamed is allowed, and several may be
  a->SetName("");
  EXPECT_EQ(root.FindComponent(""), nullptr);
}

TEST_F(OwnershipTest, ComponentsIndexOutOfRangeRaises) {
  TComponent root(nullptr);
  EXPECT_THROW((void)root.Components(0), Exception);
  EXPECT_THROW((void)root.Components(-1), Exception);
}
}  // namespace
