// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Lexer and parser: tokens with their places, the syntax tree, and faults with line:column.

#include "form/EReadError.h"
#include "form/Lexer.h"
#include "form/Parser.h"
#include "form/Quote.h"

#include "BadCase.h"
#include "CaseName.h"
#include "PositionOf.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
// The tokens other than comments (test_comments.cpp has those).
std::vector<kit::form::Token> Lex(std::string_view text) {
  kit::form::Lexer lexer("T", text);
  std::vector<kit::form::Token> tokens;
  for (kit::form::Token t = lexer.Next(); t.kind != kit::form::TokenKind::End; t = lexer.Next())
    if (t.kind != kit::form::TokenKind::Comment) tokens.push_back(t);
  return tokens;
}

std::string ErrorOf(std::string_view text) {
  try {
    (void)kit::form::Parser("T", text).ParseDescription();
  } catch (const EReadError& e) {
    return e.Message();
  }
  return "no error";
}

TEST(Lexer, TokensCarryLineAndColumn) {
  const std::string text = "A: B {\n  # comment\n  X = -12 Y = \"h\\\"i\\n\"\n  Z = [0x1F, q]\n}";
  const auto tokens = Lex(text);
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
  EXPECT_EQ(PlaceText(tokens[0].pos), PositionOf(text, "A"));
  EXPECT_EQ(PlaceText(tokens[4].pos), PositionOf(text, "X"));
  const std::string faulty = "A: B { X = }";
  EXPECT_EQ(ErrorOf(bom + faulty), "T:" + PositionOf(faulty, "}") + ": expected a value, found '}'");
  const std::string inside = "A: B {" + bom + "}";
  EXPECT_EQ(ErrorOf(inside), "T:" + PositionOf(inside, bom) + ": unexpected character 0xEF");
}

// A message quotes at most about 60 characters of a token, then '…'; the place is the token's.
TEST(Parser, LongTokensAreCutInMessages) {
  const std::string name(100000, 'n');
  const std::string text = "A: B {\n  C: D {}\n  " + name + " = 1 }";
  EXPECT_EQ(ErrorOf(text), "T:" + PositionOf(text, name) + ": property '" + std::string(60, 'n') +
                               "\u2026' after child objects; properties come first");
  // A cut never splits a UTF-8 sequence.
  EXPECT_EQ(kit::form::Quote(std::string(59, 'a') + "\xC3\xA9" + "b"),
            "'" + std::string(59, 'a') + "\u2026'");
}

TEST(Lexer, IntegersAtTheEdgesOf32Bits) {
  EXPECT_EQ(Lex("2147483647")[0].integer, 2147483647);
  EXPECT_EQ(Lex("-2147483648")[0].integer, -2147483647 - 1);
  EXPECT_EQ(Lex("0xFFFFFFF")[0].integer, 0xFFFFFFF);
}

// A faulty text and its message, the place computed from the text: where `marker` first
// occurs, or the end of the text.
BadCase At(std::string what, std::string text, std::string_view marker, std::string_view message) {
  return BadCase::At(std::move(what), std::move(text), "T", marker, message);
}
BadCase AtEnd(std::string what, std::string text, std::string_view message) {
  std::string error = "T:" + EndOf(text) + ": " + std::string(message);
  return BadCase{std::move(what), std::move(text), std::move(error)};
}

class ParserErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ParserErrors, SayWhatAndWhere) { EXPECT_EQ(ErrorOf(GetParam().text), GetParam().error); }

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
        At("control character", "A: B { X = \x01 }", "\x01", "unexpected character 0x01")),
    CaseName());

TEST(Parser, BuildsTheTreeWithPlaces) {
  const std::string text =
      "Root: TRoot {\n  N = 1\n  L = [\"a\", \"b\",]\n  R = { P = x, Q = 2 }\n"
      "  Child: TChild {\n    S = \"s\"\n  }\n}\n";
  const kit::form::ObjectNode root = kit::form::Parser("T", text).ParseDescription().root;
  EXPECT_EQ(root.name, "Root");
  EXPECT_EQ(root.className, "TRoot");
  ASSERT_EQ(root.properties.size(), 3u);
  EXPECT_EQ(std::get<std::int32_t>(root.properties[0].value.data), 1);
  const auto& list = std::get<kit::form::Value::List>(root.properties[1].value.data);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(std::get<kit::form::Value::String>(list[1].data).text, "b");
  EXPECT_EQ(PlaceText(list[1].pos), PositionOf(text, "\"b\""));
  const auto& record = std::get<kit::form::Value::Record>(root.properties[2].value.data);
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(std::get<kit::form::Value::Identifier>(record[0].value.data).name, "x");
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(PlaceText(root.children[0].pos), PositionOf(text, "Child"));
  EXPECT_EQ(PlaceText(root.children[0].classPos), PositionOf(text, "TChild"));
  EXPECT_EQ(PlaceText(root.children[0].properties[0].pos), PositionOf(text, "S ="));
}

TEST(Parser, RefusesNestingDeeperThanItsLimit) {
  std::string deep;
  for (int i = 0; i < kit::form::Parser::kMaxDepth; ++i) deep += "A" + std::to_string(i) + ": B {\n";
  for (int i = 0; i < kit::form::Parser::kMaxDepth; ++i) deep += "}\n";
  EXPECT_NO_THROW((void)kit::form::Parser("T", deep).ParseDescription());

  // The fault stands at the object or bracket that opens the level past the limit: the outer
  // object is level 1, so its list's brackets open levels 2, 3, ...
  const std::string tooDeep = "A: B {\n" + deep + "}\n";
  const std::string limit = std::to_string(kit::form::Parser::kMaxDepth);
  EXPECT_EQ(ErrorOf(tooDeep),
            "T:" + PositionOf(tooDeep, "A" + std::to_string(kit::form::Parser::kMaxDepth - 1) + ":") +
                ": nesting deeper than " + limit + " levels");

  const std::string lists = "A: B { X = " + std::string(100000, '[') + " }";
  EXPECT_EQ(
      ErrorOf(lists),
      "T:" + PositionAt(lists, lists.find('[') + static_cast<std::size_t>(kit::form::Parser::kMaxDepth) - 1) +
          ": nesting deeper than " + limit + " levels");
}
}  // namespace
