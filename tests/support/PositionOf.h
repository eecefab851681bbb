// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// PositionOf: the "line:column" at which a piece of a description stands, counted as the lexer counts.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// The place of byte `offset` of `text`: lines and columns from 1, a UTF-8 sequence one
// column (its continuation bytes count nothing), as kit::form::Lexer places its tokens.
inline std::string PositionAt(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (const char c : text.substr(0, offset)) {
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

// Where `marker` first occurs in `text`; with `after`, its first occurrence past the end of
// the first `after` ("the second 'mdOn'": marker "mdOn", after "mdOn,"). Tables of faulty
// descriptions compute the places they expect with it, so that an edit of a fixture's layout
// moves the expected places along instead of breaking the cases.
inline std::string PositionOf(std::string_view text, std::string_view marker, std::string_view after = {}) {
  std::size_t from = 0;
  if (!after.empty()) {
    from = text.find(after);
    if (from == std::string_view::npos)
      throw std::logic_error("no '" + std::string(after) + "' in the description");
    from += after.size();
  }
  const std::size_t at = text.find(marker, from);
  if (marker.empty() || at == std::string_view::npos)
    throw std::logic_error("no '" + std::string(marker) + "' in the description");
  return PositionAt(text, at);
}

// Just past the last character of `text`, where "found end of text" errors stand.
inline std::string EndOf(std::string_view text) { return PositionAt(text, text.size()); }

// A place the lexer gave (a token's, a node's, a fault's: anything with `line` and `column`),
// written as PositionOf writes one, so the two compare.
template <class Place>
std::string PlaceText(const Place& place) {
  return std::to_string(place.line) + ":" + std::to_string(place.column);
}
