// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once

// MemoText: a memo's lines, the first kept in place, so that a memo of one line keeps no list.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class MemoText {
public:
  [[nodiscard]] std::size_t Size() const noexcept { return empty_ ? 0 : 1 + rest_.size(); }
  // The line at `index` < Size().
  [[nodiscard]] const std::string& At(std::size_t index) const noexcept {
    return index == 0 ? first_ : rest_[index - 1];
  }

  void Add(std::string line) {
    if (empty_) {
      first_ = std::move(line);
      empty_ = false;
    } else {
      rest_.push_back(std::move(line));
    }
  }
  // The lines become `lines`, reusing the room this text has.
  void Assign(const std::vector<std::string>& lines) {
    if (lines.empty()) {
      Clear();
      return;
    }
    first_ = lines.front();
    rest_.assign(lines.begin() + 1, lines.end());
    empty_ = false;
  }
  void Clear() noexcept {
    first_.clear();
    rest_.clear();
    empty_ = true;
  }

private:
  std::string first_;
  std::vector<std::string> rest_;  // the lines after the first
  bool empty_ = true;
};
