// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Built components written back out through the class tables, as a description
// (WriteComponent) and as a dump (DumpComponent): what is written reads back as the same tree,
// and what a description cannot say raises, from both, naming the object and the property.

#include "TestClasses.h"
#include "form/ComponentDump.h"
#include "form/ComponentWriter.h"
#include "form/DescriptionWriter.h"
#include "form/FormReader.h"
#include "form/Parser.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace {
using namespace test_classes;

// GoogleTest runs SetUpTestSuite once for each suite derived from this fixture, so a run of the
// whole program calls RegisterTestClasses three times: for WriterRoundTrip, WrittenOut and
// Unwritable. Registration therefore has to tolerate repetition, and a suite that reads test
// classes has to derive from here, so that it also works when run alone.
class WriterTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterTestClasses(); }
};

// Built components written back out: the description read into components, written, and read
// again builds the same tree (the same dump), and what is written is in the canonical layout.
struct RoundTripCase {
  const char* what;
  const char* text;
};

// GoogleTest finds PrintTo through the argument's namespace, so it must stay beside the struct.
// With it, a failing case is shown by its name rather than as raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.what; }

class WriterRoundTrip : public WriterTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(WriterRoundTrip, WrittenTreeReadsBackTheSame) {
  TRoot first(nullptr);
  kit::form::ReadComponent(first, GetParam().text, "T");
  const std::string written = kit::form::WriteComponent(first);
  TRoot second(nullptr);
  kit::form::ReadComponent(second, written, "WRITTEN");
  // The trees are compared through their dumps, because a dump also shows values that a
  // description leaves out as defaults. Comparing only the two descriptions could miss a value the
  // writer dropped by mistake.
  EXPECT_EQ(kit::form::DumpComponent(second), kit::form::DumpComponent(first)) << written;
  EXPECT_EQ(kit::form::WriteComponent(second), written);
  // Parsing the written text and formatting it again must change nothing, which ties
  // WriteComponent to the layout of FormatDescription. If one layout changes, the other has to
  // change with it.
  EXPECT_EQ(kit::form::FormatDescription(kit::form::Parser("WRITTEN", written).ParseDescription()), written);
}

// The texts here need not be in canonical layout, since only the written form is compared. In
// "every kind", Thing1.Link names Thing2, which the text reaches later, while Thing2.Link points
// back up to Root1, so references work in both directions. The "reference cycles" case adds a
// component that refers to itself and two that refer to each other; a writer that followed links
// instead of naming them would not end.
INSTANTIATE_TEST_SUITE_P(Descriptions, WriterRoundTrip,
                         ::testing::Values(RoundTripCase{"minimal", kMinimal},
                                           RoundTripCase{"every kind", R"(Root1: TRoot {
  Size = szLarge
  Label = "café\n\"quoted\""
  Flags = []
  Thing1: TThing {
    Size = -5
    Enabled = true
    Mode = mdAuto
    Flags = [mdOff, mdAuto]
    Notes = ["first", "", "third"]
    Link = Thing2
    Sub = { X = 7, Tag = "t" }
    Items = [{ Text = "a", Items = [{ Text = "a.1" }, {}] }, { Text = "b" }]
    OnPoke = Poke
    Thing2: TThing { Link = Root1 Size = 0x10 }
  }
  Leaf1: TLeaf {}
}
)"},
                                           RoundTripCase{"reference cycles", R"(Root1: TRoot {
  Link = Root1
  Thing1: TThing { Link = Thing2 }
  Thing2: TThing { Link = Thing1 }
  Leaf1: TLeaf {}
}
)"}),
                         CaseName());

// One tree written out both ways: the description leaves out values a new TThing has already
// (Size 0, Enabled false), and references and events that are not set; the dump keeps every
// value but those references and events, and says what a constant stands for.
const char kWrittenTree[] = R"(Root1: TRoot {
  Thing1: TThing {
    Size = szSmall
    Enabled = false
    Sub = { Tag = "t" }
    Items = [{ Text = "a" }]
    OnPoke = Poke
    Thing2: TThing { Link = Thing1 }
  }
  Leaf1: TLeaf {}
}
)";

struct WrittenCase {
  const char* what;
  // A plain function pointer is enough because WriteComponent and DumpComponent share this
  // signature, so one test body can run both over the same tree.
  std::string (*write)(TComponent&);
  // Compared character for character, so blank lines, indentation and the final line end are part
  // of what is expected.
  const char* expected;
};

void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.what; }

class WrittenOut : public WriterTest, public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(WrittenOut, ReadsThroughTheTables) {
  TRoot root(nullptr);
  kit::form::ReadComponent(root, kWrittenTree, "T");
  EXPECT_EQ(GetParam().write(root), GetParam().expected);
}

// For Thing1, "Size = szSmall" stays a bare constant in the description and becomes "szSmall (1)"
// in the dump, while "Enabled = false" from the source text survives only in the dump. Leaf1 has
// no properties but is still written, as an object with an empty body. A change to the published
// properties of TThing or TRoot, or to their order, changes the expected dump.
INSTANTIATE_TEST_SUITE_P(, WrittenOut,
                         ::testing::Values(WrittenCase{"description", &kit::form::WriteComponent,
                                                       R"(Root1: TRoot {

  Thing1: TThing {
    Size = szSmall
    Sub = { Tag = "t" }
    Items = [
      { Text = "a" },
    ]
    OnPoke = Poke

    Thing2: TThing {
      Link = Thing1
    }
  }

  Leaf1: TLeaf {
  }
}
)"},
                                           WrittenCase{"dump", &kit::form::DumpComponent, R"(Root1: TRoot
  Size = 0
  Label = ""
  Enabled = false
  Mode = mdOff
  Flags = []
  Notes = []
  Sub: TSub
    X = 0
    Tag = ""
  Items: 0 x TItem
  Fragile = 0
  Thing1: TThing
    Size = szSmall (1)
    Label = ""
    Enabled = false
    Mode = mdOff
    Flags = []
    Notes = []
    Sub: TSub
      X = 0
      Tag = "t"
    Items: 1 x TItem
      [0]
        Text = "a"
        Items: 0 x TItem
    OnPoke = Poke
    Fragile = 0
    Thing2: TThing
      Size = 0
      Label = ""
      Enabled = false
      Mode = mdOff
      Flags = []
      Notes = []
      Link = Thing1
      Sub: TSub
        X = 0
        Tag = ""
      Items: 0 x TItem
      Fragile = 0
  Leaf1: TLeaf
)"}),
                         CaseName());

// What a description cannot say: `spoil` changes a tree read from kMinimal (with `outside`, a
// TThing no one owns, at hand); writing and dumping it then raise `message`.
struct UnwritableCase {
  const char* what;
  // Runs after the tree is read and sets fields directly, so it can put in values that did not
  // come through the reader. `outside` has no name until a case gives it one.
  std::function<void(TRoot& root, TThing& outside)> spoil;
  std::string message;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.what; }

class Unwritable : public WriterTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(Unwritable, RaisesNamingObjectAndProperty) {
  TRoot root(nullptr);
  kit::form::ReadComponent(root, kMinimal, "T");
  TThing outside(nullptr);
  GetParam().spoil(root, outside);
  using Write = std::string (*)(TComponent&);
  const std::pair<const char*, Write> ways[] = {{"written", &kit::form::WriteComponent},
                                                {"dumped", &kit::form::DumpComponent}};
  // Both ways run in turn over the same spoiled tree and must give the same message, so a failed
  // write must leave the tree as it found it.
  for (const auto& [how, write] : ways) {
    try {
      const std::string text = write(root);
      // Without this line a writer that raised nothing would pass unnoticed. The failure is not
      // fatal, so the loop still tries the other way.
      ADD_FAILURE() << "no exception when " << how << ":\n" << text;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), GetParam().message) << how;
    }
  }
}

// The values sit close to the limits they break: 1001 is one past the upper bound of Size, and
// 0b1001 sets elements 0 and 3, of which only 3 is refused, so the message names that element and
// not the whole set. In "unnamed component" the new TThing is owned by root; having no name
// itself, it is described by its class and its owner.
INSTANTIATE_TEST_SUITE_P(
    , Unwritable,
    ::testing::Values(
        UnwritableCase{"reference to an unnamed component",
                       [](TRoot& root, TThing& outside) { root.Thing1->link = &outside; },
                       "cannot write Thing1.Link: it refers to a TThing that has no name"},
        UnwritableCase{
            "reference outside the description",
            [](TRoot& root, TThing& outside) {
              // The name decides which message comes: without it this would be the same case as
              // the one before, about a component that has no name.
              outside.SetName("Outside");
              root.Thing1->link = &outside;
            },
            "cannot write Thing1.Link: it refers to 'Outside', which is not in the description of Root1"},
        UnwritableCase{"enum value out of range", [](TRoot& root, TThing&) { root.Thing1->mode = 3; },
                       "cannot write Thing1.Mode: 3 is not a TMode value"},
        UnwritableCase{"negative enum value", [](TRoot& root, TThing&) { root.Thing2->mode = -1; },
                       "cannot write Thing2.Mode: -1 is not a TMode value"},
        UnwritableCase{"set element out of range", [](TRoot& root, TThing&) { root.Thing1->flags = 0b1001u; },
                       "cannot write Thing1.Flags: element 3 is not a TMode value"},
        UnwritableCase{"integer out of range", [](TRoot& root, TThing&) { root.Thing1->size = 1001; },
                       "cannot write Thing1.Size: 1001 lies outside -5..1000"},
        UnwritableCase{"control character in a string", [](TRoot& root, TThing&) { root.label = "a\rb"; },
                       "cannot write Root1.Label: control character 0x0D in string"},
        UnwritableCase{"invalid UTF-8 in a line",
                       [](TRoot& root, TThing&) {
                         // The index in the message counts from 0: "fine" is Notes[0] and passes,
                         // and the cut string is Notes[1].
                         root.Thing1->notes = {"fine", "caf\xC3"};  // a character cut after its first byte
                       },
                       "cannot write Thing1.Notes[1]: invalid UTF-8 in string"},
        UnwritableCase{"string in a sub-object", [](TRoot& root, TThing&) { root.Thing1->sub.tag = "\x01"; },
                       "cannot write Thing1.Sub.Tag: control character 0x01 in string"},
        UnwritableCase{"string in a nested item",
                       [](TRoot& root, TThing&) {
                         // Each emplace_back returns the new element, so the chain makes one item
                         // holding one child, the Items[0].Items[0] of the message. The text also
                         // holds 0x7F before the bad byte, yet the fault reported is the invalid
                         // UTF-8.
                         root.Thing1->items.emplace_back().children.emplace_back().text = "\x7F\xFF";
                       },
                       "cannot write Thing1.Items[0].Items[0].Text: invalid UTF-8 in string"},
        UnwritableCase{"event bound to a function that is no handler",
                       [](TRoot& root, TThing&) { root.Thing2->OnPoke = [](TObject*) {}; },
                       "cannot write Thing2.OnPoke: it holds a function that is no published handler"},
        UnwritableCase{"unnamed component", [](TRoot& root, TThing&) { (void)new TThing(&root); },
                       "cannot write a TThing owned by Root1: it has no name"},
        UnwritableCase{"component whose parent is outside",
                       [](TRoot& root, TThing& outside) {
                         outside.SetName("Outside");
                         auto* stray = new TThing(&root);
                         stray->SetName("Stray");
                         // Owner and parent differ here: root owns the component, but its parent
                         // lies outside the tree. Both are named first, so that the message can
                         // quote the two names and is not the one about a missing name.
                         stray->SetParentComponent(&outside);
                       },
                       "cannot write Stray: its parent 'Outside' is not in the description of Root1"}),
    CaseName());
}  // namespace
