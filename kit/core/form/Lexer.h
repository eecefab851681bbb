// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Lexer: splits a form description into tokens, each with its line and column.

#include "form/SourcePos.h"
#include "form/TextStore.h"

#include <cstdint>
#include <memory>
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

// A token as the parser takes it: its text a view into the lexer's store (Store()): into its
// copy of the description or, for a string with escapes, the decoded text kept there.
struct Lexeme {
  TokenKind kind = TokenKind::End;
  SourcePos pos;
  std::string_view text;
  std::int32_t integer = 0;
  bool trailing = false;
};

[[nodiscard]] std::string_view Describe(TokenKind kind);

// What takes the comments Scan passes over, given the context it was set with.
using CommentSink = void (*)(void* context, const Lexeme& comment);

class Lexer {
public:
  // `source` names the description in error messages. The lexer keeps the text in its store:
  // a copy of `text`, or the string moved in.
  Lexer(std::string source, std::string_view text);
  Lexer(std::string source, std::string&& text);

  // The next token; End for ever once the text is used up. Raises EReadError on bad input.
  Token Next();
  // The same token without copying its text: see Lexeme. With a comment sink set, a comment is
  // handed to it the moment it is read, and Scan reads on to the next token that is not one.
  void Scan(Lexeme& token);
  // Sets the sink Scan hands comments to (Next returns them as ever).
  void SetCommentSink(CommentSink sink, void* context) noexcept {
    sink_ = sink;
    sinkContext_ = context;
  }
  // Steps over `c` when it comes next, at once or after one space (an '=' after a property's
  // name, mostly): true then. Otherwise reads nothing, and Scan reads on as ever.
  [[nodiscard]] bool SkipIf(char c) noexcept {
    const char* p = p_ + (*p_ == ' ' ? 1 : 0);
    if (*p != c) return false;
    p_ = p + 1;
    return true;
  }
  [[nodiscard]] const std::string& Source() const noexcept { return source_; }
  // What the lexemes' texts view: it outlives the lexer when shared.
  [[nodiscard]] const std::shared_ptr<TextStore>& Store() const noexcept { return store_; }
  // Bytes read so far: just past the last token returned.
  [[nodiscard]] std::size_t Offset() const noexcept { return static_cast<std::size_t>(p_ - begin_); }

private:
  [[noreturn]] void Fail(SourcePos pos, const std::string& what) const;
  [[noreturn, gnu::noinline]] void FailUnexpected(SourcePos pos, char c) const;
  [[nodiscard]] SourcePos Here() const noexcept;
  [[nodiscard]] char Peek(std::size_t ahead) const noexcept;
  [[nodiscard]] const char* SkipSpace(const char* p) noexcept;
  [[nodiscard]] const char* SkipPlain(const char* p) const noexcept;
  [[gnu::noinline]] void ScanComment(Lexeme& token);
  void ReadComment(Lexeme& token);
  [[gnu::noinline]] void ReadInteger(Lexeme& token, const char* p);
  [[gnu::noinline]] void ReadAnyInteger(Lexeme& token);
  [[gnu::noinline]] void ReadString(Lexeme& token, const char* p);
  [[gnu::noinline]] void ReadAnyString(Lexeme& token);
  void SkipUtf8Sequence(const char* where);

  std::string source_;
  std::shared_ptr<TextStore> store_;
  const char* begin_ = nullptr;
  const char* p_ = nullptr;  // the next byte to read
  const char* end_ = nullptr;
  const char* wordsEnd_ = nullptr;  // eight bytes can be read from below here, within the text
  // The current line's first byte, moved on past every UTF-8 continuation byte met on the line
  // so far: a byte's column is its distance from here, plus one.
  const char* columnBase_ = nullptr;
  std::uint32_t line_ = 1;
  CommentSink sink_ = nullptr;
  void* sinkContext_ = nullptr;
  std::string decoded_;  // the string being decoded, when it holds escapes
};

}  // namespace kit::form
