// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/Parser.h"

#include "form/EReadError.h"
#include "names/Quote.h"

#include <cstddef>
#include <iterator>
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
// the parser reads one token ahead to tell them apart.
//
// Comments are tokens the grammar does not mention: Shift puts each one it passes into the
// body being read, at `place_`. Each body's reader keeps `place_` on the member it is reading
// (so a comment inside a member's own tokens stands before the member), and moves it past the
// member just before the member's last token is consumed, so that what follows that token, on
// its line or below, comes after the member. A body moves `place_` into itself before its
// opening brace or bracket is consumed and hands it back to its container before its closing
// one is.

Parser::Parser(std::string source, std::string_view text)
    : lexer_(std::move(source), text), current_(lexer_.Current()) {}

Parser::Parser(std::string source, std::string&& text)
    : lexer_(std::move(source), std::move(text)), current_(lexer_.Current()) {}

void Parser::Fail(SourcePos pos, const std::string& what) const {
  throw EReadError(lexer_.Source(), pos, what);
}

void Parser::Unexpected(std::string_view expected) const {
  std::string found(Describe(current_.kind));
  if (current_.kind == TokenKind::Identifier) found += " " + Quote(current_.text);
  Fail(current_.pos, "expected " + std::string(expected) + ", found " + found);
}

void Parser::Shift() {
  if (lexer_.Next().kind == TokenKind::Comment) KeepComments();
}

void Parser::KeepComments() {
  do {
    place_.comments->push_back(Comment{current_.text, current_.pos, place_.at, current_.trailing});
  } while (lexer_.Next().kind == TokenKind::Comment);
}

Token Parser::Expect(TokenKind kind, std::string_view expected) {
  if (current_.kind != kind) Unexpected(expected);
  const Token token = current_;
  Shift();
  return token;
}

void Parser::Enter(SourcePos pos) {
  if (++depth_ > kMaxDepth) Fail(pos, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

Description Parser::ParseDescription() {
  Description description;
  description.root.texts = lexer_.Store();
  place_ = {&description.comments, 0};
  Shift();
  const Token name = Expect(TokenKind::Identifier, "an object ('Name: Class {')");
  if (current_.kind != TokenKind::Colon) Unexpected("':' after object name " + Quote(name.text));
  ParseObject(description.root, name, {&description.comments, 1});
  if (current_.kind != TokenKind::End) Unexpected("end of text after the root object");
  return description;
}

// Starts at the ':' after the object's name. A body only ever adds to its own vectors, so the
// member being filled is not moved while it is read.
void Parser::ParseObject(ObjectNode& node, const Token& name, Place after) {
  Enter(name.pos);
  node.name = name.text;
  node.pos = name.pos;
  Shift();
  if (current_.kind != TokenKind::Identifier) Unexpected("a class name");
  node.className = current_.text;
  node.classPos = current_.pos;
  Shift();
  if (current_.kind != TokenKind::LeftBrace) Unexpected("'{'");
  place_ = {&node.comments, 0};
  Shift();
  std::uint32_t members = 0;
  const std::size_t first = pending_.size();
  while (current_.kind == TokenKind::Identifier) {
    const Place next{&node.comments, ++members};
    const Token item = current_;
    Shift();
    if (current_.kind == TokenKind::Colon) {
      ParseObject(node.children.emplace_back(), item, next);
      continue;
    }
    if (current_.kind != TokenKind::Equals) Unexpected("'=' or ':' after " + Quote(item.text));
    if (!node.children.empty())
      Fail(item.pos, "property " + Quote(item.text) + " after child objects; properties come first");
    ParseAssignment(pending_.emplace_back(), item, next);
  }
  if (current_.kind != TokenKind::RightBrace) Unexpected("a property, a child object or '}'");
  TakeAssignments(node.properties, first);
  place_ = after;
  Shift();
  --depth_;
}

// Starts at the '=' after the property's name.
void Parser::ParseAssignment(Assignment& assignment, const Token& name, Place after) {
  Expect(TokenKind::Equals, "'='");
  assignment.name = name.text;
  assignment.pos = name.pos;
  ParseValue(assignment.value, after);
}

void Parser::TakeAssignments(Assignments& properties, std::size_t first) {
  const auto begin = pending_.begin() + static_cast<std::ptrdiff_t>(first);
  properties.assign(std::make_move_iterator(begin), std::make_move_iterator(pending_.end()));
  pending_.erase(begin, pending_.end());
}

void Parser::ParseValue(Value& value, Place after) {
  value.pos = current_.pos;
  switch (current_.kind) {
  case TokenKind::Integer: value.data = Value::Integer{current_.integer, current_.text}; break;
  case TokenKind::String: value.data = Value::String{current_.text}; break;
  case TokenKind::Identifier: value.data = Value::Identifier{current_.text}; break;
  case TokenKind::LeftBracket: ParseList(value); break;
  case TokenKind::LeftBrace: ParseRecord(value); break;
  default: Unexpected("a value");
  }
  place_ = after;
  Shift();  // the value's last token
}

void Parser::ParseList(Value& value) {
  Enter(value.pos);
  place_ = {&value.comments, 0};
  Shift();
  Value::List& list = value.data.emplace<Value::List>();
  std::uint32_t items = 0;
  while (current_.kind != TokenKind::RightBracket) {
    ParseValue(list.emplace_back(), {&value.comments, ++items});
    if (current_.kind != TokenKind::Comma) break;
    Shift();
  }
  if (current_.kind != TokenKind::RightBracket) Unexpected("',' or ']'");
  --depth_;
}

void Parser::ParseRecord(Value& value) {
  Enter(value.pos);
  place_ = {&value.comments, 0};
  Shift();
  Value::Record& record = value.data.emplace<Value::Record>();
  std::uint32_t fields = 0;
  while (current_.kind == TokenKind::Identifier) {
    const Token name = current_;
    Shift();
    ParseAssignment(record.emplace_back(), name, {&value.comments, ++fields});
    if (current_.kind == TokenKind::Comma) Shift();
  }
  if (current_.kind != TokenKind::RightBrace) Unexpected("a property or '}'");
  --depth_;
}

}  // namespace kit::form
