// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Lexer: splits a form description into tokens, each with its line and column.

#include "form/SourcePos.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kit::form {

enum class TokenKind {
  Identifier,  // text in `text`
  Integer,     // value in `integer`
  String,      // decoded text in `text`
  Colon,
  Equals,
  Comma,
  LeftBrace,
  RightBrace,
  LeftBracket,
  RightBracket,
  Comment,  // the text after '#' in `text`; `trailing` if other text came before it on its line
  End,
};

struct Token {
  TokenKind kind = TokenKind::End;
  SourcePos pos;
  std::string text;  // an identifier, a decoded string, an integer as written, or a comment
  std::int32_t integer = 0;
  bool trailing = false;  // a comment with other text before it on its line
};

[[nodiscard]] std::string_view Describe(TokenKind kind);

class Lexer {
public:
  // `source` names the description in error messages; `text` must outlive the lexer.
  Lexer(std::string source, std::string_view text);

  // The next token; End for ever once the text is used up. Raises EReadError on bad input.
  Token Next();
  [[nodiscard]] const std::string& Source() const noexcept { return source_; }
  // Bytes read so far: just past the last token returned.
  [[nodiscard]] std::size_t Offset() const noexcept { return offset_; }

private:
  [[noreturn]] void Fail(SourcePos pos, const std::string& what) const;
  void SkipSpace();
  Token ReadComment();
  void Advance(std::size_t count = 1);
  [[nodiscard]] char Peek(std::size_t ahead = 0) const;
  Token ReadIdentifier();
  Token ReadInteger();
  Token ReadString();
  void ReadUtf8Sequence(std::string& out, const char* where);

  std::string source_;
  std::string_view text_;
  std::size_t offset_ = 0;
  SourcePos pos_;
  std::uint32_t lastTokenLine_ = 0;  // where the previous token ended; 0 before the first
};

}  // namespace kit::form
