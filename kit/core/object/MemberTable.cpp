// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/MemberTable.h"

#include <cstdlib>

// A compiled form class's members are known when it is compiled, so their table is made then:
// each entry's name, class and setter (a function made for that member). The class built from
// it (TClassBuilder::Members) adds each entry to its own list and name table, as it adds a
// member declared one by one.
//
// A name that is no identifier reaches a call to the function below, which is not constexpr,
// so the table is no constant and the compiler names the function.

namespace kit::member_table {

// Never called: a call to it only ever stands in a constant evaluation, which it ends.
void MemberNameIsNotAnIdentifier() { std::abort(); }

}  // namespace kit::member_table
