// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Ownership: owners destroy what they own, newest first; a component destroyed first leaves.

#include "CaseName.h"
#include "object/Exception.h"
#include "object/TComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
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

// An owner finds each of its components by the name it has now, through any number of
// renames and departures in any order; a name given up or gone finds nothing. Two thousand
// components crowd the owner's look-up table, so that names collide in it and a departure
// leaves a gap among them.
TEST_F(OwnershipTest, FindsEveryComponentByItsNameThroughRenamesAndDepartures) {
  TComponent root(nullptr);
  std::map<std::string, TComponent*> expected;
  std::vector<TComponent*> live;
  for (int i = 0; i < 2000; ++i) {
    auto* c = new TComponent(&root);
    c->SetName("Edit" + std::to_string(i));
    expected[c->Name()] = c;
    live.push_back(c);
  }
  std::mt19937 random(7);  // the same steps on every run
  for (int step = 0; step < 6000; ++step) {
    const std::size_t at = random() % live.size();
    TComponent* c = live[at];
    expected.erase(c->Name());
    switch (random() % 3) {
    case 0:  // renamed
      c->SetName("Memo" + std::to_string(step));
      expected[c->Name()] = c;
      break;
    case 1:  // destroyed, and another takes its place
      root.DestroyComponent(c);
      live[at] = new TComponent(&root);
      live[at]->SetName("Tree" + std::to_string(step));
      expected[live[at]->Name()] = live[at];
      break;
    default:  // unnamed, then named again
      c->SetName("");
      c->SetName("Page" + std::to_string(step));
      expected[c->Name()] = c;
      break;
    }
  }
  ASSERT_EQ(expected.size(), live.size());
  for (const auto& [name, component] : expected) ASSERT_EQ(root.FindComponent(name), component) << name;
  for (int i = 0; i < 2000; ++i) {
    const std::string name = "Edit" + std::to_string(i);
    if (!expected.contains(name)) {
      EXPECT_EQ(root.FindComponent(name), nullptr) << name;
    }
  }
  EXPECT_EQ(root.FindComponent("Memo6000"), nullptr);
  for (TComponent* c : live) root.DestroyComponent(c);
  EXPECT_EQ(root.FindComponent("Edit1"), nullptr);
}

// Room reserved for more components, while some are there already, keeps each of them
// found by its name, and those added after it, and lists them all in order of creation.
TEST_F(OwnershipTest, ReservingRoomKeepsEveryComponentFoundByItsName) {
  TComponent root(nullptr);
  std::vector<TComponent*> made;
  const auto make = [&](int count) {
    for (int i = 0; i < count; ++i) {
      made.push_back(new TComponent(&root));
      made.back()->SetName("Edit" + std::to_string(made.size()));
    }
  };
  root.ReserveComponents(0);
  make(20);
  root.ReserveComponents(3000);
  make(3000);
  root.ReserveComponents(1);
  make(5);
  ASSERT_EQ(root.ComponentCount(), static_cast<int>(made.size()));
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(root.Components(static_cast<int>(i)), made[i]);
    EXPECT_EQ(root.FindComponent("Edit" + std::to_string(i + 1)), made[i]);
  }
  EXPECT_EQ(root.FindComponent("Edit0"), nullptr);
  root.DestroyComponent(made[7]);
  EXPECT_EQ(root.FindComponent("Edit8"), nullptr);
  EXPECT_EQ(root.FindComponent("Edit9"), made[8]);
}

// An owner that notes every component it is told is leaving it, and how that component was
// then: still whole (a Tracked, not a half-destroyed TComponent) and still listed.
class Watcher : public TComponent {
public:
  Watcher() : TComponent(nullptr) {}
  void ComponentRemoved(TComponent* component) override {
    std::string note = component->Name();
    if (dynamic_cast<Tracked*>(component) == nullptr) note += " half destroyed";
    if (component->Owner() != this || FindComponent(component->Name()) != component) note += " unlisted";
    told.push_back(note);
  }
  std::vector<std::string> told;
};

// Every way a component leaves its owner tells the owner first, while the component is whole.
struct LeavingCase {
  std::string what;
  std::function<void(Watcher& owner, TComponent* b)> leave;
  std::vector<std::string> told;
};

class LeavingTheOwner : public ::testing::TestWithParam<LeavingCase> {
protected:
  void SetUp() override { destroyed.clear(); }
};

TEST_P(LeavingTheOwner, TellsTheOwnerWhileTheComponentIsWhole) {
  Watcher owner;
  new Tracked(&owner, "A");
  auto* b = new Tracked(&owner, "B");
  GetParam().leave(owner, b);
  EXPECT_EQ(owner.told, GetParam().told);
  EXPECT_EQ(owner.FindComponent("B"), nullptr);
  for (int i = 0; i < owner.ComponentCount(); ++i) EXPECT_NE(owner.Components(i), b);
  EXPECT_EQ(destroyed.front(), "B");
}

INSTANTIATE_TEST_SUITE_P(
    , LeavingTheOwner,
    ::testing::Values(
        LeavingCase{"owner destroys all", [](Watcher& o, TComponent*) { o.DestroyComponents(); }, {"B", "A"}},
        LeavingCase{"owner destroys one", [](Watcher& o, TComponent* b) { o.DestroyComponent(b); }, {"B"}},
        LeavingCase{"deleted", [](Watcher&, TComponent* b) { delete b; }, {"B"}},
        LeavingCase{"handed out then destroyed",
                    [](Watcher& o, TComponent* b) {
                      std::unique_ptr<TComponent> out = o.RemoveComponent(b);
                      EXPECT_EQ(out->Owner(), nullptr);
                    },
                    {"B"}}),
    CaseName());

TEST_F(OwnershipTest, OnlyTheOwnerCanDestroyOrHandOutAComponent) {
  TComponent root(nullptr);
  TComponent other(nullptr);
  auto* a = new TComponent(&other);
  EXPECT_THROW(root.DestroyComponent(a), Exception);
  EXPECT_THROW((void)root.RemoveComponent(a), Exception);
  EXPECT_THROW((void)root.RemoveComponent(nullptr), Exception);
  EXPECT_EQ(a->Owner(), &other);
}

TEST_F(OwnershipTest, ComponentsIndexOutOfRangeRaises) {
  TComponent root(nullptr);
  EXPECT_THROW((void)root.Components(0), Exception);
  EXPECT_THROW((void)root.Components(-1), Exception);
}
}  // namespace
