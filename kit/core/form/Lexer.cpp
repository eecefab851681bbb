// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/Lexer.h"

#include "form/EReadError.h"
#include "object/Identifier.h"

#include <cstdio>
#include <limits>
#include <utility>

namespace kit::form {

// The lexer works on bytes and counts columns in characters: a UTF-8 sequence is one column.
// Text outside strings and comments is plain ASCII; strings must be valid UTF-8 and are
// checked here, so that later stages and the toolkit only ever see well-formed text.

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Printable(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x21 && u < 0x7F) return std::string("'") + c + "'";
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02X", u);
  return buffer;
}
}  // namespace

std::string_view Describe(TokenKind kind) {
  switch (kind) {
  case TokenKind::Identifier: return "identifier";
  case TokenKind::Integer: return "integer";
  case TokenKind::String: return "string";
  case TokenKind::Colon: return "':'";
  case TokenKind::Equals: return "'='";
  case TokenKind::Comma: return "','";
  case TokenKind::LeftBrace: return "'{'";
  case TokenKind::RightBrace: return "'}'";
  case TokenKind::LeftBracket: return "'['";
  case TokenKind::RightBracket: return "']'";
  case TokenKind::Comment: return "comment";
  case TokenKind::End: return "end of text";
  }
  return "token";
}

// A UTF-8 byte-order mark some editors write first is skipped: lines and columns count as if
// it were not there.
Lexer::Lexer(std::string source, std::string_view text) : source_(std::move(source)), text_(text) {
  if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
}

void Lexer::Fail(SourcePos pos, const std::string& what) const { throw EReadError(source_, pos, what); }

char Lexer::Peek(std::size_t ahead) const {
  return offset_ + ahead < text_.size() ? text_[offset_ + ahead] : '\0';
}

void Lexer::Advance(std::size_t count) {
  for (std::size_t i = 0; i < count && offset_ < text_.size(); ++i) {
    const char c = text_[offset_++];
    if (c == '\n') {
      ++pos_.line;
      pos_.column = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++pos_.column;  // continuation bytes share their lead byte's column
    }
  }
}

void Lexer::SkipSpace() {
  for (char c = Peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = Peek()) Advance();
}

Token Lexer::Next() {
  SkipSpace();
  Token token;
  token.pos = pos_;
  if (offset_ >= text_.size()) return token;

  const char c = Peek();
  if (c == '#') return ReadComment();
  if (IsIdentifierStart(c)) {
    token = ReadIdentifier();
  } else if (IsDigit(c) || (c == '-' && IsDigit(Peek(1)))) {
    token = ReadInteger();
  } else if (c == '"') {
    token = ReadString();
  } else {
    switch (c) {
    case ':': token.kind = TokenKind::Colon; break;
    case '=': token.kind = TokenKind::Equals; break;
    case ',': token.kind = TokenKind::Comma; break;
    case '{': token.kind = TokenKind::LeftBrace; break;
    case '}': token.kind = TokenKind::RightBrace; break;
    case '[': token.kind = TokenKind::LeftBracket; break;
    case ']': token.kind = TokenKind::RightBracket; break;
    default: Fail(pos_, "unexpected character " + Printable(c));
    }
    Advance();
  }
  lastTokenLine_ = pos_.line;
  return token;
}

// Comments are tokens of their own, for tools that write descriptions back out; like strings,
// they must be valid UTF-8. A comment runs to the end of its line, so only the first comment
// after a token can share its line: that one is trailing.
Token Lexer::ReadComment() {
  Token token;
  token.kind = TokenKind::Comment;
  token.pos = pos_;
  token.trailing = pos_.line == lastTokenLine_;
  Advance();  // '#'
  while (offset_ < text_.size() && Peek() != '\n') {
    if (static_cast<unsigned char>(Peek()) < 0x80) {
      token.text += Peek();
      Advance();
    } else {
      ReadUtf8Sequence(token.text, "comment");
    }
  }
  while (!token.text.empty() && (token.text.back() == '\r' || token.text.back() == ' '))
    token.text.pop_back();
  return token;
}

Token Lexer::ReadIdentifier() {
  Token token;
  token.kind = TokenKind::Identifier;
  token.pos = pos_;
  const std::size_t start = offset_;
  while (IsIdentifierChar(Peek())) Advance();
  token.text.assign(text_.substr(start, offset_ - start));
  return token;
}

Token Lexer::ReadInteger() {
  Token token;
  token.kind = TokenKind::Integer;
  token.pos = pos_;
  const std::size_t start = offset_;
  const bool negative = Peek() == '-';
  if (negative) Advance();
  int base = 10;
  if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
    base = 16;
    Advance(2);
  }
  // Accumulate the magnitude in 64 bits; anything beyond 32 bits is out of range at once.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t magnitude = 0;
  int digits = 0;
  bool overflow = false;
  for (;;) {
    const char c = Peek();
    int digit = -1;
    if (IsDigit(c))
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    if (digit < 0) break;
    if (!overflow) {
      magnitude = magnitude * base + digit;
      overflow = magnitude > limit;
    }
    ++digits;
    Advance();
  }
  if (digits == 0) Fail(token.pos, "hexadecimal number without digits");
  if (IsIdentifierChar(Peek())) Fail(pos_, "unexpected character " + Printable(Peek()) + " in number");
  if (overflow) Fail(token.pos, "integer out of range (32 bits)");
  token.text.assign(text_.substr(start, offset_ - start));
  token.integer = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return token;
}

Token Lexer::ReadString() {
  Token token;
  token.kind = TokenKind::String;
  token.pos = pos_;
  Advance();  // opening quote
  for (;;) {
    if (offset_ >= text_.size()) Fail(token.pos, "unterminated string");
    const char c = Peek();
    if (c == '"') {
      Advance();
      return token;
    }
    if (c == '\n') Fail(token.pos, "unterminated string (a string ends on its line; use \\n)");
    if (c == '\\') {
      const SourcePos escapePos = pos_;
      const char e = Peek(1);
      switch (e) {
      case '"': token.text += '"'; break;
      case '\\': token.text += '\\'; break;
      case 'n': token.text += '\n'; break;
      case 't': token.text += '\t'; break;
      default: Fail(escapePos, "unknown escape sequence \\" + std::string(1, e));
      }
      Advance(2);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      Fail(pos_, "control character " + Printable(c) + " in string");
    } else if (static_cast<unsigned char>(c) < 0x80) {
      token.text += c;
      Advance();
    } else {
      ReadUtf8Sequence(token.text, "string");
    }
  }
}

void Lexer::ReadUtf8Sequence(std::string& out, const char* where) {
  const SourcePos at = pos_;
  const auto lead = static_cast<unsigned char>(Peek());
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    Fail(at, std::string("invalid UTF-8 in ") + where);
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(Peek(i));
    if ((byte & 0xC0) != 0x80) Fail(at, std::string("invalid UTF-8 in ") + where);
    code = (code << 6) | (byte & 0x3Fu);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) Fail(at, std::string("invalid UTF-8 in ") + where);
  out.append(text_.substr(offset_, length));
  Advance(length);
}

}  // namespace kit::form
