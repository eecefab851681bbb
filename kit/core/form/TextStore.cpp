// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "form/TextStore.h"

#include <algorithm>
#include <cstring>

namespace kit::form {

// What Keep copies goes into blocks of at least 4 KiB, filled one after another. Blocks are
// never resized, and the store itself never moves (it is shared by pointer), so every view
// stays where it points until the store is destroyed.

TextView TextStore::Keep(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > left_) {
    constexpr std::size_t kBlock = 4096;
    left_ = std::max(text.size(), kBlock);
    free_ = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(left_)).get();
  }
  char* copy = free_;
  std::memcpy(copy, text.data(), text.size());
  free_ += text.size();
  left_ -= text.size();
  return std::string_view(copy, text.size());
}

}  // namespace kit::form
