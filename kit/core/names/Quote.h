// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// Quote: a name or other token as messages show it, cut after about 60 characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace kit {

inline constexpr std::size_t kQuotedMax = 60;

// `text`, or its first kQuotedMax bytes (never splitting a UTF-8 sequence) and '…' when longer:
// every name a message shows from a description goes through here (or Quote), so that a
// message stays readable whatever the text held; its position still points at the whole.
[[nodiscard]] inline std::string Cut(std::string_view text) {
  if (text.size() <= kQuotedMax) return std::string(text);
  std::size_t cut = kQuotedMax;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "\u2026";
}

// 'text', cut as Cut cuts it.
[[nodiscard]] inline std::string Quote(std::string_view text) { return "'" + Cut(text) + "'"; }

}  // namespace kit
