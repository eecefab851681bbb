// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ComponentDump: a built component tree and every published value, read through the class tables.

#include <string>

class TComponent;

namespace kit::form {

// What WriteComponent would write with every default kept (DescribeComponent with
// Defaults::Kept), as DumpDescription lists it with DumpStyle::Values: `root`, its stored
// property values one a line (sub-objects and collection items nested, constants with what they
// stand for), then the components it owns, each the same way; two-space indentation. A
// reference or an event that is not set has no line. Raises Exception as WriteComponent does.
[[nodiscard]] std::string DumpComponent(TComponent& root);

}  // namespace kit::form
