// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// NameMap: the one table for every look-up by name (classes, properties, members, components, objects).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kit {

// Hashes a std::string and a std::string_view alike, so that a map keyed by strings is asked
// with a view, without making a string of it.
struct NameHash {
  using is_transparent = void;
  [[nodiscard]] std::size_t operator()(std::string_view name) const noexcept {
    return std::hash<std::string_view>{}(name);
  }
};

// Names are compared as they are spelled, letter case included: `Left` and `left` are two
// names (a hint names the one meant, see NearestName).
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace kit
