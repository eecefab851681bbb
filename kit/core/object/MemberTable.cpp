// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/MemberTable.h"

#include <cstdlib>

// A compiled form class's members are known when it is compiled, so their table is made then:
// each entry's name, class and setter (a function made for that member), and the slots of the
// names' hashes that NameSlots would fill at run time, with the same hash. A class built from
// it alone (TClassBuilder::Members) points at the table and copies nothing, so the program does
// no work per member when it starts (members added beside it, one by one, make the class copy
// the table's entries into a list of its own); what is left is the dynamic loader relocating the table's
// pointers, three an entry (about 40 instructions an entry, measured on the big-form
// benchmark's tables).
//
// The rules a table built at run time checks as members are added are checked by the compiler:
// a name that is no identifier or a name given twice reaches a call to one of the functions
// below, which are not constexpr, so the table is no constant and the compiler names the
// function. An ancestor's members are only known at run time, so a name an ancestor publishes
// too is refused when the class is built.
//
// Compilers bound the work of one constant evaluation. g++ 12 makes the big-form benchmark's
// table of 10,101 members within its default limit (-fconstexpr-ops-limit); clang++ stops at
// 1,048,576 steps by default (-fconstexpr-steps), which with clang 14 holds a table of 4,000
// members but not one of 5,000: a bigger form compiled with clang++ needs a larger limit.

namespace kit::member_table {

// Never called: a call to either only ever stands in a constant evaluation, which it ends.
void MemberNameIsNotAnIdentifier() { std::abort(); }
void MemberIsDeclaredTwice() { std::abort(); }

}  // namespace kit::member_table
