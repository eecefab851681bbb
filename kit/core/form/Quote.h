// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Quote: a name or other token as messages show it: in quotes, cut after about 60 characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace kit::form {

inline constexpr std::size_t kQuotedMax = 60;

// 'token', or its first kQuotedMax bytes (never splitting a UTF-8 sequence) and '…' when longer:
// a message stays readable whatever the text held; its position still points at the token.
[[nodiscard]] inline std::string Quote(std::string_view token) {
  std::string quoted(1, '\'');
  if (token.size() <= kQuotedMax) {
    quoted.append(token);
  } else {
    std::size_t cut = kQuotedMax;
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80) --cut;
    quoted.append(token.substr(0, cut)).append("\u2026");
  }
  return quoted += '\'';
}

}  // namespace kit::form
