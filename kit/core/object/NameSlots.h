// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// NameSlots: finds the position of a name in a list kept elsewhere, by hash, without copying it.

#include "object/NameIndex.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kit {

// As NameIndex, for names that their owner keeps in order (a class's members): the slots hold
// each name's hash and position only, and every call is given `nameAt`, which returns the
// name at a position, to compare with.
class NameSlots {
public:
  static constexpr std::size_t npos = NameIndex::npos;

  // Gives `name` the next position and returns it, or, when the name is there already, returns
  // its position and adds nothing. `hash` is NameIndex::Hash(name); `nameAt` is asked only
  // about positions added before.
  template <class NameAt>
  std::size_t Add(std::string_view name, std::uint32_t hash, const NameAt& nameAt) {
    if ((size_ + 1) * 2 > slots_.size())
      NameIndex::Rehash(slots_, slots_.empty() ? NameIndex::kFirstSlots : slots_.size() * 2);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (; slots_[i].position != 0; i = (i + 1) & mask)
      if (slots_[i].hash == hash && NameIndex::Same(nameAt(slots_[i].position - 1), name))
        return slots_[i].position - 1;
    slots_[i] = Slot{hash, static_cast<std::uint32_t>(size_ + 1)};
    return size_++;
  }
  template <class NameAt>
  [[nodiscard]] std::size_t Find(std::string_view name, std::uint32_t hash, const NameAt& nameAt) const {
    if (slots_.empty()) return npos;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.position == 0) return npos;
      if (slot.hash == hash && NameIndex::Same(nameAt(slot.position - 1), name)) return slot.position - 1;
    }
  }
  // Makes room for `names` names, so that adding them grows no table.
  void Reserve(std::size_t names);
  [[nodiscard]] std::size_t Size() const noexcept { return size_; }
  [[nodiscard]] bool Empty() const noexcept { return size_ == 0; }

private:
  using Slot = NameIndex::Slot;

  std::vector<Slot> slots_;  // open addressing, a power of two, at most half full
  std::size_t size_ = 0;
};

}  // namespace kit
