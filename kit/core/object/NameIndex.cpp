// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/NameIndex.h"

// The names are kept in one string, so that adding one costs no allocation of its own, and
// the table holds each name's hash beside its position: a look-up compares characters only
// for a slot whose hash is the name's, which is almost always the name itself. The table
// doubles when it is half full, so a look-up probes one or two slots.
//
// The hash takes a name eight characters at a time (the last few as one word, the shortest
// byte by byte), so a name costs a few multiplications, not one per character; the slot is
// chosen by the hash's low bits, which its last multiplication mixes from every character.

namespace kit {

void NameIndex::Rehash(std::vector<Slot>& table, std::size_t size) {
  std::vector<Slot> old = std::move(table);
  table.assign(size, Slot{});
  const std::size_t mask = size - 1;
  for (const Slot& slot : old) {
    if (slot.position == 0) continue;
    std::size_t i = slot.hash & mask;
    while (table[i].position != 0) i = (i + 1) & mask;
    table[i] = slot;
  }
}

void NameIndex::Reserve(std::size_t names) {
  starts_.reserve(names);
  const std::size_t slots = SlotsFor(names, slots_.size());
  if (slots > slots_.size()) Rehash(slots_, slots);
}

std::size_t NameIndex::Add(std::string_view name, std::uint32_t hash) {
  if ((starts_.size() + 1) * 2 > slots_.size())
    Rehash(slots_, slots_.empty() ? kFirstSlots : slots_.size() * 2);
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  for (; slots_[i].position != 0; i = (i + 1) & mask)  // as Find, ending on the slot for a new name
    if (slots_[i].hash == hash && Same(NameAt(slots_[i].position - 1), name)) return slots_[i].position - 1;
  const std::size_t position = starts_.size();
  starts_.push_back(static_cast<std::uint32_t>(chars_.size()));
  chars_.append(name);
  slots_[i] = Slot{hash, static_cast<std::uint32_t>(position + 1)};
  return position;
}

}  // namespace kit
