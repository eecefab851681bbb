// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// The description writer: formatting keeps the meaning of every description the reader
// accepts, and formatting twice changes nothing.

#include "TestClasses.h"
#include "form/DescriptionWriter.h"
#include "form/FormReader.h"
#include "form/Parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using namespace test_classes;

// The fixture is empty: the tests share no state, and each builds its trees from its own text.
class DescriptionWriter : public ::testing::Test {};

TEST_F(DescriptionWriter, FormatKeepsMeaningAndIsIdempotent) {
  // The second text puts comments after a brace, behind a value and inside a list, and mixes in
  // escapes, nested items and a negative hexadecimal number.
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
    const kit::form::ObjectNode original =
        kit::form::ParseAndValidate(text, "T", TRoot::StaticClass()).Root();
    // The formatter takes the whole parsed description, which carries the comments; the validated
    // root used for the dumps does not.
    const std::string once = kit::form::FormatDescription(kit::form::Parser("T", text).ParseDescription());
    const kit::form::ObjectNode reread = kit::form::ParseAndValidate(once, "T", TRoot::StaticClass()).Root();
    // Meaning is compared by dump, not by text, because formatting may change the layout; a
    // failure prints the formatted text.
    EXPECT_EQ(kit::form::DumpDescription(reread), kit::form::DumpDescription(original)) << once;
    EXPECT_EQ(kit::form::FormatDescription(kit::form::Parser("T", once).ParseDescription()), once);
    for (const char* comment : {"# before", "# after the brace", "# a constant", "# a comment inside a list",
                                "# closing", "# the end"})
      if (text.find(comment) != std::string::npos) {
        // The dumps are made from the root alone, so a lost comment would not show there and is
        // looked for here; the guard passes over comments the text at hand does not contain.
        EXPECT_NE(once.find(comment), std::string::npos) << comment;
      }
  }
}
// The dump of a validated tree: each value as the formatter spells it, with its kind and what
// a constant stands for; sub-objects and collection items nested.
TEST_F(DescriptionWriter, DumpsEveryValueWithItsKind) {
  const kit::form::ObjectNode tree = kit::form::ParseAndValidate(R"(Root1: TRoot {
  Size = szLarge
  Label = "a\tb"
  Enabled = true
  Mode = mdAuto
  Flags = [mdOff, mdOn]
  Notes = ["x", ""]
  Link = Thing1
  Sub = { X = 0x1F }
  Items = [{ Text = "i" }]
  OnPoke = Poke
  Thing1: TThing { Size = -5 }
  Thing2: TThing {}
  Leaf1: TLeaf {}
}
)",
                                                                 "T", TRoot::StaticClass())
                                         .Root();
  // A named constant also shows its number, 100 for szLarge, while 0x1F keeps its spelling. An
  // object without properties, such as Thing2, takes one line, and items stand under their index
  // after a count.
  EXPECT_EQ(kit::form::DumpDescription(tree), R"(Root1: TRoot
  Size: integer = szLarge (100)
  Label: string = "a\tb"
  Enabled: boolean = true
  Mode: TMode = mdAuto
  Flags: set of TMode = [mdOff, mdOn]
  Notes: strings = ["x", ""]
  Link: reference to TThing = Thing1
  Sub: TSub
    X: integer = 0x1F
  Items: 1 x TItem
    [0]
      Text: string = "i"
  OnPoke: event TPokeEvent = Poke
  Thing1: TThing
    Size: integer = -5
  Thing2: TThing
  Leaf1: TLeaf
)");
}
}  // namespace
