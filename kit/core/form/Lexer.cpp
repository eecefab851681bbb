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
// (only strings and comments hold any), which is its distance from `columnBase_`: the line's
// start, moved on by each continuation byte met. Bytes are sorted by one table, so that the
// loops over spaces and names test one entry per byte, and the token's first byte is told by
// one entry too. The plain run of a string is read eight bytes at a time.

namespace {
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum ByteClass : std::uint8_t {
  kSpace = 1,       // ' ', '\t', '\r': skipped between tokens
  kNewline = 2,     // '\n'
  kName = 4,        // may continue an identifier
  kPlain = 8,       // stands for itself in a string
  kNameStart = 16,  // may start an identifier
  kNumber = 32,     // may start an integer: a digit or '-'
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
    if (IsDigit(c) || c == '-') bits |= kNumber;
    table[static_cast<std::size_t>(i)] = bits;
  }
  return table;
}
constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

std::uint8_t ClassOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// The high bit of the first byte of `eight` that is zero is set (bits above it may be too).
constexpr std::uint64_t ZeroBytes(std::uint64_t eight) { return (eight - kEveryByte) & ~eight & kHighBits; }

// How many bytes of a word read from memory come before the first in which `marks` (not zero)
// has a bit set.
int BytesBefore(std::uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little)
    return std::countr_zero(marks) / 8;
  else
    return std::countl_zero(marks) / 8;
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

// A UTF-8 byte-order mark some editors write first is skipped: lines and columns count as if
// it were not there.
Lexer::Lexer(std::string source, std::string_view text) : Lexer(std::move(source), std::string(text)) {}

Lexer::Lexer(std::string source, std::string&& text)
    : source_(std::move(source)), store_(std::make_shared<TextStore>(std::move(text))) {
  std::string_view kept = store_->Text();
  if (kept.starts_with("\xEF\xBB\xBF")) kept.remove_prefix(3);
  begin_ = p_ = columnBase_ = kept.data();
  end_ = kept.data() + kept.size();
  wordsEnd_ = kept.size() >= 8 ? end_ - 7 : begin_;
}

void Lexer::Fail(SourcePos pos, const std::string& what) const { throw EReadError(source_, pos, what); }

SourcePos Lexer::Here() const noexcept { return {line_, static_cast<std::uint32_t>(p_ - columnBase_) + 1}; }

char Lexer::Peek(std::size_t ahead) const noexcept {
  return static_cast<std::size_t>(end_ - p_) > ahead ? p_[ahead] : '\0';
}

// Between tokens stands most often one space, which Scan steps over itself, or a line end
// and the next line's indentation, which is stepped over eight bytes at a time: the first
// byte of a word that is not a space ends it. SkipSpace starts at a space or a line end and
// returns the first byte that is neither. The text ends with a '\0' (the store's string),
// which no loop here goes past.
const char* Lexer::SkipSpace(const char* p) noexcept {
  constexpr std::uint64_t kEightSpaces = 0x2020202020202020u;
  for (;;) {
    if (ClassOf(*p) & kNewline) {
      columnBase_ = ++p;
      ++line_;
      while (p < wordsEnd_) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, p, 8);
        const std::uint64_t other = eight ^ kEightSpaces;
        if (other != 0) {
          p += BytesBefore(other);
          break;
        }
        p += 8;
      }
    } else {
      ++p;
    }
    if (!(ClassOf(*p) & (kSpace | kNewline))) return p;
  }
}

// The first byte from `p` on that does not stand for itself in a string: eight bytes at a time
// while eight are left before the final '\0', which stops the rest. A byte stops the run if it
// is below 0x20, at or above 0x80, a quote or a backslash.
const char* Lexer::SkipPlain(const char* p) const noexcept {
  constexpr std::uint64_t kQuotes = 0x2222222222222222u;
  constexpr std::uint64_t kBackslashes = 0x5C5C5C5C5C5C5C5Cu;
  while (p < wordsEnd_) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, p, 8);
    const std::uint64_t below = (eight - 0x20 * kEveryByte) & ~eight & kHighBits;
    const std::uint64_t stops =
        below | (eight & kHighBits) | ZeroBytes(eight ^ kQuotes) | ZeroBytes(eight ^ kBackslashes);
    if (stops != 0) return p + BytesBefore(stops);
    p += 8;
  }
  while (ClassOf(*p) & kPlain) ++p;
  return p;
}

Token Lexer::Next() {
  const CommentSink sink = std::exchange(sink_, nullptr);
  Lexeme lexeme;
  Scan(lexeme);
  sink_ = sink;
  Token token;
  token.kind = lexeme.kind;
  token.pos = lexeme.pos;
  token.text.assign(lexeme.text);
  token.integer = lexeme.integer;
  token.trailing = lexeme.trailing;
  return token;
}

// The tokens met most, names, short decimal numbers and strings without escapes or UTF-8, are
// read here; the rest of the integers and strings by ReadAnyInteger and ReadString, which
// start again from the token's first byte and also find the faults.
void Lexer::Scan(Lexeme& token) {
  const char* p = p_;
  if (*p == ' ') ++p;
  char c = *p;
  std::uint8_t cls = ClassOf(c);
  if (cls & (kSpace | kNewline)) {
    p = SkipSpace(p);
    c = *p;
    cls = ClassOf(c);
  }
  token.pos = {line_, static_cast<std::uint32_t>(p - columnBase_) + 1};
  if (cls & kNameStart) {
    const char* q = p + 1;
    while (ClassOf(*q) & kName) ++q;  // stops at the final '\0'
    token.kind = TokenKind::Identifier;
    token.text = std::string_view(p, static_cast<std::size_t>(q - p));
    p_ = q;
    return;
  }
  if (cls & kNumber) {
    ReadInteger(token, p);
    return;
  }
  if (c == '"') {
    ReadString(token, p);
    return;
  }
  switch (c) {
  case ':': token.kind = TokenKind::Colon; break;
  case '=': token.kind = TokenKind::Equals; break;
  case ',': token.kind = TokenKind::Comma; break;
  case '{': token.kind = TokenKind::LeftBrace; break;
  case '}': token.kind = TokenKind::RightBrace; break;
  case '[': token.kind = TokenKind::LeftBracket; break;
  case ']': token.kind = TokenKind::RightBracket; break;
  case '#':
    p_ = p;
    ScanComment(token);
    return;
  case '\0':
    if (p == end_) {
      p_ = p;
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

// A comment goes to the sink, if one is set, and so does each one right after it; then the
// token after them is scanned in their place, by a Scan that meets no comment first (so that
// a run of any number of comments takes no deeper calls than one).
void Lexer::ScanComment(Lexeme& token) {
  for (;;) {
    ReadComment(token);
    if (sink_ == nullptr) return;
    sink_(sinkContext_, token);
    const char* p = p_;
    if (ClassOf(*p) & (kSpace | kNewline)) p = SkipSpace(p);
    p_ = p;
    if (*p != '#') break;
    token.pos = Here();
  }
  Scan(token);
}

void Lexer::FailUnexpected(SourcePos pos, char c) const { Fail(pos, "unexpected character " + Printable(c)); }

// Comments are tokens of their own, for tools that write descriptions back out; like strings,
// they must be valid UTF-8. A comment runs to the end of its line, so only the first comment
// after a token can share its line: that one is trailing, found by looking back along its
// line. Its text loses the spaces and carriage returns it ends with.
void Lexer::ReadComment(Lexeme& token) {
  token.kind = TokenKind::Comment;
  token.trailing = false;
  for (const char* before = p_; before != begin_ && before[-1] != '\n' && !token.trailing; --before)
    token.trailing = !(ClassOf(before[-1]) & kSpace);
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

// Decimal numbers of up to nine digits, nearly all of them, take the short way; the rest
// (hexadecimal, longer, or followed by a letter) the general one, which also finds the faults.
void Lexer::ReadInteger(Lexeme& token, const char* p) {
  const char c = *p;
  const bool negative = c == '-';
  const char* const first = p + (negative ? 1 : 0);
  const char* q = first;
  std::uint32_t magnitude = 0;
  for (std::uint32_t digit = 0; (digit = static_cast<unsigned char>(*q) - 0x30u) < 10; ++q)
    magnitude = magnitude * 10 + digit;  // stops at the final '\0'; wraps harmlessly past nine
  const auto digits = static_cast<std::size_t>(q - first);
  if (digits - 1 < 9 && !(ClassOf(*q) & kName)) {
    token.kind = TokenKind::Integer;
    token.text = std::string_view(p, static_cast<std::size_t>(q - p));
    const auto value = static_cast<std::int32_t>(magnitude);
    token.integer = negative ? -value : value;
    p_ = q;
    return;
  }
  if (digits == 0) FailUnexpected(token.pos, c);  // a '-' that does not start a number
  p_ = p;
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

// A string of plain ASCII without escapes, nearly every string, is viewed where it stands,
// read by SkipPlain; any other is read again from its quote by ReadAnyString.
void Lexer::ReadString(Lexeme& token, const char* p) {
  const char* q = SkipPlain(p + 1);
  if (*q == '"') {
    token.kind = TokenKind::String;
    token.text = std::string_view(p + 1, static_cast<std::size_t>(q - p - 1));
    p_ = q + 1;
    return;
  }
  p_ = p;
  ReadAnyString(token);
}

// A string without escapes is viewed where it stands; one with escapes is decoded into
// `decoded_`, from its first escape on, and kept in the store.
void Lexer::ReadAnyString(Lexeme& token) {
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
  columnBase_ += length - 1;
}

}  // namespace kit::form
