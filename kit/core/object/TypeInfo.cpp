// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/TypeInfo.h"

#include <algorithm>

namespace kit {

// Linear, case-sensitive lookups between identifiers and numbers; a miss gives an empty result
// rather than an exception.
std::optional<int> TEnumType::Ordinal(std::string_view ident) const {
  const auto it = std::find(values.begin(), values.end(), ident);
  if (it == values.end()) return std::nullopt;
  // With values {"a", "b", "c"}, "c" gives 2, so reordering `values` changes the ordinals.
  return static_cast<int>(it - values.begin());
}

std::optional<std::int32_t> TIdentMap::Find(std::string_view ident) const {
  for (const auto& [name, value] : entries)
    if (name == ident) return value;
  return std::nullopt;
}

const std::string* TIdentMap::FindName(std::int32_t value) const {
  for (const auto& [name, v] : entries)
    if (v == value) return &name;
  return nullptr;
}

}  // namespace kit
