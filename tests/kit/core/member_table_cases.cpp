// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// Member tables compiled by member_table_compile_test.sh: CASE 0 is well formed, each other
// breaks one rule and must not compile.

#include "object/MemberTable.h"
#include "object/TComponent.h"

namespace {
class TCased : public TComponent {
public:
  using TComponent::TComponent;
  TComponent* first = nullptr;
  TComponent* second = nullptr;
};

#if CASE == 0
constexpr kit::MemberTable kTable({kit::Published<&TCased::first>("First"),
                                   kit::Published<&TCased::second>("Second")});
#elif CASE == 2
constexpr kit::MemberTable kTable({kit::Published<&TCased::first>("First"),
                                   kit::Published<&TCased::second>("2nd")});
#endif
}  // namespace

static_assert(kTable.Members().size() == 2);
