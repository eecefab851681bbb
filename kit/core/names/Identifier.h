// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Identifier: the one rule for names (components, classes, properties, values): ASCII letters,
// digits and '_', not starting with a digit.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace kit {

[[nodiscard]] constexpr bool IsIdentifierStart(char c) noexcept {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
[[nodiscard]] constexpr bool IsIdentifierChar(char c) noexcept {
  return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}
// IsIdentifierChar of every character, looked up (a name is checked a character at a time).
inline constexpr auto kIdentifierChars = [] {
  std::array<bool, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) table[c] = IsIdentifierChar(static_cast<char>(c));
  return table;
}();
[[nodiscard]] constexpr bool IsIdentifier(std::string_view name) noexcept {
  return !name.empty() && IsIdentifierStart(name.front()) &&
         std::all_of(name.begin(), name.end(),
                     [](char c) { return kIdentifierChars[static_cast<unsigned char>(c)]; });
}

}  // namespace kit
