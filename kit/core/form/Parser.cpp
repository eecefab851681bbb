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

Parser::Parser(std::string source, std::string_view text) : lexer_(std::move(source), text) { Shift(); }

void Parser::Fail(SourcePos pos, const std::string& what) const {
  throw EReadError(lexer_.Source(), pos, what);
}

void Parser::Unexpected(std::string_view expected) const {
  std::string found(Describe(current_.kind));
  if (current_.kind == TokenKind::Identifier) found += " " + Quote(current_.text);
  Fail(current_.pos, "expected " + std::string(expected) + ", found " + found);
}

// Comments a node does not take on the spot stay pending, in order, and go to the next
// node that takes comments (or to the closing brace), so none is lost.
void Parser::Shift() {
  if (!current_.trailing.empty() || !current_.comments.empty()) {
    Comments left = TakeComments();
    pending_.insert(pending_.end(), std::make_move_iterator(left.begin()),
                    std::make_move_iterator(left.end()));
  }
  current_ = lexer_.Next();
}

Comments Parser::TakeComments() {
  Comments taken = std::move(pending_);
  pending_.clear();
  if (!current_.trailing.empty()) taken.push_back(std::move(current_.trailing));
  current_.trailing.clear();
  taken.insert(taken.end(), std::make_move_iterator(current_.comments.begin()),
               std::make_move_iterator(current_.comments.end()));
  current_.comments.clear();
  return taken;
}

std::string Parser::TakeTrailing() {
  std::string trailing = std::move(current_.trailing);
  current_.trailing.clear();
  return trailing;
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

ObjectNode Parser::ParseDescription() {
  Comments comments = TakeComments();
  Token name = Expect(TokenKind::Identifier, "an object ('Name: Class {')");
  ObjectNode root = ParseObject(std::move(name));
  root.comments = std::move(comments);
  if (current_.kind != TokenKind::End) Unexpected("end of text after the root object");
  root.endComments = TakeComments();
  return root;
}

ObjectNode Parser::ParseObject(Token name) {
  Enter(name.pos);
  ObjectNode node;
  node.name = std::move(name.text);
  node.pos = name.pos;
  if (current_.kind != TokenKind::Colon) Unexpected("':' after object name " + Quote(node.name));
  Shift();
  Token cls = Expect(TokenKind::Identifier, "a class name");
  node.className = std::move(cls.text);
  node.classPos = cls.pos;
  Expect(TokenKind::LeftBrace, "'{'");
  node.trailing = TakeTrailing();
  while (current_.kind == TokenKind::Identifier) {
    Comments comments = TakeComments();
    Token item = Expect(TokenKind::Identifier, "a name");
    if (current_.kind == TokenKind::Colon) {
      node.children.push_back(ParseObject(std::move(item)));
      node.children.back().comments = std::move(comments);
    } else if (current_.kind == TokenKind::Equals) {
      if (!node.children.empty())
        Fail(item.pos, "property " + Quote(item.text) + " after child objects; properties come first");
      node.properties.push_back(ParseAssignment(std::move(item)));
      node.properties.back().comments = std::move(comments);
    } else {
      Unexpected("'=' or ':' after " + Quote(item.text));
    }
  }
  node.closingComments = TakeComments();
  Expect(TokenKind::RightBrace, "a property, a child object or '}'");
  --depth_;
  return node;
}

Assignment Parser::ParseAssignment(Token name) {
  Expect(TokenKind::Equals, "'='");
  Assignment assignment;
  assignment.name = std::move(name.text);
  assignment.pos = name.pos;
  assignment.value = ParseValue();
  assignment.trailing = TakeTrailing();
  return assignment;
}

Value Parser::ParseValue() {
  Value value;
  value.pos = current_.pos;
  switch (current_.kind) {
  case TokenKind::Integer:
    value.data = current_.integer;
    value.spelling = current_.text;
    Shift();
    return value;
  case TokenKind::String:
    value.data = Value::String{std::move(current_.text)};
    Shift();
    return value;
  case TokenKind::Identifier:
    value.data = Value::Identifier{std::move(current_.text)};
    Shift();
    return value;
  case TokenKind::LeftBracket: {
    Enter(value.pos);
    Shift();
    Value::List list;
    while (current_.kind != TokenKind::RightBracket) {
      list.push_back(ParseValue());
      if (current_.kind != TokenKind::Comma) break;
      Shift();
    }
    Expect(TokenKind::RightBracket, "',' or ']'");
    --depth_;
    value.data = std::move(list);
    return value;
  }
  case TokenKind::LeftBrace: {
    Enter(value.pos);
    Shift();
    Value::Record record;
    while (current_.kind == TokenKind::Identifier) {
      Comments comments = TakeComments();
      Token name = Expect(TokenKind::Identifier, "a name");
      record.push_back(ParseAssignment(std::move(name)));
      record.back().comments = std::move(comments);
      if (current_.kind == TokenKind::Comma) Shift();
    }
    Expect(TokenKind::RightBrace, "a property or '}'");
    --depth_;
    value.data = std::move(record);
    return value;
  }
  default: Unexpected("a value");
  }
}

}  // namespace kit::form
