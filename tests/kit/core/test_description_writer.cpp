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

class DescriptionWriter : public ::testing::Test {};

TEST_F(DescriptionWriter, FormatKeepsMeaningAndIsIdempotent) {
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
}  // namespace
