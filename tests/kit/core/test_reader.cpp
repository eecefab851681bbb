// The form reader on toolkit-free test classes: what a description builds, and every fault it
// can hold, each with its message and place. A failed read leaves nothing behind.

#include "object/ClassRegistry.h"
#include "form/EReadError.h"
#include "form/FormReader.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"
#include "object/TComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {
int liveThings = 0;

const kit::TEnumType& ModeType() {
  static const kit::TEnumType type{"TMode", {"mdOff", "mdOn", "mdAuto"}};
  return type;
}
const kit::TIdentMap& SizeConstants() {
  static const kit::TIdentMap map{{{"szSmall", 1}, {"szLarge", 100}}};
  return map;
}

class TSub : public TObject {
public:
  static const TClass& StaticClass() {
    static const TClass cls = TClassBuilder<TSub>("TSub", &TObject::StaticClass())
                                  .Integer("X", [](TSub& s, int v) { s.x = v; })
                                  .String("Tag", [](TSub& s, const std::string& v) { s.tag = v; })
                                  .Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
  int x = 0;
  std::string tag;
};

class TItem : public TObject {
public:
  static const TClass& StaticClass() {
    static const TClass cls =
        TClassBuilder<TItem>("TItem", &TObject::StaticClass())
            .String("Text", [](TItem& i, const std::string& v) { i.text = v; })
            .Collection<TItem>("Items", [](TItem& i) -> TItem& { return i.children.emplace_back(); })
            .Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
  TItem() = default;
  TItem(TItem&& other) noexcept : text(std::move(other.text)), children(std::move(other.children)) {}
  std::string text;
  std::vector<TItem> children;
};

using TPokeEvent = std::function<void(TObject* Sender)>;

// A component with a property of every kind.
class TThing : public TComponent {
public:
  explicit TThing(TComponent* owner) : TComponent(owner) { ++liveThings; }
  ~TThing() override { --liveThings; }
  static const TClass& StaticClass() {
    static const TClass cls =
        TClassBuilder<TThing>("TThing", &TComponent::StaticClass())
            .Creatable()
            .Children(TComponent::StaticClass())
            .Integer(
                "Size", [](TThing& t, int v) { t.size = v; }, -5, 1000, &SizeConstants())
            .String("Label", [](TThing& t, const std::string& v) { t.label = v; })
            .Boolean("Enabled", [](TThing& t, bool v) { t.enabled = v; })
            .Enum("Mode", ModeType(), [](TThing& t, int v) { t.mode = v; })
            .Set("Flags", ModeType(), [](TThing& t, std::uint32_t v) { t.flags = v; })
            .Strings("Notes", [](TThing& t, const std::vector<std::string>& v) { t.notes = v; })
            .Reference<TThing>("Link", [](TThing& t, TThing* v) { t.link = v; })
            .Object<TSub>("Sub", [](TThing& t) -> TSub& { return t.sub; })
            .Collection<TItem>("Items", [](TThing& t) -> TItem& { return t.items.emplace_back(); })
            .Event("OnPoke", "TPokeEvent", &TThing::OnPoke)
            .Integer("Fragile",
                     [](TThing&, int v) {
                       if (v < 0) throw Exception("cannot be negative");
                     })
            .Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
  void SetParentComponent(TComponent* parent) override { parentComponent = parent; }
  void Loaded() override { loaded = true; }

  int size = 0;
  std::string label;
  bool enabled = false;
  int mode = 0;
  std::uint32_t flags = 0;
  std::vector<std::string> notes;
  TThing* link = nullptr;
  TSub sub;
  std::vector<TItem> items;
  TPokeEvent OnPoke;
  TComponent* parentComponent = nullptr;
  bool loaded = false;
};

// A component that takes no children.
class TLeaf : public TComponent {
public:
  explicit TLeaf(TComponent* owner) : TComponent(owner) {}
  static const TClass& StaticClass() {
    static const TClass cls =
        TClassBuilder<TLeaf>("TLeaf", &TComponent::StaticClass()).Creatable().NoChildren().Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
};

// A component class that cannot be created from a description.
class TAbstractThing : public TComponent {
public:
  static const TClass& StaticClass() {
    static const TClass cls =
        TClassBuilder<TAbstractThing>("TAbstractThing", &TComponent::StaticClass()).Build();
    return cls;
  }
};

// The root, like a form: published members and handlers.
class TRoot : public TThing {
public:
  explicit TRoot(TComponent* owner) : TThing(owner) {}
  static const TClass& StaticClass() {
    static const TClass cls = TClassBuilder<TRoot>("TRoot", &TThing::StaticClass())
                                  .Member("Thing1", &TRoot::Thing1)
                                  .Member("Thing2", &TRoot::Thing2)
                                  .Member("Leaf1", &TRoot::Leaf1)
                                  .Handler("Poke", &TRoot::Poke)
                                  .Handler("Other", &TRoot::Other)
                                  .Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
  void Poke(TObject* sender) { pokedBy = sender; }
  void Other(TObject*, int) {}

  TThing* Thing1 = nullptr;
  TThing* Thing2 = nullptr;
  TLeaf* Leaf1 = nullptr;
  TObject* pokedBy = nullptr;
};

class ReaderTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    kit::RegisterClass(TThing::StaticClass());
    kit::RegisterClass(TLeaf::StaticClass());
    kit::RegisterClass(TSub::StaticClass());
    kit::RegisterClass(TAbstractThing::StaticClass());
  }
  void SetUp() override { liveThings = 0; }
};

// The smallest description that binds every member.
const char* const kMinimal = R"(Root1: TRoot {
  Thing1: TThing {}
  Thing2: TThing {}
  Leaf1: TLeaf {}
}
)";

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
  for (int read = 1; read <= 2; ++read) {
    TLeaf leaf(nullptr);
    try {
      kit::form::ReadComponentResource(leaf);
      ADD_FAILURE() << "no exception on read " << read;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), "TLEAF:3:3: unknown property 'Nope' of TLeaf") << "read " << read;
    }
  }
}

struct BadCase {
  const char* what;
  std::string text;
  std::string error;
};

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
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReaderErrors,
    ::testing::Values(
        BadCase{"root class", "Root1: TThing {}", "TROOT:1:8: the root object is a 'TThing', expected TRoot"},
        BadCase{"unknown class", Wrap("  X1: TNothing {}"),
                "TROOT:2:7: unknown class 'TNothing'; did you mean 'TThing'?"},
        BadCase{"not a component", Wrap("  X1: TSub {}"), "TROOT:2:7: class 'TSub' is not a component"},
        BadCase{"not creatable", Wrap("  X1: TAbstractThing {}"),
                "TROOT:2:7: class 'TAbstractThing' cannot be created"},
        BadCase{"unknown property", Wrap("  Colour = 1"), "TROOT:2:3: unknown property 'Colour' of TRoot"},
        BadCase{"unknown sub-property", Wrap("  Sub = { Y = 1 }"),
                "TROOT:2:11: unknown property 'Y' of TSub"},
        BadCase{"assigned twice", Wrap("  Size = 1\n  Size = 2"),
                "TROOT:3:3: property 'Size' assigned twice (first at 2:3)"},
        BadCase{"integer wanted", Wrap("  Size = \"big\""),
                "TROOT:2:10: Size needs an integer, found a string"},
        BadCase{"integer range", Wrap("  Size = 1001"), "TROOT:2:10: Size must lie in -5..1000, found 1001"},
        BadCase{"unknown constant", Wrap("  Size = szHuge"),
                "TROOT:2:10: unknown constant 'szHuge' for Size"},
        BadCase{"string wanted", Wrap("  Label = 1"), "TROOT:2:11: Label needs a string, found an integer"},
        BadCase{"boolean wanted", Wrap("  Enabled = yes"),
                "TROOT:2:13: Enabled needs true or false, found identifier 'yes'"},
        BadCase{"enum value", Wrap("  Mode = mdFast"), "TROOT:2:10: 'mdFast' is not a TMode value"},
        BadCase{"set element", Wrap("  Flags = [mdOn, 3]"),
                "TROOT:2:18: set element of Flags must be a TMode value"},
        BadCase{"set twice", Wrap("  Flags = [mdOn, mdOn]"), "TROOT:2:18: 'mdOn' appears twice in Flags"},
        BadCase{"strings", Wrap("  Notes = [\"a\", 2]"),
                "TROOT:2:17: Notes holds only strings, found an integer"},
        BadCase{"record wanted", Wrap("  Sub = 3"),
                "TROOT:2:9: Sub needs a record '{ ... }' of TSub properties, found an integer"},
        BadCase{"items", Wrap("  Items = [{ Text = \"a\" }, 1]"),
                "TROOT:2:28: Items holds only TItem records, found an integer"},
        BadCase{"missing reference", Wrap("  Link = Thing9"),
                "TROOT:2:10: no object named 'Thing9' in the description; did you mean 'Thing1'?"},
        BadCase{"reference type", Wrap("  Link = Leaf1"),
                "TROOT:2:10: Link needs a TThing, 'Leaf1' is a TLeaf"},
        BadCase{"missing handler", Wrap("  OnPoke = Prod"),
                "TROOT:2:12: no published handler 'Prod' in TRoot"},
        BadCase{"handler type", Wrap("  OnPoke = Other"),
                "TROOT:2:12: handler 'Other' of TRoot does not fit OnPoke (TPokeEvent)"},
        BadCase{"handler wanted", Wrap("  OnPoke = \"Poke\""),
                "TROOT:2:12: OnPoke needs the name of a handler, found a string"},
        BadCase{"unknown member", Wrap("  Thing3: TThing {}"),
                "TROOT:2:3: no published member 'Thing3' in TRoot; did you mean 'Thing1'?"},
        BadCase{"member type", "Root1: TRoot {\n  Thing1: TLeaf {}\n}",
                "TROOT:2:11: published member 'Thing1' of TRoot is a TThing, not a TLeaf"},
        BadCase{"member unbound", "Root1: TRoot {\n  Thing1: TThing {}\n  Leaf1: TLeaf {}\n}",
                "TROOT:1:1: published member 'Thing2' of TRoot has no object in the description"},
        BadCase{"duplicate name", "Root1: TRoot {\n  Thing1: TThing {\n    Thing1: TThing {}\n  }\n}",
                "TROOT:3:5: duplicate name 'Thing1' (first at 2:3)"},
        BadCase{"leaf holds no children", "Root1: TRoot {\n  Leaf1: TLeaf {\n    Thing1: TThing {}\n  }\n}",
                "TROOT:3:5: TLeaf 'Leaf1' cannot hold child objects"},
        BadCase{"setter raises on a child",
                "Root1: TRoot {\n  Thing1: TThing {}\n  Thing2: TThing {\n    Fragile = -1\n  }\n  Leaf1: "
                "TLeaf {}\n}",
                "TROOT:4:5: Fragile: cannot be negative"}),
    [](const auto& test) {
      std::string name = test.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(ReaderTest, MinimalDescriptionBindsEveryMember) {
  TRoot root(nullptr);
  kit::form::ReadComponent(root, kMinimal, "TROOT");
  EXPECT_NE(root.Thing1, nullptr);
  EXPECT_NE(root.Thing2, nullptr);
  EXPECT_NE(root.Leaf1, nullptr);
  EXPECT_EQ(liveThings, 3);
}
}  // namespace

// The writer: formatting keeps the meaning of every description the reader accepts, and
// formatting twice changes nothing.
#include "form/DescriptionWriter.h"
#include "form/Parser.h"

namespace {
TEST_F(ReaderTest, FormatKeepsMeaningAndIsIdempotent) {
  const std::string descriptions[] = {
      kMinimal,
      R"(# before
Root1: TRoot {  # after the brace
  Size = szLarge  # a constant
  Label = "tab\tquote\"back\\slash\nline"
  Thing1: TThing {
    Flags = [mdOff, mdAuto]
    Notes = [
      # a comment inside a list moves out of it, but stays
      "first", "", "third"]
    Link = Thing2
    Sub = { X = -0x1F, Tag = "t" }
    Items = [{ Text = "a", Items = [{ Text = "a.1" }] }, { Text = "b" }]
    OnPoke = Poke
    Thing2: TThing { Link = Root1 }
    # closing
  }
  Leaf1: TLeaf {}
}
# the end
)",
  };
  for (const std::string& text : descriptions) {
    const kit::form::ObjectNode original = kit::form::ParseAndValidate(text, "T", TRoot::StaticClass());
    const std::string once = kit::form::FormatDescription(kit::form::Parser("T", text).ParseDescription());
    const kit::form::ObjectNode reread = kit::form::ParseAndValidate(once, "T", TRoot::StaticClass());
    EXPECT_EQ(kit::form::DumpDescription(reread), kit::form::DumpDescription(original)) << once;
    EXPECT_EQ(kit::form::FormatDescription(kit::form::Parser("T", once).ParseDescription()), once);
    for (const char* comment : {"# before", "# after the brace", "# a constant", "# a comment inside a list",
                                "# closing", "# the end"})
      if (text.find(comment) != std::string::npos) {
        EXPECT_NE(once.find(comment), std::string::npos) << comment;
      }
  }
}

TEST_F(ReaderTest, CheckDescriptionGathersEveryFault) {
  kit::RegisterClass(TRoot::StaticClass());
  const auto faults = kit::form::CheckDescription(R"(Root1: TRoot {
  Colour = 1
  Size = "big"
  Thing1: TThing { Mode = mdFast }
  Thing2: TNothing { Size = 1 }
  Leaf1: TLeaf {}
}
)",
                                       "T");
  std::vector<std::string> messages;
  messages.reserve(faults.size());
  for (const EReadError& e : faults) messages.push_back(e.Message());
  EXPECT_EQ(messages, (std::vector<std::string>{"T:2:3: unknown property 'Colour' of TRoot",
                                                "T:3:10: Size needs an integer, found a string",
                                                "T:4:27: 'mdFast' is not a TMode value",
                                                "T:5:11: unknown class 'TNothing'; did you mean 'TThing'?"}));
}

// Did you mean: every unknown name is answered with the nearest name valid at its place, a
// difference of letter case first, then at most two edits; a name far from all gets no hint.
struct MisspeltCase {
  const char* what;
  std::string text;
  std::string error;
};

class Misspelt : public ReaderTest, public ::testing::WithParamInterface<MisspeltCase> {};

TEST_P(Misspelt, IsAnsweredWithTheNearestName) {
  kit::RegisterClass(TRoot::StaticClass());
  const auto faults = kit::form::CheckDescription(GetParam().text, "T");
  ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0].Message());
  EXPECT_EQ(faults[0].Message(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Misspelt,
    ::testing::Values(
        MisspeltCase{"property_case", Wrap("  size = 1"),
                     "T:2:3: unknown property 'size' of TRoot; did you mean 'Size'?"},
        MisspeltCase{"property_swap", Wrap("  Lable = \"a\""),
                     "T:2:3: unknown property 'Lable' of TRoot; did you mean 'Label'?"},
        MisspeltCase{"sub_property", Wrap("  Sub = { Tga = \"t\" }"),
                     "T:2:11: unknown property 'Tga' of TSub; did you mean 'Tag'?"},
        MisspeltCase{"item_property", Wrap("  Items = [{ Txet = \"a\" }]"),
                     "T:2:14: unknown property 'Txet' of TItem; did you mean 'Text'?"},
        MisspeltCase{"class", Wrap("  X1: TLaef {}"), "T:2:7: unknown class 'TLaef'; did you mean 'TLeaf'?"},
        MisspeltCase{"form_class", "Root1: TRooot {}",
                     "T:1:8: unknown form class 'TRooot'; did you mean 'TRoot'?"},
        MisspeltCase{"member", Wrap("  Leaf2: TLeaf {}"),
                     "T:2:3: no published member 'Leaf2' in TRoot; did you mean 'Leaf1'?"},
        MisspeltCase{"handler", Wrap("  OnPoke = poke"),
                     "T:2:12: no published handler 'poke' in TRoot; did you mean 'Poke'?"},
        MisspeltCase{"enum_value", Wrap("  Mode = mdAtuo"),
                     "T:2:10: 'mdAtuo' is not a TMode value; did you mean 'mdAuto'?"},
        MisspeltCase{"set_element", Wrap("  Flags = [mdOn, mdAut]"),
                     "T:2:18: set element of Flags must be a TMode value; did you mean 'mdAuto'?"},
        MisspeltCase{"constant", Wrap("  Size = szlarge"),
                     "T:2:10: unknown constant 'szlarge' for Size; did you mean 'szLarge'?"},
        MisspeltCase{"boolean", Wrap("  Enabled = True"),
                     "T:2:13: Enabled needs true or false, found identifier 'True'; did you mean 'true'?"},
        MisspeltCase{"reference", Wrap("  Link = thing2"),
                     "T:2:10: no object named 'thing2' in the description; did you mean 'Thing2'?"},
        MisspeltCase{"too_far", Wrap("  Colour = 1"), "T:2:3: unknown property 'Colour' of TRoot"},
        MisspeltCase{"short_and_far", Wrap("  Nope = 1"), "T:2:3: unknown property 'Nope' of TRoot"}),
    [](const auto& test) { return std::string(test.param.what); });

// A message quotes at most about 60 characters of a name, then '…'; the place is the name's.
TEST_F(ReaderTest, LongNamesAreCutInMessages) {
  kit::RegisterClass(TRoot::StaticClass());
  const std::string name(100000, 'q');
  const auto faults = kit::form::CheckDescription(Wrap("  " + name + " = 1"), "T");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Message(), "T:2:3: unknown property '" + std::string(60, 'q') + "\u2026' of TRoot");
  EXPECT_EQ(faults[0].Pos().line, 2u);
  EXPECT_EQ(faults[0].Pos().column, 3u);
}
}  // namespace
