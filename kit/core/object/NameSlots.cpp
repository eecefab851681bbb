// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/NameSlots.h"

#include <utility>

// The table of NameIndex without its copy of the names: a class's members keep their names,
// and adding one is a hash and a slot, no copy of its characters.

namespace kit {

void NameSlots::Reserve(std::size_t names) {
  std::size_t slots = slots_.empty() ? kFirstSlots : slots_.size();
  while (names * 2 > slots) slots *= 2;
  if (slots > slots_.size()) Rehash(slots);
}

void NameSlots::Rehash(std::size_t slots) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slots, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.position == 0) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].position != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace kit
