// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Lexer: splits a form description into tokens, each with its line and column.

#include "form/SourcePos.h"
#include "form/TextStore.h"
#include "form/TextView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kit::form {

enum class TokenKind {
  Identifier,  // its name in `text`
  Integer,     // its value in `integer`, as written in `text`
  String,      // the decoded text in `text`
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

// A token's text views the lexer's store (Store()): the description itself or, for a string
// with escapes, its decoded text kept there. It stays valid as long as the store.
struct Token {
  TokenKind kind = TokenKind::End;
  SourcePos pos;
  TextView text;
  std::int32_t integer = 0;
  bool trailing = false;
};

[[nodiscard]] std::string_view Describe(TokenKind kind);

class Lexer {
public:
  // `source` names the description in error messages. The lexer keeps the text in its store:
  // a copy of `text`, or the string moved in.
  Lexer(std::string source, std::string_view text);
  Lexer(std::string source, std::string&& text);

  // Reads the next token, comments included; End for ever once the text is used up. Raises
  // EReadError on bad input. What it returns is the lexer's own token, until the next call.
  const Token& Next();
  [[nodiscard]] const std::string& Source() const noexcept { return source_; }
  // The token Next returned last (End before the first call).
  [[nodiscard]] const Token& Current() const noexcept { return token_; }
  // What the tokens' texts view: it outlives the lexer when shared.
  [[nodiscard]] const std::shared_ptr<TextStore>& Store() const noexcept { return store_; }
  // Bytes read so far (after a byte-order mark): just past the last token returned.
  [[nodiscard]] std::size_t Offset() const noexcept { return static_cast<std::size_t>(p_ - begin_); }

private:
  // Raises EReadError at `pos` saying `what`, then `more`.
  [[noreturn]] void Fail(SourcePos pos, std::string_view what, std::string_view more = {}) const;
  // The same here, with the character `c` shown between them.
  [[noreturn]] void FailOn(char c, std::string_view what, std::string_view more = {}) const;
  [[nodiscard]] SourcePos Here() const noexcept;
  [[nodiscard]] char Peek(std::size_t ahead) const noexcept;
  void SkipSpace() noexcept;
  void ReadComment();
  void ReadInteger();
  void ReadString();
  void SkipUtf8Sequence(std::string_view where);

  std::string source_;
  std::shared_ptr<TextStore> store_;
  const char* begin_ = nullptr;
  const char* p_ = nullptr;  // the next byte to read
  const char* end_ = nullptr;
  // The current line's first byte, moved on past every UTF-8 continuation byte met on the line
  // so far: a byte's column is its distance from here, plus one.
  const char* columnBase_ = nullptr;
  std::uint32_t line_ = 1;
  Token token_;  // the one read last
};

}  // namespace kit::form
