// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/ComponentNames.h"

#include "object/NameIndex.h"
#include "object/TComponent.h"

// The names are the components' own (TComponent::Name): a slot holds the component and its
// name's hash, so a look-up compares characters only where the hashes agree, and taking a
// component out compares no characters at all. Slots are probed in turn from the one the hash
// picks (NameIndex::Hash, as the class tables use; a component keeps its name's, so that no
// name is hashed twice); taking one out moves back each later slot
// of the run that may sit there, so that every run stays unbroken and no slot is ever a
// tombstone: a form whose components are renamed or destroyed many times keeps a table as
// small and as fast as a fresh one.

namespace kit {

namespace {
constexpr std::size_t kFirstSlots = 16;
}  // namespace

std::uint32_t ComponentNames::Hash(std::string_view name) noexcept { return NameIndex::Hash(name); }

TComponent* ComponentNames::Find(std::string_view name, std::uint32_t hash) const noexcept {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.component == nullptr) return nullptr;
    if (slot.hash == hash && NameIndex::Same(slot.component->Name(), name)) return slot.component;
  }
}

void ComponentNames::Add(TComponent* component, std::uint32_t hash) {
  if ((size_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? kFirstSlots : slots_.size() * 2);
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].component != nullptr) i = (i + 1) & mask;
  slots_[i] = Slot{hash, component};
  ++size_;
}

void ComponentNames::Remove(const TComponent* component, std::uint32_t hash) noexcept {
  if (slots_.empty()) return;
  const std::size_t mask = slots_.size() - 1;
  std::size_t hole = hash & mask;
  for (; slots_[hole].component != component; hole = (hole + 1) & mask)
    if (slots_[hole].component == nullptr) return;
  // A later slot of the run moves into the hole unless its own first choice lies after the
  // hole (cyclically, up to that slot itself): a look-up for it starts past the hole.
  for (std::size_t next = (hole + 1) & mask; slots_[next].component != nullptr; next = (next + 1) & mask) {
    const std::size_t home = slots_[next].hash & mask;
    const bool homeAfterHole = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (homeAfterHole) continue;
    slots_[hole] = slots_[next];
    hole = next;
  }
  slots_[hole] = Slot{};
  --size_;
}

void ComponentNames::Reserve(std::size_t count) {
  if (count == 0) return;
  std::size_t slots = slots_.empty() ? kFirstSlots : slots_.size();
  while ((size_ + count) * 2 > slots) slots *= 2;
  if (slots != slots_.size()) Rehash(slots);
}

void ComponentNames::Rehash(std::size_t slots) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slots, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.component == nullptr) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].component != nullptr) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace kit
