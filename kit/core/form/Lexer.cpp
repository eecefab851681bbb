// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/Lexer.h"

#include "form/EReadError.h"
#include "names/Identifier.h"

#include <cstdio>
#include <limits>
#include <utility>

namespace kit::form {

// The lexer works on bytes and counts columns in characters: a UTF-8 sequence is one column.
// Text outside strings and comments is plain ASCII; strings and comments must be valid UTF-8
// and are checked here, so that later stages and the toolkit only ever see well-formed text.
// A token's column is its distance from `columnBase_`: the start of its line, moved on by each
// UTF-8 continuation byte met on that line (only strings and comments hold any).

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
// A character a string holds as it stands: printable ASCII but the quote and the backslash.
bool IsPlain(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
}
// The value of a hexadecimal digit, or 16 for a character that is none.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 16;
}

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

Lexer::Lexer(std::string source, std::string_view text) : Lexer(std::move(source), std::string(text)) {}

// A UTF-8 byte-order mark some editors write first is skipped: lines and columns count as if
// it were not there.
Lexer::Lexer(std::string source, std::string&& text)
    : source_(std::move(source)), store_(std::make_shared<TextStore>(std::move(text))) {
  std::string_view kept = store_->Text();
  if (kept.starts_with("\xEF\xBB\xBF")) kept.remove_prefix(3);
  begin_ = p_ = columnBase_ = kept.data();
  end_ = kept.data() + kept.size();
}

// The messages are put together here, away from the loops, which so build no string of their own.
void Lexer::Fail(SourcePos pos, std::string_view what, std::string_view more) const {
  throw EReadError(source_, pos, std::string(what).append(more));
}

void Lexer::FailOn(char c, std::string_view what, std::string_view more) const {
  Fail(Here(), std::string(what) + Printable(c), more);
}

SourcePos Lexer::Here() const noexcept { return {line_, static_cast<std::uint32_t>(p_ - columnBase_) + 1}; }

char Lexer::Peek(std::size_t ahead) const noexcept {
  return static_cast<std::size_t>(end_ - p_) > ahead ? p_[ahead] : '\0';
}

// The loops that run over many bytes work on a local pointer, which the compiler keeps in a
// register, and stop at the NUL that ends the store's string (std::string keeps one past its
// last character), which neither takes: no test of the end is needed. A NUL inside the text
// stops them too and is refused as the unexpected character it is.
void Lexer::SkipSpace() noexcept {
  const char* p = p_;
  for (;; ++p) {
    const char c = *p;
    if (c == ' ') continue;  // the commonest by far: indentation
    if (c == '\n') {
      ++line_;
      columnBase_ = p + 1;
    } else if (c != '\t' && c != '\r') {
      break;
    }
  }
  p_ = p;
}

const Token& Lexer::Next() {
  SkipSpace();
  token_ = Token{};
  token_.pos = Here();
  if (p_ == end_) return token_;  // End
  const char c = *p_;
  if (IsIdentifierStart(c)) {
    const char* start = p_;
    const char* p = p_ + 1;
    while (kIdentifierChars[static_cast<unsigned char>(*p)]) ++p;
    p_ = p;
    token_.kind = TokenKind::Identifier;
    token_.text = std::string_view(start, static_cast<std::size_t>(p - start));
    return token_;
  }
  if (IsDigit(c) || c == '-') {
    ReadInteger();
    return token_;
  }
  switch (c) {
  case '"': ReadString(); return token_;
  case '#': ReadComment(); return token_;
  case ':': token_.kind = TokenKind::Colon; break;
  case '=': token_.kind = TokenKind::Equals; break;
  case ',': token_.kind = TokenKind::Comma; break;
  case '{': token_.kind = TokenKind::LeftBrace; break;
  case '}': token_.kind = TokenKind::RightBrace; break;
  case '[': token_.kind = TokenKind::LeftBracket; break;
  case ']': token_.kind = TokenKind::RightBracket; break;
  default: FailOn(c, "unexpected character ");
  }
  ++p_;
  return token_;
}

// Comments are tokens of their own, for tools that write descriptions back out. A comment runs
// to the end of its line, so only the first comment after a token can share its line: that one
// is trailing, found by looking back along its line. Its text loses the spaces and carriage
// returns it ends with.
void Lexer::ReadComment() {
  token_.kind = TokenKind::Comment;
  for (const char* before = p_; before != begin_ && before[-1] != '\n' && !token_.trailing; --before)
    token_.trailing = !IsSpace(before[-1]);
  const char* start = ++p_;  // past '#'
  while (p_ != end_ && *p_ != '\n') {
    if (static_cast<unsigned char>(*p_) < 0x80)
      ++p_;
    else
      SkipUtf8Sequence("comment");
  }
  const char* last = p_;
  while (last != start && (last[-1] == '\r' || last[-1] == ' ')) --last;
  token_.text = std::string_view(start, static_cast<std::size_t>(last - start));
}

// Decimal, or hexadecimal after `0x`, with an optional '-'; it must fit in 32 bits.
void Lexer::ReadInteger() {
  token_.kind = TokenKind::Integer;
  const char* start = p_;
  const bool negative = *p_ == '-';
  if (negative) {
    ++p_;
    if (!IsDigit(Peek(0))) Fail(token_.pos, "unexpected character '-'");
  }
  int base = 10;
  if (Peek(0) == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
    base = 16;
    p_ += 2;
  }
  // The magnitude in 64 bits; anything beyond 32 bits is out of range at once.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t magnitude = 0;
  bool overflow = false;
  const char* p = p_;
  for (int digit = 0; p != end_ && (digit = DigitValue(*p)) < base; ++p) {
    if (!overflow) {
      magnitude = magnitude * base + digit;
      overflow = magnitude > limit;
    }
  }
  if (p == p_) Fail(token_.pos, "hexadecimal number without digits");
  p_ = p;
  if (IsIdentifierChar(Peek(0))) FailOn(*p_, "unexpected character ", " in number");
  if (overflow) Fail(token_.pos, "integer out of range (32 bits)");
  token_.text = std::string_view(start, static_cast<std::size_t>(p_ - start));
  token_.integer = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// A string without escapes is viewed where it stands; one with escapes is decoded and kept in
// the store. Each turn steps over a run of plain characters, then reads what ends it.
void Lexer::ReadString() {
  token_.kind = TokenKind::String;
  const char* start = ++p_;  // past the opening quote
  std::string decoded;
  bool escaped = false;
  for (;;) {
    const char* run = p_;
    while (p_ != end_ && IsPlain(*p_)) ++p_;
    if (escaped) decoded.append(run, p_);
    if (p_ == end_) Fail(token_.pos, "unterminated string");
    const char c = *p_;
    if (c == '"') {
      if (escaped)
        token_.text = store_->Keep(decoded);
      else
        token_.text = std::string_view(start, static_cast<std::size_t>(p_ - start));
      ++p_;
      return;
    }
    if (c == '\n') Fail(token_.pos, "unterminated string (a string ends on its line; use \\n)");
    if (c == '\\') {
      if (!escaped) decoded.assign(start, p_);
      const char e = Peek(1);
      switch (e) {
      case '"': decoded += '"'; break;
      case '\\': decoded += '\\'; break;
      case 'n': decoded += '\n'; break;
      case 't': decoded += '\t'; break;
      default:  // e itself, or the NUL that ends the store's string after the text
        Fail(Here(), "unknown escape sequence \\", std::string_view(p_ + 1, 1));
      }
      escaped = true;
      p_ += 2;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      FailOn(c, "control character ", " in string");
    } else {
      const char* sequence = p_;
      SkipUtf8Sequence("string");
      if (escaped) decoded.append(sequence, p_);
    }
  }
}

// Checks the sequence that starts at p_ and steps over it, one column.
void Lexer::SkipUtf8Sequence(std::string_view where) {
  const auto lead = static_cast<unsigned char>(*p_);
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
    Fail(Here(), "invalid UTF-8 in ", where);
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(Peek(i));
    if ((byte & 0xC0) != 0x80) Fail(Here(), "invalid UTF-8 in ", where);
    code = (code << 6) | (byte & 0x3Fu);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) Fail(Here(), "invalid UTF-8 in ", where);
  p_ += length;
  columnBase_ += length - 1;
}

}  // namespace kit::form
