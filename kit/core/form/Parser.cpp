// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/Parser.h"

#include "form/EReadError.h"
#include "form/Quote.h"

#include <utility>

namespace kit::form {

// Grammar (whitespace and `#` comments between tokens are free):
//
//   description = object
//   object      = NAME ':' CLASS '{' { NAME '=' value } { object } '}'
//   value       = INTEGER | STRING | IDENTIFIER | list | record
//   list        = '[' [ value { ',' value } [ ',' ] ] ']'
//   record      = '{' { NAME '=' value [ ',' ] } '}'
//
// Inside an object a name followed by ':' starts a child, a name followed by '=' a property;
// the parser reads one name ahead to tell them apart.

// Comments are tokens the grammar does not mention: Shift() places each one it passes in the
// body being read, at `place_`. Each body's reader keeps `place_` on the member it is reading
// (so a comment inside a member's own tokens stands before the member), and moves it past the
// member just before the member's last token is consumed, so that what follows that token,
// on its line or below, comes after the member. A body moves `place_` into itself before its
// opening brace or bracket is consumed and hands it back to its container before its closing
// one is. Nothing is queued: every comment is in its body the moment it is read.

Parser::Parser(std::string source, std::string_view text) : lexer_(std::move(source), text) {}

void Parser::Fail(SourcePos pos, const std::string& what) const {
  throw EReadError(lexer_.Source(), pos, what);
}

void Parser::Unexpected(std::string_view expected) const {
  std::string found(Describe(current_.kind));
  if (current_.kind == TokenKind::Identifier) found += " " + Quote(current_.text);
  Fail(current_.pos, "expected " + std::string(expected) + ", found " + found);
}

void Parser::Shift() {
  current_ = lexer_.Next();
  while (current_.kind == TokenKind::Comment) {
    place_.comments->push_back(Comment{std::move(current_.text), current_.pos, place_.at, current_.trailing});
    current_ = lexer_.Next();
  }
}

Token Parser::Expect(TokenKind kind, std::string_view expected) {
  if (current_.kind != kind) Unexpected(expected);
  Token token = std::move(current_);
  Shift();
  return token;
}

void Parser::Enter(SourcePos pos) {
  if (++depth_ > kMaxDepth) Fail(pos, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

namespace {
std::uint32_t Count(std::size_t members) { return static_cast<std::uint32_t>(members); }
}  // namespace

Description Parser::ParseDescription() {
  Description description;
  place_ = {&description.comments, 0};
  Shift();
  Token name = Expect(TokenKind::Identifier, "an object ('Name: Class {')");
  description.root = ParseObject(std::move(name), {&description.comments, 1});
  if (current_.kind != TokenKind::End) Unexpected("end of text after the root object");
  return description;
}

ObjectNode Parser::ParseObject(Token name, Place after) {
  Enter(name.pos);
  ObjectNode node;
  node.name = std::move(name.text);
  node.pos = name.pos;
  if (current_.kind != TokenKind::Colon) Unexpected("':' after object name " + Quote(node.name));
  Shift();
  Token cls = Expect(TokenKind::Identifier, "a class name");
  node.className = std::move(cls.text);
  node.classPos = cls.pos;
  if (current_.kind != TokenKind::LeftBrace) Unexpected("'{'");
  place_ = {&node.comments, 0};
  Shift();
  while (current_.kind == TokenKind::Identifier) {
    const Place next{&node.comments, Count(node.properties.size() + node.children.size() + 1)};
    Token item = Expect(TokenKind::Identifier, "a name");
    if (current_.kind == TokenKind::Colon) {
      node.children.push_back(ParseObject(std::move(item), next));
    } else if (current_.kind == TokenKind::Equals) {
      if (!node.children.empty())
        Fail(item.pos, "property " + Quote(item.text) + " after child objects; properties come first");
      node.properties.push_back(ParseAssignment(std::move(item), next));
    } else {
      Unexpected("'=' or ':' after " + Quote(item.text));
    }
  }
  if (current_.kind != TokenKind::RightBrace) Unexpected("a property, a child object or '}'");
  place_ = after;
  Shift();
  --depth_;
  return node;
}

Assignment Parser::ParseAssignment(Token name, Place after) {
  Expect(TokenKind::Equals, "'='");
  Assignment assignment;
  assignment.name = std::move(name.text);
  assignment.pos = name.pos;
  assignment.value = ParseValue(after);
  return assignment;
}

Value Parser::ParseValue(Place after) {
  Value value;
  value.pos = current_.pos;
  switch (current_.kind) {
  case TokenKind::Integer:
    value.data = current_.integer;
    value.spelling = std::move(current_.text);
    break;
  case TokenKind::String: value.data = Value::String{std::move(current_.text)}; break;
  case TokenKind::Identifier: value.data = Value::Identifier{std::move(current_.text)}; break;
  case TokenKind::LeftBracket: {
    Enter(value.pos);
    place_ = {&value.comments, 0};
    Shift();
    Value::List list;
    while (current_.kind != TokenKind::RightBracket) {
      list.push_back(ParseValue({&value.comments, Count(list.size() + 1)}));
      if (current_.kind != TokenKind::Comma) break;
      Shift();
    }
    if (current_.kind != TokenKind::RightBracket) Unexpected("',' or ']'");
    --depth_;
    value.data = std::move(list);
    break;
  }
  case TokenKind::LeftBrace: {
    Enter(value.pos);
    place_ = {&value.comments, 0};
    Shift();
    Value::Record record;
    while (current_.kind == TokenKind::Identifier) {
      Token name = Expect(TokenKind::Identifier, "a name");
      record.push_back(ParseAssignment(std::move(name), {&value.comments, Count(record.size() + 1)}));
      if (current_.kind == TokenKind::Comma) Shift();
    }
    if (current_.kind != TokenKind::RightBrace) Unexpected("a property or '}'");
    --depth_;
    value.data = std::move(record);
    break;
  }
  default: Unexpected("a value");
  }
  place_ = after;
  Shift();  // the value's last token
  return value;
}

}  // namespace kit::form
