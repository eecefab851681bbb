// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Comments: tokens of their own, nodes of the tree in the body they stand in, and written back
// in place by the formatter.

#include "form/DescriptionWriter.h"
#include "form/EReadError.h"
#include "form/Lexer.h"
#include "form/Parser.h"

#include "PositionOf.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {
using kit::form::Comments;
using kit::form::Description;
using kit::form::ObjectNode;
using kit::form::Value;

// Every comment of a tree, in order, as `BODY@AT own|end TEXT`: BODY is `file`, an object's
// path (`Root/Child`), or a value's (`Root.Lines`, `Root.Items[0]`), AT its place among the
// body's members, `end` for a trailing comment. Only `BODY TEXT` when not `detailed`. Where
// each comment starts, as "line:column", in `Starts`.
class Places {
public:
  // With detailed off, the slot and the own/end mark are left out, so two trees can be compared
  // where formatting has moved a comment within its body.
  explicit Places(bool detailed = true) : detailed_(detailed) {}
  // Adds to what is already collected, so each description needs a fresh object. The strings
  // returned are copies, but Comments() points into the description, which must outlive its use.
  std::vector<std::string> Of(const Description& description) {
    // The file's comments come first, even those written after the root. The list goes body by
    // body and not in the order of the text.
    Body("file", description.comments);
    Object(description.root, description.root.name);
    return places_;
  }
  // Empty until Of has run; after that, entry i belongs to entry i of the places.
  [[nodiscard]] const std::vector<const kit::form::Comment*>& Comments() const { return comments_; }

private:
  // In "A@1 end  one" the second space is the comment's own, since the text starts right after the
  // '#'.
  void Body(const std::string& path, const kit::form::Comments& comments) {
    for (const kit::form::Comment& c : comments) {
      comments_.push_back(&c);
      places_.push_back(!detailed_
                            ? path + " " + c.text
                            : path + "@" + std::to_string(c.at) + (c.trailing ? " end " : " own ") + c.text);
    }
  }
  // An object's own comments come before those inside its property values, and its children come
  // last. That is why a comment after a list's closing bracket, A@1, is expected ahead of
  // A.Lines@0 inside the list.
  void Object(const ObjectNode& node, const std::string& path) {
    Body(path, node.comments);
    for (const kit::form::Assignment& a : node.properties) ValueOf(a.value, path + "." + a.name);
    for (const ObjectNode& child : node.children) Object(child, path + "/" + child.name);
  }
  // Lists and records recurse, so nested paths build up step by step, as in A.Items[0]. Any other
  // value contributes only its own comments.
  void ValueOf(const Value& v, const std::string& path) {
    Body(path, v.comments);
    if (const auto* list = std::get_if<Value::List>(&v.data))
      for (std::size_t i = 0; i < list->size(); ++i)
        ValueOf((*list)[i], path + "[" + std::to_string(i) + "]");
    if (const auto* record = std::get_if<Value::Record>(&v.data))
      for (const kit::form::Assignment& field : *record) ValueOf(field.value, path + "." + field.name);
  }

  bool detailed_;
  std::vector<std::string> places_;
  std::vector<const kit::form::Comment*> comments_;
};

// The body of each comment, in order: what formatting must keep.
std::vector<std::string> Bodies(const Description& description) { return Places(false).Of(description); }

// The source name T is what error messages begin with, as the fault tests expect.
Description Parse(const std::string& text) { return kit::form::Parser("T", text).ParseDescription(); }

struct CommentCase {
  const char* name;
  const char* text;
  std::vector<std::string> places;
  const char* formatted = nullptr;  // nothing: the text is in the canonical layout already
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const CommentCase& c, std::ostream* os) { *os << c.name; }

class CommentsInTheTree : public ::testing::TestWithParam<CommentCase> {};

// Each comment in its body and slot, and placed at its '#' (every comment of a case has a text
// of its own, so the first '#' followed by it is its own).
TEST_P(CommentsInTheTree, StandWhereWritten) {
  const std::string text = GetParam().text;
  const Description parsed = Parse(text);
  // Named, because the loop below needs the pointers that Of collects.
  Places places;
  EXPECT_EQ(places.Of(parsed), GetParam().places);
  for (const kit::form::Comment* c : places.Comments())
    EXPECT_EQ(PlaceText(c->pos), PositionOf(text, "#" + c->text)) << c->text;
}

TEST_P(CommentsInTheTree, FormatInPlaceAndStayPut) {
  const Description parsed = Parse(GetParam().text);
  const std::string once = kit::form::FormatDescription(parsed);
  // A case with no formatted text must come back unchanged, character for character.
  EXPECT_EQ(once, GetParam().formatted != nullptr ? GetParam().formatted : GetParam().text);
  const Description reread = Parse(once);
  // Only bodies and texts are compared, because a slot may change: the comment in "Y =  # why" is
  // read as trailing and is written back on a line of its own above Y.
  EXPECT_EQ(Bodies(reread), Bodies(parsed)) << once;
  // Formatting the result again must change nothing.
  EXPECT_EQ(kit::form::FormatDescription(reread), once);
}

// The number after @ counts the members that precede the comment, properties and child objects
// alike. The comment after "X = 1" trails at 1, because X is already counted, while one before the
// first property stands at 0. The file's single member is the root, so comments before it are at 0
// and those after it at 1. Trailing spaces and a carriage return are dropped from a comment's
// text, but leading spaces stay. The case names are used directly as test names, so they may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CommentsInTheTree,
    ::testing::Values(
        CommentCase{"none", "A: B {\n  X = [1, 2]\n  F = { P = 1 }\n\n  C: D {\n  }\n}\n", {}},
        CommentCase{
            "before_the_root", "# first\n#second\nA: B {\n}\n", {"file@0 own  first", "file@0 own second"}},
        CommentCase{"after_the_root", "A: B {\n}\n# the end\n", {"file@1 own  the end"}},
        CommentCase{"trailing_after_the_root",
                    "A: B {\n}  # root ends\n# last\n",
                    {"file@1 end  root ends", "file@1 own  last"}},
        CommentCase{
            "trailing_after_the_opening_brace", "A: B {  # the root\n  X = 1\n}\n", {"A@0 end  the root"}},
        CommentCase{"before_the_first_property", "A: B {\n  # first\n  X = 1\n}\n", {"A@0 own  first"}},
        CommentCase{"between_properties", "A: B {\n  X = 1\n  # between\n  Y = 2\n}\n", {"A@1 own  between"}},
        CommentCase{"trailing_on_a_property_line",
                    "A: B {\n  X = 1  # one\n  Y = 2  # two\n}\n",
                    {"A@1 end  one", "A@2 end  two"}},
        CommentCase{"before_the_closing_brace", "A: B {\n  X = 1\n  # last\n}\n", {"A@1 own  last"}},
        CommentCase{
            "before_an_object", "A: B {\n  X = 1\n\n  # about C\n  C: D {\n  }\n}\n", {"A@1 own  about C"}},
        CommentCase{"between_objects",
                    "A: B {\n  C: D {}\n  # about E\n  E: F {}\n}",
                    {"A@1 own  about E"},
                    "A: B {\n\n  C: D {\n  }\n\n  # about E\n  E: F {\n  }\n}\n"},
        CommentCase{"trailing_after_a_child", "A: B {\n\n  C: D {\n  }  # C ends\n}\n", {"A@1 end  C ends"}},
        CommentCase{"inside_a_child",
                    "A: B {\n\n  C: D {  # C\n    X = 1\n    # last of C\n  }\n}\n",
                    {"A/C@0 end  C", "A/C@1 own  last of C"}},
        CommentCase{
            "inside_a_list",
            "A: B {\n  Lines = [\n    \"a\",  # first\n    # before b\n    \"b\",\n    # after b\n  ]\n}\n",
            {"A.Lines@1 end  first", "A.Lines@1 own  before b", "A.Lines@2 own  after b"}},
        CommentCase{"trailing_after_the_opening_bracket",
                    "A: B {\n  Lines = [  # the lines\n    \"a\",\n  ]\n}\n",
                    {"A.Lines@0 end  the lines"}},
        CommentCase{"trailing_after_the_closing_bracket",
                    "A: B {\n  Lines = [\n    # a\n    \"a\",\n  ]  # done\n}\n",
                    {"A@1 end  done", "A.Lines@0 own  a"}},
        CommentCase{"spreads_a_list_written_inline",
                    "A: B {\n  Style = [fsBold, # bold\n fsItalic]\n}\n",
                    {"A.Style@1 end  bold"},
                    "A: B {\n  Style = [\n    fsBold,  # bold\n    fsItalic,\n  ]\n}\n"},
        CommentCase{"inside_a_record",
                    "A: B {\n  Font = {\n    Name = \"x\"  # face\n    # size next\n    Height = 3\n  }\n}\n",
                    {"A.Font@1 end  face", "A.Font@1 own  size next"}},
        CommentCase{
            "inside_a_collection_item",
            "A: B {\n  Items = [{ Text = \"a\" # one\n  }, { Text = \"b\" }]\n}\n",
            {"A.Items[0]@1 end  one"},
            "A: B {\n  Items = [\n    {\n      Text = \"a\"  # one\n    },\n    { Text = \"b\" },\n  ]\n}\n"},
        CommentCase{"inside_a_property_before_its_value",
                    "A: B {\n  X = 1\n  Y =  # why\n    2\n}\n",
                    {"A@1 end  why"},
                    "A: B {\n  X = 1\n  # why\n  Y = 2\n}\n"},
        CommentCase{"inside_a_childs_header",
                    "A: B {\n  C:  # see\n    D {}\n}\n",
                    {"A@0 end  see"},
                    "A: B {\n\n  # see\n  C: D {\n  }\n}\n"},
        CommentCase{"inside_the_roots_header",
                    "A:  # the form\n  B {}\n",
                    {"file@0 end  the form"},
                    "# the form\nA: B {\n}\n"},
        CommentCase{"text_kept_as_written",
                    "A: B {\n      #   deep, then spaces   \n#no space\r\n  X = 1 #\xC3\xA9\n}\n",
                    {"A@0 own    deep, then spaces", "A@0 own no space", "A@1 end \xC3\xA9"},
                    "A: B {\n  #   deep, then spaces\n  #no space\n  X = 1  #\xC3\xA9\n}\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CommentTokens, CarryTheirTextPlaceAndWhetherTheyTrail) {
  const std::string text = "A # one\n  # two\nB";
  kit::form::Lexer lexer("T", text);
  std::vector<kit::form::Token> tokens;
  // The End token stops the loop and is not stored, and line breaks give no token, which leaves
  // four: A, two comments and B.
  for (kit::form::Token t = lexer.Next(); t.kind != kit::form::TokenKind::End; t = lexer.Next())
    tokens.push_back(t);
  // Stops the test here if the count is wrong, since the lines below index up to 3.
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[1].kind, kit::form::TokenKind::Comment);
  EXPECT_EQ(tokens[1].text, " one");
  // The position is that of the '#', although the text begins after it.
  EXPECT_EQ(PlaceText(tokens[1].pos), PositionOf(text, "# one"));
  // A stands before it on the same line. The second comment has only spaces before it, so it does
  // not trail.
  EXPECT_TRUE(tokens[1].trailing);
  EXPECT_EQ(tokens[2].kind, kit::form::TokenKind::Comment);
  EXPECT_EQ(tokens[2].text, " two");
  EXPECT_EQ(PlaceText(tokens[2].pos), PositionOf(text, "# two"));
  EXPECT_FALSE(tokens[2].trailing);
  EXPECT_EQ(tokens[3].text, "B");
  EXPECT_EQ(PlaceText(tokens[3].pos), PositionOf(text, "B"));
}

// The lexer hands a run of comments to the parser one after another, however long the run:
// each in its place, in order.
TEST(CommentTokens, ARunOfAnyLengthIsPlacedInOrder) {
  // Long enough that handling each comment in a further nested call would risk running out of
  // stack.
  constexpr int kRun = 200000;
  std::string text = "A: B {\n";
  for (int i = 0; i < kRun; ++i) text += "  # " + std::to_string(i) + "\n";
  text += "  X = 1\n}\n";
  const Description parsed = Parse(text);
  // The loop below indexes by this count. The checks inside it are ASSERTs as well, so a fault is
  // reported once and not up to 200000 times.
  ASSERT_EQ(parsed.root.comments.size(), static_cast<std::size_t>(kRun));
  for (int i = 0; i < kRun; ++i) {
    const kit::form::Comment& c = parsed.root.comments[static_cast<std::size_t>(i)];
    ASSERT_EQ(c.text, " " + std::to_string(i));
    // No property comes before the run, so every comment shares slot 0 and only their order tells
    // them apart.
    ASSERT_EQ(c.at, 0u);
    ASSERT_EQ(c.pos.line, static_cast<std::uint32_t>(i) + 2);
  }
  // The property after the run must still be read.
  ASSERT_EQ(parsed.root.properties.size(), 1u);
}

// Text that parses gives "no error", which matches no expected message, so a missing fault fails
// the comparison. Exceptions other than EReadError pass through.
std::string ErrorOf(const std::string& text) {
  try {
    (void)Parse(text);
  } catch (const EReadError& e) {
    return e.Message();
  }
  return "no error";
}

TEST(CommentFaults, AFileOfOnlyCommentsHasNoRootAndABadCommentIsPlaced) {
  const std::string comments = "# one\n# two\n";
  // The comments are consumed without complaint, so the fault is placed at the end of the text,
  // where the root was still awaited.
  EXPECT_EQ(ErrorOf(comments),
            "T:" + EndOf(comments) + ": expected an object ('Name: Class {'), found end of text");
  // The byte C3 opens a two-byte UTF-8 sequence, but 28 is a plain "(" and cannot continue it. The
  // fault is placed at the C3 byte, not at the '#'.
  const std::string bad = "A: B {\n  # \xC3\x28\n}";
  EXPECT_EQ(ErrorOf(bad), "T:" + PositionOf(bad, "\xC3") + ": invalid UTF-8 in comment");
}
}  // namespace
