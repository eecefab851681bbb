#pragma once
// Parser: builds the syntax tree of a form description from the lexer's tokens.

#include "form/Lexer.h"
#include "form/Syntax.h"

#include <string>
#include <string_view>

namespace kit::form {

class Parser {
public:
  // Objects and values may nest this deep, counted from the root object as level 1.
  static constexpr int kMaxDepth = 64;

  Parser(std::string source, std::string_view text);

  // Parses the whole text: exactly one root object. Raises EReadError.
  ObjectNode ParseDescription();

private:
  [[noreturn]] void Fail(SourcePos pos, const std::string& what) const;
  [[noreturn]] void Unexpected(std::string_view expected) const;
  void Shift();
  Token Expect(TokenKind kind, std::string_view expected);
  void Enter(SourcePos pos);
  // The comments before the current token, and the comment on the previous token's line.
  Comments TakeComments();
  std::string TakeTrailing();

  ObjectNode ParseObject(Token name);
  Assignment ParseAssignment(Token name);
  Value ParseValue();

  Lexer lexer_;
  Token current_;
  int depth_ = 0;
  Comments pending_;  // comments met and not yet given to a node
};

}  // namespace kit::form
