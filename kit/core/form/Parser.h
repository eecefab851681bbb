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

  Parser(std::string source, std::string_view text);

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
  void Shift();
  Token Expect(TokenKind kind, std::string_view expected);
  void Enter(SourcePos pos);

  ObjectNode ParseObject(Token name, Place after);
  Assignment ParseAssignment(Token name, Place after);
  Value ParseValue(Place after);

  Lexer lexer_;
  Token current_;
  int depth_ = 0;
  Place place_{nullptr, 0};
};

}  // namespace kit::form
