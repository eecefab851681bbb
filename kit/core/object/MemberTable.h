// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// MemberTable: a compiled form class's published members, made at compile time.

#include "names/Identifier.h"
#include "object/TypeInfo.h"

#include <array>
#include <cstddef>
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
// Called only where a table breaks the rule, which makes the table no constant: the compiler's
// message names the rule (MemberTable.cpp).
void MemberNameIsNotAnIdentifier();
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

// The members in the order given, made by the compiler (see MemberTable.cpp): a name that is no
// identifier makes the table no constant, and the program does not compile. A name given twice
// is refused when the class is built (TClassBuilder::Members), as the build checks the form.
template <std::size_t N>
class MemberTable {
public:
  consteval explicit MemberTable(const std::array<MemberInfo, N>& members) : members_(members) {
    for (const MemberInfo& member : members_)
      if (!IsIdentifier(member.name)) member_table::MemberNameIsNotAnIdentifier();
  }
  consteval explicit MemberTable(const MemberInfo (&members)[N]) : MemberTable(std::to_array(members)) {}

  [[nodiscard]] constexpr std::span<const MemberInfo> Members() const noexcept { return members_; }

private:
  std::array<MemberInfo, N> members_;
};
template <std::size_t N>
MemberTable(const MemberInfo (&)[N]) -> MemberTable<N>;
template <std::size_t N>
MemberTable(const std::array<MemberInfo, N>&) -> MemberTable<N>;

}  // namespace kit
