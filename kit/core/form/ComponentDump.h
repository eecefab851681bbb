// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ComponentDump: a built component tree and every published value, read through the class tables.

#include <string>

class TComponent;

namespace kit::form {

// `root`, its published properties as their getters read them (sub-objects and collection
// items nested), then the components it owns, nested the way a description nests them, each
// the same way. Plain text, one value a line, two-space indentation.
[[nodiscard]] std::string DumpComponent(TComponent& root);

}  // namespace kit::form
