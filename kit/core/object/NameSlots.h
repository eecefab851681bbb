// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// NameSlots: finds the position of a name in a list kept elsewhere, by hash, without copying it.

#include "object/NameIndex.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kit {

// As NameIndex, for names that their owner keeps in order (a class's members): the slots hold
// each name's hash and position only, and every call is given `nameAt`, which returns the
// name at a position, to compare with.
class NameSlots {
public:
  static constexpr std::size_t npos = NameIndex::npos;
  using Slot = NameIndex::Slot;

  NameSlots() = default;
  // The slots of `names` names made elsewhere, which outlive this index: a compiled class's
  // constant table (MemberTable). Nothing can be added to it.
  constexpr NameSlots(std::span<const Slot> table, std::size_t names) noexcept
      : table_(table), size_(names) {}
  NameSlots(const NameSlots&) = delete;
  NameSlots& operator=(const NameSlots&) = delete;
  NameSlots(NameSlots&&) noexcept = default;  // a vector moved keeps its slots where they are
  NameSlots& operator=(NameSlots&&) noexcept = default;
  ~NameSlots() = default;

  // Gives `name` the next position and returns it, or, when the name is there already, returns
  // its position and adds nothing. `hash` is NameIndex::Hash(name); `nameAt` is asked only
  // about positions added before.
  template <class NameAt>
  std::size_t Add(std::string_view name, std::uint32_t hash, const NameAt& nameAt) {
    if ((size_ + 1) * 2 > slots_.size()) Grow(slots_.empty() ? NameIndex::kFirstSlots : slots_.size() * 2);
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
    if (table_.empty()) return npos;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = table_[i];
      if (slot.position == 0) return npos;
      if (slot.hash == hash && NameIndex::Same(nameAt(slot.position - 1), name)) return slot.position - 1;
    }
  }
  // Makes room for `names` names, so that adding them grows no table.
  void Reserve(std::size_t names);
  [[nodiscard]] std::size_t Size() const noexcept { return size_; }
  [[nodiscard]] bool Empty() const noexcept { return size_ == 0; }

private:
  void Grow(std::size_t count);

  std::vector<Slot> slots_;      // open addressing, a power of two, at most half full
  std::span<const Slot> table_;  // what Find reads: slots_, or a table made elsewhere
  std::size_t size_ = 0;
};

}  // namespace kit
