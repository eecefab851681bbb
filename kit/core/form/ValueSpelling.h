// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ValueSpelling: how a value of the syntax tree is spelt on one line, for the formatter and the dumps.

#include "form/Syntax.h"

#include <string>
#include <string_view>

namespace kit::form {

// `text` as a description writes a string: in double quotes, with \", \\, \n and \t.
[[nodiscard]] std::string StringLiteral(std::string_view text);

// An integer, a string or an identifier.
[[nodiscard]] bool IsScalar(const Value& value);

// `value` on one line: an integer as written (decimal, or hexadecimal when it was written so),
// a string as StringLiteral writes it, an identifier as it is, a list as `[a, b]` and a
// record as `{ A = a, B = b }` (`{}` when empty).
[[nodiscard]] std::string InlineValue(const Value& value);

}  // namespace kit::form
