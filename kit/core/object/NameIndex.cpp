// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/NameIndex.h"

// The names are kept in one string, so that adding one costs no allocation of its own, and
// the table holds each name's hash beside its position: a look-up compares characters only
// for a slot whose hash is the name's, which is almost always the name itself. The table
// doubles when it is half full, so a look-up probes one or two slots.

namespace kit {

namespace {
constexpr std::size_t kFirstSlots = 16;
}  // namespace

std::uint32_t NameIndex::Hash(std::string_view name) noexcept {
  std::uint32_t hash = 2166136261U;  // FNV-1a
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619U;
  }
  return hash;
}

std::size_t NameIndex::Add(std::string_view name) {
  const std::uint32_t hash = Hash(name);
  const std::size_t found = Find(name, hash);
  if (found != npos) return found;
  if ((starts_.size() + 1) * 2 > slots_.size()) Grow();
  const std::size_t position = starts_.size();
  starts_.push_back(static_cast<std::uint32_t>(chars_.size()));
  chars_.append(name);
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].position != 0) i = (i + 1) & mask;
  slots_[i] = Slot{hash, static_cast<std::uint32_t>(position + 1)};
  return position;
}

void NameIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.position == 0) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].position != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace kit
