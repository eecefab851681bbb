// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// MemberTable: a compiled form class's published members and their name index, made at compile time.

#include "object/Identifier.h"
#include "object/NameIndex.h"
#include "object/TypeInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class TComponent;
class TObject;

namespace kit {

namespace member_table {
template <class M>
struct Pointer;
template <class T, class V>
struct Pointer<V * T::*> {
  using Form = T;
  using Component = V;
};
// Called only where a table breaks a rule, which makes the table no constant: the compiler's
// message names the rule (MemberTable.cpp).
void MemberNameIsNotAnIdentifier();
void MemberIsDeclaredTwice();
}  // namespace member_table

// One entry of a member table: the member `Field` (&TForm1::Memo1), published as `name`.
template <auto Field>
[[nodiscard]] constexpr MemberInfo Published(std::string_view name) {
  using Form = typename member_table::Pointer<decltype(Field)>::Form;
  using Component = typename member_table::Pointer<decltype(Field)>::Component;
  return MemberInfo{name, &Component::StaticClass,
                    [](TObject& form, TComponent* component, const MemberInfo& /*self*/) {
                      static_cast<Form&>(form).*Field = static_cast<Component*>(component);
                    }};
}

// The members in the order given and the slots of their names' hashes (as NameSlots keeps
// them), made by the compiler (see MemberTable.cpp): a name that is no identifier, or one given
// twice, makes the table no constant, and the program does not compile.
template <std::size_t N>
class MemberTable {
public:
  static constexpr std::size_t kSlots = NameIndex::SlotsFor(N, 0);

  consteval explicit MemberTable(const std::array<MemberInfo, N>& members) : members_(members) {
    for (std::size_t place = 0; place < N; ++place) {
      const std::string_view name = members_[place].name;
      if (!IsIdentifier(name)) member_table::MemberNameIsNotAnIdentifier();
      const std::uint32_t hash = NameIndex::Hash(name);
      std::size_t i = hash & (kSlots - 1);
      for (; slots_[i].position != 0; i = (i + 1) & (kSlots - 1))
        if (slots_[i].hash == hash && members_[slots_[i].position - 1].name == name)
          member_table::MemberIsDeclaredTwice();
      slots_[i] = NameIndex::Slot{hash, static_cast<std::uint32_t>(place + 1)};
    }
  }
  consteval explicit MemberTable(const MemberInfo (&members)[N]) : MemberTable(std::to_array(members)) {}

  [[nodiscard]] constexpr std::span<const MemberInfo> Members() const noexcept { return members_; }
  [[nodiscard]] constexpr std::span<const NameIndex::Slot> Slots() const noexcept { return slots_; }

private:
  std::array<MemberInfo, N> members_;
  std::array<NameIndex::Slot, kSlots> slots_{};
};
template <std::size_t N>
MemberTable(const MemberInfo (&)[N]) -> MemberTable<N>;
template <std::size_t N>
MemberTable(const std::array<MemberInfo, N>&) -> MemberTable<N>;

}  // namespace kit
