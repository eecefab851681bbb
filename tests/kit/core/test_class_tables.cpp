// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Class tables refuse, when they are built, a declaration the reader could not rely on: each
// faulty table raises Exception naming the class and the fault.

#include "object/Exception.h"
#include "object/MemberTable.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"
#include "object/TComponent.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Builds class tables through TClassBuilder and checks both outcomes: a faulty declaration must
// raise Exception with an exact message, and a sound one must give a TClass whose lookup finds the
// right member. TPlain is the class being described. The helpers Size, Other and Flags each add
// one declaration to a builder they take by reference and hand back, so a case is a nest of such
// calls ended by Build(). FaultyTable runs one deferred build per case, while the two ClassTable
// tests cover the tables that are accepted.
class TPlain : public TComponent {
public:
  explicit TPlain(TComponent* owner) : TComponent(owner) {}
  // The table is built on the first call and shared from then on. The tables that the cases name
  // "TPlain" come from builders of their own and do not touch this one.
  static const TClass& StaticClass() {
    static const TClass cls = TClassBuilder<TPlain>("TPlain", &TComponent::StaticClass()).Build();
    return cls;
  }
  // TForgetful inherits this override, so its objects answer TPlain; the last faulty case relies
  // on that.
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }
  void Poke(TObject* /*sender*/) {}

  std::int32_t size = 0;
  // Every member published in these tests points at this one field. Sharing it is accepted, so a
  // duplicate is a matter of the name alone.
  TPlain* other = nullptr;
};

// Derives from TPlain but forgets to override ClassType(): its objects would say TPlain.
class TForgetful : public TPlain {
public:
  using TPlain::TPlain;
};

using Builder = TClassBuilder<TPlain>;

// Returns a builder with nothing declared yet. Callers that use the helpers keep it in a named
// variable, because a temporary cannot bind to their Builder& parameter.
Builder Plain() { return {"TPlain", &TComponent::StaticClass()}; }
// Handing the builder back lets calls nest: in Size(Size(b, "Size"), "Size") the inner call
// declares first and the outer one repeats the name.
Builder& Size(Builder& b, const std::string& name) {
  return b.Integer(
      name, [](const TPlain& p) { return p.size; }, [](TPlain& p, std::int32_t v) { p.size = v; });
}
// Passes the member pointer at run time, unlike kit::Published, which takes it as a template
// argument for a compiled table.
Builder& Other(Builder& b, const std::string& name) { return b.Member(name, &TPlain::other); }
// The accessors are stubs, reading 0 and dropping what is written, since only the enum type
// matters here. Callers keep that type in a static, so it outlives the builder and the table.
Builder& Flags(Builder& b, const kit::TEnumType& type) {
  const auto none = [](const TPlain&) { return 0u; };
  return b.Set("Flags", type, none, [](TPlain&, std::uint32_t) {});
}
// A compiled class's members: a constant table.
constexpr kit::MemberTable kListed({
    kit::Published<&TPlain::other>("Other"),
    kit::Published<&TPlain::other>("Another"),
    kit::Published<&TPlain::other>("YetAnother"),
});
// Gives distinct valid names counted from zero: Values(33) runs from v0 to v32.
std::vector<std::string> Values(int count) {
  std::vector<std::string> values;
  for (int i = 0; i < count; ++i) values.push_back("v" + std::to_string(i));
  return values;
}

struct TableCase {
  const char* what;
  // Kept as a function so that the throw happens inside the test's try block and not while the
  // parameter list is being put together.
  std::function<void()> build;
  std::string message;
};

class FaultyTable : public ::testing::TestWithParam<TableCase> {};

// Only Exception is caught, so a build that throws another type does not pass. A build that
// returns reaches FAIL(), which ends the test. The message is compared whole, so rewording a fault
// in the builder means changing its case here.
TEST_P(FaultyTable, IsRefusedWhenBuilt) {
  try {
    GetParam().build();
    FAIL() << "the table was built";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

// The empty prefix leaves the suite's name without an instantiation part. The texts in the first
// column must differ, since the test names are made from them.
INSTANTIATE_TEST_SUITE_P(
    , FaultyTable,
    ::testing::Values(
        TableCase{"class name", [] { (void)Builder("T Plain", &TComponent::StaticClass()).Build(); },
                  "class table T Plain: the class name is not an identifier"},
        TableCase{"property name",
                  [] {
                    auto b = Plain();
                    (void)Size(b, "Size2x-").Build();
                  },
                  "class table TPlain: property name 'Size2x-' is not an identifier"},
        TableCase{"property twice",
                  [] {
                    auto b = Plain();
                    (void)Size(Size(b, "Size"), "Size").Build();
                  },
                  "class table TPlain: property Size is declared twice"},
        TableCase{"ancestor's property",
                  [] {
                    // TPlain declares no Name itself; the clash is with the one inherited from
                    // TComponent, so the check has to look through the ancestors too.
                    auto b = Plain();
                    (void)Size(b, "Name").Build();
                  },
                  "class table TPlain: property Name is declared twice"},
        TableCase{"member name",
                  [] {
                    auto b = Plain();
                    (void)Other(b, "").Build();
                  },
                  "class table TPlain: member name '' is not an identifier"},
        TableCase{"member twice",
                  [] {
                    auto b = Plain();
                    (void)Other(Other(b, "Other"), "Other").Build();
                  },
                  "class table TPlain: member Other is declared twice"},
        TableCase{"member twice among many",
                  [] {
                    auto b = Plain();
                    // Declares Other0 to Other39, so the repeated Other7 has 32 other names
                    // between its two declarations. Comparing only with the latest entries would
                    // miss it.
                    for (int i = 0; i < 40; ++i) Other(b, "Other" + std::to_string(i));
                    (void)Other(b, "Other7").Build();
                  },
                  "class table TPlain: member Other7 is declared twice"},
        TableCase{"a table naming a member added before it",
                  [] {
                    // Another is the second entry of kListed, so each entry of a table has to be
                    // checked against members added earlier, not just the first.
                    auto b = Plain();
                    (void)Other(b, "Another").Members(kListed).Build();
                  },
                  "class table TPlain: member Another is declared twice"},
        TableCase{"a member added after a table that names it",
                  [] {
                    // The opposite order to the case before: the table goes in first, and a single
                    // member then repeats its last entry.
                    auto b = Plain();
                    (void)Other(b.Members(kListed), "YetAnother").Build();
                  },
                  "class table TPlain: member YetAnother is declared twice"},
        TableCase{"a table naming an ancestor's member",
                  [] {
                    // The derived table is given this one's address, so it is a static. The lambda
                    // is there because Other needs a named builder. The ancestor is sound by
                    // itself; the fault is reported against TPlainer, which repeats the name.
                    static const TClass ancestor = [] {
                      auto lead = Plain();
                      return Other(lead, "Another").Build();
                    }();
                    (void)Builder("TPlainer", &ancestor).Members(kListed).Build();
                  },
                  "class table TPlainer: member Another is declared twice"},
        TableCase{"a compiled table naming a member twice",
                  [] {
                    // A repeated name does not stop a compiled table from compiling, so this one
                    // is refused only at run time.
                    static constexpr kit::MemberTable kTwice(
                        {kit::Published<&TPlain::other>("Twice"), kit::Published<&TPlain::other>("Twice")});
                    auto b = Plain();
                    (void)b.Members(kTwice).Build();
                  },
                  "class table TPlain: member Twice is declared twice"},
        TableCase{"property twice among many",
                  [] {
                    auto b = Plain();
                    // The same distance check for properties: Size31 is repeated after Size32 to
                    // Size39 have followed it.
                    for (int i = 0; i < 40; ++i) Size(b, "Size" + std::to_string(i));
                    (void)Size(b, "Size31").Build();
                  },
                  "class table TPlain: property Size31 is declared twice"},
        TableCase{"handler twice",
                  [] { (void)Plain().Handler("Poke", &TPlain::Poke).Handler("Poke", &TPlain::Poke).Build(); },
                  "class table TPlain: handler Poke is declared twice"},
        TableCase{"set of 33 values",
                  [] {
                    // One value more than the 32 bits of the std::uint32_t that the set's
                    // accessors exchange.
                    static const kit::TEnumType type{"TWide", Values(33)};
                    auto b = Plain();
                    (void)Flags(b, type).Build();
                  },
                  "class table TPlain: set Flags of TWide: 33 values, a set holds at most 32"},
        TableCase{"enum value twice",
                  [] {
                    // The two v0 entries are kept apart by v1, so comparing neighbours would not
                    // find them.
                    static const kit::TEnumType type{"TTwice", {"v0", "v1", "v0"}};
                    auto b = Plain();
                    (void)Flags(b, type).Build();
                  },
                  "class table TPlain: TTwice value v0 is given twice"},
        TableCase{"enum value name",
                  [] {
                    // The first value is well formed and the second starts with a digit, so the
                    // check must go past the first name.
                    static const kit::TEnumType type{"TOdd", {"v0", "1v"}};
                    auto b = Plain();
                    (void)Flags(b, type).Build();
                  },
                  "class table TPlain: TOdd value name '1v' is not an identifier"},
        TableCase{"NotStored first", [] { (void)Plain().NotStored().Build(); },
                  "class table TPlain: NotStored() with no property before it"},
        TableCase{"ChildrenOnly on an integer",
                  [] {
                    auto b = Plain();
                    (void)Size(b, "Size").ChildrenOnly().Build();
                  },
                  "class table TPlain: ChildrenOnly() follows a property that is not a reference"},
        TableCase{"ClassType not overridden",
                  [] { (void)TClassBuilder<TForgetful>("TForgetful", &TPlain::StaticClass()).Build(); },
                  "class table TForgetful: the class does not override ClassType(), so its objects would "
                  "report TPlain as their class"}),
    CaseName());

// A table that declares each kind once, with a set of exactly 32 values, builds.
TEST(ClassTable, TakesEveryWellFormedDeclaration) {
  // Exactly at the limit: v0 to v31 fill the 32 bits, where the faulty case has one more.
  static const kit::TEnumType full{"TFull", Values(32)};
  auto b = Plain();
  // NotStored() applies to the property declared before it, so it is called on what Size returns,
  // before anything else is added.
  EXPECT_NO_THROW(
      (void)Flags(Other(Size(b, "Size").NotStored(), "Other"), full).Handler("Poke", &TPlain::Poke).Build());
}

// However a class's members are declared (one by one, from a compiled table, both, in either
// order, with room reserved before or after), each name finds the member of its name, as a
// search of Members() would, also once the class is moved (as its builder hands it over); a
// name differing in letter case, or in any one character, finds none.
TEST(ClassTable, FindsEveryMemberByItsName) {
  auto lead = Plain();
  for (int i = 0; i < 3; ++i) Other(lead, "Lead" + std::to_string(i));
  // Every way below derives from this table by address, so it must stay alive, and in place, until
  // the loop ends.
  const TClass ancestor = lead.Build();
  struct Way {
    const char* name;
    std::function<TClass()> build;
    std::vector<std::string> names;  // its own members, in order
  };
  std::vector<std::string> many;
  for (int i = 0; i < 40; ++i) many.push_back("Other" + std::to_string(i));
  // The functions capture ancestor and many by reference, which holds because they run only within
  // this test.
  const std::vector<Way> ways = {
      {"added one by one",
       [&] {
         TClassBuilder<TPlain> builder("TPlainer", &ancestor);
         for (const std::string& name : many) Other(builder, name);
         return builder.Build();
       },
       many},
      {"a compiled table",
       [&] { return TClassBuilder<TPlain>("TPlainer", &ancestor).Members(kListed).Build(); },
       {"Other", "Another", "YetAnother"}},
      {"a compiled table, then members one by one",
       [&] {
         TClassBuilder<TPlain> builder("TPlainer", &ancestor);
         return Other(Other(builder.Members(kListed), "Other5"), "Other6").Build();
       },
       {"Other", "Another", "YetAnother", "Other5", "Other6"}},
      {"a compiled table, then room for more",
       [&] {
         // Room reserved but never used must not count: the class still has the ancestor's members
         // plus three.
         return TClassBuilder<TPlain>("TPlainer", &ancestor).Members(kListed).ReserveMembers(4).Build();
       },
       {"Other", "Another", "YetAnother"}},
      {"room for more, then a compiled table",
       [&] {
         // Reserves four for a table of three, so one place stays empty.
         return TClassBuilder<TPlain>("TPlainer", &ancestor).ReserveMembers(4).Members(kListed).Build();
       },
       {"Other", "Another", "YetAnother"}},
      {"a compiled table, room for more, then members one by one",
       [&] {
         // The two places reserved after the table are exactly filled by Other5 and Other6.
         TClassBuilder<TPlain> builder("TPlainer", &ancestor);
         return Other(Other(builder.Members(kListed).ReserveMembers(2), "Other5"), "Other6").Build();
       },
       {"Other", "Another", "YetAnother", "Other5", "Other6"}},
      {"members one by one, then a compiled table",
       [&] {
         TClassBuilder<TPlain> builder("TPlainer", &ancestor);
         return Other(Other(builder, "Other5"), "Other6").Members(kListed).Build();
       },
       {"Other5", "Other6", "Other", "Another", "YetAnother"}},
      {"a compiled table, then room reserved",
       [&] {
         return TClassBuilder<TPlain>("TPlainer", &ancestor).Members(kListed).ReserveMembers(2).Build();
       },
       {"Other", "Another", "YetAnother"}},
      {"room reserved, then a compiled table",
       [&] {
         // Reserves exactly as many places as the table has entries.
         return TClassBuilder<TPlain>("TPlainer", &ancestor).ReserveMembers(3).Members(kListed).Build();
       },
       {"Other", "Another", "YetAnother"}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Not const, because it is moved from further down.
    TClass cls = way.build();
    const std::vector<const kit::MemberInfo*> members = cls.Members();
    ASSERT_EQ(cls.MemberCount(), members.size());
    // Members() includes the inherited ones: with 40 names of its own, a class must list the
    // ancestor's count plus 40.
    ASSERT_EQ(members.size(), ancestor.MemberCount() + way.names.size());
    // The reference answer: a plain scan by name, null when nothing matches. It reads the list
    // taken before the move, so the later comparison also requires that moving the class leaves
    // its MemberInfo objects at the same addresses.
    const auto memberOf = [&](const std::string& name) -> const kit::MemberInfo* {
      for (const kit::MemberInfo* member : members)
        if (member->name == name) return member;
      return nullptr;
    };
    // Asks for the names forwards and then backwards, so a lookup that counts on being asked in
    // declaration order gives itself away. The last name is asked for twice running.
    std::vector<std::string> order = way.names;
    order.insert(order.end(), way.names.rbegin(), way.names.rend());
    // Mixes inherited names, names that only some ways declare, and near misses: Other40 is one
    // past the last of many, Othe lacks a letter, and "Other " has a space too many.
    for (const char* name : {"Lead1", "Other5", "Other6", "Lead0", "Other", "Other40", "Lead2", "Other0",
                             "Another", "Yet", "YetAnother", "other", "ANOTHER", "lead1", "Othe", "Other "})
      order.emplace_back(name);
    for (const std::string& name : order) EXPECT_EQ(cls.FindMember(name), memberOf(name)) << name;
    // The comparison above would also hold if both searches gave null, so a declared name must be
    // found as well.
    for (const std::string& name : way.names) EXPECT_NE(cls.FindMember(name), nullptr) << name;
    const TClass moved = std::move(cls);
    for (const std::string& name : order) EXPECT_EQ(moved.FindMember(name), memberOf(name)) << name;
    // Each member stores into its field.
    TPlain form(nullptr);
    TPlain component(nullptr);
    // Uses the last of the class's own names, such as Other39 or YetAnother. Whichever it is, the
    // value must arrive in the shared field.
    moved.FindMember(way.names.back())->Set(form, &component);
    EXPECT_EQ(form.other, &component);
  }
}

}  // namespace
