// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "XpmImage.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace kit::qt {

// QImage reads as many strings as the header's counts say, from an array of C strings as an
// XPM compiled into a program is: given fewer, it would read past the array's end. So the
// strings are counted against the header first, and a source cut short (or a row) gets no image.
//
// QImageReader over the same bytes would take care of that itself, but at twice the
// instructions or more (it reads from a device one character at a time, and looks for image
// format plugins): the icon is read at every start-up.
QImage XpmImage(std::string_view source) {
  std::string text;  // each string's characters, then a NUL
  std::vector<std::size_t> starts;
  // Every string in quotes, comments or not, as Qt's own reader takes them.
  for (std::size_t open = source.find('"'); open != std::string_view::npos;) {
    const std::size_t close = source.find('"', open + 1);
    if (close == std::string_view::npos) break;
    starts.push_back(text.size());
    text.append(source.substr(open + 1, close - open - 1)).push_back('\0');
    open = source.find('"', close + 1);
  }
  // The header's first four numbers: width, height, colours and characters per pixel.
  std::array<int, 4> header{};
  const char* at = text.c_str();
  const char* const end = at + std::strlen(at);
  for (int& value : header) {
    while (at != end && (*at == ' ' || *at == '\t')) ++at;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc() || value <= 0 || (next != end && *next != ' ' && *next != '\t')) return {};
    at = next;
  }
  const auto height = static_cast<std::size_t>(header[1]);
  const auto colors = static_cast<std::size_t>(header[2]);
  if (starts.size() < 1 + colors + height) return {};
  // Each row holds a pixel's characters for every column.
  const auto rowLength = static_cast<std::uint64_t>(header[0]) * static_cast<std::uint64_t>(header[3]);
  for (std::size_t row = 1 + colors; row < 1 + colors + height; ++row) {
    const std::size_t next = row + 1 < starts.size() ? starts[row + 1] : text.size();
    if (next - starts[row] - 1 < rowLength) return {};
  }
  std::vector<const char*> strings;
  strings.reserve(starts.size());
  for (const std::size_t start : starts) strings.push_back(text.c_str() + start);
  return QImage(strings.data());
}

}  // namespace kit::qt
