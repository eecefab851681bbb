// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TextStore: owns the characters a syntax tree's TextViews view, at addresses that never move.

#include "form/TextView.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kit::form {

class TextStore {
public:
  TextStore() = default;
  // Keeps `text` (a description), moved in rather than copied where the caller can.
  explicit TextStore(std::string text) noexcept : text_(std::move(text)) {}
  // A store is shared by pointer, never moved: views into it would dangle.
  TextStore(const TextStore&) = delete;
  TextStore& operator=(const TextStore&) = delete;
  ~TextStore() = default;

  // The text given to the constructor, followed by a '\0'.
  [[nodiscard]] std::string_view Text() const noexcept { return text_; }
  // Copies `text` into the store: the view returned stays valid as long as the store.
  [[nodiscard]] TextView Keep(std::string_view text);

private:
  std::string text_;
  std::vector<std::unique_ptr<char[]>> blocks_;  // what Keep copied, filled in order
  char* free_ = nullptr;                         // in the last block
  std::size_t left_ = 0;                         // bytes free there
};

}  // namespace kit::form
