// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TextStore: owns the texts a syntax tree's views view: the description, and strings kept beside it.

#include "form/TextView.h"

#include <deque>
#include <string>
#include <string_view>

namespace kit::form {

// A store is shared by pointer (the root of a tree holds it) and never copied or moved, so a
// view into it stays valid as long as the store lives.
class TextStore {
public:
  TextStore() = default;
  // Keeps `text` (a description), moved in rather than copied where the caller can.
  explicit TextStore(std::string text) noexcept : text_(std::move(text)) {}
  TextStore(const TextStore&) = delete;
  TextStore& operator=(const TextStore&) = delete;
  TextStore(TextStore&&) = delete;
  TextStore& operator=(TextStore&&) = delete;
  ~TextStore() = default;

  // The text given to the constructor.
  [[nodiscard]] std::string_view Text() const noexcept { return text_; }
  // Keeps a copy of `text` (a decoded string, a name a writer made): the view returned stays
  // valid as long as the store.
  [[nodiscard]] TextView Keep(std::string_view text) { return std::string_view(kept_.emplace_back(text)); }

private:
  std::string text_;
  std::deque<std::string> kept_;  // a deque never moves what it holds as it grows
};

}  // namespace kit::form
