// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "XpmImage.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
  // Every string in quotes, comments or not, as Qt's own reader takes them.
  std::vector<std::string_view> strings;
  for (std::size_t open = source.find('"'); open != std::string_view::npos;) {
    const std::size_t close = source.find('"', open + 1);
    if (close == std::string_view::npos) break;
    strings.push_back(source.substr(open + 1, close - open - 1));
    open = source.find('"', close + 1);
  }
  if (strings.empty()) return {};
  // The header's first four numbers: width, height, colours and characters per pixel.
  std::array<int, 4> header{};
  const char* at = strings.front().data();
  const char* const end = at + strings.front().size();
  for (int& value : header) {
    while (at != end && (*at == ' ' || *at == '\t')) ++at;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc() || value <= 0 || (next != end && *next != ' ' && *next != '\t')) return {};
    at = next;
  }
  const auto height = static_cast<std::size_t>(header[1]);
  const auto colors = static_cast<std::size_t>(header[2]);
  if (strings.size() < 1 + colors + height) return {};
  // Each row holds a pixel's characters for every column.
  const auto rowLength = static_cast<std::uint64_t>(header[0]) * static_cast<std::uint64_t>(header[3]);
  for (std::size_t row = 1 + colors; row < 1 + colors + height; ++row)
    if (strings[row].size() < rowLength) return {};
  // The strings as C strings, each ended by a NUL, in one buffer.
  std::string text;
  text.reserve(source.size());
  std::vector<std::size_t> starts;
  starts.reserve(strings.size());
  for (const std::string_view string : strings) {
    starts.push_back(text.size());
    text.append(string).push_back('\0');
  }
  std::vector<const char*> lines;
  lines.reserve(starts.size());
  for (const std::size_t start : starts) lines.push_back(text.c_str() + start);
  return QImage(lines.data());
}

}  // namespace kit::qt
