// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// DescriptionWriter: writes a syntax tree back out, as canonical text or as a checked dump.

#include "form/Syntax.h"

#include <string>
#include <string_view>

namespace kit::form {

// The description in its one canonical layout: two-space indentation, one property a line in
// the order written, a blank line before each child object, strings quoted and escaped one
// way, each comment in its place among the members of its body, on a line of its own or at
// the end of the line it ended. Formatting the result again changes nothing.
[[nodiscard]] std::string FormatDescription(const Description& description);

// `text` as a description writes a string: in double quotes, with \", \\, \n and \t.
[[nodiscard]] std::string StringLiteral(std::string_view text);

// The objects of a validated tree with every property value, its kind, and what names and
// constants stand for.
[[nodiscard]] std::string DumpDescription(const ObjectNode& root);

}  // namespace kit::form
