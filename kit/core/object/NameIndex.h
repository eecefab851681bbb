// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// NameIndex: finds the position of a name in a list of names, by hash, without walking the list.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class NameIndex {
public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // The hash a look-up starts from; a caller looking one name up in several indexes (a class
  // and its ancestors) computes it once.
  [[nodiscard]] static std::uint32_t Hash(std::string_view name) noexcept;

  // Gives `name` the next position (the number of names added before it) and returns it, or,
  // when the name is there already, returns its position and adds nothing.
  std::size_t Add(std::string_view name);
  [[nodiscard]] std::size_t Find(std::string_view name) const noexcept { return Find(name, Hash(name)); }
  [[nodiscard]] std::size_t Find(std::string_view name, std::uint32_t hash) const noexcept {
    if (slots_.empty()) return npos;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.position == 0) return npos;
      if (slot.hash == hash && NameAt(slot.position - 1) == name) return slot.position - 1;
    }
  }
  [[nodiscard]] std::size_t Size() const noexcept { return starts_.size(); }
  [[nodiscard]] bool Empty() const noexcept { return starts_.empty(); }

private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = 0;  // 0: empty, else the name's position + 1
  };
  [[nodiscard]] std::string_view NameAt(std::size_t position) const noexcept {
    const std::size_t start = starts_[position];
    const std::size_t end = position + 1 < starts_.size() ? starts_[position + 1] : chars_.size();
    return std::string_view(chars_).substr(start, end - start);
  }
  void Grow();

  std::string chars_;                  // every name, one after the other
  std::vector<std::uint32_t> starts_;  // where each name starts in chars_
  std::vector<Slot> slots_;            // open addressing, a power of two, at most half full
};

}  // namespace kit
