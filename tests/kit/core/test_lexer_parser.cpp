// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Lexer and parser: tokens with their places, the syntax tree, and faults with line:column.

#include "form/EReadError.h"
#include "form/Lexer.h"
#include "form/Parser.h"
#include "names/Quote.h"

#include "BadCase.h"
#include "CaseName.h"
#include "PositionOf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
// A token with its own copy of its text, which outlives the lexer.
struct LexedToken {
  // Lex stores neither Comment nor End here, so token counts and indexes in the tests leave both
  // out.
  kit::form::TokenKind kind;
  kit::form::SourcePos pos;
  std::string text;
  // The tests read this only for tokens of kind Integer.
  std::int32_t integer;
};

// The tokens other than comments (test_comments.cpp has those).
std::vector<LexedToken> Lex(std::string_view text) {
  kit::form::Lexer lexer("T", text);
  std::vector<LexedToken> tokens;
  // The End token stops the loop and is not stored. A fault in the text leaves Lex as an
  // exception, which fails the calling test.
  for (kit::form::Token t = lexer.Next(); t.kind != kit::form::TokenKind::End; t = lexer.Next())
    if (t.kind != kit::form::TokenKind::Comment)
      tokens.push_back({t.kind, t.pos, std::string(t.text), t.integer});
  return tokens;
}

// Parses the whole text, so it reports faults of the lexer and of the parser alike. Exceptions
// other than EReadError pass through and fail the test.
std::string ErrorOf(std::string_view text) {
  try {
    (void)kit::form::Parser("T", text).ParseDescription();
  } catch (const EReadError& e) {
    return e.Message();
  }
  // Expected messages begin with the source name "T:", so this text cannot be mistaken for one of
  // them when a faulty text is accepted.
  return "no error";
}

TEST(Lexer, TokensCarryLineAndColumn) {
  const std::string text = "A: B {\n  # comment\n  X = -12 Y = \"h\\\"i\\n\"\n  Z = [0x1F, q]\n}";
  const auto tokens = Lex(text);
  // Tokens 0 to 3 are "A", ":", "B" and "{"; X follows as 4, -12 as 6, the string as 9, 0x1F as
  // 13, q as 15 and the last brace as 17. The sign belongs to the number, so -12 is one token. The
  // comment takes no index, but its line still counts in the place of X.
  ASSERT_EQ(tokens.size(), 18u);
  EXPECT_EQ(tokens[0].text, "A");
  EXPECT_EQ(PlaceText(tokens[4].pos), PositionOf(text, "X"));
  EXPECT_EQ(tokens[6].kind, kit::form::TokenKind::Integer);
  EXPECT_EQ(tokens[6].integer, -12);
  EXPECT_EQ(tokens[9].text, "h\"i\n");
  EXPECT_EQ(tokens[13].integer, 31);
  EXPECT_EQ(tokens[15].text, "q");
  EXPECT_EQ(PlaceText(tokens[17].pos), PositionAt(text, text.size() - 1));
}

TEST(Lexer, ColumnsCountCharactersNotBytes) {
  const std::string text = "X = \"\xC3\xA9\xE2\x82\xAC\" Y";
  const auto tokens = Lex(text);
  ASSERT_EQ(tokens.size(), 4u);
  // The token's text is what stands between the quotes, with the multi-byte characters kept as
  // their UTF-8 bytes.
  EXPECT_EQ(tokens[2].text, "\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(PlaceText(tokens[3].pos), PositionOf(text, "Y"));  // 1:10, where bytes would say 1:13
}

// A leading UTF-8 byte-order mark is skipped, and places count as if it were not there; one
// anywhere else is an unexpected character.
TEST(Lexer, SkipsALeadingByteOrderMark) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string text = "A: B {\n  X = 1\n}";
  const auto tokens = Lex(bom + text);
  ASSERT_EQ(tokens.size(), 8u);
  EXPECT_EQ(tokens[0].text, "A");
  // The lexer reads bom + text, but the expected place is computed from text alone; that is how
  // the test shows that the mark takes up no column.
  EXPECT_EQ(PlaceText(tokens[0].pos), PositionOf(text, "A"));
  EXPECT_EQ(PlaceText(tokens[4].pos), PositionOf(text, "X"));
  const std::string faulty = "A: B { X = }";
  EXPECT_EQ(ErrorOf(bom + faulty), "T:" + PositionOf(faulty, "}") + ": expected a value, found '}'");
  // After the opening brace the mark is no longer leading, so its first byte, 0xEF, is refused at
  // the place where the mark begins.
  const std::string inside = "A: B {" + bom + "}";
  EXPECT_EQ(ErrorOf(inside), "T:" + PositionOf(inside, bom) + ": unexpected character 0xEF");
}

// A message quotes at most about 60 characters of a token, then '…'; the place is the token's.
TEST(Parser, LongTokensAreCutInMessages) {
  // The child object C comes before the long name, so the parser raises its message about property
  // order and has to quote the name in it.
  const std::string name(100000, 'n');
  const std::string text = "A: B {\n  C: D {}\n  " + name + " = 1 }";
  EXPECT_EQ(ErrorOf(text), "T:" + PositionOf(text, name) + ": property '" + std::string(60, 'n') +
                               "\u2026' after child objects; properties come first");
  // A cut never splits a UTF-8 sequence.
  EXPECT_EQ(kit::Quote(std::string(59, 'a') + "\xC3\xA9" + "b"), "'" + std::string(59, 'a') + "\u2026'");
}

TEST(Lexer, IntegersAtTheEdgesOf32Bits) {
  EXPECT_EQ(Lex("2147483647")[0].integer, 2147483647);
  // Written as a subtraction because 2147483648 does not fit a 32-bit int: C++ reads the digits
  // first and applies the minus afterwards.
  EXPECT_EQ(Lex("-2147483648")[0].integer, -2147483647 - 1);
  // Seven hexadecimal digits give 268435455, well inside the range; the largest positive value in
  // hexadecimal is among the cases of IntegersKeepValueAndSpelling.
  EXPECT_EQ(Lex("0xFFFFFFF")[0].integer, 0xFFFFFFF);
}

// Where a token stands does not depend on how the text before it is spelled: tabs, CRLF line
// ends, UTF-8 in strings and comments, escapes, long runs of spaces. In each text the token `Y`
// is placed as PositionOf counts, and so is the end of the text.
struct PlacedCase {
  std::string what;
  // Must hold the letter Y only once, as the token: the test keeps the place of the last token Y,
  // while PositionOf looks for the letter in the raw text.
  std::string text;
};

class LexerPlaces : public ::testing::TestWithParam<PlacedCase> {};

TEST_P(LexerPlaces, CountAsTheTextReads) {
  const std::string& text = GetParam().text;
  kit::form::Lexer lexer("T", text);
  // Stays as it is if the lexer yields no identifier Y, so the comparison then fails with a
  // readable value.
  std::string y = "no token Y";
  // Declared outside the loop because the End token that stops it is still needed afterwards, for
  // the place of the end of the text.
  kit::form::Token t = lexer.Next();
  for (; t.kind != kit::form::TokenKind::End; t = lexer.Next())
    if (t.kind == kit::form::TokenKind::Identifier && t.text == "Y") y = PlaceText(t.pos);
  EXPECT_EQ(y, PositionOf(text, "Y"));
  EXPECT_EQ(PlaceText(t.pos), EndOf(text));
}

// In "a very long line" 100003 spaces stand before Y on the second line, so its place is 2:100004.
// The last two cases put a comment at the very end of the text and before a CRLF, where the
// comment must end without disturbing the places that follow.
INSTANTIATE_TEST_SUITE_P(
    , LexerPlaces,
    ::testing::Values(
        PlacedCase{"tabs", "A: B {\n\tX = 1\t\tY = 2\t}\t"},
        PlacedCase{"CRLF line ends", "A: B {\r\n  X = 1\r\n  Y = 2\r\n}\r\n"},
        PlacedCase{"UTF-8 in a string",
                   "A: B {\n  X = \"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\" Y = 1 }"},
        PlacedCase{"UTF-8 in a comment", "A: B { # \xE2\x82\xAC\xE2\x82\xAC\xC3\xA9\n  X = 1 Y = 2 }"},
        PlacedCase{"UTF-8 in two strings on a line", "A: B { X = [\"\xC3\xA9\", \"\xE2\x82\xAC\"] Y = 1 }"},
        PlacedCase{"escapes in a string", "A: B { X = \"a\\tb\\\\c\\\"d\\n\" Y = 1 }"},
        PlacedCase{"a very long line", "A: B {\n" + std::string(100003, ' ') + "Y = 1 }"},
        PlacedCase{"indentation of spaces and tabs", "A: B {\n     \t         \t X = 1\n \t       Y = 1\n}"},
        PlacedCase{"a comment at the end without a line end", "A: B { Y = 1 } # \xC3\xA9 end"},
        PlacedCase{"a comment with a CRLF line end", "A: B { # note \r\n Y = 1 }"}),
    CaseName());

// Integers as the lexer reads them: the value and the spelling the tree keeps.
TEST(Lexer, IntegersKeepValueAndSpelling) {
  // The lowest 32-bit value also appears in hexadecimal: the magnitude 0x80000000 is one more than
  // the largest positive value, so it fits only together with its minus sign.
  const std::vector<std::pair<std::string, std::int32_t>> cases = {{"0", 0},
                                                                   {"-0", 0},
                                                                   {"007", 7},
                                                                   {"123456789", 123456789},
                                                                   {"1234567890", 1234567890},
                                                                   {"-999999999", -999999999},
                                                                   {"0x7FFFFFFF", 0x7FFFFFFF},
                                                                   {"0Xff", 255},
                                                                   {"-0x80000000", -2147483647 - 1}};
  for (const auto& [spelling, value] : cases) {
    // The comma ends the number with a separator rather than with the end of the text, and makes
    // two tokens, which shows that the number took in neither too little nor too much.
    const auto tokens = Lex(spelling + ",");
    ASSERT_EQ(tokens.size(), 2u) << spelling;
    EXPECT_EQ(tokens[0].kind, kit::form::TokenKind::Integer) << spelling;
    EXPECT_EQ(tokens[0].integer, value) << spelling;
    EXPECT_EQ(tokens[0].text, spelling);
  }
}

// Strings with escapes are decoded each on its own: one does not overwrite another in the tree.
TEST(Parser, KeepsEveryDecodedString) {
  const std::string text =
      "A: B { X = \"a\\nb\" Y = [\"c\\td\", \"plain\", \"e\\\\\"] Z = { P = \"\\\"q\" } }";
  // The root is taken out of a temporary Description, and the parser is gone by the next line as
  // well, so the checks below rely on the root alone keeping its texts alive.
  const kit::form::ObjectNode root = kit::form::Parser("T", text).ParseDescription().root;
  ASSERT_EQ(root.properties.size(), 3u);
  // std::get throws if the value is of another kind, so a wrongly parsed kind ends the test here
  // instead of giving a misleading comparison.
  EXPECT_EQ(std::get<kit::form::Value::String>(root.properties[0].value.data).text, "a\nb");
  const auto& list = std::get<kit::form::Value::List>(root.properties[1].value.data);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(std::get<kit::form::Value::String>(list[0].data).text, "c\td");
  EXPECT_EQ(std::get<kit::form::Value::String>(list[1].data).text, "plain");
  EXPECT_EQ(std::get<kit::form::Value::String>(list[2].data).text, "e\\");
  const auto& record = std::get<kit::form::Value::Record>(root.properties[2].value.data);
  EXPECT_EQ(std::get<kit::form::Value::String>(record[0].value.data).text, "\"q");
}

// The tree's texts are views into a store its root owns: they read right however the tree is
// passed on, after the text it was read from is gone (ASan catches a view left dangling).
struct Keeping {
  std::string what;
  // Gets the text by reference and may use it only until it returns: the test destroys the string
  // before it looks at the tree.
  std::function<kit::form::Description(const std::string& text)> take;
};

std::string KeptText() {
  // Long enough to live on the heap, so that a view into the caller's string would dangle.
  return "# before\nRoot: TRoot { X = \"a\\nb\" N = 0x1F S = [\"plain\", id] }  # after\n";
}

class TreeTexts : public ::testing::TestWithParam<Keeping> {};

TEST_P(TreeTexts, OutliveTheTextAndMoves) {
  // The optional lets the test destroy the string at a chosen moment, before the tree is read.
  std::optional<std::string> text = KeptText();
  kit::form::Description parsed = GetParam().take(*text);
  text.reset();
  // One more move, after the text is gone, so that each case also shows that moving a Description
  // leaves its texts valid.
  const kit::form::Description tree = std::move(parsed);
  const kit::form::ObjectNode& root = tree.root;
  EXPECT_EQ(root.name, "Root");
  EXPECT_EQ(root.className, "TRoot");
  ASSERT_EQ(root.properties.size(), 3u);
  EXPECT_EQ(root.properties[0].name, "X");
  EXPECT_EQ(std::get<kit::form::Value::String>(root.properties[0].value.data).text, "a\nb");
  EXPECT_EQ(std::get<kit::form::Value::Integer>(root.properties[1].value.data).spelling, "0x1F");
  const auto& list = std::get<kit::form::Value::List>(root.properties[2].value.data);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(std::get<kit::form::Value::String>(list[0].data).text, "plain");
  EXPECT_EQ(std::get<kit::form::Value::Identifier>(list[1].data).name, "id");
  // The comments belong to the Description and not to the root, so their texts have to survive
  // separately. Each keeps the space after '#' but not the line end.
  ASSERT_EQ(tree.comments.size(), 2u);
  EXPECT_EQ(tree.comments[0].text, " before");
  EXPECT_EQ(tree.comments[1].text, " after");
}

INSTANTIATE_TEST_SUITE_P(
    , TreeTexts,
    ::testing::Values(
        Keeping{"text copied",
                [](const std::string& text) { return kit::form::Parser("T", text).ParseDescription(); }},
        Keeping{"text moved in",
                [](const std::string& text) {
                  // The parser is given a temporary string, which is gone at the end of this
                  // statement, while the tree is returned.
                  return kit::form::Parser("T", std::string(text)).ParseDescription();
                }},
        Keeping{"root copied out of its description",
                [](const std::string& text) {
                  kit::form::Description whole = kit::form::Parser("T", text).ParseDescription();
                  // Built from copies of the two members; the next statement then replaces the
                  // Description they came from, so the copy has to keep the texts alive by itself.
                  kit::form::Description copy{whole.root, whole.comments};
                  whole = kit::form::Parser("T", std::string("Other: TOther {}")).ParseDescription();
                  return copy;
                }},
        Keeping{"tree moved over another tree, whose store goes with it",
                [](const std::string& text) {
                  kit::form::Description tree =
                      kit::form::Parser(
                          "T", std::string("Old: TOld { A = [1, 2] B = { C = 3 } Child: TChild { D = 4 } }"))
                          .ParseDescription();
                  // The tree replaced here already holds a list, a record and a child object, so
                  // the assignment has to release nested nodes along with their old store before
                  // the new tree is used.
                  tree = kit::form::Parser("T", text).ParseDescription();
                  return tree;
                }},
        Keeping{"parser gone before the tree moves",
                [](const std::string& text) {
                  // Passes a view, so the parser is not handed a string to take over. It lives on
                  // the heap so that it can be destroyed before the tree is returned.
                  auto parser = std::make_unique<kit::form::Parser>("T", std::string_view(text));
                  kit::form::Description tree = parser->ParseDescription();
                  parser.reset();
                  return tree;
                }}),
    CaseName());

// A faulty text and its message, the place computed from the text: where `marker` first
// occurs, or the end of the text.
BadCase At(std::string what, std::string text, std::string_view marker, std::string_view message) {
  // The marker has to occur first exactly where the fault stands; an earlier occurrence in the
  // text would make the expected place wrong.
  return BadCase::At(std::move(what), std::move(text), "T", marker, message);
}
BadCase AtEnd(std::string what, std::string text, std::string_view message) {
  // Built before the return statement, because that moves the text away and the end place could no
  // longer be computed from it.
  std::string error = "T:" + EndOf(text) + ": " + std::string(message);
  return BadCase{std::move(what), std::move(text), std::move(error)};
}

class ParserErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ParserErrors, SayWhatAndWhere) { EXPECT_EQ(ErrorOf(GetParam().text), GetParam().error); }

// An unterminated string is placed at its opening quote and a number out of range at its first
// character, but a bad escape, control character, UTF-8 sequence or letter in a number at the spot
// itself. E0 80 AF is a three-byte spelling of '/', and ED A0 80 would be U+D800. The texts with a
// NUL are given their lengths, 19 and 15, because a plain literal would be cut at the NUL; a
// change to such a text needs a new count.
INSTANTIATE_TEST_SUITE_P(
    , ParserErrors,
    ::testing::Values(
        AtEnd("empty text", "", "expected an object ('Name: Class {'), found end of text"),
        AtEnd("object left open", "A: B {", "expected a property, a child object or '}', found end of text"),
        At("name without colon", "A B {}", "B {", "expected ':' after object name 'A', found identifier 'B'"),
        At("second root object", "A: B {}\nC: D {}", "C",
           "expected end of text after the root object, found identifier 'C'"),
        At("property without equals sign", "A: B { X 1 }", "1",
           "expected '=' or ':' after 'X', found integer"),
        At("property without value", "A: B { X = }", "}", "expected a value, found '}'"),
        At("property after child objects", "A: B { C: D {} X = 1 }", "X",
           "property 'X' after child objects; properties come first"),
        At("list without comma", "A: B { X = [1 2] }", "2", "expected ',' or ']', found integer"),
        At("unterminated string", "A: B { X = \"abc }", "\"", "unterminated string"),
        At("string across lines", "A: B { X = \"ab\nc\" }", "\"",
           "unterminated string (a string ends on its line; use \\n)"),
        At("unknown escape sequence", "A: B { X = \"a\\qb\" }", "\\q", "unknown escape sequence \\q"),
        At("UTF-8 lead byte without continuation", "A: B { X = \"\xC3\x28\" }", "\xC3",
           "invalid UTF-8 in string"),
        At("overlong UTF-8", "A: B { X = \"\xE0\x80\xAF\" }", "\xE0", "invalid UTF-8 in string"),
        At("UTF-8 of a surrogate", "A: B { X = \"\xED\xA0\x80\" }", "\xED", "invalid UTF-8 in string"),
        At("tab in string", "A: B { X = \"a\tb\" }", "\t", "control character 0x09 in string"),
        At("integer above 32 bits", "A: B { X = 2147483648 }", "2147483648",
           "integer out of range (32 bits)"),
        At("integer below 32 bits", "A: B { X = -2147483649 }", "-2147483649",
           "integer out of range (32 bits)"),
        At("integer of 23 digits", "A: B { X = 99999999999999999999999 }", "9",
           "integer out of range (32 bits)"),
        At("hexadecimal without digits", "A: B { X = 0x }", "0x", "hexadecimal number without digits"),
        At("letters in number", "A: B { X = 12ab }", "a", "unexpected character 'a' in number"),
        At("unexpected character", "A: B { X = @ }", "@", "unexpected character '@'"),
        At("minus without digits", "A: B { X = -y }", "-", "unexpected character '-'"),
        At("minus at the end", "A: B { X = -", "-", "unexpected character '-'"),
        At("letter after nine digits", "A: B { X = 123456789x }", "x", "unexpected character 'x' in number"),
        At("letter after zero", "A: B { X = 0y }", "y", "unexpected character 'y' in number"),
        At("end of text in a string", "A: B { X = \"ab\xC3\xA9", "\"", "unterminated string"),
        At("end of text in a UTF-8 sequence", "A: B { X = \"ab\xE2\x82", "\xE2", "invalid UTF-8 in string"),
        At("fault after UTF-8 on its line", "A: B { X = \"\xC3\xA9\xE2\x82\xAC\" @ }", "@",
           "unexpected character '@'"),
        At("fault after a tab", "A: B {\n\t\tX = 1\t@ }", "@", "unexpected character '@'"),
        At("fault after CRLF line ends", "A: B {\r\n  X = \r\n}", "}", "expected a value, found '}'"),
        At("carriage return in string", "A: B { X = \"ab\r\n\" }", "\r", "control character 0x0D in string"),
        At("bad UTF-8 in a comment after good", "A: B { # \xC3\xA9 \xFF\n}", "\xFF",
           "invalid UTF-8 in comment"),
        At("escape after UTF-8", "A: B { X = \"\xC3\xA9\\q\" }", "\\q", "unknown escape sequence \\q"),
        At("fault at the end of a long line", "A: B {\n" + std::string(100003, ' ') + "@ }", "@",
           "unexpected character '@'"),
        At("control character", "A: B { X = \x01 }", "\x01", "unexpected character 0x01"),
        // The lexer's loops over spaces and names stop at the NUL that ends the text: one inside
        // it is still a character it refuses, where it stands.
        At("NUL among spaces", std::string("A: B {\n  \0  X = 1 }", 19), std::string_view("\0", 1),
           "unexpected character 0x00"),
        At("NUL ending a name", std::string("A: B { X\0 = 1 }", 15), std::string_view("\0", 1),
           "unexpected character 0x00"),
        AtEnd("name at the end of the text", "A: B { X", "expected '=' or ':' after 'X', found end of text")),
    CaseName());

TEST(Parser, BuildsTheTreeWithPlaces) {
  const std::string text =
      "Root: TRoot {\n  N = 1\n  L = [\"a\", \"b\",]\n  R = { P = x, Q = 2 }\n"
      "  Child: TChild {\n    S = \"s\"\n  }\n}\n";
  const kit::form::ObjectNode root = kit::form::Parser("T", text).ParseDescription().root;
  EXPECT_EQ(root.name, "Root");
  EXPECT_EQ(root.className, "TRoot");
  ASSERT_EQ(root.properties.size(), 3u);
  EXPECT_EQ(std::get<kit::form::Value::Integer>(root.properties[0].value.data).value, 1);
  const auto& list = std::get<kit::form::Value::List>(root.properties[1].value.data);
  // The list is written with a comma after its last element, which adds no empty third one.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(std::get<kit::form::Value::String>(list[1].data).text, "b");
  // A string's place is that of its opening quote, not of its first character.
  EXPECT_EQ(PlaceText(list[1].pos), PositionOf(text, "\"b\""));
  const auto& record = std::get<kit::form::Value::Record>(root.properties[2].value.data);
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(std::get<kit::form::Value::Identifier>(record[0].value.data).name, "x");
  ASSERT_EQ(root.children.size(), 1u);
  // "Child" also occurs inside "TChild", but the object's name comes first in the text, so
  // PositionOf finds the name here and the class in the next check.
  EXPECT_EQ(PlaceText(root.children[0].pos), PositionOf(text, "Child"));
  EXPECT_EQ(PlaceText(root.children[0].classPos), PositionOf(text, "TChild"));
  EXPECT_EQ(PlaceText(root.children[0].properties[0].pos), PositionOf(text, "S ="));
}

TEST(Parser, RefusesNestingDeeperThanItsLimit) {
  std::string deep;
  // Gives each object its own name and its own line, so that a single level can be found again by
  // searching for its name.
  for (int i = 0; i < kit::form::Parser::kMaxDepth; ++i) deep += "A" + std::to_string(i) + ": B {\n";
  for (int i = 0; i < kit::form::Parser::kMaxDepth; ++i) deep += "}\n";
  // Exactly kMaxDepth objects, one inside the other, are still accepted: the limit is the deepest
  // level allowed, not the first one refused.
  EXPECT_NO_THROW((void)kit::form::Parser("T", deep).ParseDescription());

  // The fault stands at the object or bracket that opens the level past the limit: the outer
  // object is level 1, so its list's brackets open levels 2, 3, ...
  const std::string tooDeep = "A: B {\n" + deep + "}\n";
  const std::string limit = std::to_string(kit::form::Parser::kMaxDepth);
  // The added outer object moves every level down by one: A0 is now level 2, so the object
  // numbered kMaxDepth - 1 opens level kMaxDepth + 1 and is the first one refused. The colon in
  // the marker makes it match the complete name.
  EXPECT_EQ(ErrorOf(tooDeep),
            "T:" + PositionOf(tooDeep, "A" + std::to_string(kit::form::Parser::kMaxDepth - 1) + ":") +
                ": nesting deeper than " + limit + " levels");

  // The brackets are never closed, which does not matter because the depth fault comes long before
  // the end of the text. The first bracket opens level 2, so with a limit of 3 the brackets would
  // open levels 2, 3 and 4, and the fault would stand at the third, at offset 3 - 1 from the
  // first. So many brackets also show that the parser stops at its limit instead of recursing
  // until the stack runs out.
  const std::string lists = "A: B { X = " + std::string(100000, '[') + " }";
  EXPECT_EQ(
      ErrorOf(lists),
      "T:" + PositionAt(lists, lists.find('[') + static_cast<std::size_t>(kit::form::Parser::kMaxDepth) - 1) +
          ": nesting deeper than " + limit + " levels");
}
}  // namespace
