// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Identifier: the one rule for names (components, classes, properties, values): ASCII letters,
// digits and '_', not starting with a digit.

#include <algorithm>
#include <string_view>

namespace kit {

[[nodiscard]] constexpr bool IsIdentifierStart(char c) noexcept {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
[[nodiscard]] constexpr bool IsIdentifierChar(char c) noexcept {
  return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}
[[nodiscard]] constexpr bool IsIdentifier(std::string_view name) noexcept {
  return !name.empty() && IsIdentifierStart(name.front()) &&
         std::all_of(name.begin(), name.end(), IsIdentifierChar);
}

}  // namespace kit
