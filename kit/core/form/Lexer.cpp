// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/Lexer.h"

#include "form/EReadError.h"
#include "object/Identifier.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace kit::form {

// The lexer works on bytes and counts columns in characters: a UTF-8 sequence is one column.
// Text outside strings and comments is plain ASCII; strings must be valid UTF-8 and are
// checked here, so that later stages and the toolkit only ever see well-formed text.
//
// It reads with a pointer over the text and keeps no position per byte: a token's column is
// its distance from the start of its line, less the UTF-8 continuation bytes met on that line
// (only strings and comments hold any). Bytes are sorted by one table, so that the loops over
// spaces, names and the plain run of a string test one entry per byte.

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum ByteClass : std::uint8_t {
  kSpace = 1,       // ' ', '\t', '\r': skipped between tokens
  kNewline = 2,     // '\n'
  kName = 4,        // may continue an identifier
  kPlain = 8,       // stands for itself in a string
  kNameStart = 16,  // may start an identifier
};

constexpr std::array<std::uint8_t, 256> MakeClasses() {
  std::array<std::uint8_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    const char c = static_cast<char>(i);
    std::uint8_t bits = 0;
    if (c == ' ' || c == '\t' || c == '\r') bits |= kSpace;
    if (c == '\n') bits |= kNewline;
    if (IsIdentifierChar(c)) bits |= kName;
    if (IsIdentifierStart(c)) bits |= kNameStart;
    if (i >= 0x20 && i < 0x80 && c != '"' && c != '\\') bits |= kPlain;
    table[static_cast<std::size_t>(i)] = bits;
  }
  return table;
}
constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

std::uint8_t ClassOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }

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
Lexer::Lexer(std::string source, std::string_view text) : Lexer(std::move(source), std::string(text)) {}

Lexer::Lexer(std::string source, std::string&& text)
    : source_(std::move(source)), store_(std::make_shared<TextStore>(std::move(text))) {
  std::string_view kept = store_->Text();
  if (kept.starts_with("\xEF\xBB\xBF")) kept.remove_prefix(3);
  begin_ = p_ = lineStart_ = kept.data();
  end_ = kept.data() + kept.size();
}

void Lexer::Fail(SourcePos pos, const std::string& what) const { throw EReadError(source_, pos, what); }

SourcePos Lexer::Here() const noexcept {
  return {line_, static_cast<std::uint32_t>(p_ - lineStart_) - continuations_ + 1};
}

char Lexer::Peek(std::size_t ahead) const noexcept {
  return static_cast<std::size_t>(end_ - p_) > ahead ? p_[ahead] : '\0';
}

// Between tokens stands most often one space, which Scan steps over itself, or a line end
// and the next line's indentation, which is stepped over eight bytes at a time: the first
// byte of a word that is not a space ends it. The text ends with a '\0' (the store's string),
// which no loop here goes past.
void Lexer::SkipSpace() noexcept {
  constexpr std::uint64_t kEightSpaces = 0x2020202020202020u;
  const char* p = p_;
  for (;;) {
    const std::uint8_t cls = ClassOf(*p);
    if (cls & kNewline) {
      lineStart_ = ++p;
      ++line_;
      continuations_ = 0;
      while (end_ - p >= 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, p, 8);
        const std::uint64_t other = eight ^ kEightSpaces;
        if (other != 0) {
          if constexpr (std::endian::native == std::endian::little)
            p += std::countr_zero(other) / 8;
          else
            p += std::countl_zero(other) / 8;
          break;
        }
        p += 8;
      }
    } else if (cls & kSpace) {
      ++p;
    } else {
      break;
    }
  }
  p_ = p;
}

Token Lexer::Next() {
  Lexeme lexeme;
  Scan(lexeme);
  Token token;
  token.kind = lexeme.kind;
  token.pos = lexeme.pos;
  token.text.assign(lexeme.text);
  token.integer = lexeme.integer;
  token.trailing = lexeme.trailing;
  return token;
}

void Lexer::Scan(Lexeme& token) {
  if (*p_ == ' ') ++p_;
  if (ClassOf(*p_) & (kSpace | kNewline)) SkipSpace();
  token.pos = Here();
  const char* const p = p_;
  const char c = *p;
  if (ClassOf(c) & kNameStart) {
    ReadIdentifier(token);
  } else if (IsDigit(c) || c == '-') {
    ReadInteger(token);
  } else if (c == '"') {
    ReadString(token);
  } else {
    switch (c) {
    case ':': token.kind = TokenKind::Colon; break;
    case '=': token.kind = TokenKind::Equals; break;
    case ',': token.kind = TokenKind::Comma; break;
    case '{': token.kind = TokenKind::LeftBrace; break;
    case '}': token.kind = TokenKind::RightBrace; break;
    case '[': token.kind = TokenKind::LeftBracket; break;
    case ']': token.kind = TokenKind::RightBracket; break;
    case '#': ReadComment(token); return;
    case '\0':
      if (p == end_) {
        token.kind = TokenKind::End;
        token.text = {};
        return;
      }
      [[fallthrough]];
    default: FailUnexpected(token.pos, c);
    }
    token.text = {};
    p_ = p + 1;
  }
}

void Lexer::FailUnexpected(SourcePos pos, char c) const { Fail(pos, "unexpected character " + Printable(c)); }

// Comments are tokens of their own, for tools that write descriptions back out; like strings,
// they must be valid UTF-8. A comment runs to the end of its line, so only the first comment
// after a token can share its line: that one is trailing, found by looking back along its
// line. Its text loses the spaces and carriage returns it ends with.
void Lexer::ReadComment(Lexeme& token) {
  token.kind = TokenKind::Comment;
  token.trailing = false;
  for (const char* before = lineStart_; before != p_ && !token.trailing; ++before)
    token.trailing = !(ClassOf(*before) & kSpace);
  const char* start = ++p_;  // past '#'
  while (p_ != end_ && *p_ != '\n') {
    if (static_cast<unsigned char>(*p_) < 0x80)
      ++p_;
    else
      SkipUtf8Sequence("comment");
  }
  const char* last = p_;
  while (last != start && (last[-1] == '\r' || last[-1] == ' ')) --last;
  token.text = std::string_view(start, static_cast<std::size_t>(last - start));
}

void Lexer::ReadIdentifier(Lexeme& token) noexcept {
  token.kind = TokenKind::Identifier;
  const char* const start = p_;
  const char* p = start + 1;
  while (ClassOf(*p) & kName) ++p;  // stops at the final '\0'
  p_ = p;
  token.text = std::string_view(start, static_cast<std::size_t>(p - start));
}

// Decimal numbers of up to nine digits, nearly all of them, take the short way; the rest
// (hexadecimal, longer, or followed by a letter) the general one, which also finds the faults.
void Lexer::ReadInteger(Lexeme& token) {
  const char* const start = p_;
  const char* p = start;
  const bool negative = *p == '-';
  if (negative) ++p;
  const char* const first = p;
  std::uint32_t magnitude = 0;
  for (std::uint32_t digit = 0; (digit = static_cast<unsigned char>(*p) - 0x30u) < 10; ++p)
    magnitude = magnitude * 10 + digit;  // stops at the final '\0'; wraps harmlessly past nine
  const auto digits = p - first;
  if (digits == 0) FailUnexpected(token.pos, *start);  // a '-' that does not start a number
  if (digits <= 9 && !(ClassOf(*p) & kName)) {
    p_ = p;
    token.kind = TokenKind::Integer;
    token.text = std::string_view(start, static_cast<std::size_t>(p - start));
    const auto value = static_cast<std::int32_t>(magnitude);
    token.integer = negative ? -value : value;
    return;
  }
  ReadAnyInteger(token);
}

void Lexer::ReadAnyInteger(Lexeme& token) {
  token.kind = TokenKind::Integer;
  const char* start = p_;
  const bool negative = *p_ == '-';
  if (negative) ++p_;
  int base = 10;
  if (Peek(0) == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
    base = 16;
    p_ += 2;
  }
  // Accumulate the magnitude in 64 bits; anything beyond 32 bits is out of range at once.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t magnitude = 0;
  int digits = 0;
  bool overflow = false;
  for (; p_ != end_; ++p_) {
    const char c = *p_;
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
  }
  if (digits == 0) Fail(token.pos, "hexadecimal number without digits");
  if (IsIdentifierChar(Peek(0))) Fail(Here(), "unexpected character " + Printable(*p_) + " in number");
  if (overflow) Fail(token.pos, "integer out of range (32 bits)");
  token.text = std::string_view(start, static_cast<std::size_t>(p_ - start));
  token.integer = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// A string without escapes is viewed where it stands; one with escapes is decoded into
// `decoded_`, from its first escape on, and kept in the store.
void Lexer::ReadString(Lexeme& token) {
  token.kind = TokenKind::String;
  const char* start = ++p_;  // past the opening quote
  const char* run = start;   // the first byte not yet copied into decoded_
  bool escaped = false;
  for (;;) {
    const char* p = p_;
    while (ClassOf(*p) & kPlain) ++p;  // stops at the final '\0'
    p_ = p;
    if (p_ == end_) Fail(token.pos, "unterminated string");
    const char c = *p_;
    if (c == '"') {
      if (escaped) {
        decoded_.append(run, p_);
        token.text = store_->Keep(decoded_);
      } else {
        token.text = std::string_view(start, static_cast<std::size_t>(p_ - start));
      }
      ++p_;
      return;
    }
    if (c == '\n') Fail(token.pos, "unterminated string (a string ends on its line; use \\n)");
    if (c == '\\') {
      const char e = Peek(1);
      char decoded = 0;
      switch (e) {
      case '"': decoded = '"'; break;
      case '\\': decoded = '\\'; break;
      case 'n': decoded = '\n'; break;
      case 't': decoded = '\t'; break;
      default: Fail(Here(), "unknown escape sequence \\" + std::string(1, e));
      }
      if (!escaped) decoded_.clear();
      escaped = true;
      decoded_.append(run, p_);
      decoded_ += decoded;
      p_ += 2;
      run = p_;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      Fail(Here(), "control character " + Printable(c) + " in string");
    } else {
      SkipUtf8Sequence("string");
    }
  }
}

// Checks the sequence that starts at p_ and steps over it, one column.
void Lexer::SkipUtf8Sequence(const char* where) {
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
    Fail(Here(), std::string("invalid UTF-8 in ") + where);
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(Peek(i));
    if ((byte & 0xC0) != 0x80) Fail(Here(), std::string("invalid UTF-8 in ") + where);
    code = (code << 6) | (byte & 0x3Fu);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) Fail(Here(), std::string("invalid UTF-8 in ") + where);
  p_ += length;
  continuations_ += static_cast<std::uint32_t>(length - 1);
}

}  // namespace kit::form
