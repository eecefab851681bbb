// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/ValueSpelling.h"

#include <cstdint>
#include <cstdio>

namespace kit::form {

namespace {
std::string Integer(const Value& value) {
  const auto& [n, s] = std::get<Value::Integer>(value.data);
  // The spelling kept beside the number only chooses the base; the digits are made anew from n, so
  // `-0x1a` comes out as `-0x1A`.
  const bool hex = s.find('x') != std::string::npos || s.find('X') != std::string::npos;
  if (!hex) return std::to_string(n);
  // Room for a sign, `0x`, up to 12 digits and the terminating null.
  char buffer[16];
  // Widened before it is negated, so that the lowest 32-bit value has a magnitude too.
  const auto magnitude = n < 0 ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n);
  std::snprintf(buffer, sizeof buffer, "%s0x%llX", n < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude));
  return buffer;
}
}  // namespace

// Quoted, with the four escapes the lexer reads back.
std::string StringLiteral(std::string_view text) {
  std::string out = "\"";
  // One pass over the input, so a backslash added by an escape is not escaped again: `a"b` gives
  // `"a\"b"`.
  for (char c : text) {
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\t': out += "\\t"; break;
    default: out += c;
    }
  }
  return out + "\"";
}

bool IsScalar(const Value& value) {
  return std::holds_alternative<Value::Integer>(value.data) ||
         std::holds_alternative<Value::String>(value.data) ||
         std::holds_alternative<Value::Identifier>(value.data);
}

std::string InlineValue(const Value& value) {
  if (std::holds_alternative<Value::Integer>(value.data)) return Integer(value);
  if (const auto* s = std::get_if<Value::String>(&value.data)) return StringLiteral(s->text);
  if (const auto* id = std::get_if<Value::Identifier>(&value.data)) return id->name;
  std::string text;
  if (const auto* list = std::get_if<Value::List>(&value.data)) {
    text = "[";
    // Nested values are spelt by recursion; the separator goes before each element but the first,
    // so an empty list gives `[]`.
    for (std::size_t i = 0; i < list->size(); ++i) text += (i > 0 ? ", " : "") + InlineValue((*list)[i]);
    return text + "]";
  }
  // The kind left once the others have returned; any other would make std::get throw
  // std::bad_variant_access.
  const auto& record = std::get<Value::Record>(value.data);
  // Without this an empty record would be spelt with two spaces between its braces.
  if (record.empty()) return "{}";
  text = "{ ";
  for (std::size_t i = 0; i < record.size(); ++i)
    text += (i > 0 ? ", " : "") + record[i].name + " = " + InlineValue(record[i].value);
  return text + " }";
}

}  // namespace kit::form
