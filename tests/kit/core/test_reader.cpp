// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The form reader on toolkit-free test classes: what a description builds, and every fault it
// can hold, each with its message and place. A failed read leaves nothing behind.

#include "TestClasses.h"
#include "form/ComponentWriter.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "resources/Resources.h"

#include "BadCase.h"
#include "CaseName.h"
#include "PositionOf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
using namespace test_classes;

class ReaderTest : public ::testing::Test {
protected:
  void SetUp() override { liveThings = 0; }
};

TEST_F(ReaderTest, BuildsEveryKindOfValue) {
  TRoot root(nullptr);
  kit::form::ReadComponent(root, R"(Root1: TRoot {
  Size = szLarge
  Label = "café"
  Thing1: TThing {
    Size = -5
    Label = "Sub \"one\""
    Enabled = true
    Mode = mdAuto
    Flags = [mdOff, mdAuto]
    Notes = ["first", "", "third"]
    Link = Thing2
    Sub = { X = 7, Tag = "t" }
    Items = [
      { Text = "a", Items = [{ Text = "a.1" }] },
      { Text = "b" },
    ]
    OnPoke = Poke
    Thing2: TThing { Link = Root1 }
  }
  Leaf1: TLeaf {}
}
)",
                           "TEST");
  ASSERT_EQ(root.ComponentCount(), 3);
  EXPECT_EQ(root.Name(), "Root1");
  EXPECT_EQ(root.size, 100);
  TThing& t = *root.Thing1;
  EXPECT_EQ(t.Name(), "Thing1");
  EXPECT_EQ(t.Owner(), &root);
  EXPECT_EQ(t.parentComponent, &root);
  EXPECT_EQ(t.size, -5);
  EXPECT_EQ(t.label, "Sub \"one\"");
  EXPECT_TRUE(t.enabled);
  EXPECT_EQ(t.mode, 2);
  EXPECT_EQ(t.flags, 0b101u);
  EXPECT_EQ(t.notes, (std::vector<std::string>{"first", "", "third"}));
  EXPECT_EQ(t.link, root.Thing2);  // a reference to an object that comes later
  EXPECT_EQ(t.sub.x, 7);
  EXPECT_EQ(t.sub.tag, "t");
  ASSERT_EQ(t.items.size(), 2u);
  EXPECT_EQ(t.items[0].children.at(0).text, "a.1");
  EXPECT_EQ(t.items[1].text, "b");
  ASSERT_TRUE(t.OnPoke);
  t.OnPoke(&t);
  EXPECT_EQ(root.pokedBy, &t);
  EXPECT_EQ(root.Thing2->Owner(), &root);       // the root owns every component...
  EXPECT_EQ(root.Thing2->parentComponent, &t);  // ...whose parent is the enclosing object
  EXPECT_EQ(root.Thing2->link, &root);
  EXPECT_TRUE(t.loaded);
  EXPECT_TRUE(root.loaded);
}

// References are plain pointers resolved after every object exists: two objects naming each
// other are fine, and so is an object naming itself.
TEST_F(ReaderTest, ReferenceCyclesResolve) {
  TRoot root(nullptr);
  kit::form::ReadComponent(root, R"(Root1: TRoot {
  Link = Root1
  Thing1: TThing { Link = Thing2 }
  Thing2: TThing { Link = Thing1 }
  Leaf1: TLeaf {}
}
)",
                           "TROOT");
  EXPECT_EQ(root.link, &root);
  EXPECT_EQ(root.Thing1->link, root.Thing2);
  EXPECT_EQ(root.Thing2->link, root.Thing1);
}

// A `Name` in an object's body names the object: members, references and the names in use
// follow it, even where two objects swap the names of their headers.
TEST_F(ReaderTest, ANameInTheBodyNamesTheObject) {
  TRoot root(nullptr);
  kit::form::ReadComponent(root, R"(Root1: TRoot {
  Name = "Root2"
  Link = Thing1
  Thing2: TThing { Name = "Thing1" Link = Root2 Size = 1 }
  Thing1: TThing { Name = "Thing2" Size = 2 }
  Leaf1: TLeaf {}
}
)",
                           "TROOT");
  EXPECT_EQ(root.Name(), "Root2");
  ASSERT_NE(root.Thing1, nullptr);
  EXPECT_EQ(root.Thing1->Name(), "Thing1");
  EXPECT_EQ(root.Thing1->size, 1);
  EXPECT_EQ(root.Thing1->link, &root);
  EXPECT_EQ(root.Thing2->size, 2);
  EXPECT_EQ(root.link, root.Thing1);
  const std::string written = kit::form::WriteComponent(root);  // the name back in the header
  EXPECT_EQ(written.rfind("Root2: TRoot {\n", 0), 0u) << written;
  EXPECT_EQ(written.find("Name ="), std::string::npos) << written;
}

TEST_F(ReaderTest, MissingResourceSaysWhichDescription) {
  TRoot root(nullptr);
  try {
    kit::form::ReadComponentResource(root);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "form description TROOT of TRoot not found in the executable");
  }
}

// Every component of a class reads its embedded description, and builds the same each time;
// a faulty description raises its fault on every read, not only the first.
TEST_F(ReaderTest, EmbeddedDescriptionBuildsTheSameOnEveryRead) {
  for (int read = 1; read <= 2; ++read) {
    TThing thing(nullptr);
    kit::form::ReadComponentResource(thing);
    EXPECT_EQ(thing.label, "embedded") << "read " << read;
    EXPECT_EQ(thing.notes, (std::vector<std::string>{"one", "two"})) << "read " << read;
    EXPECT_TRUE(thing.loaded) << "read " << read;
  }
  const kit::ResourceEntry* faulty = kit::FindResource("RCDATA", "TLEAF");
  ASSERT_NE(faulty, nullptr);
  const std::string expected =
      "TLEAF:" + PositionOf(faulty->data, "Nope") + ": unknown property 'Nope' of TLeaf";
  for (int read = 1; read <= 2; ++read) {
    TLeaf leaf(nullptr);
    try {
      kit::form::ReadComponentResource(leaf);
      ADD_FAILURE() << "no exception on read " << read;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), expected) << "read " << read;
    }
  }
}

std::string Wrap(const std::string& body) {
  return "Root1: TRoot {\n" + body + "\n  Thing1: TThing {}\n  Thing2: TThing {}\n  Leaf1: TLeaf {}\n}\n";
}

class ReaderErrors : public ReaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ReaderErrors, RaiseWithPlaceAndLeaveNothingBehind) {
  TRoot root(nullptr);
  try {
    kit::form::ReadComponent(root, GetParam().text, "TROOT");
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), GetParam().error);
  }
  EXPECT_EQ(root.ComponentCount(), 0);
  EXPECT_EQ(liveThings, 1);  // the root alone
  EXPECT_EQ(root.Thing1, nullptr);
  EXPECT_EQ(root.Thing2, nullptr);
  EXPECT_EQ(root.Leaf1, nullptr);
  // The root keeps its name and values, as new.
  EXPECT_EQ(root.Name(), "");
  EXPECT_EQ(root.size, 0);
  EXPECT_EQ(root.label, "");
  EXPECT_EQ(root.notes, std::vector<std::string>());
  EXPECT_EQ(root.sub.x, 0);
  EXPECT_EQ(root.link, nullptr);
  EXPECT_FALSE(root.OnPoke);
  EXPECT_FALSE(root.Loading());
}

// A faulty description of TRoot and its message, placed where `marker` first occurs (past
// `after`, if given).
BadCase At(std::string what, std::string text, std::string_view marker, std::string_view message,
           std::string_view after = {}) {
  return BadCase::At(std::move(what), std::move(text), "TROOT", marker, message, after);
}

BadCase AssignedTwice() {
  const std::string text = Wrap("  Size = 1\n  Size = 2");
  return At("assigned twice", text, "Size = 2",
            "property 'Size' assigned twice (first at " + PositionOf(text, "Size = 1") + ")");
}

// Every fault's message, in the order the check reported them.
std::vector<std::string> MessagesOf(const std::vector<EReadError>& faults) {
  std::vector<std::string> messages;
  messages.reserve(faults.size());
  for (const EReadError& e : faults) messages.push_back(e.Message());
  return messages;
}

// A `Name` in an object's body is its name for every check, as it is once built.
BadCase RenamedOntoAName() {
  const std::string text =
      "Root1: TRoot {\n  Thing1: TThing {}\n  Thing2: TThing { Name = \"Thing1\" }\n  Leaf1: TLeaf {}\n}";
  return At("renamed onto a name in use", text, "\"Thing1\"",
            "duplicate name 'Thing1' (first at " + PositionOf(text, "Thing1") + ")");
}

BadCase DuplicateName() {
  const std::string text = "Root1: TRoot {\n  Thing1: TThing {\n    Thing1: TThing {}\n  }\n}";
  return At("duplicate name", text, "Thing1",
            "duplicate name 'Thing1' (first at " + PositionOf(text, "Thing1") + ")", "Thing1: TThing {");
}

// Bodies are checked as they are read, but a fault in a body comes after every fault of the
// names, and a reference may name an object further down: the first fault reported is the
// first of the whole check, not the first met while reading.
BadCase NameFaultAfterABodyFault() {
  const std::string text =
      "Root1: TRoot {\n  Size = 9999\n  Thing1: TThing {}\n  Thing2: TThing { Name = \"Thing1\" }\n  Leaf1: "
      "TLeaf {}\n}";
  return At("a name fault after a body fault", text, "\"Thing1\"",
            "duplicate name 'Thing1' (first at " + PositionOf(text, "Thing1") + ")");
}

BadCase MissingReferenceBeforeABodyFault() {
  return At("a missing reference before a body fault",
            "Root1: TRoot {\n  Link = Thing9\n  Thing1: TThing { Size = 9999 }\n  Thing2: TThing {}\n  "
            "Leaf1: TLeaf {}\n}",
            "Thing9", "no object named 'Thing9' in the description; did you mean 'Thing1'?");
}

BadCase ReferenceDownTheTreeOfTheWrongClass() {
  return At("a reference down the tree of the wrong class",
            "Root1: TRoot {\n  Thing1: TThing {\n    Link = Leaf1\n  }\n  Thing2: TThing {}\n  Leaf1: "
            "TLeaf { Tag = 1 }\n}",
            "Leaf1", "Link needs a TThing, 'Leaf1' is a TLeaf");
}

INSTANTIATE_TEST_SUITE_P(
    , ReaderErrors,
    ::testing::Values(
        At("root class", "Root1: TThing {}", "TThing", "the root object is a 'TThing', expected TRoot"),
        At("unknown class", Wrap("  X1: TNothing {}"), "TNothing",
           "unknown class 'TNothing'; did you mean 'TThing'?"),
        At("not a component", Wrap("  X1: TSub {}"), "TSub", "class 'TSub' is not a component"),
        At("not creatable", Wrap("  X1: TAbstractThing {}"), "TAbstractThing",
           "class 'TAbstractThing' cannot be created"),
        At("unknown property", Wrap("  Colour = 1"), "Colour", "unknown property 'Colour' of TRoot"),
        At("unknown sub-property", Wrap("  Sub = { Y = 1 }"), "Y", "unknown property 'Y' of TSub"),
        AssignedTwice(),
        At("integer wanted", Wrap("  Size = \"big\""), "\"big\"", "Size needs an integer, found a string"),
        At("integer range", Wrap("  Size = 1001"), "1001", "Size must lie in -5..1000, found 1001"),
        At("unknown constant", Wrap("  Size = szHuge"), "szHuge", "unknown constant 'szHuge' for Size"),
        At("string wanted", Wrap("  Label = 1"), "1", "Label needs a string, found an integer", "Label = "),
        At("boolean wanted", Wrap("  Enabled = yes"), "yes",
           "Enabled needs true or false, found identifier 'yes'"),
        At("enum value", Wrap("  Mode = mdFast"), "mdFast", "'mdFast' is not a TMode value"),
        At("set element", Wrap("  Flags = [mdOn, 3]"), "3", "set element of Flags must be a TMode value"),
        At("set twice", Wrap("  Flags = [mdOn, mdOn]"), "mdOn", "'mdOn' appears twice in Flags", "mdOn,"),
        At("strings", Wrap("  Notes = [\"a\", 2]"), "2", "Notes holds only strings, found an integer",
           "\"a\","),
        At("record wanted", Wrap("  Sub = 3"), "3",
           "Sub needs a record '{ ... }' of TSub properties, found an integer"),
        At("items", Wrap("  Items = [{ Text = \"a\" }, 1]"), "1",
           "Items holds only TItem records, found an integer", "},"),
        At("missing reference", Wrap("  Link = Thing9"), "Thing9",
           "no object named 'Thing9' in the description; did you mean 'Thing1'?"),
        At("reference type", Wrap("  Link = Leaf1"), "Leaf1", "Link needs a TThing, 'Leaf1' is a TLeaf",
           "Link = "),
        At("missing handler", Wrap("  OnPoke = Prod"), "Prod", "no published handler 'Prod' in TRoot"),
        At("handler type", Wrap("  OnPoke = Other"), "Other",
           "handler 'Other' of TRoot does not fit OnPoke (TPokeEvent)"),
        At("handler wanted", Wrap("  OnPoke = \"Poke\""), "\"Poke\"",
           "OnPoke needs the name of a handler, found a string"),
        At("unknown member", Wrap("  Thing3: TThing {}"), "Thing3",
           "no published member 'Thing3' in TRoot; did you mean 'Thing1'? Or declare 'TThing* Thing3 = "
           "nullptr;' "
           "in TRoot and '.Member(\"Thing3\", &TRoot::Thing3)' in its class table (formtool class writes "
           "both)"),
        At("member type", "Root1: TRoot {\n  Thing1: TLeaf {}\n}", "TLeaf",
           "published member 'Thing1' of TRoot is a TThing, not a TLeaf"),
        At("member unbound", "Root1: TRoot {\n  Thing1: TThing {}\n  Leaf1: TLeaf {}\n}", "Root1",
           "published member 'Thing2' of TRoot has no object in the description"),
        DuplicateName(), RenamedOntoAName(),
        At("renamed onto no member",
           "Root1: TRoot {\n  Thing1: TThing { Name = \"Thing9\" }\n  Thing2: TThing {}\n  Leaf1: TLeaf "
           "{}\n}",
           "\"Thing9\"",
           "no published member 'Thing9' in TRoot; did you mean 'Thing1'? Or declare 'TThing* Thing9 = "
           "nullptr;' in TRoot and '.Member(\"Thing9\", &TRoot::Thing9)' in its class table (formtool class "
           "writes both)"),
        At("renamed to no identifier", Wrap("  Leaf2: TLeaf { Name = \"9 x\" }"), "\"9 x\"",
           "Name must be an identifier, found '9 x'"),
        At("renamed to nothing", Wrap("  Name = \"\""), "\"\"", "Name must be an identifier, found ''"),
        At("the name before renaming", Wrap("  Name = \"Root2\"\n  Link = Root1"), "Root1",
           "no object named 'Root1' in the description; did you mean 'Root2'?", "Link = "),
        At("leaf holds no children", "Root1: TRoot {\n  Leaf1: TLeaf {\n    Thing1: TThing {}\n  }\n}",
           "Thing1", "TLeaf 'Leaf1' cannot hold child objects"),
        At("setter raises after the root's values",
           "Root1: TRoot {\n  Name = \"Root2\"\n  Size = 7\n  Label = \"set\"\n  Notes = [\"a\"]\n  Sub = { "
           "X = "
           "3 }\n  Link = Root2\n  OnPoke = Poke\n  Thing1: TThing {}\n  Thing2: TThing { Fragile = -1 }\n  "
           "Leaf1: TLeaf {}\n}",
           "Fragile", "Fragile: cannot be negative"),
        At("setter raises on a child",
           "Root1: TRoot {\n  Thing1: TThing {}\n  Thing2: TThing {\n    Fragile = -1\n  }\n  Leaf1: "
           "TLeaf {}\n}",
           "Fragile", "Fragile: cannot be negative"),
        NameFaultAfterABodyFault(), MissingReferenceBeforeABodyFault(),
        ReferenceDownTheTreeOfTheWrongClass()),
    CaseName());

// A second read into a root that holds what a first one built clashes with its names: the
// clash is named at its place, and the root stays as the first read left it, its members
// still filled, its name and values its own.
TEST_F(ReaderTest, AFailedReadLeavesWhatAnEarlierReadBuilt) {
  TRoot root(nullptr);
  kit::form::ReadComponent(root, kMinimal, "TROOT");
  TThing* const thing1 = root.Thing1;
  TThing* const thing2 = root.Thing2;
  TLeaf* const leaf1 = root.Leaf1;
  const std::string again =
      "Root1: TRoot {\n  Name = \"Root2\"\n  Size = 7\n  Leaf1: TLeaf {}\n  Thing2: TThing { Name = "
      "\"Thing1\" }\n  Thing1: TThing { Name = \"Thing2\" }\n}\n";
  try {
    kit::form::ReadComponent(root, again, "TROOT");
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(),
              "TROOT:" + PositionOf(again, "Leaf1") + ": a component named 'Leaf1' already exists");
  }
  EXPECT_EQ(root.Name(), "Root1");
  EXPECT_EQ(root.size, 0);
  EXPECT_EQ(root.ComponentCount(), 3);
  EXPECT_EQ(liveThings, 3);
  EXPECT_EQ(root.Thing1, thing1);
  EXPECT_EQ(root.Thing2, thing2);
  EXPECT_EQ(root.Leaf1, leaf1);
  EXPECT_EQ(root.FindComponent("Leaf1"), leaf1);
}

// A clash is placed at the name that clashes: a `Name` in the body, where one is written.
TEST_F(ReaderTest, AClashIsPlacedAtTheNameInTheBody) {
  TRoot root(nullptr);
  TThing taken(&root);
  taken.SetName("Thing9");
  const std::string text =
      "Root1: TRoot {\n  Thing1: TThing { Name = \"Thing9\" }\n  Thing2: TThing {}\n  Leaf1: TLeaf {}\n}\n";
  std::vector<EReadError> notes;  // as the generic form: Thing9 is no member
  try {
    kit::form::ReadComponent(root, text, "TROOT", &notes);
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(),
              "TROOT:" + PositionOf(text, "\"Thing9\"") + ": a component named 'Thing9' already exists");
  }
  EXPECT_EQ(root.ComponentCount(), 1);
  EXPECT_EQ(root.Name(), "");
}

// A class made at run time and destroyed may leave its address to the next one made: a
// description checked for the first is checked again for the second, against its own tables.
class TReshaped : public TComponent {
public:
  explicit TReshaped(TComponent* owner) : TComponent(owner) {}
  static inline const TClass* shape = nullptr;
  [[nodiscard]] const TClass& ClassType() const override { return *shape; }
  std::string label;
  std::vector<std::string> notes;
};

TEST_F(ReaderTest, AClassAtTheAddressOfAnEndedOneChecksItsDescriptionAgain) {
  using Builder = TClassBuilder<TReshaped>;
  const auto label = [](Builder b) {
    return std::move(
        b.String("Label", &TReshaped::label, [](TReshaped& r, const std::string& v) { r.label = v; }));
  };
  std::optional<TClass> cls;
  {  // TTHING as test_core embeds it: a label and notes
    Builder b = label(Builder("TThing", &TComponent::StaticClass()));
    cls.emplace(b.Strings("Notes", &TReshaped::notes, [](TReshaped& r, const std::vector<std::string>& v) {
                   r.notes = v;
                 }).Build());
  }
  TReshaped::shape = &*cls;
  {
    TReshaped first(nullptr);
    kit::form::ReadComponentResource(first);
    EXPECT_EQ(first.notes, (std::vector<std::string>{"one", "two"}));
  }
  const TClass* const address = &*cls;
  cls.reset();
  cls.emplace(label(Builder("TThing", &TComponent::StaticClass())).Build());  // no Notes
  ASSERT_EQ(&*cls, address);
  TReshaped::shape = &*cls;
  const kit::ResourceEntry* resource = kit::FindResource("RCDATA", "TTHING");
  ASSERT_NE(resource, nullptr);
  TReshaped second(nullptr);
  try {
    kit::form::ReadComponentResource(second);
    ADD_FAILURE() << "read into a class without Notes";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(),
              "TTHING:" + PositionOf(resource->data, "Notes") + ": unknown property 'Notes' of TThing");
  }
  TReshaped::shape = nullptr;
}

TEST_F(ReaderTest, MinimalDescriptionBindsEveryMember) {
  TRoot root(nullptr);
  kit::form::ReadComponent(root, kMinimal, "TROOT");
  EXPECT_NE(root.Thing1, nullptr);
  EXPECT_NE(root.Thing2, nullptr);
  EXPECT_NE(root.Leaf1, nullptr);
  EXPECT_EQ(liveThings, 3);
}

TEST_F(ReaderTest, CheckDescriptionGathersEveryFault) {
  const std::string text = R"(Root1: TRoot {
  Colour = 1
  Size = "big"
  Thing1: TThing { Mode = mdFast }
  Thing2: TNothing { Size = 1 }
  Leaf1: TLeaf {}
}
)";
  EXPECT_EQ(MessagesOf(kit::form::CheckDescription(text, "T")),
            (std::vector<std::string>{
                "T:" + PositionOf(text, "Colour") + ": unknown property 'Colour' of TRoot",
                "T:" + PositionOf(text, "\"big\"") + ": Size needs an integer, found a string",
                "T:" + PositionOf(text, "mdFast") + ": 'mdFast' is not a TMode value",
                "T:" + PositionOf(text, "TNothing") + ": unknown class 'TNothing'; did you mean 'TThing'?"}));
}

// A name or a property given again, and again: each repeat is a fault that points at the
// first, and a renamed object no longer answers to its header's name.
TEST_F(ReaderTest, EveryRepeatPointsAtTheFirst) {
  const std::string text = R"(Root1: TRoot {
  Size = 1
  Size = 2
  Size = 3
  Thing1: TThing {}
  Thing2: TThing { Name = "Thing1" }
  Thing1: TThing {
    Label = "a"
    Sub = { Tag = "a", Tag = "b" }
    Label = "b"
  }
  Leaf1: TLeaf {}
}
)";
  const std::string first = PositionOf(text, "Thing1");
  EXPECT_EQ(MessagesOf(kit::form::CheckDescription(text, "T")),
            (std::vector<std::string>{
                "T:" + PositionOf(text, "\"Thing1\"") + ": duplicate name 'Thing1' (first at " + first + ")",
                "T:" + PositionOf(text, "Thing1", "\"Thing1\" }") + ": duplicate name 'Thing1' (first at " +
                    first + ")",
                "T:" + PositionOf(text, "Size = 2") + ": property 'Size' assigned twice (first at " +
                    PositionOf(text, "Size = 1") + ")",
                "T:" + PositionOf(text, "Size = 3") + ": property 'Size' assigned twice (first at " +
                    PositionOf(text, "Size = 1") + ")",
                "T:" + PositionOf(text, "Tag = \"b\"") + ": property 'Tag' assigned twice (first at " +
                    PositionOf(text, "Tag = \"a\"") + ")",
                "T:" + PositionOf(text, "Label = \"b\"") + ": property 'Label' assigned twice (first at " +
                    PositionOf(text, "Label = \"a\"") + ")",
                "T:" + PositionOf(text, "Root1") +
                    ": published member 'Thing2' of TRoot has no object in the description"}));
}

// Bodies of one class are checked alike whatever each assigns, in any order: a value at the
// edge of its range, a name spelt in another case, or a property repeated where the body
// before assigned another one, gets the fault it would get in a body of its own.
TEST_F(ReaderTest, EveryBodyOfAClassIsCheckedOnItsOwn) {
  const std::string text = R"(Root1: TRoot {
  Size = 1000
  Label = "r"
  Thing1: TThing {
    Size = -5
    Label = "a"
    Enabled = true
    Mode = mdOn
    Notes = ["x"]
  }
  Thing2: TThing {
    Size = -6
    Label = "b"
    Label = "c"
    size = 2
    Mode = mdFast
    Enabled = True
    Notes = ["y", 1]
  }
  Leaf1: TLeaf {}
}
)";
  EXPECT_EQ(MessagesOf(kit::form::CheckDescription(text, "T")),
            (std::vector<std::string>{
                "T:" + PositionOf(text, "-6") + ": Size must lie in -5..1000, found -6",
                "T:" + PositionOf(text, "Label = \"c\"") + ": property 'Label' assigned twice (first at " +
                    PositionOf(text, "Label = \"b\"") + ")",
                "T:" + PositionOf(text, "size") + ": unknown property 'size' of TThing; did you mean 'Size'?",
                "T:" + PositionOf(text, "mdFast") + ": 'mdFast' is not a TMode value",
                "T:" + PositionOf(text, "True") +
                    ": Enabled needs true or false, found identifier 'True'; did you mean 'true'?",
                "T:" + PositionOf(text, "1]") + ": Notes holds only strings, found an integer"}));
}

// A body that begins as the body before it of its class began and then repeats one of those
// properties gets the faults pointing at its own first assignment.
TEST_F(ReaderTest, ARepeatAfterTheSameBeginningPointsAtThisBody) {
  const std::string text = R"(Root1: TRoot {
  Thing1: TThing {
    Size = 1
    Label = "a"
    Enabled = true
  }
  Thing2: TThing {
    Size = 2
    Label = "b"
    Size = 3
    Label = "c"
  }
  Leaf1: TLeaf {}
}
)";
  EXPECT_EQ(MessagesOf(kit::form::CheckDescription(text, "T")),
            (std::vector<std::string>{
                "T:" + PositionOf(text, "Size = 3") + ": property 'Size' assigned twice (first at " +
                    PositionOf(text, "Size = 2") + ")",
                "T:" + PositionOf(text, "Label = \"c\"") + ": property 'Label' assigned twice (first at " +
                    PositionOf(text, "Label = \"b\"") + ")"}));
}

// Bodies of one class in a few shapes, in turn, with values of every kind: a body that goes on
// in the shape of an earlier one, or parts from all of them, still gets each fault it would get
// on its own, and the faults inside a record come before those of the assignments after it.
TEST_F(ReaderTest, BodiesInTurnOfSeveralShapesGetEveryFault) {
  const std::string text = R"(Root1: TRoot {
  Thing1: TThing {
    Size = 1
    Flags = [mdOn]
    Link = Thing2
    OnPoke = Poke
    Sub = { X = 1, Tag = "a" }
    Items = [
      { Text = "a" },
      { Text = "b", Items = [{ Text = "c" }] },
      { Items = [], Text = "d" },
      { Text = "e", Items = [{ Text = "f", Text = "g" }] },
      { Items = [{ Tex = "h" }], Text = "i", Text = "j" },
      { Text = "k", Items = [] },
    ]
    Label = "x"
  }
  Thing2: TThing {
    Size = 2
    Flags = [mdOn, mdOn]
    Link = Thing1
    OnPoke = Other
    Sub = { X = 1, Tag = 2 }
    Label = 3
  }
  Leaf1: TLeaf {}
}
)";
  EXPECT_EQ(
      MessagesOf(kit::form::CheckDescription(text, "T")),
      (std::vector<std::string>{
          "T:" + PositionOf(text, "Text = \"g\"") + ": property 'Text' assigned twice (first at " +
              PositionOf(text, "Text = \"f\"") + ")",
          "T:" + PositionOf(text, "Tex ") + ": unknown property 'Tex' of TItem; did you mean 'Text'?",
          "T:" + PositionOf(text, "Text = \"j\"") + ": property 'Text' assigned twice (first at " +
              PositionOf(text, "Text = \"i\"") + ")",
          "T:" + PositionOf(text, "mdOn", "mdOn,") + ": 'mdOn' appears twice in Flags",
          "T:" + PositionOf(text, "Other") + ": handler 'Other' of TRoot does not fit OnPoke (TPokeEvent)",
          "T:" + PositionOf(text, "2 }") + ": Tag needs a string, found an integer",
          "T:" + PositionOf(text, "3\n") + ": Label needs a string, found an integer"}));
}

// Did you mean: every unknown name is answered with the nearest name valid at its place, a
// difference of letter case first, then at most two edits; a name far from all gets no hint.
struct MisspeltCase {
  const char* what;
  std::string text;
  std::string marker;  // the misspelt name, where the fault is placed
  std::string message;
};

class Misspelt : public ReaderTest, public ::testing::WithParamInterface<MisspeltCase> {};

TEST_P(Misspelt, IsAnsweredWithTheNearestName) {
  const auto faults = kit::form::CheckDescription(GetParam().text, "T");
  ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0].Message());
  EXPECT_EQ(faults[0].Message(),
            "T:" + PositionOf(GetParam().text, GetParam().marker) + ": " + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    , Misspelt,
    ::testing::Values(
        MisspeltCase{"property_case", Wrap("  size = 1"), "size",
                     "unknown property 'size' of TRoot; did you mean 'Size'?"},
        MisspeltCase{"property_swap", Wrap("  Lable = \"a\""), "Lable",
                     "unknown property 'Lable' of TRoot; did you mean 'Label'?"},
        MisspeltCase{"sub_property", Wrap("  Sub = { Tga = \"t\" }"), "Tga",
                     "unknown property 'Tga' of TSub; did you mean 'Tag'?"},
        MisspeltCase{"item_property", Wrap("  Items = [{ Txet = \"a\" }]"), "Txet",
                     "unknown property 'Txet' of TItem; did you mean 'Text'?"},
        MisspeltCase{"class", Wrap("  X1: TLaef {}"), "TLaef",
                     "unknown class 'TLaef'; did you mean 'TLeaf'?"},
        MisspeltCase{"form_class", "Root1: TRooot {}", "TRooot",
                     "unknown form class 'TRooot'; did you mean 'TRoot'?"},
        MisspeltCase{
            "member", Wrap("  Leaf2: TLeaf {}"), "Leaf2",
            "no published member 'Leaf2' in TRoot; did you mean 'Leaf1'? Or declare 'TLeaf* Leaf2 = "
            "nullptr;' in TRoot and '.Member(\"Leaf2\", &TRoot::Leaf2)' in its class table (formtool "
            "class writes both)"},
        MisspeltCase{"handler", Wrap("  OnPoke = poke"), "poke",
                     "no published handler 'poke' in TRoot; did you mean 'Poke'?"},
        MisspeltCase{"enum_value", Wrap("  Mode = mdAtuo"), "mdAtuo",
                     "'mdAtuo' is not a TMode value; did you mean 'mdAuto'?"},
        MisspeltCase{"set_element", Wrap("  Flags = [mdOn, mdAut]"), "mdAut",
                     "set element of Flags must be a TMode value; did you mean 'mdAuto'?"},
        MisspeltCase{"constant", Wrap("  Size = szlarge"), "szlarge",
                     "unknown constant 'szlarge' for Size; did you mean 'szLarge'?"},
        MisspeltCase{"boolean", Wrap("  Enabled = True"), "True",
                     "Enabled needs true or false, found identifier 'True'; did you mean 'true'?"},
        MisspeltCase{"reference", Wrap("  Link = thing2"), "thing2",
                     "no object named 'thing2' in the description; did you mean 'Thing2'?"},
        // Between names as near, the first in the order of spelling, wherever each stands.
        MisspeltCase{"reference_tie",
                     "Root1: TRoot {\n  Link = Thing5\n  Thing2: TThing {}\n  Thing1: TThing {}\n  Leaf1: "
                     "TLeaf {}\n}\n",
                     "Thing5", "no object named 'Thing5' in the description; did you mean 'Thing1'?"},
        MisspeltCase{"too_far", Wrap("  Colour = 1"), "Colour", "unknown property 'Colour' of TRoot"},
        MisspeltCase{"short_and_far", Wrap("  Nope = 1"), "Nope", "unknown property 'Nope' of TRoot"}),
    [](const auto& test) { return std::string(test.param.what); });

// A message quotes at most about 60 characters of a name, then '…'; the place is the name's.
TEST_F(ReaderTest, LongNamesAreCutInMessages) {
  const std::string name(100000, 'q');
  const std::string text = Wrap("  " + name + " = 1");
  const auto faults = kit::form::CheckDescription(text, "T");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Message(), "T:" + PositionOf(text, name) + ": unknown property '" +
                                     std::string(60, 'q') + "\u2026' of TRoot");
  EXPECT_EQ(PlaceText(faults[0].Pos()), PositionOf(text, name));
}

// Past a hundred faults the check stops, with a last message where the one too many stands.
TEST_F(ReaderTest, TheCheckStopsAfterAHundredFaults) {
  std::string body;
  for (int i = 0; i < 150; ++i) body += "  Zzz" + std::to_string(i) + " = 1\n";
  const std::string text = Wrap(body);
  const auto faults = kit::form::CheckDescription(text, "T");
  ASSERT_EQ(faults.size(), 101u);
  EXPECT_EQ(faults[99].Message(), "T:" + PositionOf(text, "Zzz99") + ": unknown property 'Zzz99' of TRoot");
  EXPECT_EQ(faults[100].Message(),
            "T:" + PositionOf(text, "Zzz100") + ": more than 100 faults; the check stops here");
}
}  // namespace
