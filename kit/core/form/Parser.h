// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Parser: builds the syntax tree of a form description from the lexer's tokens.

#include "form/Lexer.h"
#include "form/Syntax.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kit::form {

class Parser {
public:
  // Objects and values may nest this deep, counted from the root object as level 1.
  static constexpr int kMaxDepth = 64;

  // The tree keeps the text in its store (see Syntax.h): a copy of `text`, or the string moved in.
  Parser(std::string source, std::string_view text);
  Parser(std::string source, std::string&& text);

  // Parses the whole text: exactly one root object. Raises EReadError.
  Description ParseDescription();

private:
  // Where the comments met next go: a body's comments, at a place among its members.
  struct Place {
    Comments* comments;
    std::uint32_t at;
  };

  [[noreturn]] void Fail(SourcePos pos, const std::string& what) const;
  [[noreturn]] void Unexpected(std::string_view expected) const;
  // Reads the next token that is no comment into current_, the comments before it into place_.
  void Shift();
  void KeepComments();  // Shift's part for the comments, which are few
  Token Expect(TokenKind kind, std::string_view expected);
  void Enter(SourcePos pos);

  void ParseObject(ObjectNode& node, const Token& name, Place after);
  void ParseAssignment(Assignment& assignment, const Token& name, Place after);
  // Moves the properties an object put onto pending_, from `first` on, into its own vector.
  void TakeAssignments(Assignments& properties, std::size_t first);
  void ParseValue(Value& value, Place after);
  void ParseList(Value& value);    // its closing bracket not consumed
  void ParseRecord(Value& value);  // its closing brace not consumed

  Lexer lexer_;
  const Token& current_;  // the lexer's token, the one the parser is at
  int depth_ = 0;
  Place place_{nullptr, 0};
  // The properties of the objects being read, the innermost last: an object's are read here and
  // moved into its vector when it ends, which so gets the size it needs at once. Only objects
  // add here, and a value holds none, so the property being read stays put while it is read.
  Assignments pending_;
};

}  // namespace kit::form
