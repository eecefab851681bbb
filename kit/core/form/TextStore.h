// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TextStore: owns what a syntax tree's views view and its vectors hold, at addresses that never move.

#include "form/TextView.h"

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace kit::form {

class TextStore final : public std::pmr::memory_resource {
public:
  TextStore() = default;
  // Keeps `text` (a description), moved in rather than copied where the caller can.
  explicit TextStore(std::string text) noexcept : text_(std::move(text)) {}
  // A store is shared by pointer, never moved: views into it would dangle.
  TextStore(const TextStore&) = delete;
  TextStore& operator=(const TextStore&) = delete;
  ~TextStore() override;

  // The text given to the constructor, followed by a '\0'.
  [[nodiscard]] std::string_view Text() const noexcept { return text_; }
  // Copies `text` into the store: the view returned stays valid as long as the store.
  [[nodiscard]] TextView Keep(std::string_view text);
  // Memory handed out until the store is destroyed, never given back before: for the vectors
  // of the tree that views the store's text (see Syntax.h).
  [[nodiscard]] std::pmr::memory_resource* Memory() noexcept { return this; }

private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void* /*p*/, std::size_t /*bytes*/, std::size_t /*alignment*/) noexcept override {}
  [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }

  std::string text_;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;  // what Memory handed out, filled in order
  std::vector<std::unique_ptr<std::byte[]>> own_;     // what it handed out in blocks of their own
  void* free_ = nullptr;                              // in the last block
  std::size_t left_ = 0;                              // bytes free there
};

}  // namespace kit::form
