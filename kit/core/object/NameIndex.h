// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// NameIndex: finds the position of a name in a list of names, by hash, without walking the list.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kit {

class NameIndex {
public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // A slot of the open table this index and NameSlots keep: a name's hash and position.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = 0;  // 0: empty, else the name's position + 1
  };
  static constexpr std::size_t kFirstSlots = 16;
  // How many slots hold `names` names at most half full, starting from `current` slots.
  [[nodiscard]] static constexpr std::size_t SlotsFor(std::size_t names, std::size_t current) noexcept {
    std::size_t count = current == 0 ? kFirstSlots : current;
    while (names * 2 > count) count *= 2;
    return count;
  }
  // Puts every slot of `table` into a new table of `size` slots, a power of two larger than
  // twice the slots in use.
  static void Rehash(std::vector<Slot>& table, std::size_t size);

  // The hash a look-up starts from; a caller looking one name up in several indexes (a class
  // and its ancestors) computes it once. The same at compile time (a compiled class's table).
  [[nodiscard]] static constexpr std::uint32_t Hash(std::string_view name) noexcept {
    const char* p = name.data();
    std::size_t n = name.size();
    std::uint64_t hash = Mix(0, n);
    for (; n >= 8; p += 8, n -= 8) hash = Mix(hash, Load(p, 8));
    if (n >= 4) {  // two words of four, overlapping when n < 8: together every character
      hash = Mix(hash, Load(p, 4) | (Load(p + n - 4, 4) << 32));
    } else if (n > 0) {  // the first, middle and last of one to three characters: every one
      hash = Mix(hash, Load(p, 1) | (Load(p + n / 2, 1) << 8) | (Load(p + n - 1, 1) << 16));
    }
    return static_cast<std::uint32_t>((hash * kMix) >> 32);
  }

  // Gives `name` the next position (the number of names added before it) and returns it, or,
  // when the name is there already, returns its position and adds nothing. `hash` is Hash(name).
  std::size_t Add(std::string_view name) { return Add(name, Hash(name)); }
  std::size_t Add(std::string_view name, std::uint32_t hash);
  // Makes room for `names` names, so that adding them grows no table.
  void Reserve(std::size_t names);
  [[nodiscard]] std::size_t Find(std::string_view name) const noexcept { return Find(name, Hash(name)); }
  [[nodiscard]] std::size_t Find(std::string_view name, std::uint32_t hash) const noexcept {
    if (slots_.empty()) return npos;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.position == 0) return npos;
      if (slot.hash == hash && Same(NameAt(slot.position - 1), name)) return slot.position - 1;
    }
  }
  // Whether two names are the same, compared a word at a time (names are short: a call to
  // compare them would cost more than comparing).
  [[nodiscard, gnu::always_inline]] static constexpr bool Same(std::string_view a,
                                                               std::string_view b) noexcept {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return a == b;
    if (n >= 8)
      return Load(a.data(), 8) == Load(b.data(), 8) && Load(a.data() + n - 8, 8) == Load(b.data() + n - 8, 8);
    if (n >= 4)
      return Load(a.data(), 4) == Load(b.data(), 4) && Load(a.data() + n - 4, 4) == Load(b.data() + n - 4, 4);
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  [[nodiscard]] std::size_t Size() const noexcept { return starts_.size(); }
  [[nodiscard]] bool Empty() const noexcept { return starts_.empty(); }

private:
  static constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;  // odd: multiplying by it loses no bit
  static constexpr std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) noexcept {
    hash = (hash ^ word) * kMix;
    return hash ^ (hash >> 32);
  }
  // `size` (at most 8) characters from `p` as one number, the first in the low bits.
  static constexpr std::uint64_t Load(const char* p, std::size_t size) noexcept {
    std::uint64_t word = 0;
    if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
      for (std::size_t i = 0; i < size; ++i)
        word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    } else {
      std::memcpy(&word, p, size);
    }
    return word;
  }
  [[nodiscard]] std::string_view NameAt(std::size_t position) const noexcept {
    const std::size_t start = starts_[position];
    const std::size_t end = position + 1 < starts_.size() ? starts_[position + 1] : chars_.size();
    return {chars_.data() + start, end - start};
  }
  std::string chars_;                  // every name, one after the other
  std::vector<std::uint32_t> starts_;  // where each name starts in chars_
  std::vector<Slot> slots_;            // open addressing, a power of two, at most half full
};

}  // namespace kit
