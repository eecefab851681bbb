// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/Parser.h"

#include "form/EReadError.h"
#include "form/Quote.h"

#include <algorithm>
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

// Comments are tokens the grammar does not mention: the lexer hands each one it passes to
// TakeComment, which places it in the body being read, at `place_`. Each body's reader keeps
// `place_` on the member it is reading (so a comment inside a member's own tokens stands before
// the member), and moves it past the member just before the member's last token is consumed,
// so that what follows that token, on its line or below, comes after the member. A body moves
// `place_` into itself before its opening brace or bracket is consumed and hands it back to its
// container before its closing one is. Nothing is queued: every comment is in its body the
// moment it is read.

namespace {
// A value of one token, nearly every value, read inline: true then, false for a list, a record
// or a token that starts no value.
[[gnu::always_inline]] inline bool TakeLeaf(Value& value, const Lexeme& token) {
  switch (token.kind) {
  case TokenKind::Integer:
    value.data = Value::Integer{token.integer, token.text};  // a new value holds one: assigned in place
    break;
  case TokenKind::String: value.data.emplace<Value::String>(Value::String{token.text}); break;
  case TokenKind::Identifier: value.data.emplace<Value::Identifier>(Value::Identifier{token.text}); break;
  default: return false;
  }
  value.pos = token.pos;
  return true;
}
}  // namespace

Parser::Parser(std::string source, std::string_view text)
    : lexer_(std::move(source), text), memory_(lexer_.Store()->Memory()) {}

Parser::Parser(std::string source, std::string&& text)
    : lexer_(std::move(source), std::move(text)), memory_(lexer_.Store()->Memory()) {}

void Parser::Fail(SourcePos pos, const std::string& what) const {
  throw EReadError(lexer_.Source(), pos, what);
}

void Parser::Unexpected(std::string_view expected) const {
  std::string found(Describe(current_.kind));
  if (current_.kind == TokenKind::Identifier) found += " " + Quote(current_.text);
  Fail(current_.pos, "expected " + std::string(expected) + ", found " + found);
}

void Parser::TakeComment(void* parser, const Lexeme& comment) {
  const Place& place = static_cast<Parser*>(parser)->place_;
  place.comments->push_back(Comment{comment.text, comment.pos, place.at, comment.trailing});
}

// A lexeme's text is a view into the lexer's store, which outlives the next token.
Lexeme Parser::Expect(TokenKind kind, std::string_view expected) {
  if (current_.kind != kind) Unexpected(expected);
  const Lexeme token = current_;
  Shift();
  return token;
}

void Parser::FailDepth(SourcePos pos) const {
  Fail(pos, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

Description Parser::ParseDescription(ObjectListener* listener) {
  listener_ = listener;
  Description description{ObjectNode(memory_), {}};
  description.root.texts = lexer_.Store();
  lexer_.SetCommentSink(&Parser::TakeComment, this);
  place_ = {&description.comments, 0};
  Shift();
  const Lexeme name = Expect(TokenKind::Identifier, "an object ('Name: Class {')");
  if (current_.kind != TokenKind::Colon) Unexpected("':' after object name " + Quote(name.text));
  ParseObject(description.root, nullptr, name.text, name.pos, {&description.comments, 1});
  if (current_.kind != TokenKind::End) Unexpected("end of text after the root object");
  return description;
}

// A value of one token, nearly every value, is read inline; a list or a record by ParseCompound.
[[gnu::always_inline]] inline void Parser::ParseValue(Value& value, Place after) {
  if (!TakeLeaf(value, current_)) ParseCompound(value);
  place_ = after;
  Shift();  // the value's last token
}

// Members are built where they stay: emplaced into their vector, then filled in. A body only
// ever adds to its own vectors, so the member being filled is not moved meanwhile; with the
// vectors reserved as the last sibling's were, most objects' members never move at all.
//
// The ':' after an object's name, the '{' after its class and the '=' after a property's name
// are mostly the very next byte or the one after a space: SkipIf steps over them without
// making tokens of them. ParseObject starts with the ':' read, either so or as `current_`.
void Parser::ParseObject(ObjectNode& node, const ObjectNode* parent, TextView name, SourcePos pos,
                         Place after) {
  Enter(pos);
  Counts& last = lastCounts_[static_cast<std::size_t>(depth_)];
  if (last.properties != 0) node.properties.reserve(last.properties);
  if (last.children != 0) node.children.reserve(last.children);
  node.name = name;
  node.pos = pos;
  Shift();
  if (current_.kind != TokenKind::Identifier) Unexpected("a class name");
  node.className = current_.text;
  node.classPos = current_.pos;
  if (!lexer_.SkipIf('{')) {
    Shift();
    if (current_.kind != TokenKind::LeftBrace) Unexpected("'{'");
  }
  place_ = {&node.comments, 0};
  Shift();
  std::uint32_t members = 0;
  while (current_.kind == TokenKind::Identifier) {
    const Place next{&node.comments, ++members};
    const TextView itemText = current_.text;
    const SourcePos itemPos = current_.pos;
    if (lexer_.SkipIf(':')) {
      ParseChild(node, parent, itemText, itemPos, next);
      continue;
    }
    if (!lexer_.SkipIf('=')) {
      Shift();
      if (current_.kind == TokenKind::Colon) {
        ParseChild(node, parent, itemText, itemPos, next);
        continue;
      }
      if (current_.kind != TokenKind::Equals) Unexpected("'=' or ':' after " + Quote(itemText));
    }
    if (!node.children.empty())
      Fail(itemPos, "property " + Quote(itemText) + " after child objects; properties come first");
    Assignment& assignment = node.properties.emplace_back();
    assignment.name = itemText;
    assignment.pos = itemPos;
    Shift();
    ParseValue(assignment.value, next);
  }
  if (current_.kind != TokenKind::RightBrace) Unexpected("a property, a child object or '}'");
  PropertiesRead(node, parent);
  last = {std::max(node.properties.size(), last.lastProperties), node.children.size(),
          node.properties.size()};
  place_ = after;
  Shift();
  --depth_;
}

// A body's properties end where its first child begins.
void Parser::ParseChild(ObjectNode& node, const ObjectNode* parent, TextView name, SourcePos pos,
                        Place after) {
  PropertiesRead(node, parent);
  ParseObject(node.children.emplace_back(memory_), &node, name, pos, after);
}

void Parser::ParseAssignment(Assignment& assignment, const Lexeme& name, Place after) {
  Expect(TokenKind::Equals, "'='");
  assignment.name = name.text;
  assignment.pos = name.pos;
  ParseValue(assignment.value, after);
}

void Parser::ParseCompound(Value& value) {
  value.pos = current_.pos;
  switch (current_.kind) {
  case TokenKind::LeftBracket: {
    Enter(value.pos);
    place_ = {&value.comments, 0};
    Shift();
    Value::List& list = value.data.emplace<Value::List>(memory_);
    if (const std::size_t items = std::max(lastListItems_, listItemsBefore_); items != 0) list.reserve(items);
    std::uint32_t items = 0;
    while (current_.kind != TokenKind::RightBracket) {
      ParseValue(list.emplace_back(), {&value.comments, ++items});
      if (current_.kind != TokenKind::Comma) break;
      Shift();
    }
    if (current_.kind != TokenKind::RightBracket) Unexpected("',' or ']'");
    listItemsBefore_ = lastListItems_;
    lastListItems_ = list.size();
    --depth_;
    break;
  }
  case TokenKind::LeftBrace: {
    Enter(value.pos);
    place_ = {&value.comments, 0};
    Shift();
    Value::Record& record = value.data.emplace<Value::Record>(memory_);
    if (lastRecordFields_ != 0) record.reserve(lastRecordFields_);
    std::uint32_t fields = 0;
    while (current_.kind == TokenKind::Identifier) {
      const Lexeme name = Expect(TokenKind::Identifier, "a name");
      const Place next{&value.comments, ++fields};
      ParseAssignment(record.emplace_back(), name, next);
      if (current_.kind == TokenKind::Comma) Shift();
    }
    if (current_.kind != TokenKind::RightBrace) Unexpected("a property or '}'");
    lastRecordFields_ = record.size();
    --depth_;
    break;
  }
  default: Unexpected("a value");
  }
}

}  // namespace kit::form
