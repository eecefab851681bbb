// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ComponentNames: finds one of an owner's components by its name, by hash, as names come and go.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class TComponent;

namespace kit {

class ComponentNames {
public:
  // The hash a name is indexed by (NameIndex::Hash); each call below takes the name's.
  [[nodiscard]] static std::uint32_t Hash(std::string_view name) noexcept;
  // The component named `name`, or null.
  [[nodiscard]] TComponent* Find(std::string_view name) const noexcept { return Find(name, Hash(name)); }
  [[nodiscard]] TComponent* Find(std::string_view name, std::uint32_t hash) const noexcept;
  // Indexes `component` under its Name(), which is not empty and names no other component here.
  void Add(TComponent* component, std::uint32_t hash);
  // Takes `component` out, found under its Name() as it was added; nothing when it is not here.
  void Remove(const TComponent* component, std::uint32_t hash) noexcept;
  [[nodiscard]] std::size_t Size() const noexcept { return size_; }
  // Room for `count` more names, so that adding them grows the table once.
  void Reserve(std::size_t count);

private:
  struct Slot {
    std::uint32_t hash = 0;
    TComponent* component = nullptr;  // null: empty
  };
  void Rehash(std::size_t slots);

  std::vector<Slot> slots_;  // open addressing, a power of two, at most half full
  std::size_t size_ = 0;
};

}  // namespace kit
