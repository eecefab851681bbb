// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// DescriptionWriter: writes a syntax tree back out, as canonical text or as a dump of its values.

#include "form/Syntax.h"
#include "object/TypeInfo.h"

#include <string>

namespace kit::form {

// The description in its one canonical layout: two-space indentation, one property a line in
// the order written, a blank line before each child object, strings quoted and escaped one
// way, each comment in its place among the members of its body, on a line of its own or at
// the end of the line it ended. Formatting the result again changes nothing.
[[nodiscard]] std::string FormatDescription(const Description& description);

enum class DumpStyle {
  Kinds,   // `Size: integer = szLarge (100)`
  Values,  // `Size = szLarge (100)`
};

// The objects of a validated tree (or one DescribeComponent made), one a line with its class, each followed
// by its property values one a line (sub-objects and collection items nested) and what constants stand for,
// then its children; two spaces a level. With DumpStyle::Kinds each value says its kind.
[[nodiscard]] std::string DumpDescription(const ObjectNode& root, DumpStyle style = DumpStyle::Kinds);

// A property's kind as the dump with DumpStyle::Kinds says it: `integer`, `string`, `boolean`,
// the enumeration's type, `set of TFontStyle`, `strings`, `reference to TTabSheet`, the
// sub-object's class, `collection of TTreeNode`, `event TNotifyEvent`.
[[nodiscard]] std::string KindName(const PropertyType& type);

}  // namespace kit::form
