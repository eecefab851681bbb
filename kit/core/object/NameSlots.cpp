// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/NameSlots.h"

#include <utility>

// The table of NameIndex without its copy of the names: a class's members keep their names,
// and adding one is a hash and a slot, no copy of its characters.

namespace kit {

void NameSlots::Reserve(std::size_t names) {
  const std::size_t count = NameIndex::SlotsFor(names, slots_.size());
  if (count > slots_.size()) Grow(count);
}

void NameSlots::Grow(std::size_t count) {
  NameIndex::Rehash(slots_, count);
  table_ = slots_;
}

}  // namespace kit
